#pragma once

// "POS - Unos" as both sale screens open it over the current item: one value of a column, with
// decimals only for goods sold in parts and a negative quantity (a storno) from a cashier barred
// from it only after another user authorised it (the screens' rights hooks).

#include "pos/prodaja/UpisStavke.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

// The value confirmed with OK; none when the cashier gave up or the dialog failed to open (its
// error box shown).
std::optional<double> UnosVrijednostiProdaje(QWidget* vlasnik, const QString& natpis, const QString& stupac,
                                             const QString& tekst, bool uDecimalama);

// The extended entry of the item (quantity, purchase price, price, rebate) focused on `fokusPolje`,
// purchase prices hidden when asked. Goods locked against price or discount changes are refused
// with the reasons before the dialog opens; after OK the discount goes through the screen's
// `popust` routine (the item's own discount joined with the receipt's). False when refused,
// given up or failed.
bool ProsireniUnosStavke(QWidget* vlasnik, ado::TADOConnection& conn, UpisStavke& upis,
                         const QString& tablicaStavki, const QString& stavka, const RobaZaStavku* roba,
                         const QString& fokusPolje, bool bezNabavnihCijena,
                         const std::function<void(double popust)>& popust);

} // namespace pos::prodaja
