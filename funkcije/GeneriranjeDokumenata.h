#pragma once

// What the forms that generate whole sales-ledger documents write: a numbered header, and items
// with input prices (the net sales price and the margin worked out) each written by one INSERT;
// the item purpose with two tax flags and the VAT rate of a goods item on a date.

#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Inserts a header of the kind into FakturiranjeZaglavlja, numbered in the kind's sequence of the
// unit and year, with the fiscal-number rule (from 01.01.2026 the issue moment and the next fiscal
// number of the kind's open headers, safe for many workstations; before it the document date and
// the document number). Partner, employee and payment method may be empty. `ZaglavljeID` gets the
// new header's ID, or stays empty when no number could be given. A failed insert shows its message
// and ends with a silent abort.
void DodajZaglavljeDokumenta(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& PoslovnaJedinicaID, const QString& DokumentFakturiranjaID,
                             const QString& PoslovniPartnerID, const QString& FakturiraID,
                             const QString& NacinPlacanjaID, const QDateTime& datum, const QDateTime& valuta,
                             bool fiskalnoVrijemeIzdavanja, QString& ZaglavljeID,
                             const QDateTime& sada = QDateTime::currentDateTime());

// Inserts an item with the input price U and the sales price with VAT S of the caller; works out
// the net sales price and the margin. Item number 0 takes the next one. Price, fee and margin
// columns stay NULL where their amounts are 0. A failed insert shows its message and ends with a
// silent abort.
bool DodajStavkuDokumenta(ado::TADOConnection& conn, bool sPNP, bool sPovratnomNaknadom,
                          const QString& ZaglavljeID, int redniBroj, const QString& RobaID, double kolicina,
                          const QString& PDVID, double PDVPosto, const QString& PNPID, double PNPPosto,
                          double povratnaNaknada, double prodajnaCijenaSPDV, double ulaznaCijena);

// The one SELECT that gives the price parameters of an output item of the goods for the unit,
// the partner and the date: Proizvod, Usluga, UgovorniCjenikID, PovratnaNaknadaCijena,
// PovratnaNaknadaCijenaEUR, PdvID, PdvStopa, PnpID, PnpStopa, CijenaIzCjenikaBezPDV,
// CijenaIzCjenikaSPDV, RabatPostoIzUgovornogCjenika, RabatIdeIzProdajnogCjenika,
// PopustPostoUzStavku, CijenaPlanskaIzUgovornogCjenika, CijenaNabavnaIzUgovornogCjenika,
// CijenaIzProdajnogCjenika, CijenaSPDVIzProdajnogCjenika, CijenaNabavnaIzProdajnogCjenika. A
// lookup that meets more than one row (two valid sales lists of one unit and currency holding the
// goods) makes the statement fail. Empty for keys that are not GUIDs.
QString FormirajSQLZaIzracunIzlazneStavke(ado::TADOConnection& conn, const QString& RobaID,
                                          const QString& PoslovnaJedinicaID, const QString& PoslovniPartnerID,
                                          const QDateTime& datum);

// Inserts an output item of the goods with the prices it works out from those parameters: the
// contract or sales list price (net of the return fee and VAT when the unit keeps prices with
// VAT), the rebate (the partner's item discount in place of a rebate from the sales list), the
// purchase price (none for a service) and the purpose by the cash-invoice flag. False, with its
// message, when the parameters cannot be read; a failed insert shows its message and ends with a
// silent abort.
bool DodajIzlaznuStavkuDokumenta(ado::TADOConnection& conn, const QString& ZaglavljeID, int redniBroj,
                                 const QString& RobaID, const QDateTime& datum, double kolicina,
                                 const QString& LOTBroj, double komada, const QString& PoslovnaJedinicaID,
                                 const QString& PoslovniPartnerID, bool cijeneSPDV, bool gotovinskiRacun);

// The first item purpose with these two flags (0 or 1); empty when there is none.
QString DajIDNamjene(ado::TADOConnection& conn, int oporezivo, int porezUCijeni);

// The VAT rate of the goods on the date (the rate row with the latest start not after it); 0 when
// the goods, its VAT header or a valid rate is missing.
double DajStopuPDVaRobe(ado::TADOConnection& conn, const QString& RobaID, const QDateTime& datum);

} // namespace funkcije
