#include "testsupport/DiskDoGranice.h"

#include <gtest/gtest.h>

namespace testsupport {

DiskDoGranice::DiskDoGranice(qint64 bajtova) {
    struct sigaction zanemari {};
    zanemari.sa_handler = SIG_IGN;
    sigemptyset(&zanemari.sa_mask);
    EXPECT_EQ(::sigaction(SIGXFSZ, &zanemari, &staraKretnja_), 0);
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &staro_), 0);
    rlimit novo = staro_;
    novo.rlim_cur = static_cast<rlim_t>(bajtova);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &novo), 0);
}

DiskDoGranice::~DiskDoGranice() {
    ::setrlimit(RLIMIT_FSIZE, &staro_);
    ::sigaction(SIGXFSZ, &staraKretnja_, nullptr);
}

} // namespace testsupport
