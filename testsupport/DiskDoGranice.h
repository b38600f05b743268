#pragma once

#include <QtGlobal>
#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// A disk that takes only the first `bajtova` bytes of any file this process writes while the
// object lives, as a quota that runs out within a file: a write that crosses the limit is cut
// short there and the next one fails with "File too large" (the process's file-size limit, its
// signal ignored). Every thread's files are bound by it, so it is held only around the step
// that writes the file a test looks at, over files written before that stay below the limit.
// What the process writes meanwhile past the limit of any other file is lost too: its output
// when that is a file rather than CTest's pipe, the program log; so no check of the test runs
// inside the step. A process started meanwhile would keep the limit and the ignored signal for
// its whole life, so the step starts none. The limit and the signal are given back as they
// were when the object goes, also when the step throws; only what was changed is given back.
class DiskDoGranice {
public:
    [[nodiscard]] explicit DiskDoGranice(qint64 bajtova);
    ~DiskDoGranice();
    DiskDoGranice(const DiskDoGranice&) = delete;
    DiskDoGranice& operator=(const DiskDoGranice&) = delete;

private:
    rlimit staro_{};
    struct sigaction staraKretnja_ {};
    bool kretnjaPromijenjena_ = false;
    bool granicaPromijenjena_ = false;
};

} // namespace testsupport
