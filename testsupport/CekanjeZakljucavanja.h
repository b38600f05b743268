#pragma once

#include <QString>

#include <functional>

namespace ado {
class TADOConnection;
}

namespace testsupport {

// Runs `korak` on this thread while a second thread watches, over `nadzor`, the server's
// sessions that `sesije` selects in pg_stat_activity ("pid = 4711", "usename = 'ivana'"); as soon
// as one of them waits on a lock, or once `ms` milliseconds have passed, it calls `pusti`
// (usually the other workstation's commit that the wait is for). Answers how many of those
// sessions were seen waiting (0: none in the time). Only the watching thread uses `nadzor` until
// `korak` has returned; a session seen from another login than its own shows no wait unless
// `nadzor` is the superuser's.
int pustiKadCeka(ado::TADOConnection& nadzor, const QString& sesije, const std::function<void()>& pusti,
                 const std::function<void()>& korak, int ms = 30000);

} // namespace testsupport
