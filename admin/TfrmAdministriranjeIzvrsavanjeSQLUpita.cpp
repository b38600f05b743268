/*
 * Builds a window where an SQL text is typed, loaded or filled in from a ready statement, then
 * run, with its rows shown in a grid. The editor mSQL and the grid grdMain are the shared state: a
 * run reads the first and refills the second, and the print methods turn either into HTML. conn_
 * supplies the login parameters and the database name, while the statements go through vlastita_,
 * which veza() opens at the first run and keeps for the later ones. Buttons, their menu entries
 * and F5 end in the same act... methods.
 */
#include "admin/TfrmAdministriranjeIzvrsavanjeSQLUpita.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace admin {

namespace {

// natpis is the button's caption, komentar the first line put in the editor and naredba the
// template under it. All three are UTF-8 and are read with QString::fromUtf8.
struct GotovaNaredba {
    const char* natpis;
    const char* komentar;
    const char* naredba; // %1: the database's name as a text literal, %2: as a quoted name
};
// The server's own maintenance statements in place of the ones a SQL Server would take.
constexpr GotovaNaredba kGotoveNaredbe[] = {
    {"EXEC sp_helpdb", "-- PROVJERA VELIČINE, STATUSA I LOKACIJE BAZE",
     "SELECT datname, pg_size_pretty(pg_database_size(datname)) AS velicina, datallowconn, "
     "pg_encoding_to_char(encoding) AS kodna_stranica FROM pg_database WHERE datname = %1"},
    {"DBCC CHECKDB", "-- PROVJERA GREŠAKA U BAZI",
     "SELECT relname, n_dead_tup, last_autovacuum FROM pg_stat_user_tables ORDER BY n_dead_tup DESC"},
    {"DBCC DBREINDEX", "-- REINDEKS SVIH TABLICA", "REINDEX DATABASE %2"},
    {"sp_updatestats", "-- UPDATE STATISTIKE", "ANALYZE"},
};

} // namespace

TfrmAdministriranjeIzvrsavanjeSQLUpita::TfrmAdministriranjeIzvrsavanjeSQLUpita(QWidget* owner,
                                                                               ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    SetCaption("Izvršavanje SQL upita");
    auto* l = new QVBoxLayout(this);
    auto* traka = new QHBoxLayout;
    auto* btnNovi = new QPushButton("&Novi", this);
    btnIzvrsi = new QPushButton("&Izvrši", this);
    auto* btnIspisi = new QPushButton("I&spiši upit", this);
    auto* btnOtvori = new QPushButton("&Otvori...", this);
    auto* btnSpremi = new QPushButton("Sačuvaj &kao...", this);
    auto* btnRezultati = new QPushButton("Is&piši rezultate", this);
    auto* btnZatvori = new QPushButton("&Zatvori", this);
    for (QPushButton* b : {btnNovi, btnOtvori, btnSpremi, btnIzvrsi, btnIspisi, btnRezultati})
        traka->addWidget(b);
    // The 4 is the number of entries in kGotoveNaredbe; a new entry gets a button once this bound
    // is raised too. i is captured by value, so a button keeps its own index: the third one calls
    // GotovUpit(2).
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(kGotoveNaredbe[i].natpis), this);
        btnGotovi << b;
        traka->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { GotovUpit(i); });
    }
    traka->addStretch();
    traka->addWidget(btnZatvori);
    l->addLayout(traka);
    pnlTrazenje = new QWidget(this);
    auto* trazenje = new QHBoxLayout(pnlTrazenje);
    trazenje->setContentsMargins(0, 0, 0, 0);
    trazenje->addWidget(new QLabel("Traži:", pnlTrazenje));
    edtTrazi = new QLineEdit(pnlTrazenje);
    trazenje->addWidget(edtTrazi, 1);
    pnlZamjena = new QWidget(pnlTrazenje);
    auto* zamjena = new QHBoxLayout(pnlZamjena);
    zamjena->setContentsMargins(0, 0, 0, 0);
    zamjena->addWidget(new QLabel("Zamijeni s:", pnlZamjena));
    edtZamijeni = new QLineEdit(pnlZamjena);
    zamjena->addWidget(edtZamijeni, 1);
    trazenje->addWidget(pnlZamjena, 1);
    // Hidden on its own besides its parent, so that actTraziExecute brings up the search box
    // without the replacement box, and actZamijeniExecute can tell by isHidden whether the latter
    // has been opened.
    pnlZamjena->hide();
    pnlTrazenje->hide();
    l->addWidget(pnlTrazenje);
    // mSQL does not exist yet here; the lambda reaches it through this when Enter is pressed,
    // after the constructor has finished.
    connect(edtTrazi, &QLineEdit::returnPressed, this, [this] { actTraziIducegExecute(); });
    mSQL = new QPlainTextEdit(this);
    // Without wrapping, a row on the screen is one block of the document, so the line number in
    // lblPozicija matches the row the user sees.
    mSQL->setLineWrapMode(QPlainTextEdit::NoWrap);
    l->addWidget(mSQL, 1);
    lblPozicija = new QLabel("Linija: 0, Kolona: 0", this);
    l->addWidget(lblPozicija);
    grdMain = new QTableWidget(this);
    grdMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(grdMain, 2);
    connect(btnNovi, &QPushButton::clicked, this,
            &TfrmAdministriranjeIzvrsavanjeSQLUpita::actNoviUpitExecute);
    connect(btnIzvrsi, &QPushButton::clicked, this,
            &TfrmAdministriranjeIzvrsavanjeSQLUpita::actIzvrsiUpitExecute);
    connect(btnIspisi, &QPushButton::clicked, this,
            &TfrmAdministriranjeIzvrsavanjeSQLUpita::actIpisiUpitExecute);
    connect(btnRezultati, &QPushButton::clicked, this,
            &TfrmAdministriranjeIzvrsavanjeSQLUpita::actIspisiRezultateExecute);
    // IzborDatoteke is looked at on each click, so it may be set after the window is built. A
    // cancelled QFileDialog returns an empty string, which both Accept methods take as nothing to
    // do.
    const auto izbor = [this](bool spremanje) {
        return IzborDatoteke ? IzborDatoteke(spremanje)
               : spremanje   ? QFileDialog::getSaveFileName(this, "Sačuvaj kao", {}, "SQL upiti (*.sql)")
                             : QFileDialog::getOpenFileName(this, "Otvori", {}, "SQL upiti (*.sql)");
    };
    connect(btnOtvori, &QPushButton::clicked, this, [this, izbor] { actFileOpen1Accept(izbor(false)); });
    connect(btnSpremi, &QPushButton::clicked, this, [this, izbor] { actFileSaveAs1Accept(izbor(true)); });
    connect(btnZatvori, &QPushButton::clicked, this,
            &TfrmAdministriranjeIzvrsavanjeSQLUpita::actZatvoriExecute);
    // cursorPositionChanged covers keys, the mouse and moves made by code, such as a search hit,
    // so this one connection keeps the label current.
    connect(mSQL, &QPlainTextEdit::cursorPositionChanged, this,
            &TfrmAdministriranjeIzvrsavanjeSQLUpita::mSQLKeyUp);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, &TfrmAdministriranjeIzvrsavanjeSQLUpita::actIzvrsiUpitExecute);

    mnuGlavni = new QMenuBar(this);
    l->setMenuBar(mnuGlavni);
    QMenu* upit = mnuGlavni->addMenu("&Upit");
    // An entry clicks its button instead of calling the method, so a disabled button would block
    // its menu entry as well.
    for (QPushButton* b : {btnNovi, btnOtvori, btnSpremi, btnIspisi, btnRezultati, btnIzvrsi, btnZatvori})
        connect(upit->addAction(b->text()), &QAction::triggered, b, &QPushButton::click);
    QMenu* trazi = mnuGlavni->addMenu("&Traženje");
    const auto akcija = [this, trazi](const char* natpis, QKeySequence tipke, auto&& radnja) {
        QAction* a = trazi->addAction(QString::fromUtf8(natpis));
        a->setShortcut(tipke);
        // With this context the keys work while the focus is in the widget that holds the action
        // or in one of its children. The addAction below makes the form that widget, so Ctrl+F and
        // F3 work from the editor too.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, radnja);
    };
    akcija("&Traži...", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { actTraziExecute(); });
    akcija("Traži &idućeg", QKeySequence(Qt::Key_F3), [this] { actTraziIducegExecute(); });
    akcija("&Zamijeni", QKeySequence(), [this] { actZamijeniExecute(); });
    akcija("T&raži prvog", QKeySequence(), [this] { actTraziPrvogExecute(); });
}

void TfrmAdministriranjeIzvrsavanjeSQLUpita::actTraziExecute() {
    pnlTrazenje->show();
    edtTrazi->setFocus();
    edtTrazi->selectAll();
}

// Searches from the caret, or from the end of the selection while the last hit is still selected,
// which is how repeated F3 moves on. It does not wrap round: past the last hit it shows the
// message and returns false. An empty search text opens the search box instead.
bool TfrmAdministriranjeIzvrsavanjeSQLUpita::actTraziIducegExecute() {
    const QString tekst = edtTrazi->text();
    if (tekst.isEmpty()) {
        actTraziExecute();
        return false;
    }
    // Called without flags, find ignores case, so "select" also hits "SELECT". A hit is selected;
    // a miss leaves the caret where it was.
    if (mSQL->find(tekst))
        return true;
    framework::ShowMessage("Traženi tekst nije pronađen:\r\n" + tekst);
    return false;
}

// Puts the caret at position 0, which also drops the selection, and then searches as F3 does.
// Without a hit the caret stays at the start.
bool TfrmAdministriranjeIzvrsavanjeSQLUpita::actTraziPrvogExecute() {
    QTextCursor c = mSQL->textCursor();
    c.movePosition(QTextCursor::Start);
    mSQL->setTextCursor(c);
    return actTraziIducegExecute();
}

// Works in two stages: while the replacement box is closed or the search text is empty, it opens
// the boxes and returns 0; otherwise it replaces and returns the number of replacements. An empty
// replacement text is accepted and deletes the hits.
int TfrmAdministriranjeIzvrsavanjeSQLUpita::actZamijeniExecute() {
    if (pnlZamjena->isHidden() || edtTrazi->text().isEmpty()) {
        pnlTrazenje->show();
        pnlZamjena->show();
        (edtTrazi->text().isEmpty() ? edtTrazi : edtZamijeni)->setFocus();
        return 0;
    }
    const QString tekst = edtTrazi->text();
    int zamijenjeno = 0;
    // This cursor just holds the edit block. Changes made through other cursors of the same
    // document before endEditBlock join it, which makes them one undo step.
    QTextCursor uredjivanje(mSQL->document());
    uredjivanje.beginEditBlock();
    // After insertText the cursor stands behind the new text and the next search starts there, so
    // the loop ends even if the replacement contains the search text: "a" to "aa" turns "aba" into
    // "aabaa" with 2 replacements. A null cursor means no further hit.
    for (QTextCursor c = mSQL->document()->find(tekst); !c.isNull(); c = mSQL->document()->find(tekst, c)) {
        c.insertText(edtZamijeni->text());
        ++zamijenjeno;
    }
    uredjivanje.endEditBlock();
    if (!zamijenjeno)
        framework::ShowMessage("Traženi tekst nije pronađen:\r\n" + tekst);
    return zamijenjeno;
}

void TfrmAdministriranjeIzvrsavanjeSQLUpita::mSQLKeyUp() {
    OsvjeziPoziciju();
}

void TfrmAdministriranjeIzvrsavanjeSQLUpita::mSQLMouseDown() {
    OsvjeziPoziciju();
}

void TfrmAdministriranjeIzvrsavanjeSQLUpita::actZatvoriExecute() {
    close();
}

// The open and save dialogs' file type ("SQL upiti|*.sql").
void TfrmAdministriranjeIzvrsavanjeSQLUpita::actFileOpen1Accept(const QString& datoteka) {
    if (datoteka.isEmpty())
        return;
    QFile f(datoteka);
    if (!f.open(QIODevice::ReadOnly)) {
        framework::ErrorBox(f.errorString());
        return;
    }
    // Bytes that are not valid UTF-8 become replacement characters. setPlainText clears the undo
    // history, so undo cannot bring the previous text back.
    mSQL->setPlainText(QString::fromUtf8(f.readAll()));
}

void TfrmAdministriranjeIzvrsavanjeSQLUpita::actFileSaveAs1Accept(const QString& datoteka) {
    if (datoteka.isEmpty())
        return;
    // QSaveFile writes to a temporary file and puts it in the target's place at commit, so after a
    // failed write an existing file keeps its old content.
    QSaveFile f(datoteka);
    if (!f.open(QIODevice::WriteOnly) || f.write(mSQL->toPlainText().toUtf8()) < 0 || !f.commit())
        framework::ErrorBox(f.errorString());
}

void TfrmAdministriranjeIzvrsavanjeSQLUpita::actIspisiRezultateExecute() {
    // No columns means there is no result to print; a result with columns but no rows still prints
    // its header row.
    if (grdMain->columnCount() == 0)
        return;
    framework::izvjestaj::RepBegin(grdMain->rowCount(), false);
    framework::izvjestaj::RepPocetakHTML("Rezultati SQL upita");
    framework::izvjestaj::RepWrite("<table cellspacing=\"0\" cellpadding=\"0\"><tr>");
    // The header items exist because actIzvrsiUpitExecute sets the labels as soon as it sets the
    // column count.
    for (int c = 0; c < grdMain->columnCount(); ++c)
        framework::izvjestaj::RepWrite(
            "<th class=\"cell\">" +
            framework::izvjestaj::HtmlTekst(grdMain->horizontalHeaderItem(c)->text()) + "</th>");
    framework::izvjestaj::RepWrite("</tr>");
    for (int r = 0; r < grdMain->rowCount(); ++r) {
        // A false from RepStep ends the rows early; the table and the page are still closed below
        // and RepEnd still runs.
        if (!framework::izvjestaj::RepStep())
            break;
        QString red = "<tr>";
        for (int c = 0; c < grdMain->columnCount(); ++c) {
            const QString v = grdMain->item(r, c) ? grdMain->item(r, c)->text() : QString();
            red += "<td class=\"cell\">" +
                   (v.isEmpty() ? QString("&nbsp;") : framework::izvjestaj::HtmlTekst(v)) + "</td>";
        }
        framework::izvjestaj::RepWrite(red + "</tr>");
    }
    framework::izvjestaj::RepWrite("</table></body></html>");
    framework::izvjestaj::RepEnd(this, false);
}

void TfrmAdministriranjeIzvrsavanjeSQLUpita::OsvjeziPoziciju() {
    // Both numbers count from 0 and the label from 1, so the caret at the very start shows
    // "Linija: 1, Kolona: 1". A tab counts as one column.
    const QTextCursor c = mSQL->textCursor();
    lblPozicija->setText("Linija: " + QString::number(c.blockNumber() + 1) +
                         ", Kolona: " + QString::number(c.positionInBlock() + 1));
}

// Replaces the editor's text but does not run it. i indexes the table without a range check.
void TfrmAdministriranjeIzvrsavanjeSQLUpita::GotovUpit(int i) {
    const QString baza = conn_.Params().Database;
    // A name in double quotes, each double quote in it doubled.
    const QString ime = '"' + QString(baza).replace('"', QStringLiteral("\"\"")) + '"';
    const QString predlozak = QString::fromUtf8(kGotoveNaredbe[i].naredba);
    QString naredba;
    // One pass over the template, so a "%1" or "%2" inside the database's name is left alone. For
    // a database named baza, REINDEX DATABASE %2 becomes REINDEX DATABASE "baza". A percent sign
    // before any other character, or at the end, is copied as it is.
    for (qsizetype k = 0; k < predlozak.size(); ++k) {
        const QChar iduci = k + 1 < predlozak.size() ? predlozak[k + 1] : QChar();
        if (predlozak[k] == '%' && (iduci == '1' || iduci == '2')) {
            naredba += iduci == '1' ? rtl::QuotedStr(baza) : ime;
            ++k;
        } else {
            naredba += predlozak[k];
        }
    }
    mSQL->setPlainText(QString::fromUtf8(kGotoveNaredbe[i].komentar) + "\n" + naredba);
}

// Leaves vlastita_ open, so a transaction or setting from an earlier run carries over to the next
// text.
void TfrmAdministriranjeIzvrsavanjeSQLUpita::actNoviUpitExecute() {
    grdMain->clear();
    grdMain->setRowCount(0);
    grdMain->setColumnCount(0);
    mSQL->clear();
}

// The window's own session, opened at the first run with the login of the program's connection.
ado::TADOConnection& TfrmAdministriranjeIzvrsavanjeSQLUpita::veza() {
    // vlastita_ is set after Open has returned: if Open throws, the new object is freed, vlastita_
    // stays empty and the next run tries again.
    if (!vlastita_) {
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(conn_.Params());
        vlastita_ = std::move(c);
    }
    return *vlastita_;
}

void TfrmAdministriranjeIzvrsavanjeSQLUpita::actIzvrsiUpitExecute() {
    // clear() removes the items and headers but keeps the dimensions, hence the two counts set to
    // 0. Doing this first keeps an earlier result from standing under a new error.
    grdMain->clear();
    grdMain->setRowCount(0);
    grdMain->setColumnCount(0);
    const QString sql = mSQL->toPlainText();
    // veza() is called inside the try, so a failed login is shown in the same way as an error in
    // the SQL.
    try {
        ado::TADOQuery q;
        q.SetConnection(&veza());
        q.CommandTimeout = 600;
        q.SQL.SetText(sql);
        q.Open();
        QStringList naslovi;
        for (int i = 0; i < q.FieldCount(); ++i)
            naslovi << q.Fields(i).FieldName();
        grdMain->setColumnCount(static_cast<int>(naslovi.size()));
        grdMain->setHorizontalHeaderLabels(naslovi);
        // Rows go into the grid as they are read, so an error midway leaves those read so far
        // beside the message.
        for (; !q.Eof(); q.Next()) {
            const int r = grdMain->rowCount();
            grdMain->insertRow(r);
            for (int i = 0; i < naslovi.size(); ++i)
                grdMain->setItem(r, i, new QTableWidgetItem(q.Fields(i).AsString()));
        }
    } catch (const std::exception& e) {
        framework::ErrorBox(ado::messageOf(e));
        return;
    }
    // Reached after a run without an error, since the catch returns. It logs the text as it was
    // when the run began.
    framework::UpisiAktivnost("Administriranje", "Izvršavanje SQL upita", "Izvršen SQL upit", sql);
}

void TfrmAdministriranjeIzvrsavanjeSQLUpita::actIpisiUpitExecute() {
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML("SQL upit");
    // The line break tags go in after HtmlTekst, so that they are not handled as part of the
    // query's text.
    QString tekst = framework::izvjestaj::HtmlTekst(mSQL->toPlainText());
    framework::izvjestaj::RepWrite("<code>" + tekst.replace("\n", "<br>") + "</code></body></html>");
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace admin
