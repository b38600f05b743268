/*
 * Pushes an hourglass only when no override cursor is set, and pops the whole stack to end it.
 */
#include "framework/Cursor.h"

#include <QApplication>
#include <QCursor>

namespace framework {

void HourglassCursor() {
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void NormalCursor() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace framework
