// The disk that takes a file only up to a byte: a file written meanwhile is cut there and the
// writer told "File too large" without the process ending, and the process's limit and its
// signal's handling are given back as they were, also when the step throws.
#include "testsupport/DiskDoGranice.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace {

void mojaKretnja(int) {}

// What the bytes did: the byte count each write took, or -errno.
std::vector<long> upisi(const QString& put, const QByteArray& bajtovi, int puta) {
    std::vector<long> ishodi;
    const int fd = ::open(QFile::encodeName(put).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(fd, 0);
    for (int i = 0; i < puta; ++i) {
        const ssize_t n = ::write(fd, bajtovi.constData(), bajtovi.size());
        ishodi.push_back(n < 0 ? -errno : long(n));
    }
    ::close(fd);
    return ishodi;
}

} // namespace

TEST(DiskDoGranice, CutsAFileAtTheByteAndGivesTheLimitAndTheSignalBackAsTheyWere) {
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    struct sigaction moja {};
    moja.sa_handler = mojaKretnja;
    sigemptyset(&moja.sa_mask);
    struct sigaction prije {};
    ASSERT_EQ(::sigaction(SIGXFSZ, &moja, &prije), 0);
    rlimit granicaPrije{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &granicaPrije), 0);

    const QByteArray sto(100, 'd');
    const QString put = mapa.filePath("kvota.bin");
    for (const bool baci : {false, true}) {
        SCOPED_TRACE(baci ? "the step throws" : "the step ends");
        std::vector<long> ishodi;
        try {
            testsupport::DiskDoGranice disk(150);
            ishodi = upisi(put, sto, 3);
            if (baci)
                throw std::runtime_error("korak");
        } catch (const std::runtime_error&) {
        }
        // 100 bytes, then 50 of the next 100 up to the 150th byte, then none.
        EXPECT_EQ(ishodi, (std::vector<long>{100, 50, -EFBIG}));
        EXPECT_EQ(QFile(put).size(), 150);

        rlimit granica{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &granica), 0);
        EXPECT_EQ(granica.rlim_cur, granicaPrije.rlim_cur);
        EXPECT_EQ(granica.rlim_max, granicaPrije.rlim_max);
        struct sigaction sad {};
        ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &sad), 0);
        EXPECT_EQ(sad.sa_handler, &mojaKretnja);
        EXPECT_EQ(upisi(put, sto, 3), (std::vector<long>{100, 100, 100}));
    }
    ::sigaction(SIGXFSZ, &prije, nullptr);
}
