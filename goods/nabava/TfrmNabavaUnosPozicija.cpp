/*
 * Splits the quantity of one saved item among positions from the master data and stores the rows
 * on closing. OtvoriUnosPozicija checks the owner's qStavke and shows the dialog, whose
 * constructor loads the positions, the item and its stored rows. Loaded and added rows both enter
 * the grid through dodajRed, and Redovi reads them back for the total and the save.
 * btnZatvoriClick, also reached through reject, asks about the quantity, saves the rows and then
 * writes the initial position before ending the dialog.
 */
#include "goods/nabava/TfrmNabavaUnosPozicija.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace goods::nabava {

namespace {

// Columns of grdUnos in the order of its header labels. The position is a combo box set as a cell
// widget; the quantity and description are plain text items.
constexpr int kPozicija = 0, kKolicinaPozicije = 1, kOpisPozicije = 2;

// A decimal comma is read as a point, so "1,5" gives 1.5; text that is not a number gives 0.
double brojPozicije(const QString& t) {
    return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

TfrmNabavaUnosPozicija::TfrmNabavaUnosPozicija(framework::TfrmInheritZaglavljaStavkeOsnova& owner)
    : framework::TModalDialog(&owner), owner_(owner) {
    setObjectName(QStringLiteral("frmNabavaUnosPozicija"));
    const QString modul = owner.FModul;
    const QString prefiks = modul == QLatin1String("Nabava")    ? QStringLiteral("Nabava - ")
                            : modul == QLatin1String("Prodaja") ? QStringLiteral("Prodaja - ")
                                                                : QString();
    setWindowTitle(prefiks + QStringLiteral("Unos pozicija"));
    auto* l = new QVBoxLayout(this);
    auto* gore = new QFormLayout;
    edtRoba = new QLineEdit(this);
    edtKolicina = new QLineEdit(this);
    for (QLineEdit* e : {edtRoba, edtKolicina})
        e->setReadOnly(true);
    gore->addRow(QStringLiteral("Roba:"), edtRoba);
    gore->addRow(QStringLiteral("Količina:"), edtKolicina);
    l->addLayout(gore);
    grdUnos = new QTableWidget(0, 3, this);
    grdUnos->setObjectName(QStringLiteral("grdUnos"));
    grdUnos->setHorizontalHeaderLabels({"Pozicija", "Količina", "Opis"});
    grdUnos->verticalHeader()->hide();
    grdUnos->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(grdUnos);
    auto* gumbi = new QHBoxLayout;
    btnDodaj = new QPushButton(QStringLiteral("Dodaj"), this);
    btnObrisi = new QPushButton(QStringLiteral("Obriši"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnDodaj);
    gumbi->addWidget(btnObrisi);
    gumbi->addStretch();
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    resize(520, 400);
    framework::On(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    // Changes the grid alone; the database follows when the dialog is closed. With no current cell
    // currentRow is -1 and nothing happens.
    framework::On(btnObrisi, &QPushButton::clicked, this, [this] {
        if (grdUnos->currentRow() >= 0)
            grdUnos->removeRow(grdUnos->currentRow());
    });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });

    try {
        ado::TADOQuery* s = owner.qStavke;
        auto& conn = *s->Connection();
        // Must come before the stored rows are added, because dodajRed fills each combo box from
        // pozicije_ and looks the stored position up in it.
        pozicije_ = PozicijeMaticnihPodataka(conn);
        // An empty list is only reported; loading goes on and the dialog still opens.
        if (pozicije_.isEmpty())
            framework::ShowMessage(QStringLiteral("Nisu definirane pozicije u matičnim podacima."));
        // The columns for the goods and the quantity depend on the owner's module. A module
        // without a mapping throws, and the catch below shows the message.
        const QString roba = DajNazivKolone(QStringLiteral("Roba"));
        const QString kolicina = DajNazivKolone(QStringLiteral("Kolicina"));
        if (roba.isEmpty() || kolicina.isEmpty())
            throw std::runtime_error(("no item columns for the module " + modul).toStdString());
        stavkaID = s->FieldByName(QStringLiteral("ID")).AsString();
        edtRoba->setText(s->FieldByName(roba).AsString());
        edtKolicina->setText(s->FieldByName(kolicina).AsString());
        for (const RedPozicije& r : PozicijeStavke(conn, stavkaID))
            dodajRed(r);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška (FormShow):\r\n") + ado::messageOf(e));
    }
}

// Adds one row at the end of the grid, for stored rows and for btnDodajClick alike. The row has to
// be inserted before its cells can be set.
void TfrmNabavaUnosPozicija::dodajRed(const RedPozicije& r) {
    const int red = grdUnos->rowCount();
    grdUnos->insertRow(red);
    auto* p = new QComboBox(grdUnos);
    for (const auto& i : pozicije_)
        p->addItem(i.oznaka, i.id);
    // Nothing is selected for a row without a position, or when its id is not among pozicije_, so
    // the first position is not taken by accident.
    p->setCurrentIndex(r.pozicijaID.isEmpty() ? -1 : p->findData(r.pozicijaID));
    grdUnos->setCellWidget(red, kPozicija, p);
    grdUnos->setItem(red, kKolicinaPozicije, new QTableWidgetItem(QString::number(r.kolicina)));
    grdUnos->setItem(red, kOpisPozicije, new QTableWidgetItem(r.opis));
}

// Returns each grid row, also one with no position chosen, which then has an empty id. A missing
// text cell gives an empty description or a quantity of 0.
QList<RedPozicije> TfrmNabavaUnosPozicija::Redovi() const {
    QList<RedPozicije> r;
    for (int i = 0; i < grdUnos->rowCount(); ++i) {
        auto* p = qobject_cast<QComboBox*>(grdUnos->cellWidget(i, kPozicija));
        const auto t = [this, i](int c) {
            return grdUnos->item(i, c) ? grdUnos->item(i, c)->text() : QString();
        };
        r << RedPozicije{p ? p->currentData().toString() : QString(), p ? p->currentText() : QString(),
                         brojPozicije(t(kKolicinaPozicije)), t(kOpisPozicije)};
    }
    return r;
}

// Chooses the position by its displayed text, and a text that is not in the list leaves nothing
// selected. The row must already exist, since its cells are used without a check.
void TfrmNabavaUnosPozicija::PostaviRed(int red, const QString& pozicija, double kolicina) {
    auto* p = qobject_cast<QComboBox*>(grdUnos->cellWidget(red, kPozicija));
    p->setCurrentIndex(p->findText(pozicija));
    grdUnos->item(red, kKolicinaPozicije)->setText(QString::number(kolicina));
}

QString TfrmNabavaUnosPozicija::DajNazivKolone(const QString& rijec) const {
    return KolonaStavkeZaPozicije(owner_.FModul, rijec);
}

// Rows without a position do not count towards the total. Fractions are added first and rounded at
// the end, so 2.5 and 2.5 give 5 and not 6.
int TfrmNabavaUnosPozicija::DajBrojUpisanih() const {
    double n = 0;
    for (const RedPozicije& r : Redovi())
        if (!r.pozicijaID.isEmpty())
            n += r.kolicina;
    return static_cast<int>(std::lround(n));
}

void TfrmNabavaUnosPozicija::btnDodajClick() {
    RedPozicije r;
    // Offers what is still to be placed: for a quantity of 8 with 5 on chosen positions the new
    // row gets 3. When the rows already reach or exceed the quantity it gets 0.
    const int ostatak = static_cast<int>(std::lround(brojPozicije(edtKolicina->text()))) - DajBrojUpisanih();
    r.kolicina = ostatak > 0 ? ostatak : 0;
    dodajRed(r);
    grdUnos->setCurrentCell(grdUnos->rowCount() - 1, kPozicija);
}

// Goes through the same question and save as the button. The base reject is not called, so the
// dialog stays open if the user declines or the save fails.
void TfrmNabavaUnosPozicija::reject() {
    btnZatvoriClick();
}

void TfrmNabavaUnosPozicija::btnZatvoriClick() {
    // The rounded total of the rows is set against the rounded quantity of the item. An empty
    // question lets the save go on at once; any answer but Yes returns to the grid with nothing
    // written.
    const QString pitanje = PitanjeZaPozicije(
        DajBrojUpisanih(), static_cast<int>(std::lround(brojPozicije(edtKolicina->text()))));
    if (!pitanje.isEmpty() && framework::AskYesNo(pitanje) != QMessageBox::Yes)
        return;
    auto& conn = *owner_.qStavke->Connection();
    // A failed save keeps the dialog open with the rows still in the grid, and the initial
    // position is not touched.
    try {
        SpremiPozicijeStavke(conn, stavkaID, Redovi());
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška (zatvaranje):\r\n") + ado::messageOf(e));
        return;
    }
    // Runs after the rows are stored and has its own try block: a failure here is shown, but the
    // dialog still closes with mrOk because the rows themselves were saved.
    try {
        UpisiInicijalnuPoziciju(conn, owner_.FModul, stavkaID);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška (upis inicijalne pozicije):\r\n") + ado::messageOf(e));
    }
    done(framework::mrOk);
}

// True means that the position rows were saved. With no open data set or no item it returns false
// silently.
bool OtvoriUnosPozicija(framework::TfrmInheritZaglavljaStavkeOsnova& forma) {
    if (!forma.qStavke || !forma.qStavke->Active() || forma.qStavke->IsEmpty())
        return false;
    // The dialog reads the ID and quantity of the current item, so an item still being inserted or
    // edited is refused.
    if (ado::InEditModes(forma.qStavke->State())) {
        framework::ShowMessage(QStringLiteral("Prvo spremite izmjene za tekuću stavku."));
        return false;
    }
    TfrmNabavaUnosPozicija d(forma);
    return framework::ShowModal(d) == framework::mrOk;
}

} // namespace goods::nabava
