/*
 * Keeps the table that describes the POS reports and runs an entry from it. A caller finds an
 * entry by its class name and passes it with the parameters to PrikaziPOSIzvjestaj. That function
 * looks up the currency, opens the report, calls the entry's writer through its function pointer
 * and then ends the report, or closes it if the writer throws.
 */
#include "pos/izvjestaji/IzvjestajiPOS.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "pos/izvjestaji/AnalizaLimita.h"
#include "pos/izvjestaji/KarticaRobePOS.h"
#include "pos/izvjestaji/ObrazacEKOPG.h"
#include "pos/izvjestaji/ProdajaPoDokumentima.h"
#include "pos/izvjestaji/ProdajaPoKarticama.h"
#include "pos/izvjestaji/ProdajaPoPartnerima.h"
#include "pos/izvjestaji/RacuniSIznosimaStavki.h"
#include "pos/izvjestaji/StorniraniRacuniPOS.h"
#include "pos/izvjestaji/VrijemeIzdavanja.h"

namespace pos::izvjestaji {

const std::vector<OpisPOSIzvjestaja>& OpisiPOSIzvjestaja() {
    // Built on the first call and kept until the program ends, never changed, so references and
    // pointers to its entries stay valid.
    static const std::vector<OpisPOSIzvjestaja> o{
        {"TfrmPOSIspisKarticaRobe", "Kartica robe u POS blagajni",
         gJedinicaObvezna | gSmjena | gRoba | gPartner | gOpcijeKartice, true, &IspisiKarticuRobePOS, ""},
        {"TfrmPOSIspisAnalizaProdajePrekoKartica", "POS blagajna - Analiza prodaje preko kartica",
         gKartica | gJedinica | gBlagajna, true, &IspisiProdajuPoKarticama, ""},
        {"TfrmPOSIspisAnalizaProdajePoPoslovnimPartnerima",
         "POS - Analiza prodaje po računima / poslovnim partnerima",
         gDokument | gJedinica | gBlagajna | gPartner | gNacinPartnera | gIzradjen, true,
         &IspisiProdajuPoPartnerima, "d.Izlazni = 1"},
        {"TfrmPOSIspisVrijemeIzdavanjaRacunaPoDjelatnicima",
         "POS blagajna - Vrijeme izdavanja računa po djelatnicima",
         gDjelatnik | gDjelatnikBezOznake | gBlagajna, false, &IspisiVrijemeIzdavanja, ""},
        {"TfrmPOSIspisStorniranihRacuna", "POS blagajna - Pregled storniranih računa",
         gJedinica | gBlagajna | gDjelatnik | gSmjena, true, &IspisiStorniranePOS, ""},
        {"TfrmPOSIspisAnalizaLimitaIProdajePoPoslovnimPartnerima",
         "POS blagajna - Analiza limita i prodaje po poslovnim partnerima",
         gPartner | gNacinLimita | gIzradjen, true, &IspisiAnalizuLimita, ""},
        {"TfrmPOSIspisAnalizaProdajePoDokumentima", "Analiza prodaje po dokumentima",
         gDokument | gJedinica | gIzradjen, true, &IspisiProdajuPoDokumentima,
         "k.Naziv IN ('Prodaja', 'Računi', 'Gotovinski računi')"},
        {"TfrmPOSIspisObrazacEKOPG", "POS blagajna - Obrazac EKO-PG i PLAVI DIZEL",
         gRoba | gBlagajna | gJedinicaObvezna | gPartner | gObrazac, true, &IspisiObrazacEKOPG, ""},
        {"TfrmPOSIspisRacunaSaIznosimaIzStavki", "POS blagajna - Pregled računa s analizom stavki",
         gJedinica | gBlagajna | gUvjeti | gRoba | gDjelatnik | gSmjena | gDokument, true,
         &IspisiRacuneSIznosimaStavki, "k.Naziv IN ('Prodaja', 'Računi', 'Gotovinski računi')"},
    };
    return o;
}

// The match is exact and case-sensitive, and an unknown class gives nullptr. The result points
// into the static table, so the caller must not delete it.
const OpisPOSIzvjestaja* NadjiPOSIzvjestaj(const QString& klasa) {
    for (const OpisPOSIzvjestaja& o : OpisiPOSIzvjestaja())
        if (klasa == QLatin1String(o.klasa))
            return &o;
    return nullptr;
}

// Asks for the currency at midnight at the start of doDatuma.
QString ValutaPOSIzvjestaja(ado::TADOConnection& conn, const QDate& doDatuma) {
    return funkcije::OznakaDomaceValute(conn, QDateTime(doDatuma, QTime(0, 0)));
}

bool PrikaziPOSIzvjestaj(QWidget* forma, ado::TADOConnection& conn, const OpisPOSIzvjestaja& opis,
                         const ParametriPOS& p) {
    // Looked up before RepBegin, so an exception here leaves no begun report to close.
    const QString valuta = ValutaPOSIzvjestaja(conn, p.do_);
    framework::izvjestaj::RepBegin(100, false);
    try {
        // The writer only adds content; beginning and ending the report stay in this function for
        // every entry.
        opis.pisi(conn, p, valuta);
    } catch (...) {
        // A report that has begun must be closed on failure too. The bare throw then passes the
        // original exception on to the caller.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    // A null result from RepEnd becomes false.
    return framework::izvjestaj::RepEnd(forma, false) != nullptr;
}

} // namespace pos::izvjestaji
