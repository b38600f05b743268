#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace framework {
class TDBGrid;
}

namespace testsupport {

// With WELMO_SCREENSHOT_DIR set, saves a picture of the window there (for docs/); otherwise
// does nothing.
void SlikaProzora(QWidget& w, const QString& ime, QSize velicina = QSize(1100, 700));

// The field names of the grid's shown columns, in their order.
QStringList VidljiviStupci(framework::TDBGrid& grid);

} // namespace testsupport
