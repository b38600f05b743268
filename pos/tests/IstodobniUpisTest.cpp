// Several parties on one till at once: two connections writing into two receipts of the till
// and into one receipt, two parties opening the same position, and a process killed while it
// writes an item. Nothing may be lost, duplicated or left half written.
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using postest::g;

constexpr int kStavkiPoVezi = 30;

class IstodobniUpis : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);

    // Each connection writes its items into its position, all at once.
    void upisi(const QList<int>& pozicije) {
        std::vector<std::unique_ptr<ado::TADOConnection>> veze;
        for (int i = 0; i < pozicije.size(); ++i)
            veze.push_back(testsupport::newConnection());
        std::atomic<int> spremni{0};
        std::atomic<int> greske{0};
        std::vector<std::thread> niti;
        for (int i = 0; i < pozicije.size(); ++i)
            niti.emplace_back([&, i] {
                pos::prodaja::UpisStavke upis(*veze[i], b.t, b.uvjeti(), pozicije[i]);
                ++spremni;
                while (spremni < pozicije.size())
                    std::this_thread::yield();
                for (int n = 0; n < kStavkiPoVezi; ++n) {
                    try {
                        upis.DodajStavku(kava, i + 1, std::nullopt, b.datum);
                    } catch (const std::exception&) {
                        ++greske;
                    }
                }
            });
        for (auto& n : niti)
            n.join();
        EXPECT_EQ(greske, 0);
    }
    // The line numbers of the position, as "count/distinct/lowest/highest".
    QString brojevi(int p) {
        return c
            .ExecuteScalar(
                "SELECT COUNT(*) || '/' || COUNT(DISTINCT RedniBroj) || '/' || MIN(RedniBroj) || '/' || "
                "MAX(RedniBroj) FROM " +
                b.t.Stavke + " WHERE Pozicija = " + QString::number(p))
            .toString();
    }
};

TEST_F(IstodobniUpis, TwoConnectionsOnTwoReceiptsOfOneTill) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(2)), "");
    upisi({1, 2});
    const QString n = QString("%1/%1/1/%1").arg(kStavkiPoVezi);
    EXPECT_EQ(brojevi(1), n);
    EXPECT_EQ(brojevi(2), n);
    // Quantity 1 on the first position, 2 on the second: no item went astray.
    EXPECT_EQ(
        c.ExecuteScalar("SELECT SUM(IzlaznaKolicina) FROM " + b.t.Stavke + " WHERE Pozicija = 2").toInt(),
        2 * kStavkiPoVezi);
}

TEST_F(IstodobniUpis, TwoConnectionsOnOneReceipt) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    upisi({1, 1});
    EXPECT_EQ(brojevi(1), QString("%1/%1/1/%1").arg(2 * kStavkiPoVezi));
    EXPECT_EQ(c.ExecuteScalar("SELECT SUM(IzlaznaKolicina) FROM " + b.t.Stavke).toInt(), 3 * kStavkiPoVezi);
    pos::prodaja::ZakljucakProdaje z(c, b.t, 1);
    EXPECT_DOUBLE_EQ(z.SpremiUkupanIznos(), 3 * kStavkiPoVezi * 1.60);
}

TEST_F(IstodobniUpis, PartiesOpeningPositionsAtOnceGetOneRowEachAndDistinctNumbers) {
    // The first header of the till is numbered beforehand; then four parties add positions
    // 1 to 8 (each adds every position, in its own order).
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(100)), "");
    std::vector<std::unique_ptr<ado::TADOConnection>> veze;
    for (int i = 0; i < 4; ++i)
        veze.push_back(testsupport::newConnection());
    std::vector<std::thread> niti;
    std::atomic<int> greske{0};
    for (int i = 0; i < 4; ++i)
        niti.emplace_back([&, i] {
            for (int k = 0; k < 8; ++k) {
                const int p = (k + 2 * i) % 8 + 1;
                if (!pos::prodaja::DodajTempZaglavlje(*veze[i], 3, b.pozicija(p)).isEmpty())
                    ++greske;
            }
        });
    for (auto& n : niti)
        n.join();
    EXPECT_EQ(greske, 0);
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT COUNT(*) || '/' || COUNT(DISTINCT Pozicija) || '/' || COUNT(DISTINCT Broj) FROM " +
                   b.t.Zaglavlja)
                  .toString(),
              "9/9/9");
}

// The child writes items into position 1 and is killed in the middle of the next one: the
// parent holds the item table, so that the child's write waits in the server.
TEST_F(IstodobniUpis, ReceiptSurvivesAProcessKilledWhileWritingAnItem) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    constexpr int kPrije = 5;
    int gotovo[2], kreni[2];
    ASSERT_EQ(pipe(gotovo), 0);
    ASSERT_EQ(pipe(kreni), 0);
    // The suite's database is named after this process: the child is given its parameters.
    const ado::ConnectionParams parametri = testsupport::suiteParams();
    const pid_t dijete = fork();
    ASSERT_GE(dijete, 0);
    if (dijete == 0) {
        close(gotovo[0]);
        close(kreni[1]);
        int izlaz = 0;
        try {
            auto veza = std::make_unique<ado::TADOConnection>();
            veza->Open(parametri);
            pos::prodaja::UpisStavke upis(*veza, b.t, b.uvjeti(), 1);
            for (int n = 0; n < kPrije; ++n)
                upis.DodajStavku(kava, 1, std::nullopt, b.datum);
            const qint32 pid = veza->ExecuteScalar("SELECT pg_backend_pid()").toInt();
            char znak = 0;
            if (write(gotovo[1], &pid, sizeof pid) != sizeof pid || read(kreni[0], &znak, 1) != 1)
                _exit(2);
            upis.DodajStavku(kava, 7, std::nullopt, b.datum);
        } catch (const std::exception& e) {
            fprintf(stderr, "child: %s\n", e.what());
            izlaz = 1;
        }
        _exit(izlaz);
    }
    close(gotovo[1]);
    close(kreni[0]);
    qint32 pid = 0;
    ASSERT_EQ(read(gotovo[0], &pid, sizeof pid), static_cast<ssize_t>(sizeof pid));

    auto drzac = testsupport::newConnection();
    drzac->BeginTrans();
    drzac->Execute("LOCK TABLE " + b.t.Stavke + " IN EXCLUSIVE MODE");
    const char znak = 'x';
    ASSERT_EQ(write(kreni[1], &znak, 1), 1);
    // Wait until the child's write stands blocked in the server.
    QElapsedTimer sat;
    sat.start();
    bool ceka = false;
    while (!ceka && sat.elapsed() < 20000) {
        ceka = c.ExecuteScalar("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                               "wait_event <> 'extend' AND pid = " +
                               QString::number(pid))
                   .toInt() == 1;
        if (!ceka)
            QThread::msleep(10);
    }
    EXPECT_TRUE(ceka);
    ASSERT_EQ(kill(dijete, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(dijete, &status, 0), dijete);
    EXPECT_TRUE(WIFSIGNALED(status));
    close(gotovo[0]);
    close(kreni[1]);
    drzac->CommitTrans();

    // The server finishes the statement it was given and then notices the client is gone.
    sat.restart();
    while (
        c.ExecuteScalar("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = " + QString::number(pid)).toInt() >
            0 &&
        sat.elapsed() < 20000)
        QThread::msleep(10);

    // The next screen finds the receipt whole: the five items and the one in flight, each
    // written completely, numbered without a gap.
    EXPECT_EQ(brojevi(1), QString("%1/%1/1/%1").arg(kPrije + 1));
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT IzlaznaKolicina || ':' || IzlazniIznos || ':' || (NamjenaID IS NOT NULL) FROM " +
                   b.t.Stavke + " WHERE RedniBroj = " + QString::number(kPrije + 1))
                  .toString(),
              "7:11.2000:true");
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toInt(), 1);
    auto sljedeca = testsupport::newConnection();
    pos::prodaja::UpisStavke upis(*sljedeca, b.t, b.uvjeti(), 1);
    upis.DodajStavku(kava, 1, std::nullopt, b.datum);
    EXPECT_EQ(brojevi(1), QString("%1/%1/1/%1").arg(kPrije + 2));
    EXPECT_DOUBLE_EQ(pos::prodaja::ZakljucakProdaje(c, b.t, 1).SpremiUkupanIznos(), (kPrije + 8) * 1.60);
}

} // namespace
