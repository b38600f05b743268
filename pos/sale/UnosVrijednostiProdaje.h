#pragma once

// "POS - Unos" as both sale screens open it over the current item: one value of a column, with
// decimals only for goods sold in parts and a negative quantity (a storno) from a cashier barred
// from it only after another user authorised it (the screens' rights hooks).

#include <QString>
#include <optional>

class QWidget;

namespace pos {

// The value confirmed with OK; none when the cashier gave up or the dialog failed to open (its
// error box shown).
std::optional<double> UnosVrijednostiProdaje(QWidget* vlasnik, const QString& natpis, const QString& stupac,
                                             const QString& tekst, bool uDecimalama);

} // namespace pos
