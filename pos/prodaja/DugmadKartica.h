#pragma once

// The card buttons of both sale screens and of the storno dialog: one button per active payment
// card, laid out on the card grid.

#include "pos/prodaja/DugmadPanela.h"
#include "pos/prodaja/PaneliProdaje.h"

#include <QString>
#include <functional>

class QWidget;

namespace pos::prodaja {

// Puts a button for each card on `panel` (named btnKartica1, 2 …), placed by `raspored` (the
// card grid unless given): the card's picture from `mapaSlika` filling the button where it has
// one that loads, else its name wrapped to the button; a click hands the card's key to `klik`,
// a database error shown as every command's. Returns the number of buttons.
int DodajDugmadKartica(QWidget* panel, const QList<KarticaProdaje>& kartice, const QString& mapaSlika,
                       const std::function<void(const QString&)>& klik,
                       const RasporedMreze& raspored = Mreza(VrstaMreze::Kartice).zadano);

} // namespace pos::prodaja
