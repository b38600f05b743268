#include "tax/PorezniBrojPartnera.h"

namespace tax {

QString SpojPoreznogBrojaBezOznake(const QString& partner, const QString& drzava, const QString& alias) {
    // A French number is the two-character key and nine digits, and the key may itself read "FR":
    // there the code goes only from a number of thirteen.
    return QStringLiteral(" LEFT JOIN LATERAL (SELECT regexp_replace(%1.PorezniBroj::text, '\\s', '', 'g')"
                          " AS Broj) %3_ ON true"
                          " LEFT JOIN LATERAL (SELECT CASE WHEN length(%3_.Broj) > 2 AND"
                          " upper(left(%3_.Broj, 2)) = upper(trim(%2.OznakaVAT::text)) AND"
                          " (upper(trim(%2.OznakaVAT::text)) <> 'FR' OR length(%3_.Broj) = 13)"
                          " THEN substr(%3_.Broj, 3) ELSE %3_.Broj END AS Broj) %3 ON true")
        .arg(partner, drzava, alias);
}

} // namespace tax
