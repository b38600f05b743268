/*
 * Splits the quantity of one saved item among attribute and value pairs in a grid and stores the
 * rows on closing. OtvoriUnosAtributaRobe checks the owner's qStavke, builds the dialog and shows
 * it if the constructor left Razlozi empty. The constructor loads the item, its classifier's
 * attributes and the stored rows; dodajRed puts rows into the grid for it, for the initial fill
 * and for a manual add. Until closing, entered rows live in the grid alone, and Redovi reads them
 * back for the total and the save. btnZatvoriClick, also reached through reject, checks, saves and
 * ends the dialog.
 */
#include "goods/nabava/TfrmNabavaUnosAtributaRobe.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/Upit.h"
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

// Columns of grdUnos in the order of its header labels. The first two hold combo boxes as cell
// widgets, the last two plain text items, so they are read in different ways.
constexpr int kAtribut = 0, kVrijednost = 1, kKolicinaAtributa = 2, kOpisAtributa = 3;

// Null when the cell has no widget or the widget is not a combo box.
QComboBox* komboAtributa(QTableWidget* g, int red, int stupac) {
    return qobject_cast<QComboBox*>(g->cellWidget(red, stupac));
}

QString tekstAtributa(QTableWidget* g, int red, int stupac) {
    return g->item(red, stupac) ? g->item(red, stupac)->text() : QString();
}

double brojAtributa(const QString& t) {
    return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

TfrmNabavaUnosAtributaRobe::TfrmNabavaUnosAtributaRobe(framework::TfrmInheritZaglavljaStavkeOsnova& owner)
    : framework::TModalDialog(&owner), owner_(owner) {
    setObjectName(QStringLiteral("frmNabavaUnosAtributaRobe"));
    const QString modul = owner.FModul;
    const QString prefiks = modul == QLatin1String("Nabava")    ? QStringLiteral("Nabava - ")
                            : modul == QLatin1String("Prodaja") ? QStringLiteral("Prodaja - ")
                                                                : QString();
    setWindowTitle(prefiks + QStringLiteral("Unos atributa robe"));
    auto* l = new QVBoxLayout(this);
    auto* gore = new QFormLayout;
    edtRoba = new QLineEdit(this);
    edtKolicina = new QLineEdit(this);
    for (QLineEdit* e : {edtRoba, edtKolicina})
        e->setReadOnly(true);
    gore->addRow(QStringLiteral("Roba:"), edtRoba);
    gore->addRow(QStringLiteral("Količina:"), edtKolicina);
    l->addLayout(gore);
    grdUnos = new QTableWidget(0, 4, this);
    grdUnos->setObjectName(QStringLiteral("grdUnos"));
    grdUnos->setHorizontalHeaderLabels({"Naziv atributa", "Vrijednost atributa", "Količina", "Opis"});
    grdUnos->verticalHeader()->hide();
    grdUnos->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(grdUnos);
    auto* gumbi = new QHBoxLayout;
    btnInicijaliziraj = new QPushButton(QStringLiteral("Inicijaliziraj"), this);
    btnDodaj = new QPushButton(QStringLiteral("Dodaj"), this);
    btnObrisi = new QPushButton(QStringLiteral("Obriši"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    for (QPushButton* b : {btnInicijaliziraj, btnDodaj, btnObrisi})
        gumbi->addWidget(b);
    gumbi->addStretch();
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    resize(640, 420);
    framework::On(btnInicijaliziraj, &QPushButton::clicked, this, [this] { btnInicijalizirajClick(); });
    framework::On(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    // Takes the row out of the grid only; the stored rows stay as they are until the dialog is
    // closed. currentRow is -1 when no cell is current.
    framework::On(btnObrisi, &QPushButton::clicked, this, [this] {
        if (grdUnos->currentRow() >= 0)
            grdUnos->removeRow(grdUnos->currentRow());
    });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { btnZatvoriClick(); });

    // Showing: the reasons why attributes cannot be entered are collected.
    try {
        ado::TADOQuery* s = owner.qStavke;
        auto& conn = *s->Connection();
        robaID = s->FieldByName(QStringLiteral("RobaID")).AsString();
        // The classifier is found through the goods, and the attributes offered in each row
        // through the classifier, so these three reads depend on their order.
        klasifikatorID = PodaciStavkeZaAtribute(conn, robaID).klasifikatorID;
        atributi_ = AtributiKlasifikatora(conn, klasifikatorID);
        if (atributi_.isEmpty())
            Razlozi += QStringLiteral("- Nisu definirani atributi robe.\r\n");
        else if (VrijednostiAtributa(conn, atributi_.first().id).isEmpty())
            Razlozi += QStringLiteral("- Nisu definirane stavke atributa.\r\n");
        // The item's column names differ by module. A module without a mapping throws here, and
        // the catch below turns that into one more reason not to open the dialog.
        const QString roba = DajNazivKolone(QStringLiteral("Roba"));
        const QString kolicina = DajNazivKolone(QStringLiteral("Kolicina"));
        if (roba.isEmpty() || kolicina.isEmpty())
            throw std::runtime_error(("no item columns for the module " + modul).toStdString());
        edtRoba->setText(s->FieldByName(roba).AsString());
        edtKolicina->setText(s->FieldByName(kolicina).AsString());
        stavkaID = s->FieldByName(QStringLiteral("ID")).AsString();
        // Must be known before ObaviInicijalniUpis runs below, which passes it to the check for
        // reasons.
        imaObaveznih_ = ImaObaveznihAtributa(conn, klasifikatorID);
        if (Razlozi.isEmpty()) {
            const QList<RedAtributa> redovi = AtributiStavke(conn, stavkaID);
            for (const RedAtributa& r : redovi)
                dodajRed(r);
            // An item without stored rows gets the offer of an initial fill already here, before
            // the dialog is shown. With false, an item that cannot be filled gets no message.
            if (redovi.isEmpty())
                ObaviInicijalniUpis(false);
        }
    } catch (const std::exception& e) {
        // An error while loading is added to the reasons instead of being shown, so
        // OtvoriUnosAtributaRobe reports it together with the others and does not show the dialog.
        Razlozi += QStringLiteral("- Greška (FormShow):\r\n") + ado::messageOf(e) + QStringLiteral("\r\n");
    }
    if (grdUnos->rowCount() > 0)
        grdUnos->setCurrentCell(0, kKolicinaAtributa);
}

double TfrmNabavaUnosAtributaRobe::kolicinaStavke() const {
    return brojAtributa(edtKolicina->text());
}

// Offers the values of the attribute chosen in the row. Both combo boxes must already be in the
// grid, since they are fetched from their cells. Without an attribute the list stays empty. An
// empty vrijednostID, or one that is not among the values, leaves nothing selected, and
// btnZatvoriClick drops such a row unless a value is picked.
void TfrmNabavaUnosAtributaRobe::napuniVrijednosti(int red, const QString& vrijednostID) {
    QComboBox* a = komboAtributa(grdUnos, red, kAtribut);
    QComboBox* v = komboAtributa(grdUnos, red, kVrijednost);
    v->clear();
    if (a->currentIndex() < 0)
        return;
    for (const Izbor& i : VrijednostiAtributa(*owner_.qStavke->Connection(), a->currentData().toString()))
        v->addItem(i.naziv, i.id);
    v->setCurrentIndex(vrijednostID.isEmpty() ? -1 : v->findData(vrijednostID));
}

void TfrmNabavaUnosAtributaRobe::dodajRed(const RedAtributa& r) {
    const int red = grdUnos->rowCount();
    grdUnos->insertRow(red);
    auto* a = new QComboBox(grdUnos);
    for (const Izbor& i : atributi_)
        a->addItem(i.naziv, i.id);
    // Index -1 leaves the attribute unselected, so a row added by hand starts blank rather than
    // with the first attribute.
    a->setCurrentIndex(r.atributID.isEmpty() ? -1 : a->findData(r.atributID));
    grdUnos->setCellWidget(red, kAtribut, a);
    grdUnos->setCellWidget(red, kVrijednost, new QComboBox(grdUnos));
    napuniVrijednosti(red, r.vrijednostID);
    // The row is searched for by its combo box, because deleting a row above shifts the numbers
    // and a captured one would point to another row. The activated signal comes from the user's
    // choice and not from setCurrentIndex, so loading a row does not clear its value.
    framework::On(a, &QComboBox::activated, this, [this, a] {
        for (int i = 0; i < grdUnos->rowCount(); ++i)
            if (komboAtributa(grdUnos, i, kAtribut) == a)
                napuniVrijednosti(i, QString());
    });
    grdUnos->setItem(red, kKolicinaAtributa, new QTableWidgetItem(QString::number(r.kolicina)));
    grdUnos->setItem(red, kOpisAtributa, new QTableWidgetItem(r.opis));
}

// Rows come back as they stand in the grid, unfinished ones too: a combo box with nothing selected
// gives an empty id. Callers have to skip or remove those themselves.
QList<RedAtributa> TfrmNabavaUnosAtributaRobe::Redovi() const {
    QList<RedAtributa> r;
    for (int i = 0; i < grdUnos->rowCount(); ++i) {
        QComboBox* a = komboAtributa(grdUnos, i, kAtribut);
        QComboBox* v = komboAtributa(grdUnos, i, kVrijednost);
        r << RedAtributa{a ? a->currentData().toString() : QString(),
                         a ? a->currentText() : QString(),
                         v ? v->currentData().toString() : QString(),
                         v ? v->currentText() : QString(),
                         brojAtributa(tekstAtributa(grdUnos, i, kKolicinaAtributa)),
                         tekstAtributa(grdUnos, i, kOpisAtributa)};
    }
    return r;
}

// The row must already exist. The values are refilled here explicitly because setting the
// attribute from code does not emit activated. A name that is not in the list leaves its combo box
// unselected.
void TfrmNabavaUnosAtributaRobe::PostaviRed(int red, const QString& atribut, const QString& vrijednost,
                                            double kolicina) {
    QComboBox* a = komboAtributa(grdUnos, red, kAtribut);
    a->setCurrentIndex(a->findText(atribut));
    napuniVrijednosti(red, QString());
    QComboBox* v = komboAtributa(grdUnos, red, kVrijednost);
    v->setCurrentIndex(v->findText(vrijednost));
    grdUnos->item(red, kKolicinaAtributa)->setText(QString::number(kolicina));
}

QString TfrmNabavaUnosAtributaRobe::DajNazivKolone(const QString& rijec) const {
    return KolonaStavkeZaAtribute(owner_.FModul, rijec);
}

int TfrmNabavaUnosAtributaRobe::DajBrojUpisanih() const {
    double n = 0;
    for (const RedAtributa& r : Redovi())
        if (!r.atributID.isEmpty() && !r.vrijednostID.isEmpty())
            n += r.kolicina;
    return static_cast<int>(std::lround(n));
}

void TfrmNabavaUnosAtributaRobe::ObaviInicijalniUpis(bool poruke) {
    const double g = kolicinaStavke();
    // An existing row is among the things checked, so the check is made before anything is added.
    // Any reason ends the fill, with or without the message.
    const QString razlozi = RazloziInicijalnogUpisa(grdUnos->rowCount() > 0, imaObaveznih_, g);
    if (!razlozi.isEmpty()) {
        if (poruke)
            framework::ShowMessage(QStringLiteral("Ne možete obaviti inicijalizaciju iz ovih razloga:\r\n") +
                                   razlozi);
        return;
    }
    if (framework::AskYesNo(QStringLiteral("Želite inicijalizirati količine?")) != QMessageBox::Yes)
        return;
    try {
        // The initial rows are fetched before the first one is added, so a failure there leaves
        // the grid as it was. They go into the grid only and are stored on closing, like rows
        // entered by hand.
        for (const RedAtributa& r : InicijalniAtributi(*owner_.qStavke->Connection(), klasifikatorID,
                                                       owner_.FModul, static_cast<int>(g)))
            dodajRed(r);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška (ObaviInicijalniUpis - qUnos.Insert):\r\n") +
                               ado::messageOf(e));
    }
}

void TfrmNabavaUnosAtributaRobe::btnInicijalizirajClick() {
    ObaviInicijalniUpis(true);
}

void TfrmNabavaUnosAtributaRobe::btnDodajClick() {
    RedAtributa r;
    // With an item quantity of 10 and finished rows of 4 and 3, the new row gets 3; with rows
    // totalling 12 it gets 0, not -2. The new row itself is not counted until its attribute and
    // value are chosen.
    const int ostatak = static_cast<int>(std::lround(kolicinaStavke())) - DajBrojUpisanih();
    r.kolicina = ostatak > 0 ? ostatak : 0;
    dodajRed(r);
    grdUnos->setCurrentCell(grdUnos->rowCount() - 1, kAtribut);
}

// The base reject is not called, so the dialog stays open when btnZatvoriClick returns early.
void TfrmNabavaUnosAtributaRobe::reject() {
    btnZatvoriClick();
}

// The order matters: incomplete rows go first, so that the total, the question and the save all
// work on the same rows. The loop runs from the last row because removeRow shifts the rows below
// it.
void TfrmNabavaUnosAtributaRobe::btnZatvoriClick() {
    // A row without its attribute or value is dropped with the message.
    for (int i = grdUnos->rowCount() - 1; i >= 0; --i) {
        QComboBox* a = komboAtributa(grdUnos, i, kAtribut);
        QComboBox* v = komboAtributa(grdUnos, i, kVrijednost);
        if (!a || !v || a->currentIndex() < 0 || v->currentIndex() < 0) {
            framework::ShowMessage(QStringLiteral("Naziv i vrijednost atributa moraju biti upisani."));
            grdUnos->removeRow(i);
        }
    }
    // Both sides are whole numbers: rows of 4 and 3 against a quantity of 10 are compared as 7 and
    // 10. An empty question means there is nothing to confirm; any answer but Yes returns to the
    // grid.
    const QString pitanje =
        PitanjeZaAtribute(DajBrojUpisanih(), static_cast<int>(std::lround(kolicinaStavke())));
    if (!pitanje.isEmpty() && framework::AskYesNo(pitanje) != QMessageBox::Yes)
        return;
    try {
        // Redovi is passed even when it is empty. If saving fails, the dialog stays open with its
        // rows, so the user can try again.
        SpremiAtributeStavke(*owner_.qStavke->Connection(), stavkaID, Redovi());
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška (zatvaranje):\r\n") + ado::messageOf(e));
        return;
    }
    done(framework::mrOk);
}

// Returns true only after the rows have been saved, because mrOk is set after a successful save.
// Without a current item it returns false with no message.
bool OtvoriUnosAtributaRobe(framework::TfrmInheritZaglavljaStavkeOsnova& forma) {
    if (!forma.qStavke || !forma.qStavke->Active() || forma.qStavke->IsEmpty())
        return false;
    // Rows are tied to the item's ID and measured against its quantity, so both must be settled
    // before the dialog reads them.
    if (ado::InEditModes(forma.qStavke->State())) {
        framework::ShowMessage(QStringLiteral("Prvo spremite izmjene za tekuću stavku."));
        return false;
    }
    TfrmNabavaUnosAtributaRobe d(forma);
    // Razlozi is complete once the constructor returns. Leaving here destroys the dialog without
    // writing anything.
    if (!d.Razlozi.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne možete unositi atribute:\r\n") + d.Razlozi);
        return false;
    }
    return framework::ShowModal(d) == framework::mrOk;
}

} // namespace goods::nabava
