#pragma once

#include <QString>

namespace tax {

// The joins that give a partner's VAT number as the forms file it, as `<alias>.Broj`: without
// blanks and without its country's code in front (an imported e-invoice names a foreign partner
// with it), NULL for a partner without a number. `partner` and `drzava` are the query's aliases of
// PoslovniPartneri and Drzave.
QString SpojPoreznogBrojaBezOznake(const QString& partner, const QString& drzava, const QString& alias);

} // namespace tax
