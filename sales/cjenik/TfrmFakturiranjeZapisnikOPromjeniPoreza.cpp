/*
 * Turns the inherited price-change window into one for records where the tax rate changes while
 * the goods stay the same. The constructor replaces the base class's queries, grid columns and
 * captions, and adds an edit for the old rate. Choosing goods on an item loads both VAT rates, the
 * stock and the last price into one CijeneZapisnika, which is written back to the item in a single
 * pass. The calculated fields then derive the tax amounts from the stored item values. Item writes
 * made in bulk run between StavkeMakniEventHandlere and StavkeVratiEventHandlere, so the linked
 * fields do not recalculate each other halfway.
 */
#include "sales/cjenik/TfrmFakturiranjeZapisnikOPromjeniPoreza.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "funkcije/Cijene.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/cjenik/GeneratorPromjenePoreza.h"
#include "sales/cjenik/PodaciZapisnika.h"
#include "sales/ispis/IspisZapisnika.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace sales::cjenik {

using framework::dokumentServisi;
using framework::On;

namespace {

// Widens a field's double to the long double that the price calculation works in; the precision
// stays that of the double read.
long double brojPoreza(const ado::TDataSet& d, const char* polje) {
    return static_cast<long double>(d.FieldByName(QString::fromLatin1(polje)).AsFloat());
}

// Writes a field even when it is read-only: the lock is lifted for the write and then put back as
// it was, so a field that was writable before stays writable. Callers pass an empty QVariant where
// there is no tax ID.
void upisiPolje(ado::TDataSet& d, const char* polje, const QVariant& v) {
    ado::TField& f = d.FieldByName(QString::fromLatin1(polje));
    const bool zakljucano = f.ReadOnly();
    f.SetReadOnly(false);
    f.SetValue(v);
    f.SetReadOnly(zakljucano);
}

} // namespace

// The base constructor has already built the queries, edits and price grid by the time this body
// runs, so everything here adjusts existing objects.
TfrmFakturiranjeZapisnikOPromjeniPoreza::TfrmFakturiranjeZapisnikOPromjeniPoreza(
    QWidget* owner, const QString& modul, const QString& vrijednostFiltera)
    : TfrmFakturiranjeZapisnikOPromjeniCijena(owner, modul, vrijednostFiltera) {
    setObjectName(QStringLiteral("frmFakturiranjeZapisnikOPromjeniPoreza"));
    // Only document kinds of the VAT-change class are offered in the filter, which keeps ordinary
    // price-change records out of this window.
    qFilter->SQL.SetText(
        QStringLiteral("SELECT d.ID, d.Naziv, d.Ulazni, d.Izlazni FROM FakturiranjeDokumenti d "
                       "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
                       "WHERE k.Naziv = 'Zapisnik o promjeni PDV-a' ORDER BY d.Naziv"));
    // Every stored field that qStavkeCalcFields reads must be in this list, including
    // StariPDVPosto and PorezNaPotrosnjuPosto. The outer joins keep an item visible when its goods
    // or unit of measure is not found.
    qStavke->SQL.SetText(QStringLiteral(
        "SELECT s.ID, s.ZaglavljeID, s.RedniBroj, s.RobaID, s.RobaNaziv, r.Oznaka AS RobaOznaka, "
        "jm.Naziv AS JedinicaMjere, s.Opis, s.PorezNaDodanuVrijednostID, s.PorezNaDodanuVrijednostPosto, "
        "s.StariPDVPosto, s.PorezNaPotrosnjuID, s.PorezNaPotrosnjuPosto, "
        "s.UlaznaKolicina, s.UlaznaNabavnaCijena, s.RUCPosto, s.RUCCijena, s.ProdajnaCijenaBezPDVa, "
        "s.PovratnaNaknadaCijena, s.ProdajnaCijenaSPDVom, s.StaraNabavnaCijena, s.StariRUCPosto, "
        "s.StaraRUCCijena, s.StaraProdajnaCijenaBezPDVa, s.StaraPovratnaNaknadaCijena, "
        "s.StaraProdajnaCijenaSPDVom, s.ProdajniIznosSPDVom, s.InsertTime, s.InsertUser, s.UpdateTime, "
        "s.UpdateUser FROM FakturiranjeStavke s "
        "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "WHERE s.ZaglavljeID = :ID ORDER BY s.RedniBroj"));
    // These six exist only in memory and get their values in qStavkeCalcFields; a name added here
    // needs a value there too.
    for (const char* polje : {"ProdajniPNP", "ProdajniPNPIznos", "StariProdajniPNP", "StariProdajniPNPIznos",
                              "PDVIznos", "StariPDVIznos"})
        qStavke->AddCalculatedField(QString::fromLatin1(polje), ado::ftFloat);
    // The base handler is copied before the member is overwritten. Capturing the member itself
    // would make the new handler call itself without end.
    const auto osnovno = qStavke->AfterOpen;
    qStavke->AfterOpen = [osnovno](ado::TDataSet& d) {
        osnovno(d);
        // The rates are unlocked on every open, after the base handler has set up the fields, so
        // that the user can correct them by hand.
        for (const char* p : {"PorezNaDodanuVrijednostPosto", "StariPDVPosto", "PorezNaPotrosnjuPosto"}) {
            ado::TField& f = d.FieldByName(QString::fromLatin1(p));
            f.SetReadOnly(false);
            f.SetDisplayFormat(QStringLiteral("#,##0.00"));
        }
        for (const char* p : {"ProdajniPNP", "ProdajniPNPIznos", "StariProdajniPNP", "StariProdajniPNPIznos",
                              "PDVIznos", "StariPDVIznos"})
            d.FieldByName(QString::fromLatin1(p)).SetDisplayFormat(QStringLiteral("###,###,###,##0.00"));
        Columns(&d, {{"UlaznaKolicina", "Količina"},
                     {"StariPDVPosto", "Stari PDV %"},
                     {"StariPDVIznos", "Stari PDV"},
                     {"StaraProdajnaCijenaSPDVom", "Stara cijena"},
                     {"StariProdajniIznosSPDVom", "Stari iznos"},
                     {"PorezNaDodanuVrijednostPosto", "Novi PDV %"},
                     {"PDVIznos", "Novi PDV"},
                     {"ProdajnaCijenaSPDVom", "Nova cijena"},
                     {"GridProdajniIznosSPDVom", "Novi iznos"},
                     {"RazlikaUCijeniIznos", "Razlika"}});
    };
    // The grid order is set explicitly: the old rate, tax, price and amount come first, then the
    // same four for the new side, then the difference.
    QList<framework::TColumn> stupci;
    for (const char* polje :
         {"RobaNaziv", "UlaznaKolicina", "JedinicaMjere", "StariPDVPosto", "StariPDVIznos",
          "StaraProdajnaCijenaSPDVom", "StariProdajniIznosSPDVom", "PorezNaDodanuVrijednostPosto", "PDVIznos",
          "ProdajnaCijenaSPDVom", "GridProdajniIznosSPDVom", "RazlikaUCijeniIznos", "InsertTime",
          "InsertUser", "UpdateTime", "UpdateUser"}) {
        framework::TColumn k;
        k.FieldName = QString::fromLatin1(polje);
        stupci.append(k);
    }
    grdStavke->SetColumns(stupci);

    // The two sides are the new and the old tax; each has its own VAT rate.
    lbNovaCijena->setText(QStringLiteral("Novi porez"));
    lbStaraCijena->setText(QStringLiteral("Stari porez"));
    lbPDV->setText(QStringLiteral("PDV stopa:"));
    // The new rate can be edited here, because the rate itself is what this record changes.
    dbePDV->setReadOnly(false);
    auto* panel = lbPDV->parentWidget();
    // The old rate goes into row 1, column 2 of the price grid, on the same data source as the
    // other item edits.
    dbeStariPDVPosto = new framework::TDBEdit(panel);
    dbeStariPDVPosto->SetDataSource(dsStavke);
    dbeStariPDVPosto->SetDataField(QStringLiteral("StariPDVPosto"));
    dbeStariPDVPosto->setObjectName(QStringLiteral("dbeStariPDVPosto"));
    glCijene->addWidget(dbeStariPDVPosto, 1, 2);
    btnStaraCijena = new QPushButton(QStringLiteral("SC"), panel);
    btnStaraCijena->setObjectName(QStringLiteral("btnStaraCijena"));
    btnStaraCijena->setToolTip(QStringLiteral("Prihvati staru prodajnu cijenu s PDV-om"));
    // Inside a dialog an auto-default button can react to Enter, which would overwrite the new
    // price while the user is only typing in an edit.
    btnStaraCijena->setAutoDefault(false);
    glCijene->addWidget(btnStaraCijena, 4, 3);
    On(btnStaraCijena, &QPushButton::clicked, this, [this] { btnStaraCijenaClick(); });
    // The record is based on nothing: no "Na temelju" row or column.
    if (auto* f = qobject_cast<QFormLayout*>(dbeNaTemelju->parentWidget()->layout()))
        f->setRowVisible(dbeNaTemelju, false);
}

// The base handler runs first, so the empty captions given here are the last ones set for these
// two columns.
void TfrmFakturiranjeZapisnikOPromjeniPoreza::qZaglavljaAfterOpen(ado::TDataSet& d) {
    TfrmFakturiranjeZapisnikOPromjeniCijena::qZaglavljaAfterOpen(d);
    Columns(&d, {{"PoslovnaJedinicaOznaka", ""}, {"NaTemelju", ""}});
}

// Replaces the base class's list of linked fields with the one for tax records. While the base
// constructor runs, a call still gets the base list, since virtual calls do not reach this class
// yet.
const QStringList& TfrmFakturiranjeZapisnikOPromjeniPoreza::povezanaPolja() const {
    return PovezanaPoljaPoreza();
}

// Without a document kind for VAT changes no record could be entered, so both datasets are closed,
// the user is told and the base FormShow is skipped.
void TfrmFakturiranjeZapisnikOPromjeniPoreza::FormShow() {
    if (DokumentZapisnikaOPromjeniPDVa(*qFilter->Connection()).isEmpty()) {
        qStavke->Close();
        qZaglavlja->Close();
        framework::ShowMessage(
            QStringLiteral("Nije uspjelo formiranje dokumenta Zapisnik o promjeni PDV-a."));
        // The close is queued so that it runs from the event loop, after the show handling in
        // progress has returned.
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    TfrmFakturiranjeZapisnikOPromjeniCijena::FormShow();
}

// Fills an item from the chosen goods. All values are gathered in one CijeneZapisnika with the
// field handlers detached, and written together at the end.
void TfrmFakturiranjeZapisnikOPromjeniPoreza::qStavkeRobaIDChange() {
    const QString roba = qStavke->FieldByName("RobaID").AsString();
    // Locate also moves qRoba to the goods' row, and the tax IDs below are read from that row.
    // With no goods or an unknown one, the base class handles the change.
    if (roba.isEmpty() || !qRoba->Active() || !qRoba->Locate(QStringLiteral("ID"), roba)) {
        TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeRobaIDChange();
        return;
    }
    auto& conn = *qStavke->Connection();
    const QDateTime datum(qZaglavlja->FieldByName("Datum").AsDate(), QTime(0, 0));
    const QString jedinica = qZaglavlja->FieldByName("PoslovnaJedinicaID").AsString();
    qStavke->DisableControls();
    StavkeMakniEventHandlere();
    try {
        // The rate in force on the record date and the one before its latest change.
        const QString pdvID = qRoba->FieldByName("PorezNaDodanuVrijednostID").AsString();
        // Consumption tax applies only when the unit is marked with 1 and the goods have such a
        // tax; a unit that is not found counts as unmarked. Otherwise the ID is emptied and the
        // rate is 0.
        const QString pnpID = qRoba->FieldByName("PorezNaPotrosnjuID").AsString();
        const bool pnp = qFilterPoslovneJedinice->Active() &&
                         qFilterPoslovneJedinice->Lookup("ID", jedinica, "PorezNaPotrosnju").toInt() == 1;
        // Starts from the item's present values, so whatever is not replaced below survives the
        // write at the end.
        CijeneZapisnika c = procitajCijene();
        c.V = funkcije::DajStopuPDVa(conn, pdvID, false, datum);
        c.Vs = funkcije::DajStopuPDVa(conn, pdvID, true, datum);
        c.P = pnp && !pnpID.isEmpty() ? funkcije::DajStopuPNP(conn, pnpID, false, datum) : 0;
        upisiPolje(*qStavke, "PorezNaDodanuVrijednostID", pdvID.isEmpty() ? QVariant() : QVariant(pdvID));
        upisiPolje(*qStavke, "PorezNaDodanuVrijednostPosto", static_cast<double>(c.V));
        upisiPolje(*qStavke, "StariPDVPosto", static_cast<double>(*c.Vs));
        upisiPolje(*qStavke, "PorezNaPotrosnjuID", pnp && !pnpID.isEmpty() ? QVariant(pnpID) : QVariant());
        upisiPolje(*qStavke, "PorezNaPotrosnjuPosto", static_cast<double>(c.P));
        // The quantity is the stock of this unit alone, taken for the year of the record date
        // rather than the current year.
        c.Q = DohvatiStanje(conn, radnaOrganizacija(), jedinica, roba, datum.date().year()).uJedinici;
        // The last price is the one of the goods' entry in the unit's valid list; an entry
        // without the document item that wrote it gives none.
        DohvatiZadnjuCijenuZaRobu(true, roba);
        // A last price with all three values at zero counts as none, and the item keeps the prices
        // it had. One with only a price with VAT of 12.50 is still applied.
        if (qZadnjeCijene &&
            (qZadnjeCijene->ProdajnaCijenaSPDVom != 0 || qZadnjeCijene->UlaznaNabavnaCijena != 0 ||
             qZadnjeCijene->ProdajnaCijenaBezPDVa != 0))
            PrimijeniZadnjuCijenu(*qZadnjeCijene, c);
        upisiCijene(c);
    } catch (...) {
        // The failure path undoes both steps before passing the error on; otherwise the window
        // would stay frozen and no longer recalculate.
        StavkeVratiEventHandlere();
        qStavke->EnableControls();
        throw;
    }
    StavkeVratiEventHandlere();
    qStavke->EnableControls();
    prikaziStanje();
    prikaziIzracun();
}

void TfrmFakturiranjeZapisnikOPromjeniPoreza::qStavkeCalcFields(ado::TDataSet& d) {
    TfrmFakturiranjeZapisnikOPromjeniCijena::qStavkeCalcFields(d);
    // An empty dataset still shows a blank row, which has no ID and is skipped. A row being
    // inserted has no ID either, but it is in an edit mode and is calculated.
    if (d.FieldByName("ID").IsNull() && !ado::InEditModes(d.State()))
        return;
    CijeneZapisnika c;
    c.Q = brojPoreza(d, "UlaznaKolicina");
    c.V = brojPoreza(d, "PorezNaDodanuVrijednostPosto");
    c.Vs = brojPoreza(d, "StariPDVPosto");
    c.P = brojPoreza(d, "PorezNaPotrosnjuPosto");
    c.nova.B = brojPoreza(d, "ProdajnaCijenaBezPDVa");
    c.nova.F = brojPoreza(d, "PovratnaNaknadaCijena");
    c.nova.G = brojPoreza(d, "ProdajnaCijenaSPDVom");
    c.stara.B = brojPoreza(d, "StaraProdajnaCijenaBezPDVa");
    c.stara.F = brojPoreza(d, "StaraPovratnaNaknadaCijena");
    c.stara.G = brojPoreza(d, "StaraProdajnaCijenaSPDVom");
    // Only the fields from the price without VAT upwards are filled in, as the taxes need neither
    // purchase price nor margin. The one consumption tax rate serves both sides.
    const PrikazZapisnika p = IzracunajPrikaz(c);
    // The tax fields ending in Iznos hold the tax per unit times the quantity: with 4 in stock and
    // a new VAT of 2.50 each, PDVIznos is 10.00.
    const std::pair<const char*, long double> polja[] = {
        {"ProdajniPNP", p.ProdajniPNP},           {"ProdajniPNPIznos", c.Q * p.ProdajniPNP},
        {"StariProdajniPNP", p.StariProdajniPNP}, {"StariProdajniPNPIznos", c.Q * p.StariProdajniPNP},
        {"PDVIznos", c.Q * p.ProdajniPDV},        {"StariPDVIznos", c.Q * p.StariProdajniPDV}};
    for (const auto& [polje, v] : polja)
        d.FieldByName(QString::fromLatin1(polje)).SetAsFloat(static_cast<double>(v));
}

void TfrmFakturiranjeZapisnikOPromjeniPoreza::btnStaraCijenaClick() {
    // An empty dataset is accepted while its first item is still being entered.
    if (!qStavke->Active() || (qStavke->IsEmpty() && !ado::InEditModes(qStavke->State())))
        return;
    if (!ado::InEditModes(qStavke->State()))
        qStavke->Edit();
    // The new side is recalculated from the old price with VAT, also when the two were equal.
    StavkeMakniEventHandlere();
    // The handlers are off for this write because the recalculation is called directly below; with
    // an old price of 12.50, the new price with VAT becomes 12.50 and the rest of the new side
    // follows from it.
    qStavke->FieldByName("ProdajnaCijenaSPDVom")
        .SetAsFloat(qStavke->FieldByName("StaraProdajnaCijenaSPDVom").AsFloat());
    StavkeVratiEventHandlere();
    qStavkeCijenaChange(PoljeZapisnika::ProdajnaCijenaSPDVom);
}

void TfrmFakturiranjeZapisnikOPromjeniPoreza::btnZaglavljaIspisiClick() {
    if (!qZaglavlja->Active() || qZaglavlja->IsEmpty())
        return;
    sales::ispis::PregledZapisnika(this, *qZaglavlja->Connection(), qZaglavlja->FieldByName("ID").AsString(),
                                   NazivDokumenta(), true);
}

} // namespace sales::cjenik
