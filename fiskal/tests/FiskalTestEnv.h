#pragma once

// A program folder for fiscal tests: certificates from the test authority, a TKWF that
// points at the fake service, and helpers to run a worker thread to its end.
#include "fiskal/ProgramLog.h"
#include "fiskal/TFiskalProcesor.h"
#include "fiskal/TKWF.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/fakes/FakeFiscalService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>

namespace fiskaltest {

using namespace fiskal;

inline const testsupport::FiscalTestPki& pki() {
    return testsupport::FiscalTestPki::get();
}

struct Env {
    QTemporaryDir dir;
    std::unique_ptr<TKWF> kwf;

    explicit Env(const QStringList& extraArgs = {}) {
        const QString cert = dir.path() + "/certifikati/";
        QDir().mkpath(cert);
        QFile::copy(pki().clientPfx, cert + "fiskal.pfx");
        QFile::copy(pki().testOwnerPfx, cert + "FiskalTestKW.pfx");
        QFile::copy(pki().serviceCertPem, cert + "fiskalcis.pem");
        QFile::copy(pki().serviceCertPem, cert + "fiskalcistest.pem");
        kwf = std::make_unique<TKWF>(QStringList{dir.path() + "/welmo"} + extraArgs, dir.path() + "/welmo",
                                     "Welmo.ini");
        TCertifikat c;
        c.oib = pki().clientOib;
        c.cert_file = "fiskal.pfx";
        c.cert_password = pki().clientPassword;
        kwf->PostaviParametreCertifikata(c);
        kwf->TestCertifikat.cert_password = pki().clientPassword;
        kwf->OIBRadneOrganizacije = [] { return pki().clientOib; };
    }

    // The last lines of the engine (its closing) reach the log while its folder is still there:
    // a line written after the folder is removed would make it again.
    ~Env() {
        kwf.reset();
        ProgramLog::flush();
    }

    QString path(const QString& rel) const { return dir.path() + "/" + rel; }

    void pointAt(const testsupport::FakeFiscalService& fake, int timeoutMs = 5000) {
        TSOAPParametri p;
        p.URL = fake.url();
        p.Port = fake.port();
        p.Action = fake.action();
        p.Timeout = timeoutMs;
        p.CAFile = pki().serviceCaPem;
        kwf->setSOAPParametri(p);
        kwf->setSOAPTestParametri(p);
    }
};

// Starts a worker and lets the main thread serve its reports until it has deleted itself.
inline void runToEnd(TFiskalProcesor* p, int limitMs = 20000) {
    bool gone = false;
    QObject::connect(p, &QObject::destroyed, [&gone] { gone = true; });
    p->start();
    testsupport::posluzujDok(
        [&gone] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return gone;
        },
        limitMs);
    ASSERT_TRUE(gone) << "worker did not end";
}

inline QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The process's time zone set to a POSIX TZ text for a scope, and set back after it.
struct ZonaTZ {
    QByteArray prije = qgetenv("TZ");
    bool imala = qEnvironmentVariableIsSet("TZ");
    explicit ZonaTZ(const char* zona) {
        qputenv("TZ", zona);
        tzset();
    }
    ~ZonaTZ() {
        if (imala)
            qputenv("TZ", prije);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZonaTZ(const ZonaTZ&) = delete;
    ZonaTZ& operator=(const ZonaTZ&) = delete;
};

} // namespace fiskaltest
