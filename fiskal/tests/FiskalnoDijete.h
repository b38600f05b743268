#pragma once

// A fiscalizing process killed on the way: the test binary starts itself again as a child that
// runs one test of its own (skipped in every other run) on the parent's database, with the
// parent's certificate, against the parent's fake service; it dies at a step it is told, or the
// parent kills it once the fake has its request.
#include "fiskal/tests/FiskalTestEnv.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace fiskaltest {

// True in the child's run.
inline bool uDjetetu() {
    return !qEnvironmentVariableIsEmpty("WELMO_DIJETE");
}

// A value the parent handed to the child.
inline QString odRoditelja(const char* ime) {
    return qEnvironmentVariable((QByteArray("WELMO_DIJETE_") + ime).constData());
}

// The child's side: a program folder of its own with the parent's certificate, a TKWF pointing at
// the parent's fake, a connection to the parent's database, the receipt and the step to die at.
// The folder is the parent's, which removes it: the child dies before any of its destructors.
struct DijeteFiskalizacije {
    const QString mapa = odRoditelja("MAPA");
    std::unique_ptr<TKWF> kwf;
    ado::TADOConnection veza;
    const QString id = odRoditelja("ID");
    const QString korak = odRoditelja("KORAK");

    DijeteFiskalizacije() {
        veza.Open(testsupport::superuserParams(odRoditelja("BAZA")));
        const QString cert = mapa + "/certifikati/";
        QDir().mkpath(cert);
        QFile::copy(odRoditelja("PFX"), cert + "fiskal.pfx");
        QFile::copy(odRoditelja("CIS"), cert + "fiskalcis.pem");
        QFile::copy(odRoditelja("CIS"), cert + "fiskalcistest.pem");
        kwf = std::make_unique<TKWF>(QStringList{mapa + "/welmo"}, mapa + "/welmo", "Welmo.ini");
        TCertifikat c;
        c.oib = odRoditelja("OIB");
        c.cert_file = "fiskal.pfx";
        c.cert_password = odRoditelja("LOZINKA");
        kwf->PostaviParametreCertifikata(c);
        kwf->OIBRadneOrganizacije = [c] { return c.oib; };
        TSOAPParametri s;
        s.URL = "https://127.0.0.1";
        s.Port = odRoditelja("PORT").toInt();
        s.Action = "FiskalizacijaService";
        s.Timeout = 20000;
        s.CAFile = odRoditelja("CA");
        kwf->setSOAPParametri(s);
        kwf->setSOAPTestParametri(s);
        kwf->setTimeOutZatvaranja(0);
    }
};

// The parent's side. The child's program folder goes after the child (declared before it).
struct ProcesFiskalizacije {
    QTemporaryDir mapa;
    QProcess proces;

    // Starts the child running the tests of the filter on the receipt against the fake.
    void pokreni(const QString& filter, const QString& id, const testsupport::FakeFiscalService& fake,
                 const QString& korak = {}) {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("WELMO_DIJETE", "1");
        e.insert("WELMO_DIJETE_BAZA", testsupport::suiteDatabaseName());
        e.insert("WELMO_DIJETE_MAPA", mapa.path());
        e.insert("WELMO_DIJETE_ID", id);
        e.insert("WELMO_DIJETE_KORAK", korak);
        e.insert("WELMO_DIJETE_PORT", QString::number(fake.port()));
        e.insert("WELMO_DIJETE_PFX", pki().clientPfx);
        e.insert("WELMO_DIJETE_LOZINKA", pki().clientPassword);
        e.insert("WELMO_DIJETE_OIB", pki().clientOib);
        e.insert("WELMO_DIJETE_CA", pki().serviceCaPem);
        e.insert("WELMO_DIJETE_CIS", pki().serviceCertPem);
        proces.setProcessEnvironment(e);
        proces.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter});
        EXPECT_TRUE(proces.waitForStarted());
    }

    // Kills the child once the fake has its request; false (with the child's output) when no
    // request came in time.
    bool ubijKadZahtjevStigne(const testsupport::FakeFiscalService& fake, int limitMs = 30000) {
        testsupport::posluzujDok([&fake] { return !fake.received().empty(); }, limitMs);
        const bool stigao = !fake.received().empty();
        EXPECT_TRUE(stigao) << proces.readAllStandardOutput().toStdString();
        proces.kill();
        return stigao;
    }

    // Waits for the child's end: it must have died, not finished.
    bool umro(int limitMs = 60000) {
        if (!proces.waitForFinished(limitMs)) {
            ADD_FAILURE() << "the child did not end";
            return false;
        }
        EXPECT_EQ(proces.exitStatus(), QProcess::CrashExit) << proces.readAllStandardOutput().toStdString();
        return proces.exitStatus() == QProcess::CrashExit;
    }
};

} // namespace fiskaltest
