#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace framework {
class TDBGrid;
}

namespace testsupport {

// With WELMO_SCREENSHOT_DIR set, saves a picture of the window there (for docs/); otherwise
// does nothing.
void SlikaProzora(QWidget& w, const QString& ime, QSize velicina = QSize(1100, 700));

// With WELMO_SCREENSHOT_DIR set, runs the action with the program's own message boxes and
// dialogs and saves the window with the first one that opens over its middle; every one is
// given up. Without it does nothing (the action does not run).
void SlikaSPorukom(QWidget& w, const QString& ime, QSize velicina, const std::function<void()>& radnja);

// The field names of the grid's shown columns, in their order.
QStringList VidljiviStupci(framework::TDBGrid& grid);

} // namespace testsupport
