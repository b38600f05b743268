// The start-up steps of the shared functions: registered for the main window by name, and the
// POS import flag after the login, on the test database.
#include "funkcije/ProvjerePokretanja.h"

#include "framework/FormRegistry.h"
#include "funkcije/Modul.h"
#include "funkcije/PomocniTekstovi.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

using namespace funkcije;

TEST(ProvjerePokretanja, TheStepsAreRegisteredByTheModule) {
    framework::FormRegistry registar;
    funkcije::registriraj(registar);
    for (const char* r :
         {kRutinaProvjeraOkruzenja, kRutinaProvjereNakonPrijave, kRutinaObavijestiPriPokretanju})
        EXPECT_TRUE(registar.hasRoutine(r)) << r;
}

TEST(ProvjerePokretanja, PosImportFlagAfterTheLogin) {
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    auto zastavica = [&] {
        return conn.ExecuteScalar("SELECT ISNULL(POSUvozTrenutnoAktivan, 0) FROM PostavkeOpce LIMIT 1")
            .toInt();
    };
    conn.Execute("UPDATE PostavkeOpce SET ProvjeravajTrigere = 0, POSUvozTrenutnoAktivan = 1");
    ASSERT_EQ(zastavica(), 1);

    // Another user is connected: the import may be running, the flag stays.
    const QString drugi = QString("funk_pokr_%1").arg(QCoreApplication::applicationPid());
    testsupport::createLoginRole(drugi, "tajna1");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = drugi;
    p.Password = "tajna1";
    {
        ado::TADOConnection druga;
        druga.Open(p);
        if (!RegionalnePostavkeIspravne(DohvatiRegionalnePostavke()))
            dialogs.answer(QMessageBox::Ok, "REGIONALNE POSTAVKE MORAJU BITI POSTAVLJENE NA HRVATSKI!");
        dialogs.answer(QMessageBox::Ok, "U tijeku je uvoz i sinhronizacija podataka sa POS-a.");
        ProvjereNakonPrijave(conn, "Subjekt d.o.o.");
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_EQ(zastavica(), 1);
    }
    // Nobody else: a stale flag is cleared.
    for (int i = 0;
         i < 100 &&
         conn.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE usename = '" + drugi + "'").toInt() >
             0;
         ++i)
        QThread::msleep(50);
    dialogs.clear();
    ProvjereNakonPrijave(conn, "Subjekt d.o.o.");
    EXPECT_EQ(zastavica(), 0);
    for (const auto& s : dialogs.shown())
        EXPECT_FALSE(s.text.contains("POS-a")) << s.text.toStdString();
}
