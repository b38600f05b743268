/*
 * Polls the server from a second thread while the caller's step runs; an atomic count carries the
 * finding back, readable once the thread is joined.
 */
#include "testsupport/CekanjeZakljucavanja.h"

#include "platform/ado/TADOConnection.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <thread>

namespace testsupport {

int pustiKadCeka(ado::TADOConnection& nadzor, const QString& sesije, const std::function<void()>& pusti,
                 const std::function<void()>& korak, int ms) {
    std::atomic<int> cekaju{0};
    std::thread t([&] {
        QElapsedTimer sat;
        sat.start();
        while (cekaju == 0 && sat.elapsed() < ms) {
            cekaju = nadzor
                         .ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = "
                                        "'Lock' AND wait_event <> 'extend' "
                                        "AND (" +
                                        sesije + ")")
                         .toInt();
            if (cekaju == 0)
                QThread::msleep(10);
        }
        // Reached on timeout too, so a step still blocked on the lock gets its release.
        pusti();
    });
    try {
        korak();
    } catch (...) {
        // Destroying a thread that is still joinable would end the process, so it is joined before
        // rethrowing.
        t.join();
        throw;
    }
    t.join();
    return cekaju;
}

} // namespace testsupport
