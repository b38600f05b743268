/*
 * The transaction test runs at each tick rather than when the timer is connected, so the same
 * connection can skip one tick and work at the next.
 */
#include "shell/Otkucaj.h"

#include "framework/Guard.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/dmMain.h"

#include <QTimer>

namespace shell {

void NaOtkucaj(QTimer* timer, const QObject* context, std::function<void()> posao) {
    framework::On(timer, &QTimer::timeout, context, [timer, posao = std::move(posao)] {
        // With no data module there is no transaction to wait for, and the work runs.
        if (dmMain && dmMain->connMain.InTransaction()) {
            ZapisiDogadaj(QStringLiteral("AKTIVNOST"),
                          timer->objectName() + QString::fromUtf8(": preskočeno dok je u drugom prozoru u "
                                                                  "tijeku unos; ponavlja se u sljedećem "
                                                                  "otkucaju"));
            return;
        }
        posao();
    });
}

} // namespace shell
