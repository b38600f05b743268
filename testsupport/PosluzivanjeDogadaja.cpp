#include "testsupport/PosluzivanjeDogadaja.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace testsupport {

bool posluzujDok(const std::function<bool()>& gotovo, int ms) {
    QElapsedTimer proteklo;
    proteklo.start();
    // Wakes the wait for the conditions that change without an event of this thread (a flag
    // another thread sets, a request a fake's server thread records) and for the limit.
    QTimer budilica;
    budilica.start(5);
    while (!gotovo()) {
        if (proteklo.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace testsupport
