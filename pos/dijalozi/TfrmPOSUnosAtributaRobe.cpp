/*
 * Edits the attribute rows of one receipt item in a grid backed by a temporary table. Showing the
 * dialog runs Pripremi once, which checks the definitions, creates initial rows if the item has
 * none and loads the grid. Changes to loaded rows are written at once by redPromijenjen, while an
 * added row lives only in the grid, tracked by noviRed_, until the next add or the closing saves
 * it. The flag puni_ keeps the signals raised by filling the grid from being taken for edits.
 * Closing compares what is stored with the item's quantity.
 */
#include "pos/dijalozi/TfrmPOSUnosAtributaRobe.h"

#include "pos/dijalozi/BrojeviUnosa.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/PrekinutiRacuni.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <stdexcept>

namespace pos::dijalozi {

namespace {

// Gives an ID as an SQL literal, or NULL when it is empty. In a WHERE clause "= NULL" matches no
// row, so an item without a classifier counts 0 attributes and Pripremi refuses it with a reason
// instead of an SQL error.
QString uuid(const QString& id) {
    const QString k = QString(id).remove('{').remove('}').trimmed();
    return k.isEmpty() ? QStringLiteral("NULL") : rtl::QuotedStr(k);
}

// Null when the cell is outside the grid or holds no combo box; postaviVrijednosti, spremiNoviRed
// and redPromijenjen test for that.
QComboBox* kombo(QTableWidget* g, int red, int stupac) {
    return qobject_cast<QComboBox*>(g->cellWidget(red, stupac));
}

} // namespace

TfrmPOSUnosAtributaRobe::TfrmPOSUnosAtributaRobe(QWidget* owner, ado::TADOConnection& conn,
                                                 const QString& nazivTablice, const StavkaAtributa& stavka,
                                                 const QString& nazivRobe)
    : TPOSDijalog(owner), conn_(conn), FNazivTabliceAtributa(nazivTablice), stavka_(stavka) {
    setObjectName(QStringLiteral("frmPOSUnosAtributaRobe"));
    setWindowTitle(QStringLiteral("POS - Unos atributa robe"));
    resize(720, 420);
    // The caller may leave the classifier out; it is then looked up from the goods, because the
    // lists of attributes and values both depend on it.
    if (stavka_.klasifikatorID.isEmpty())
        stavka_.klasifikatorID = KlasifikatorRobe(conn_, stavka_.robaID);
    auto* l = new QVBoxLayout(this);
    auto* vrh = new QHBoxLayout;
    labRoba = new QLabel(nazivRobe, this);
    labKolicina = new QLabel("Količina: " + TekstBrojaUnosa(stavka_.kolicina, 0), this);
    for (QLabel* x : {labRoba, labKolicina}) {
        QFont f = x->font();
        f.setBold(true);
        x->setFont(f);
        vrh->addWidget(x);
    }
    vrh->addStretch();
    l->addLayout(vrh);
    grdAtributi = new QTableWidget(0, 4, this);
    grdAtributi->setObjectName(QStringLiteral("grdAtributi"));
    grdAtributi->setHorizontalHeaderLabels({QStringLiteral("Naziv atributa"),
                                            QStringLiteral("Vrijednost atributa"), QStringLiteral("Količina"),
                                            QStringLiteral("Opis")});
    grdAtributi->horizontalHeader()->setStretchLastSection(true);
    grdAtributi->setColumnWidth(kAtribut, 170);
    grdAtributi->setColumnWidth(kVrijednost, 170);
    l->addWidget(grdAtributi, 1);
    auto* gumbi = new QHBoxLayout;
    btnDodaj = new QPushButton(QStringLiteral("Dodaj"), this);
    btnObrisi = new QPushButton(QStringLiteral("Obriši"), this);
    btnInicijaliziraj = new QPushButton(QStringLiteral("Inicijaliziraj"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    for (QPushButton* b : {btnDodaj, btnObrisi, btnInicijaliziraj, btnZatvori}) {
        b->setMinimumHeight(44);
        // Without this a QPushButton in a dialog is an auto-default button, and Enter pressed
        // while working in the grid could trigger one of them.
        b->setAutoDefault(false);
        gumbi->addWidget(b);
    }
    l->addLayout(gumbi);
    framework::On(btnDodaj, &QPushButton::clicked, this, [this] { DodajRed(); });
    framework::On(btnObrisi, &QPushButton::clicked, this, [this] { ObrisiRed(); });
    framework::On(btnInicijaliziraj, &QPushButton::clicked, this, [this] { ObaviInicijalniUpis(true); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });
    // cellChanged also fires for items set by code, which is what puni_ filters out. The column is
    // ignored since redPromijenjen writes the whole row.
    connect(grdAtributi, &QTableWidget::cellChanged, this,
            [this](int red, int) { framework::Guard([&] { redPromijenjen(red); }); });
}

// Returns the reasons why attributes can't be entered, each on its own line, or an empty text when
// the grid is loaded. An exception becomes one more reason, so the caller has a single thing to
// test.
QString TfrmPOSUnosAtributaRobe::Pripremi() {
    // Set before the work, so that showEvent does not run the preparation again when a caller has
    // already done it.
    pripremljen_ = true;
    QString razlozi;
    try {
        // A table name can't be passed as a quoted literal and is joined into the SQL as it is, so
        // its form is checked before the first statement that uses it.
        if (!funkcije::JeNazivTempTablice(FNazivTabliceAtributa))
            throw std::invalid_argument("neispravan naziv tablice atributa");
        // Values are counted only if attributes exist, so the cashier sees the first obstacle and
        // not two reasons with the same cause.
        if (conn_
                .ExecuteScalar(
                    "SELECT COUNT(*) FROM FakturiranjeAtributi a JOIN FakturiranjeKlasifikatoriAtributi k "
                    "ON k.AtributID = a.ID WHERE k.KlasifikatorID = " +
                    uuid(stavka_.klasifikatorID))
                .toInt() == 0)
            razlozi += QStringLiteral("\r\n- Nisu definirani atributi robe.");
        else if (conn_
                     .ExecuteScalar(
                         "SELECT COUNT(*) FROM FakturiranjeAtributiStavke s JOIN "
                         "FakturiranjeKlasifikatoriAtributi k ON k.AtributID = s.ZaglavljeID WHERE "
                         "k.KlasifikatorID = " +
                         uuid(stavka_.klasifikatorID))
                     .toInt() == 0)
            razlozi += QStringLiteral("\r\n- Nisu definirane stavke atributa.");
        if (razlozi.isEmpty()) {
            // Initial rows are made only for an item that has none; opening the dialog again keeps
            // what was entered before.
            if (conn_
                    .ExecuteScalar("SELECT COUNT(*) FROM " + FNazivTabliceAtributa +
                                   " WHERE StavkaID = " + uuid(stavka_.stavkaID))
                    .toInt() == 0) {
                QStringList greske;
                pos::dijalozi::ObaviInicijalniUpis(conn_, FNazivTabliceAtributa, stavka_, greske);
            }
            ucitajRedove();
        }
    } catch (const std::exception& e) {
        razlozi += "\r\n- Greška (FormShow):\r\n" + QString::fromUtf8(e.what());
    }
    return razlozi;
}

// On the first show prepares the data and closes the dialog as cancelled if that fails. Later
// shows, and a dialog prepared beforehand, stop after the base call.
void TfrmPOSUnosAtributaRobe::showEvent(QShowEvent* e) {
    TPOSDijalog::showEvent(e);
    if (pripremljen_)
        return;
    const QString razlozi = Pripremi();
    if (!razlozi.isEmpty()) {
        framework::WarningBox("Ne možete unositi atribute:" + razlozi);
        done(framework::mrCancel);
        return;
    }
    grdAtributi->setFocus();
    // Work starts in the quantity of the first row, since attribute and value are usually filled
    // in already.
    if (grdAtributi->rowCount() > 0)
        grdAtributi->setCurrentCell(0, kKolicina);
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Unos atributa robe"),
                              QStringLiteral("Pristup"), {});
}

// Rebuilds the whole grid from the table, so row numbers and order may change with each call. A
// row that was added but not saved is lost, which is why noviRed_ is reset here.
void TfrmPOSUnosAtributaRobe::ucitajRedove() {
    puni_ = true;
    grdAtributi->setRowCount(0);
    noviRed_ = -1;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The joins serve only the sorting. They are left joins so that a row whose attribute or value
    // is missing from the definitions still appears.
    q.SQL.SetText(
        "SELECT t.ID, t.AtributID, t.AtributStavkaID, t.Kolicina, t.Opis FROM " + FNazivTabliceAtributa +
        " t LEFT JOIN FakturiranjeAtributi a ON a.ID = t.AtributID LEFT JOIN FakturiranjeAtributiStavke s ON "
        "s.ID = t.AtributStavkaID WHERE t.StavkaID = " +
        uuid(stavka_.stavkaID) + " ORDER BY a.Naziv, s.Vrijednost");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int red = grdAtributi->rowCount();
        grdAtributi->insertRow(red);
        auto* a = new QComboBox;
        ado::TADOQuery atr;
        atr.SetConnection(&conn_);
        atr.SQL.SetText(
            "SELECT a.ID, a.Naziv FROM FakturiranjeAtributi a JOIN FakturiranjeKlasifikatoriAtributi k ON "
            "k.AtributID = a.ID WHERE k.KlasifikatorID = " +
            uuid(stavka_.klasifikatorID) + " ORDER BY a.Naziv");
        atr.Open();
        for (; !atr.Eof(); atr.Next())
            a->addItem(atr.FieldByName("Naziv").AsString(), atr.FieldByName("ID").AsString().toLower());
        // IDs are lowered both in the list and in the search, because findData compares text
        // exactly. An attribute no longer offered gives -1 and leaves the combo box empty.
        a->setCurrentIndex(a->findData(q.FieldByName("AtributID").AsString().toLower()));
        grdAtributi->setCellWidget(red, kAtribut, a);
        grdAtributi->setCellWidget(red, kVrijednost, new QComboBox);
        // Needs the attribute already selected and placed in the cell, as it reads it from there.
        // It leaves the value unselected, so the stored value is chosen only afterwards.
        postaviVrijednosti(red);
        kombo(grdAtributi, red, kVrijednost)
            ->setCurrentIndex(kombo(grdAtributi, red, kVrijednost)
                                  ->findData(q.FieldByName("AtributStavkaID").AsString().toLower()));
        auto* k = new QTableWidgetItem(QString::number(q.FieldByName("Kolicina").AsInteger()));
        // The row's ID travels with the quantity cell. redPromijenjen and ObrisiRed use it to
        // address the record, and a cell without it marks a row not yet in the table.
        k->setData(Qt::UserRole, q.FieldByName("ID").AsString());
        grdAtributi->setItem(red, kKolicina, k);
        grdAtributi->setItem(red, kOpis, new QTableWidgetItem(q.FieldByName("Opis").AsString()));
        for (int s : {kAtribut, kVrijednost}) {
            // Connected after the stored choices are set. The captured row number stays right
            // because deleting a stored row rebuilds the grid, and an added row, which can be
            // removed alone, is the last one.
            connect(kombo(grdAtributi, red, s), &QComboBox::currentIndexChanged, this, [this, red, s] {
                framework::Guard([&] {
                    // A new attribute brings a new list with no value chosen, so the
                    // redPromijenjen that follows stores nothing yet. The record is updated when
                    // the value is picked.
                    if (s == kAtribut)
                        postaviVrijednosti(red);
                    redPromijenjen(red);
                });
            });
        }
    }
    puni_ = false;
}

// Refills the value list to suit the attribute chosen in the same row and leaves no value
// selected.
void TfrmPOSUnosAtributaRobe::postaviVrijednosti(int red) {
    QComboBox* a = kombo(grdAtributi, red, kAtribut);
    QComboBox* v = kombo(grdAtributi, red, kVrijednost);
    if (!a || !v)
        return;
    // The earlier state is restored at the end instead of false, because this also runs in the
    // middle of a fill. The flag matters here: the first item added to an empty combo box becomes
    // current by itself, and that signal would store a value nobody chose.
    const bool prije = puni_;
    puni_ = true;
    v->clear();
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID, Vrijednost FROM FakturiranjeAtributiStavke WHERE ZaglavljeID = " +
                  uuid(a->currentData().toString()) + " ORDER BY Vrijednost");
    q.Open();
    for (; !q.Eof(); q.Next())
        v->addItem(q.FieldByName("Vrijednost").AsString(), q.FieldByName("ID").AsString().toLower());
    v->setCurrentIndex(-1);
    puni_ = prije;
}

// The namespace is spelled out because the plain name would find this method and not the free
// function.
int TfrmPOSUnosAtributaRobe::DajBrojUpisanih() const {
    return pos::dijalozi::DajBrojUpisanih(conn_, FNazivTabliceAtributa, stavka_.stavkaID);
}

// Reasons against the initial fill end the method with the grid untouched, and sPorukama decides
// only whether they are shown. Errors from a fill that did run are shown one by one, and the grid
// is reloaded after them.
void TfrmPOSUnosAtributaRobe::ObaviInicijalniUpis(bool sPorukama) {
    QStringList greske;
    const QString razlozi = pos::dijalozi::ObaviInicijalniUpis(conn_, FNazivTabliceAtributa, stavka_, greske);
    if (!razlozi.isEmpty()) {
        if (sPorukama)
            framework::WarningBox("Ne možete obaviti inicijalizaciju iz ovih razloga:\r\n" + razlozi);
        return;
    }
    for (const QString& g : std::as_const(greske))
        framework::ErrorBox(g);
    ucitajRedove();
}

// Wraps dodajRed so that a database error during an insert is shown with its own heading.
void TfrmPOSUnosAtributaRobe::DodajRed() {
    try {
        dodajRed();
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška (qUnosAfterInsert):\r\n" + QString::fromUtf8(e.what()));
    }
}

void TfrmPOSUnosAtributaRobe::dodajRed() {
    // Only one unsaved row may exist. The previous one is stored first, and if it is incomplete,
    // adding stops there.
    if (noviRed_ >= 0 && !spremiNoviRed())
        return;
    puni_ = true;
    const int red = grdAtributi->rowCount();
    grdAtributi->insertRow(red);
    auto* a = new QComboBox;
    ado::TADOQuery atr;
    atr.SetConnection(&conn_);
    atr.SQL.SetText(
        "SELECT a.ID, a.Naziv FROM FakturiranjeAtributi a JOIN FakturiranjeKlasifikatoriAtributi k ON "
        "k.AtributID = a.ID WHERE k.KlasifikatorID = " +
        uuid(stavka_.klasifikatorID) + " ORDER BY a.Naziv");
    atr.Open();
    for (; !atr.Eof(); atr.Next())
        a->addItem(atr.FieldByName("Naziv").AsString(), atr.FieldByName("ID").AsString().toLower());
    // An added row starts without an attribute, so the cashier has to choose one; spremiNoviRed
    // rejects a row that lacks it.
    a->setCurrentIndex(-1);
    grdAtributi->setCellWidget(red, kAtribut, a);
    grdAtributi->setCellWidget(red, kVrijednost, new QComboBox);
    // The suggestion uses the item's quantity and what the table already holds. The previous added
    // row is included, as it was saved above; this one is not.
    grdAtributi->setItem(
        red, kKolicina,
        new QTableWidgetItem(QString::number(PrijedlogNovogReda(stavka_.kolicina, DajBrojUpisanih()))));
    grdAtributi->setItem(red, kOpis, new QTableWidgetItem);
    // Only the attribute is connected, to refill the values. Nothing is written from here, since
    // the row has no record to update.
    connect(a, &QComboBox::currentIndexChanged, this,
            [this, red] { framework::Guard([&] { postaviVrijednosti(red); }); });
    noviRed_ = red;
    puni_ = false;
    grdAtributi->setCurrentCell(red, kAtribut);
}

// Inserts the added row. Returns false, after a warning and after removing the row from the grid,
// when attribute or value is not chosen.
bool TfrmPOSUnosAtributaRobe::spremiNoviRed() {
    const int red = noviRed_;
    noviRed_ = -1;
    QComboBox* a = kombo(grdAtributi, red, kAtribut);
    QComboBox* v = kombo(grdAtributi, red, kVrijednost);
    if (!a || !v || a->currentIndex() < 0 || v->currentIndex() < 0) {
        framework::WarningBox(QStringLiteral("Naziv i vrijednost atributa moraju biti upisani."));
        grdAtributi->removeRow(red);
        return false;
    }
    // Text that is no whole number is stored as quantity 0, and the description is cut to 100
    // characters.
    conn_.Execute("INSERT INTO " + FNazivTabliceAtributa +
                  " (ID, StavkaID, AtributID, AtributStavkaID, Kolicina, Opis) VALUES "
                  "(gen_random_uuid(), " +
                  uuid(stavka_.stavkaID) + ", " + uuid(a->currentData().toString()) + ", " +
                  uuid(v->currentData().toString()) + ", " +
                  QString::number(grdAtributi->item(red, kKolicina)->text().trimmed().toInt()) + ", " +
                  rtl::QuotedStr(grdAtributi->item(red, kOpis)->text().left(100)) + ")");
    // The reload gives the row the ID generated by the database and its place in the sort order;
    // from then on edits update it directly.
    ucitajRedove();
    return true;
}

// Writes one stored row back in full after a change of any cell. Signals from filling, the unsaved
// row and rows without an ID are ignored.
void TfrmPOSUnosAtributaRobe::redPromijenjen(int red) {
    if (puni_ || red == noviRed_)
        return;
    QTableWidgetItem* k = grdAtributi->item(red, kKolicina);
    QComboBox* a = kombo(grdAtributi, red, kAtribut);
    QComboBox* v = kombo(grdAtributi, red, kVrijednost);
    if (!k || !a || !v || k->data(Qt::UserRole).toString().isEmpty())
        return;
    if (a->currentIndex() < 0 || v->currentIndex() < 0)
        return; // stored once both are chosen again
    conn_.Execute(
        "UPDATE " + FNazivTabliceAtributa + " SET AtributID = " + uuid(a->currentData().toString()) +
        ", AtributStavkaID = " + uuid(v->currentData().toString()) +
        ", Kolicina = " + QString::number(k->text().trimmed().toInt()) + ", Opis = " +
        rtl::QuotedStr(grdAtributi->item(red, kOpis) ? grdAtributi->item(red, kOpis)->text().left(100)
                                                     : QString()) +
        " WHERE ID = " + uuid(k->data(Qt::UserRole).toString()));
}

// Deletes the current row. An added row exists only in the grid and is just removed there; a
// stored one is deleted by its ID and the grid is loaded again.
void TfrmPOSUnosAtributaRobe::ObrisiRed() {
    const int red = grdAtributi->currentRow();
    if (red < 0)
        return;
    if (red == noviRed_) {
        noviRed_ = -1;
        grdAtributi->removeRow(red);
        return;
    }
    if (QTableWidgetItem* k = grdAtributi->item(red, kKolicina))
        conn_.Execute("DELETE FROM " + FNazivTabliceAtributa +
                      " WHERE ID = " + uuid(k->data(Qt::UserRole).toString()));
    ucitajRedove();
}

// Closes with mrOk once the quantities are accepted. An exception is shown and leaves the dialog
// open.
void TfrmPOSUnosAtributaRobe::btnZatvoriClick() {
    try {
        // Saved before counting, so that DajBrojUpisanih sees the last row too.
        if (noviRed_ >= 0)
            spremiNoviRed();
        const int a = DajBrojUpisanih();
        // Attributes are counted in whole pieces: 3 passes, while 2.5 differs from its rounded
        // value and stops the closing with an error. After this check the cast to int below loses
        // nothing.
        if (Zaokruzi(stavka_.kolicina, 0) != stavka_.kolicina)
            throw std::runtime_error("Količina u stavkama mora biti cijeli broj.");
        const int c = static_cast<int>(stavka_.kolicina);
        // No question means that the dialog may close at once. If there is one, any answer but Yes
        // returns to the grid.
        if (const std::optional<QString> pitanje = PitanjeZatvaranjaAtributa(a, c))
            if (framework::AskYesNo(*pitanje) != QMessageBox::Yes)
                return;
        done(framework::mrOk);
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška (zatvaranje):\r\n" + QString::fromUtf8(e.what()));
    }
}

} // namespace pos::dijalozi
