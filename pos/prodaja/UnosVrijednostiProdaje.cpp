/*
 * Opens the two modal entry dialogs of the sale over the current item. UnosVrijednostiProdaje only
 * returns the number entered and leaves writing it to the caller. ProsireniUnosStavke also loads
 * the item from its table beforehand and, after OK, writes the price through UpisStavke and hands
 * the discount to the caller's routine. Errors while a dialog is being prepared end in an error
 * box and an empty or false result.
 */
#include "pos/prodaja/UnosVrijednostiProdaje.h"

#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnos.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnosNovi.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/UslugeProdaje.h"

#include <exception>

namespace pos::prodaja {

std::optional<double> UnosVrijednostiProdaje(QWidget* vlasnik, const QString& natpis, const QString& stupac,
                                             const QString& tekst, bool uDecimalama) {
    // The try spans the whole life of the dialog, so an exception while it is shown is reported
    // and gives no value, just like one thrown while it is set up.
    try {
        dijalozi::TfrmPOSKnjizenjeUnos unos(vlasnik);
        unos.Postavi(natpis, stupac, tekst);
        unos.FRobaUnosUDecimalama = uDecimalama;
        UslugeProdaje& u = uslugeProdaje();
        // The right is read anew at each opening. When it sets the restriction, the hook below
        // lets the dialog ask the sale services to authorise another user.
        unos.FNeDozvoliUnosKolicineUMinusu = u.PravoKorisnika(QStringLiteral("POSNeDozvoliUnosKolicine"));
        unos.unos.autoriziraj = [&u](const QString& f, const QString& fm, const QString& n,
                                     const QString& o) { return u.AutorizirajKorisnika(f, fm, n, o); };
        if (framework::ShowModal(unos) != framework::mrOk)
            return std::nullopt;
        return unos.vrijednost;
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška pri otvaranju forme za unos količine i cijena!\r\n\r\n" +
                            QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

bool ProsireniUnosStavke(QWidget* vlasnik, ado::TADOConnection& conn, UpisStavke& upis,
                         const QString& tablicaStavki, const QString& stavka, const RobaZaStavku* roba,
                         const QString& fokusPolje, bool bezNabavnihCijena,
                         const std::function<void(double popust)>& popust) {
    // Goods that lock their price or their discount are not changed here at all: the price with
    // the discount would otherwise move a locked price by a discount below zero.
    if (roba) {
        // Runs before any query or dialog. Without `roba` the locks can't be checked and the entry
        // goes ahead.
        if (const std::optional<QString> z = ZabranaProsirenogUnosa(*roba)) {
            framework::WarningBox(*z);
            return false;
        }
    }
    // Declared outside the try because the values entered are still needed after loading has
    // finished.
    dijalozi::TfrmPOSKnjizenjeUnosNovi unos(vlasnik);
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT * FROM " + tablicaStavki + " WHERE ID = " + KljucIliNull(stavka));
        q.Open();
        // The fields are copied into the dialog while the query is open; the dialog then works on
        // its own copy.
        auto v = [&q](const char* k) { return q.FieldByName(k).AsFloat(); };
        unos.stavka.kolicina = v("IzlaznaKolicina");
        unos.stavka.nabavnaCijena = v("IzlaznaNabavnaCijena");
        unos.stavka.nabavniIznos = v("IzlaznaNabavnaCijenaIznos");
        unos.stavka.pdvPosto = v("PorezNaDodanuVrijednostPosto");
        unos.stavka.cijena = v("IzlaznaCijena");
        unos.stavka.povratnaNaknadaCijena = v("PovratnaNaknadaCijena");
        unos.stavka.rabatPosto = v("IzlazniRabatPosto");
        unos.stavka.rabatCijena = v("IzlazniRabatCijena");
        unos.stavka.rabatIznos = v("IzlazniRabatIznos");
        unos.fokusNaPolje = fokusPolje;
        if (bezNabavnihCijena)
            unos.SakrijNabavneCijene();
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška pri otvaranju forme za prošireni unos!\r\n\r\n" +
                            QString::fromUtf8(e.what()));
        return false;
    }
    // Giving up leaves the item untouched, as nothing has been written so far.
    if (framework::ShowModal(unos) != framework::mrOk)
        return false;
    // Of the values shown, only the price and the rebate percentage are taken back. The price goes
    // first: if its write throws, the discount routine is skipped, so no discount is applied over
    // a price that was not stored.
    try {
        upis.PromijeniStavku(stavka, PromijenjenaKolona::Cijena, unos.retIzlaznaCijenaSPDVom);
        popust(unos.retIzlazniRabatPosto);
    } catch (const GreskaUpisaStavke& e) {
        framework::ErrorBox(e.poruka);
    }
    return true;
}

} // namespace pos::prodaja
