#pragma once

// The small pictures beside the "Izgled:" choice of the statistics forms: what the chart will
// look like, as bars, a pie or lines, with depth for the 3D view or flat.

#include "ledger/izvjestaji/Grafikon.h"

#include <QPixmap>

class QLabel;

namespace ledger::izvjestaji {

QPixmap SlikaIzgleda(VrstaSerije vrsta, bool prostorni);

// A picture label named as the forms name it (imgBar, imgPie ...), holding its picture.
QLabel* OznakaSlike(const char* ime, VrstaSerije vrsta, bool prostorni);

} // namespace ledger::izvjestaji
