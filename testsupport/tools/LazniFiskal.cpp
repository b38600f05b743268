// The fiscalization service of the tests as a program of its own, so that the running program
// can be pointed at it: it listens on a loopback port and writes into a folder the issuer's
// certificate for the given OIB (its password printed), the service's answer-signing
// certificate and the authority of its TLS certificate. Each request it receives is printed.
// The premises marks after the OIB are premises whose working hours the taxpayer registered in
// ePorezna (Monday to Friday 08:00 to 16:00 from the first of the year), as the service then
// answers a fetch of their hours.
//
//   welmo-lazni-fiskal PORT FOLDER [OIB [OZNAKA_PROSTORA ...]]
#include "testsupport/fakes/FakeFiscalService.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

namespace {

std::atomic<bool> kraj{false};

void zaustavi(int) {
    kraj = true;
}

bool kopiraj(const QString& izvor, const QString& cilj) {
    QFile::remove(cilj);
    return QFile::copy(izvor, cilj);
}

} // namespace

int main(int argc, char** argv) {
    using testsupport::FakeFiscalService;
    using testsupport::FiscalTestPki;
    if (argc < 3) {
        std::fprintf(stderr, "Upotreba: %s PORT MAPA [OIB [OZNAKA_PROSTORA ...]]\n", argv[0]);
        return 2;
    }
    bool ok = false;
    const int port = QString::fromLocal8Bit(argv[1]).toInt(&ok);
    if (!ok || port <= 0 || port > 65535) {
        std::fprintf(stderr, "Neispravan port: %s\n", argv[1]);
        return 2;
    }
    const QString mapa = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (!QDir().mkpath(mapa)) {
        std::fprintf(stderr, "Mapa se ne može napraviti: %s\n", qPrintable(mapa));
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("WELMO_SOURCE_DIR"))
        qputenv("WELMO_SOURCE_DIR", WELMO_IZVORNA_MAPA);
    const FiscalTestPki& pki = FiscalTestPki::get();
    QString oib = pki.clientOib;
    if (argc >= 4) {
        oib = QString::fromLocal8Bit(argv[3]);
        static const QRegularExpression jedanaestZnamenki(QStringLiteral("^[0-9]{11}$"));
        if (!jedanaestZnamenki.match(oib).hasMatch()) {
            std::fprintf(stderr, "OIB mora imati 11 znamenaka: %s\n", argv[3]);
            return 2;
        }
    }
    const QString pfx = mapa + "/fiskal.pfx";
    const QString cis = mapa + "/fiskalcis.pem";
    const QString ca = mapa + "/ca-servisa.pem";
    QFile::remove(pfx);
    if (oib == pki.clientOib)
        kopiraj(pki.clientPfx, pfx);
    else
        pki.makeClientPfx(pfx, oib, pki.clientPassword);
    if (!QFile::exists(pfx) || !kopiraj(pki.serviceCertPem, cis) || !kopiraj(pki.serviceCaPem, ca)) {
        std::fprintf(stderr, "Certifikati se ne mogu upisati u %s\n", qPrintable(mapa));
        return 1;
    }

    std::signal(SIGINT, zaustavi);
    std::signal(SIGTERM, zaustavi);
    try {
        FakeFiscalService servis(pki, port);
        for (int i = 4; i < argc; ++i) {
            const QString prostor = QString::fromLocal8Bit(argv[i]);
            servis.registerWorkingHours(oib, prostor, QDate(QDate::currentDate().year(), 1, 1));
            std::printf("radno vrijeme   %s prijavljeno u ePoreznoj (pon-pet 08:00-16:00)\n",
                        qPrintable(prostor));
        }
        std::printf("Fiskalni servis sluša na %s:%d\n", qPrintable(servis.url()), servis.port());
        std::printf("FisSOAP_URL     %s\n", qPrintable(servis.url()));
        std::printf("FisSOAP_Port    %d\n", servis.port());
        std::printf("FisSOAP_Action  %s\n", qPrintable(servis.action()));
        std::printf("FisSOAP_CAFile  %s\n", qPrintable(ca));
        std::printf("certifikat      %s (OIB %s, lozinka %s)\n", qPrintable(pfx), qPrintable(oib),
                    qPrintable(pki.clientPassword));
        std::printf("certifikat CIS  %s\n", qPrintable(cis));
        std::fflush(stdout);
        size_t ispisano = 0;
        while (!kraj) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto primljeni = servis.received();
            for (; ispisano < primljeni.size(); ++ispisano) {
                const FakeFiscalService::Received& r = primljeni[ispisano];
                std::printf("zahtjev: %s shema=%s potpis=%s OIB=%s certifikat=%s JIR=%s\n",
                            qPrintable(r.element), r.schemaValid ? "ispravna" : "NEISPRAVNA",
                            r.element == QLatin1String("EchoRequest") ? "nije potreban"
                            : r.signatureValid                        ? "ispravan"
                                                                      : "NEISPRAVAN",
                            qPrintable(r.requestOib), qPrintable(r.certificateOib), qPrintable(r.jir));
                if (!r.schemaValid)
                    std::printf("  greške sheme: %s\n", qPrintable(r.schemaErrors));
            }
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
