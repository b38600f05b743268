/*
 * Shows the goods marked as dangerous chemicals as rows, each with a lookup into the catalogue,
 * and writes the pairings back when the dialog closes. On show both queries are reopened and the
 * rows built; on close the row widgets are read back and turned into one text of UPDATE
 * statements. Between the two the widgets are the only store of the user's choices, and they are
 * found again by numbered object names, so building and saving must use the same names and
 * numbering.
 */
#include "net/FakturiranjeUparivanjeFisKataloga.h"

#include "framework/ShellHooks.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace net {

namespace {

// 7 gives "007"; numbers above 999 simply grow longer, so names stay unique.
QString broj3(int i) {
    return QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
}

// Columns of a row, under the header labels.
struct Stupac {
    int left, width;
};
// Each column starts 4 pixels after the previous one ends: 148 + 260 = 408, and the catalogue
// begins at 412. Header and rows share these values, which keeps them aligned.
constexpr Stupac kRbr{4, 36}, kOznaka{44, 100}, kNaziv{148, 260}, kKatalog{412, 300};

QLabel* oznaka(QWidget* roditelj, const QString& ime, const QString& tekst, Stupac s) {
    auto* l = new QLabel(tekst, roditelj);
    l->setObjectName(ime);
    l->setGeometry(s.left, 10, s.width, 21);
    return l;
}

} // namespace

TfrmFakturiranjeUparivanjeFisKataloga::TfrmFakturiranjeUparivanjeFisKataloga(QWidget* Owner)
    : QDialog(Owner) {
    setObjectName("frmFakturiranjeUparivanjeFisKataloga");
    setWindowTitle(QStringLiteral("Uparivanje fitosanitarnog kataloga"));
    resize(780, 480);
    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    tsOsnovno = new QWidget;
    pcMain->addTab(tsOsnovno, QStringLiteral("&Osnovno"));
    auto* osnovno = new QVBoxLayout(tsOsnovno);
    gbStavke = new QGroupBox(QStringLiteral("Stavke eRačuna"), tsOsnovno);
    auto* gl = new QVBoxLayout(gbStavke);
    auto* zaglavlje = new QWidget(gbStavke);
    zaglavlje->setFixedHeight(24);
    oznaka(zaglavlje, "labZaglavljeRbr", QStringLiteral("Rbr."), kRbr);
    oznaka(zaglavlje, "labZaglavljeOznaka", QStringLiteral("Oznaka"), kOznaka);
    oznaka(zaglavlje, "labZaglavljeNaziv", QStringLiteral("Naziv"), kNaziv);
    oznaka(zaglavlje, "labZaglavljeKatalog", QStringLiteral("Roba FIS-katalog"), kKatalog);
    sbStavke = new QScrollArea(gbStavke);
    pnlRedovi = new QWidget;
    // The scroll area does not resize its content by itself by default, so each build has to set
    // the size of pnlRedovi, or the rows would not be reachable by scrolling.
    sbStavke->setWidget(pnlRedovi);
    gl->addWidget(zaglavlje);
    gl->addWidget(sbStavke, 1);
    osnovno->addWidget(gbStavke);
    glavni->addWidget(pcMain, 1);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    connect(btnZatvori, &QPushButton::clicked, this, [this] { done(2); });

    // Created without an owner, hence the explicit deletes in the destructor. The connection is
    // set on show, so the dialog can be constructed before one exists.
    qRoba = new ado::TADOQuery(nullptr, "qRoba");
    qFisKatalog = new ado::TADOQuery(nullptr, "qFisKatalog");
    qRoba->SQL.SetText("SELECT ID, Naziv, Oznaka, BarCode, KataloskaOznaka FROM FakturiranjeRoba "
                       "WHERE OpasnaKemikalija = 1 ORDER BY Naziv");
    qFisKatalog->SQL.SetText("SELECT ID, SzbID, NkID, NazivSredstva, DatumRegOd, DatumRegDo, "
                             "RokZaProdajuIPrimjenuZaliha, NazivIPakiranjeSredstva FROM FisKatalog "
                             "ORDER BY NazivSredstva");
}

TfrmFakturiranjeUparivanjeFisKataloga::~TfrmFakturiranjeUparivanjeFisKataloga() {
    // The row controls refer to the queries: they go first.
    delete pcMain;
    delete qRoba;
    delete qFisKatalog;
}

// Looks the connection up on each call instead of keeping a pointer. With none set it throws:
// showEvent swallows that, while a save lets it through to the caller.
ado::TADOConnection& TfrmFakturiranjeUparivanjeFisKataloga::veza() const {
    ado::TADOConnection* c = framework::shellHooks().connMain;
    if (!c)
        throw std::logic_error("TfrmFakturiranjeUparivanjeFisKataloga: no connMain");
    return *c;
}

void TfrmFakturiranjeUparivanjeFisKataloga::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (QWidget* glavni = framework::shellHooks().GlavniProzor())
        move(glavni->geometry().center() - rect().center());
    // An error while opening or building leaves what was built.
    try {
        for (ado::TADOQuery* q : {qRoba, qFisKatalog}) {
            q->SetConnection(&veza());
            // Closing first makes a repeated show read the catalogue afresh.
            q->Close();
            q->Open();
        }
        qFisKatalog->FieldByName("NazivSredstva").SetVisible(false);
        PrikaziUpareneFisKatalogStavke();
    } catch (const std::exception&) {
    }
}

void TfrmFakturiranjeUparivanjeFisKataloga::PrikaziUpareneFisKatalogStavke() {
    // findChildren returns a separate list, so deleting while looping does not disturb it. Direct
    // children only, because the labels inside a panel die with it and would otherwise remain in
    // the list as dangling pointers.
    for (QWidget* p : pnlRedovi->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (p->objectName().startsWith("pnlStavke"))
            delete p;
    // Before the layout has given the viewport a real width, 720 is used, enough for the last
    // column, which ends at 412 + 300 = 712.
    const int sirina = sbStavke->viewport()->width() > 100 ? sbStavke->width() - 51 : 720;
    ado::TADOQuery q;
    q.SetConnection(&veza());
    // The LEFT JOIN keeps goods that have no pairing yet; ISNULL turns their missing catalogue
    // values into empty text.
    q.SQL.SetText(
        "SELECT   ISNULL(FakturiranjeRoba.Oznaka, '')      AS FakturiranjeRobaOznaka, "
        "ISNULL(FakturiranjeRoba.Naziv, '') AS FakturiranjeRobaNaziv, "
        "ISNULL(CAST(FisKatalog.ID AS text), '') AS UparivanjeFisKatalogaStavkeID, "
        "ISNULL(FisKatalog.SzbID, '') AS UparivanjeFisKatalogaStavkeSzbID, "
        "ISNULL(FisKatalog.NkID, '') AS UparivanjeFisKatalogaStavkeNkID, "
        "ISNULL(FisKatalog.NazivSredstva, '') AS UparivanjeFisKatalogaStavkeNaziv, "
        "ISNULL(FisKatalog.NazivIPakiranjeSredstva, '') AS NazivIPakiranjeSredstva, "
        "ISNULL(FisKatalog.OdobrenaKolicina, '') AS UparivanjeFisKatalogaStavkeKolicina "
        "FROM FakturiranjeRoba LEFT JOIN FisKatalog ON FisKatalog.ID = FakturiranjeRoba.FisKatalogID "
        "WHERE FakturiranjeRoba.OpasnaKemikalija = 1 ORDER BY FakturiranjeRoba.Naziv");
    q.Open();
    if (q.IsEmpty()) {
        // This placeholder takes number 000 and has neither a code label nor a lookup, so
        // NaredbaSpremanja produces nothing for it.
        auto* p = new QWidget(pnlRedovi);
        p->setObjectName("pnlStavke" + broj3(0));
        p->setGeometry(6, 3, sirina, 40);
        oznaka(p, "labNaziv" + broj3(0), QStringLiteral("Nije pronađena stavka. "), kNaziv);
        p->show();
        pnlRedovi->resize(sirina + 12, 46);
        return;
    }
    // Real rows count from 1. Each is 40 high with a gap of 3, so they start at 3, 46, 89 and so
    // on, and the final top is also the content height.
    int i = 0;
    int top = 3;
    for (q.First(); !q.Eof(); q.Next()) {
        ++i;
        const QString n = broj3(i);
        auto* p = new QWidget(pnlRedovi);
        p->setObjectName("pnlStavke" + n);
        p->setGeometry(6, top, sirina, 40);
        QLabel* rbr = oznaka(p, "labRbr" + n, QString::number(i) + ". ", kRbr);
        rbr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        oznaka(p, "labOznaka" + n, q.FieldByName("FakturiranjeRobaOznaka").AsString(), kOznaka);
        oznaka(p, "labNaziv" + n, q.FieldByName("FakturiranjeRobaNaziv").AsString(), kNaziv);
        auto* le = new framework::TKWLookupEdit(p);
        le->setObjectName("leFisKatalogID" + n);
        le->setGeometry(kKatalog.left, 10, kKatalog.width - 24, 21);
        // All rows share the one open catalogue query. A row keeps the text of its entry, not the
        // ID, which the save looks up again.
        le->LookupDataSet = qFisKatalog;
        le->LookupResultField = "NazivIPakiranjeSredstva";
        le->setText(q.FieldByName("NazivIPakiranjeSredstva").AsString());
        auto* lb = new framework::TKWLookupButton(p);
        lb->setObjectName("lbFisKatalogID" + n);
        lb->setText("...");
        // QRect::right() is left + width - 1, hence the extra 1 before the gap of 3: 412 + 276 - 1
        // + 4 = 691. The button then ends at 712, the column's edge.
        lb->setGeometry(le->geometry().right() + 1 + 3, 10, 21, 21);
        lb->LookupDataSet = qFisKatalog;
        lb->LookupResultField = "NazivIPakiranjeSredstva";
        lb->Edit1 = le;
        p->show();
        top += 43;
    }
    pnlRedovi->resize(sirina + 12, top);
}

QString TfrmFakturiranjeUparivanjeFisKataloga::NaredbaSpremanja() const {
    QString naredba;
    for (int i = 0;; ++i) {
        const QString n = broj3(i);
        auto* p = pnlRedovi->findChild<QWidget*>("pnlStavke" + n);
        // Number 000 exists only as the placeholder, so its absence is normal; the first gap after
        // it marks the end of the rows.
        if (!p) {
            if (i == 0)
                continue;
            break;
        }
        auto* lab = p->findChild<QLabel*>("labOznaka" + n);
        auto* le = p->findChild<framework::TKWLookupEdit*>("leFisKatalogID" + n);
        if (!lab || !le)
            continue;
        const QString kod = lab->text().trimmed();
        const QString stavka = le->text().trimmed();
        // The code is the key of the UPDATE; a row without one is left out and keeps its stored
        // pairing.
        if (kod.isEmpty())
            continue;
        // An empty lookup clears the pairing: code A1 gives SET FisKatalogID = NULL WHERE Oznaka =
        // 'A1'. Text that matches no entry has the same effect, as the subquery then yields NULL.
        // LIMIT 1 keeps the subquery to a single value when several entries share the text.
        const QString vrijednost =
            stavka.isEmpty() ? QStringLiteral("NULL")
                             : "(SELECT ID FROM FisKatalog WHERE ISNULL(NazivIPakiranjeSredstva, '') = " +
                                   rtl::QuotedStr(stavka) + " LIMIT 1)";
        naredba += "\r\nUPDATE FakturiranjeRoba SET FisKatalogID = " + vrijednost +
                   " WHERE Oznaka = " + rtl::QuotedStr(kod) + ";";
    }
    return naredba;
}

void TfrmFakturiranjeUparivanjeFisKataloga::TempCMDExecute(const QString& naredba) {
    // With no rows to save the connection is not even asked for, so closing works without one.
    if (naredba.trimmed().isEmpty())
        return;
    veza().Execute(naredba);
}

// QDialog's accept and reject both end in this virtual method, so overriding it covers Escape and
// the window's close button as well.
void TfrmFakturiranjeUparivanjeFisKataloga::done(int r) {
    // Every close saves the pairings (also "Zatvori"); a failure of the command reaches the
    // caller.
    if (!spremljeno_) {
        // Set before the command runs, so the save is attempted once per dialog object. If it
        // throws, QDialog::done is not reached; the next close skips the save.
        spremljeno_ = true;
        TempCMDExecute(NaredbaSpremanja());
    }
    QDialog::done(r);
}

} // namespace net
