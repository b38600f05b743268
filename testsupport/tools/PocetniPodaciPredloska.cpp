// The shipped initial data put into a database as the program's first run puts it: the owner
// logs in and the first run's routine fills the code lists, the modules and the administrator's
// rights and settings from the initial-data file (and the KPD classification beside it). The
// test cluster runs it once on the template whose copies hold the module rights; the grants that
// follow the first run and the default users' rights of a sales clerk go in with it
// (pripremiPredlozakPravaModula), and each copy hands the grants over to the group roles its own
// database names.
//
//   welmo-test-pocetni-podaci HOST PORT DATABASE USER INI_FILE   (the password in WELMO_TEST_LOZINKA)
#include "platform/ado/TADOConnection.h"
#include "shell/ConstantValues.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "Upotreba: %s HOST PORT BAZA KORISNIK INI_DATOTEKA\n", argv[0]);
        return 2;
    }
    ado::ConnectionParams p;
    p.Server = QString::fromLocal8Bit(argv[1]);
    p.Port = QString::fromLocal8Bit(argv[2]).toInt();
    p.Database = QString::fromLocal8Bit(argv[3]);
    p.User = QString::fromLocal8Bit(argv[4]);
    p.Password = qEnvironmentVariable("WELMO_TEST_LOZINKA");
    p.ApplicationName = "welmo-test";
    try {
        ado::TADOConnection conn;
        conn.Open(p);
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        if (!shell::InicijalizacijaPodataka(conn, QString::fromLocal8Bit(argv[5]))) {
            std::fprintf(stderr, "Početni podaci nisu upisani: %s\n", qPrintable(poruke.lastText()));
            return 1;
        }
        testsupport::pripremiPredlozakPravaModula(conn);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Početni podaci nisu upisani: %s\n", e.what());
        return 1;
    }
    return 0;
}
