#include "testsupport/DiskDoGranice.h"

#include <gtest/gtest.h>

namespace testsupport {

// The signal is ignored before the limit is lowered and taken back after it is raised again,
// so that no write in between ends the process.
DiskDoGranice::DiskDoGranice(qint64 bajtova) {
    struct sigaction zanemari {};
    zanemari.sa_handler = SIG_IGN;
    sigemptyset(&zanemari.sa_mask);
    kretnjaPromijenjena_ = ::sigaction(SIGXFSZ, &zanemari, &staraKretnja_) == 0;
    if (!kretnjaPromijenjena_) {
        ADD_FAILURE() << "the file-size signal cannot be ignored";
        return;
    }
    if (::getrlimit(RLIMIT_FSIZE, &staro_) != 0) {
        ADD_FAILURE() << "the file-size limit cannot be read";
        return;
    }
    rlimit novo = staro_;
    novo.rlim_cur = static_cast<rlim_t>(bajtova);
    granicaPromijenjena_ = ::setrlimit(RLIMIT_FSIZE, &novo) == 0;
    EXPECT_TRUE(granicaPromijenjena_) << "the file-size limit cannot be set to " << bajtova;
}

// A limit that could not be given back keeps its signal ignored.
DiskDoGranice::~DiskDoGranice() {
    bool vraceno = true;
    if (granicaPromijenjena_) {
        vraceno = ::setrlimit(RLIMIT_FSIZE, &staro_) == 0;
        EXPECT_TRUE(vraceno) << "the file-size limit cannot be given back";
    }
    if (kretnjaPromijenjena_ && vraceno)
        ::sigaction(SIGXFSZ, &staraKretnja_, nullptr);
}

} // namespace testsupport
