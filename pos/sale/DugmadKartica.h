#pragma once

// The card panel of both sale screens: one button per active payment card, laid out on the
// card grid.

#include "pos/sale/PaneliProdaje.h"

#include <QString>
#include <functional>

class QWidget;

namespace pos {

// Puts a button for each card on `panel` (named btnKartica1, 2 …): the card's picture from
// `mapaSlika` where it has one, else its name; a click hands the card's key to `klik`, a
// database error shown as every command's. Returns the number of buttons.
int DodajDugmadKartica(QWidget* panel, const QList<KarticaProdaje>& kartice, const QString& mapaSlika,
                       const std::function<void(const QString&)>& klik);

} // namespace pos
