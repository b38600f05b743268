#pragma once

// What every stock-taking screen shares: the kind named "Inventura", the latest stock-taking date
// of a unit, the start of the book-stock period, and the statement pieces of the book stock, the
// current price-list row of an item and a tax rate on a date.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace goods::inventura {

// A refusal of a run with its Croatian message; nothing was written.
class Odbijeno : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A key as the statements' uuid parameters take it (without braces).
QString Kljuc(const QString& id);
QDateTime Ponoc(const QDate& d);

// The ID of the kind named "Inventura"; empty when there is none.
QString VrstaInventure(ado::TADOConnection& conn);
// The date of the unit's latest stock-taking document of the entity; null when there is none.
QDate ZadnjiDatumInventure(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                           const QString& PoslovnaJedinicaID);
// 1 January of the year when the unit has an opening-balance document in it, else of the year before.
QDate PocetakKnjiznogStanja(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                            const QString& PoslovnaJedinicaID, int godina);

// The book-stock quantity of a line over its kind's flags (alias s for the line, d for the kind).
QString KnjiznaKolicina();
// A LEFT JOIN LATERAL "alias" giving the item's row of the highest line number in a valid sales
// price list of the unit and currency (parameters named by pj and valuta): Cijena, CijenaSPDV,
// NabavnaCijena, Rabat_VP and PrimkaID, each 0 (PrimkaID empty) without a row.
QString CjenikLateral(const QString& roba, const QString& pj, const QString& valuta, const QString& alias);
// The last non-zero purchase price of the item in the unit from an input document dated up to the
// date, within the home-currency period of that date (euro: from 1 January 2023), internal
// receipts left out; NULL when there is none. The arguments are statement expressions.
QString ZadnjaNabavnaCijena(const QString& roba, const QString& pj, const QString& datum, bool euro);
// The same for every item of a set (a SELECT of RobaID) at once: a derived table of RobaID and Cijena.
QString ZadnjeNabavneCijene(const QString& pj, const QString& datum, bool euro, const QString& robe);
// The item's row of the highest line number in a valid sales price list of the unit and currency,
// for every item at once: a derived table of RobaID, Cijena, CijenaSPDV, NabavnaCijena, Rabat_VP and
// PrimkaID (numbers 0 where empty).
QString CjenikPoRobi(const QString& pj, const QString& valuta);
// The rate of the VAT group (or of the consumption tax with potrosnja) valid on the date parameter.
QString StopaNaDan(const QString& porezID, const QString& datum, bool potrosnja = false);

} // namespace goods::inventura
