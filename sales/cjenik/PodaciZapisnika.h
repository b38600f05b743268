#pragma once

// What a price-change record reads beside its own rows: the stock of a goods item, the last
// known price of a goods item, and the goods list of the record's unit and date.

#include "sales/cjenik/ObracunZapisnika.h"

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace sales::cjenik {

// The stock of a goods item in a year: the entity's rows of that year, plus those of the year
// before when the entity carries the previous year's stock (RobnoStanjeIZaPrethodnuGodinu).
struct StanjeRobe {
    long double ukupno = 0;    // in the entity
    long double uJedinici = 0; // in the unit
};
StanjeRobe DohvatiStanje(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                         const QString& poslovnaJedinicaID, const QString& robaID, int godina);

// The SQL of a stock figure for the goods of the row `r` (an expression), over the parameters
// :ro, :god and :prethodna, and :pj for the unit figure.
QString SqlStanja(bool uJedinici);

// The last known price of a goods item for a record of the unit and date (in the home
// currency of that date). From the price list: the goods' newest entry in the unit's valid
// list, valued by the document item that wrote it (a row of zeros when there is no entry or
// no such item). From the documents: the newest debit document item of the unit on or before
// the date with a price with VAT (none: no row). A failing read shows its message and gives
// no row.
std::optional<ZadnjaCijena> DohvatiZadnjuCijenu(ado::TADOConnection& conn, bool izCjenika,
                                                const QString& poslovnaJedinicaID, const QDate& datum,
                                                const QString& robaID);

// The goods list of a record: per goods item its VAT rate on :datum, current price with VAT in
// the valid list of :pj in :valuta, stock in the unit and in the entity (:ro, :god,
// :prethodna), names, codes, classifier and return fees; ordered by name.
QString SqlListeRobe();

} // namespace sales::cjenik
