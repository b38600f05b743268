#pragma once

// Prices, exchange and tax rates, sales and contract price lists, and last purchase and
// sale prices of goods. The price-list kind words are "Prodajni" (sales) and "Ugovorni"
// (contract), compared exactly; the tax kinds "PDV" and "PNP". Routines that look for a last
// price in earlier documents stay within the currency period (kuna, euro) of the date.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// A price read from a price list.
struct recCijenaIzCjenika {
    bool Pronadjeno = false;
    double Cijena = 0;
    double CijenaSPDV = 0;
    double NabavnaCijena = 0;
    double RUC = 0;
    double Rabat = 0;
};

// Flags of a business unit; a database error reaches the caller.
bool DajPoCijeniSaPDVom(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID);
bool DajPoNabavnojCijeni(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID);
// The newest rate of the currency not after the date; 0 when none.
double DajTecajValute(ado::TADOConnection& conn, const QString& ValutaID, const QDateTime& Datum);

// The rate of a tax header valid on the day of the date; with `Prethodna` the rate valid
// before it (when there is one). 0 when none is valid.
double DajStopuPDVa(ado::TADOConnection& conn, const QString& PorezID, bool Prethodna,
                    const QDateTime& Datum);
// The same VAT rate in the program's decimal type, as its row holds it, for a rate that feeds an
// amount.
rtl::Currency DajStopuPDVaTocno(ado::TADOConnection& conn, const QString& PorezID, bool Prethodna,
                                const QDateTime& Datum);
double DajStopuPNP(ado::TADOConnection& conn, const QString& PorezID, bool Prethodna, const QDateTime& Datum);
// The rate of the goods item's tax of the kind on the date: 0 without a header or valid
// rate; -1 for an unknown item, another kind word or an error.
double DajStopuPorezaRobe(ado::TADOConnection& conn, const QString& Vrsta, const QString& RobaID,
                          const QDateTime& Datum);
// The goods item's tax header of the kind; empty when none.
QString DajIDPorezaRobe(ado::TADOConnection& conn, const QString& Vrsta, const QString& RobaID);

// The newest price list of the kind for the unit (and currency, or partner for contract
// lists) with `Vazeci` = the flag (0 or 1); empty when none or the arguments do not serve.
QString DajIDCjenika(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, const QString& Vrsta,
                     const QString& PoslovnaJedinicaID, const QString& ValutaID,
                     const QString& PoslovniPartnerID, int Vazeci);
// The goods' current price (its row with the highest RedniBroj) in the given list, or in the
// newest list found as DajIDCjenika finds one.
recCijenaIzCjenika DajCijenuIzCjenika(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                      const QString& Vrsta, const QString& CjenikID, const QString& RobaID,
                                      const QString& PoslovnaJedinicaID, const QString& ValutaID,
                                      const QString& PoslovniPartnerID, int Vazeci);

// True when the unit's newest sales list in the home currency of the date is dated on or
// before the date and is not yet valid.
bool PostojiNoviProdajniCjenik(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                               const QString& PoslovnaJedinicaID, const QDateTime& Datum);
// Creates a sales list unless the unit's newest list in the currency has exactly that date.
bool RobnoFormirajNoviProdajniCjenikZaPJ(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                         const QString& PoslovnaJedinicaID, const QString& ValutaID,
                                         const QString& Naziv, const QString& Oznaka, const QDateTime& Datum);
// Fills DatumPrimke of sales-list rows from the receipt they came from.
bool AzurirajDatumPrimkeUCjeniku(ado::TADOConnection& conn);
bool RobaPostojiUCjeniku(ado::TADOConnection& conn, const QString& CjenikID, const QString& RobaID);
bool PostojiVazeciCjenikPJ(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                           const QString& PoslovnaJedinicaID, const QString& ValutaID);
// Makes the unit's newest sales list in the currency the valid one (one transaction).
bool PostaviVazeciProdajniCjenik(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& PoslovnaJedinicaID, const QString& ValutaID);
// The counter lock of a sales list's item numbers, held to the end of the transaction open on
// the connection: every writer that numbers an item of the list takes it first, so two
// workstations never give one article of a list the same number.
void ZakljucajBrojeveStavkiCjenika(ado::TADOConnection& conn, const QString& CjenikID);
// Writes a price of the goods into the unit's valid sales list: overwrites its current row
// (`Prepisi`) or appends a row numbered under the list's counter lock; without a row, and
// unless `BezNovogCjenika`, creates and validates a list first when the unit has none (one
// workstation at a time per unit). `DodatnaKolona` (a plain column name of the list rows,
// optional) receives `DodatnaVrijednost`.
void RobnoUpisiCijenuUVazeciCjenik(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                   const QString& RobaID, const QString& PoslovnaJedinicaID,
                                   const QString& ValutaID, const QString& DodatnaKolona,
                                   const QVariant& DodatnaVrijednost, double Cijena, double CijenaSPDV,
                                   bool BezNovogCjenika, bool Prepisi,
                                   const QDate& danas = QDate::currentDate());
// A column of the goods' current row in the unit's valid sales list; 0 when none.
double DajVrijednostIzVazecegCjenika(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const QString& RobaID, const QString& PoslovnaJedinicaID,
                                     const QString& ValutaID, const QString& Kolona);

// The last purchase price of the goods in the unit within the currency period of the date.
double DajZadnjuNabavnuCijenu(ado::TADOConnection& conn, const QString& RobaID,
                              const QString& PoslovnaJedinicaID, const QDateTime& Datum);
double DajZadnjuNabavnuCijenuSvihUlaza(ado::TADOConnection& conn, const QString& RobaID,
                                       const QString& PoslovnaJedinicaID, const QDateTime& Datum);
// The same over every input document of the unit, whatever brought the goods in (a purchase, a
// production or an internal receipt), without an upper date limit.
double DajZadnjuNabavnuCijenuUlaza(ado::TADOConnection& conn, const QString& RobaID,
                                   const QString& PoslovnaJedinicaID, const QDateTime& Datum);
// The same over documents of the named classes, without an upper date limit.
double DajZadnjuNabavnuCijenuPoKlasama(ado::TADOConnection& conn, const QString& RobaID,
                                       const QString& PoslovnaJedinicaID, const QStringList& Klase,
                                       const QDateTime& Datum);
// The last sale price and discount percent of the goods to the partner, from documents
// other than the header, within the currency period of the header's date.
std::pair<double, double> DajZadnjuProdajnuCijenuPartneru(ado::TADOConnection& conn,
                                                          const QString& ZaglavljeID, const QString& RobaID,
                                                          const QString& PoslovniPartnerID);

} // namespace funkcije
