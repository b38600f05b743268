// The scripted card terminal of the tests as a program of its own, so that a till of the
// running program can be pointed at it: it listens on a loopback port and answers each sale
// with the next outcome of its command line (the last one again when they run out), approves
// every reversal and confirms every confirmation. Each request it receives is printed.
//
//   welmo-lazni-terminal PORT [odobri|odbij ...]
#include "testsupport/fakes/FakeCardTerminal.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

std::atomic<bool> kraj{false};

void zaustavi(int) {
    kraj = true;
}

} // namespace

int main(int argc, char** argv) {
    using testsupport::FakeCardTerminal;
    if (argc < 2) {
        std::fprintf(stderr, "Upotreba: %s PORT [odobri|odbij ...]\n", argv[0]);
        return 2;
    }
    bool ok = false;
    const int port = QString::fromLocal8Bit(argv[1]).toInt(&ok);
    if (!ok || port <= 0 || port > 65535) {
        std::fprintf(stderr, "Neispravan port: %s\n", argv[1]);
        return 2;
    }
    QStringList ishodi;
    for (int i = 2; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a != QLatin1String("odobri") && a != QLatin1String("odbij")) {
            std::fprintf(stderr, "Nepoznat ishod: %s (odobri ili odbij)\n", argv[i]);
            return 2;
        }
        ishodi << a;
    }
    if (ishodi.isEmpty())
        ishodi << QStringLiteral("odobri");

    std::signal(SIGINT, zaustavi);
    std::signal(SIGTERM, zaustavi);
    FakeCardTerminal terminal(port);
    std::mutex m;
    int prodaja = 0;
    terminal.naZahtjev([&](const QString& poruka) -> FakeCardTerminal::Skripta {
        const QString vrsta = poruka.section(QLatin1Char('|'), 1, 1);
        if (vrsta == QLatin1String("014"))
            return {FakeCardTerminal::odgovor(1)};
        if (vrsta != QLatin1String("010"))
            return {};
        std::lock_guard l(m);
        const QString ishod = ishodi.value(std::min(prodaja++, static_cast<int>(ishodi.size()) - 1));
        return ishod == QLatin1String("odobri") ? FakeCardTerminal::odobri() : FakeCardTerminal::odbij();
    });
    std::printf("Terminal sluša na 127.0.0.1:%d\n", terminal.port());
    std::fflush(stdout);
    qsizetype ispisano = 0, ispisanoGresaka = 0;
    while (!kraj) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const QStringList z = terminal.zahtjevi();
        const QStringList g = terminal.greske();
        for (; ispisano < z.size(); ++ispisano)
            std::printf("zahtjev: %s\n", qPrintable(z[ispisano]));
        for (; ispisanoGresaka < g.size(); ++ispisanoGresaka)
            std::printf("greška: %s\n", qPrintable(g[ispisanoGresaka]));
        std::fflush(stdout);
    }
    return 0;
}
