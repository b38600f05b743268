#pragma once

// The fiscal requests of an issued receipt (a till receipt in POSBlagajnaZaglavlja or a cash
// sales document in FakturiranjeZaglavlja): the receipt itself (or its accompanying document),
// its tip, a change of its payment method and a change of its data. Each reads the header,
// collects every problem into one "POZOR!" box, sums the items into the tax recapitulation,
// runs the request modally under the fiscal progress dialog and, for the receipt, writes the
// answer back into the header.
//
// The receipt's road is guarded so that it is never lost, never sent as two receipts and never
// reported fiscalized without a JIR: one workstation at a time fiscalizes a header (a session
// lock on its key); before the request leaves, the protective code is stored and the header is
// marked for subsequent delivery, so a run that dies half-way leaves a receipt that the
// subsequent fiscalization offers and sends again, with the same code, as subsequent delivery;
// the JIR is written only into a header that has none.

#include "funkcije/SitneFunkcije.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace funkcije {

struct recPNPF1 {
    double Stopa = 0;
    double Osnovica = 0;
    double Iznos = 0;
};

struct recNaknade {
    QString Naziv;
    double Iznos = 0;
};

struct recPorezOstalo {
    QString Naziv;
    double Stopa = 0;
    double Osnovica = 0;
    double Iznos = 0;
};

// The tax recapitulation of a receipt's items.
struct recRekapitulacijaRacuna {
    double IznosOslobPdv = 0;   // untaxed, exempt from VAT
    double IznosMarza = 0;      // untaxed, margin scheme
    double IznosNePodlOpor = 0; // untaxed, not subject to taxation or with no reason given
    recPDVSF1 PDV_array;        // one line per VAT rate, ascending
    recPNPF1 PNP;
    std::array<recNaknade, 1> Naknade;
    std::array<recPorezOstalo, 3> OstaliPor;
    // Totals no request uses.
    double IznosPopusta = 0;
    double IznosPrijePopusta = 0;
    double IzlazniIznos = 0;
    double NeoporezivaOsnovica = 0;
};

// Sums the items of the header into the recapitulation (its seven amounts are zeroed first).
// A failure to read the items shows its message and leaves the recapitulation empty.
void IzracunajRekapitulacijuRacuna(ado::TADOConnection& conn, const QString& prefiks,
                                   const QString& ZaglavljeID, recRekapitulacijaRacuna& rekapitulacija);

// A sales header's discounts and commission as the database holds them (empty ones as 0).
struct PopustiZaglavlja {
    double popust1 = 0;
    double popust2 = 0;
    double provizija = 0;
};

// The same for a sales header whose stored discounts the caller has just read with it, so that
// they are not read again.
void IzracunajRekapitulacijuRacuna(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                   const PopustiZaglavlja& popusti, recRekapitulacijaRacuna& rekapitulacija);

// The total of a sales document's items before they are stored, as their recapitulation states it
// (UkupnoRekapitulacije): `stavke` is a JSON array of the rows as the save writes them, keyed as
// FakturiranjeStavkeZaRekapitulaciju names its columns (each value read by its column's type, as
// the insert stores it), `poslovnaJedinicaID` the header's unit and `upisani` the discounts as
// typed. Gives back those discounts as the header's columns store them, which the total is taken
// with, and the total. A failed read throws.
struct UkupnoStavaka {
    PopustiZaglavlja popusti;
    double ukupno = 0;
};
UkupnoStavaka UkupnoRekapitulacijeStavaka(ado::TADOConnection& conn, const QString& poslovnaJedinicaID,
                                          const QByteArray& stavke, const PopustiZaglavlja& upisani);

// The document's total as its recapitulation states it, to the cent: the bases and VAT of the
// rates, the untaxed amounts, the consumption tax and the return fee.
double UkupnoRekapitulacije(const recRekapitulacijaRacuna& rekapitulacija);

// Fiscalizes the receipt of the header ("POSBlagajna", any other prefix counts as
// "Fakturiranje"). True only when a JIR came back and was stored. With preskociFiskalizaciju
// the request is prepared and its protective code stored, but it is not sent.
bool FiskalizirajRacun(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks,
                       const QString& ZaglavljeID, bool IgnorirajGreske, bool preskociFiskalizaciju);

// Reports the tip of the receipt; true when the service confirmed it ("p002") and the header's
// FisNagradaDatumVrijemeIzdavanja was stored.
bool FiskalizirajNagradu(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks,
                         const QString& ZaglavljeID, bool IgnorirajGreske, bool preskociFiskalizaciju);

// Reports a change of the payment method of the receipt to `noviNacinPlacanja` (its first
// character); the service's approval. Nothing is written to the header.
bool FiskalizirajPromjenuNacinaPlacanja(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks,
                                        const QString& ZaglavljeID, const QString& noviNacinPlacanja,
                                        bool IgnorirajGreske, bool preskociFiskalizaciju);

// The change of a receipt's data: the payment code before the change, the changed one and the
// changed receiver OIB.
struct TPodaciPromjeneRacuna {
    QString NacinPlacanjaPrijePromjene; // 1 character
    QString PromijenjeniNacinPlacanja;  // 1 character
    QString PromijenjeniOibPrimatelja;  // 11 characters
};

bool FiskalizirajPromjenuPodatakaRacuna(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks,
                                        const QString& ZaglavljeID, const TPodaciPromjeneRacuna& podaci,
                                        bool IgnorirajGreske, bool preskociFiskalizaciju);

// The steps of a receipt's road, as the debug log names them: "pohranjen ZKI" (the protective
// code is stored and the request is about to leave), "odgovor" (the dialog is closed with the
// answer, which is about to be written back) and "upisan" (written back). An observer set here
// hears each step with the header's ID (the debug log of the program and fault tests use it).
using PromatracFiskalizacije = std::function<void(const QString& korak, const QString& ZaglavljeID)>;
PromatracFiskalizacije& promatracFiskalizacije();

} // namespace funkcije
