// The program on a desktop in Croatian: the application object takes the environment's locale
// for the C library, whose numbers then have a decimal comma; the program's start-up sets them
// back to the point, so that a double the database sends ("12.5") is read whole.
#include "apps/welmo/Sesija.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// The Croatian locale built from the system's locale sources into a folder of the test's own,
// where the C library then looks for it (LOCPATH); empty when it cannot be built.
QString hrvatskaLokala(const QTemporaryDir& mapa) {
    const int kod =
        QProcess::execute("localedef", {"-i", "hr_HR", "-f", "UTF-8", mapa.filePath("hr_HR.UTF-8")});
    if (kod != 0)
        return {};
    qputenv("LOCPATH", mapa.path().toLocal8Bit());
    return QStringLiteral("hr_HR.UTF-8");
}

TEST(BrojeviHrvatskeLokale, ADoubleOfTheDatabaseIsReadWholeUnderACroatianDesktop) {
    // The locale and its folder as they were, however the test ends: the suite's later tests
    // read numbers too.
    const std::string prije = std::setlocale(LC_ALL, nullptr);
    const bool bioLocpath = qEnvironmentVariableIsSet("LOCPATH");
    const QByteArray locpath = qgetenv("LOCPATH");
    const auto vrati = qScopeGuard([&] {
        std::setlocale(LC_ALL, prije.c_str());
        if (bioLocpath)
            qputenv("LOCPATH", locpath);
        else
            qunsetenv("LOCPATH");
    });
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const QString lokala = hrvatskaLokala(mapa);
    ASSERT_FALSE(lokala.isEmpty()) << "localedef could not build hr_HR.UTF-8";
    // What the application object does with LANG=hr_HR.UTF-8.
    ASSERT_NE(std::setlocale(LC_ALL, lokala.toLocal8Bit().constData()), nullptr);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    welmo::BrojeviSTockom();

    ado::TADOQuery q;
    q.SetConnection(&testsupport::connMain());
    q.SQL.SetText("SELECT CAST(12.5 AS double precision) AS Cijena, CAST(-1234.0625 AS double precision) AS "
                  "Iznos");
    q.Open();
    const double cijena = q.FieldByName("Cijena").AsFloat();
    const double iznos = q.FieldByName("Iznos").AsFloat();
    EXPECT_EQ(cijena, 12.5);
    EXPECT_EQ(iznos, -1234.0625);
}

} // namespace
