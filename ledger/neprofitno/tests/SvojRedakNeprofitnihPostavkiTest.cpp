// A user's row of the non-profit ledger's settings is his alone: the bookkeeper saves and reads his
// closing tolerance in his settings window, while a second bookkeeper of the same module (whose
// rights write the settings table itself) neither sees nor changes, deletes or adds a row in the
// first one's name, nor moves his own row onto him, over his own plain login; a user with the
// settings right keeps everyone's, as the administrator does.
#include "framework/ShellHooks.h"
#include "ledger/Knjige.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"
#include "platform/ado/EDatabaseError.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace neprofitnotest;

namespace {

// The SQLSTATE a statement is refused with (empty when it ran) and the rows it touched.
QString stanjeNeprofitneNaredbe(ado::TADOConnection& c, const QString& sql, int* redaka) {
    try {
        *redaka = c.Execute(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

class SvojRedakNeprofitnihPostavki : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &knjigovodja();
        seam.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
};

} // namespace

TEST_F(SvojRedakNeprofitnihPostavki, AUsersNonProfitSettingsRowIsReadAndWrittenByHimOnly) {
    ado::TADOConnection& c = knjigovodja();
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, c, ledger::Neprofitno());
        auto* e = f.findChild<QLineEdit*>("ZatvaranjeOdstupanje");
        ASSERT_NE(e, nullptr);
        e->setText("0,50");
        f.btnPotvrdiClick();
        ASSERT_EQ(f.result(), QDialog::Accepted) << seam.lastText().toStdString();
    }
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, c, ledger::Neprofitno());
        EXPECT_EQ(f.findChild<QLineEdit*>("ZatvaranjeOdstupanje")->text(), "0,50");
    }
    const QString uid = skalar(c, "SELECT uid FROM sysusers WHERE login = session_user");
    const QString njegov = " WHERE UserID = " + uid;
    const QString redak =
        "SELECT concat_ws('|', count(*), min(ZatvaranjeOdstupanje)) FROM NeprofitnoPostavke" + njegov;
    const QString spremljen = "1|0.5000";
    ASSERT_EQ(skalar(vlasnik(), redak), spremljen);

    // A second bookkeeper of non-profit bodies over his own login, with his own row.
    const QString ime = "neprofitni2_" + QString::number(QCoreApplication::applicationPid());
    auto drugi = testsupport::vezaNovogKorisnika(ime, "Knjige-2");
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Neprofitno knjigovodstvo"),
                                             QString::fromLatin1(pravo));
    drugi->Execute(
        "INSERT INTO NeprofitnoPostavke (UserID) SELECT uid FROM sysusers WHERE login = session_user");
    EXPECT_EQ(skalar(*drugi, "SELECT count(*) FROM NeprofitnoPostavke" + njegov), "0");
    EXPECT_EQ(skalar(*drugi, "SELECT count(*) FROM NeprofitnoPostavke WHERE UserID <> (SELECT uid FROM "
                             "sysusers WHERE login = session_user)"),
              "0");
    const struct {
        QString sql;
        const char* stanje; // the SQLSTATE, empty: runs and touches no row
    } slucajevi[] = {
        {"UPDATE NeprofitnoPostavke SET ZatvaranjeOdstupanje = 999" + njegov, ""},
        {"UPDATE NeprofitnoPostavke SET DefDokTemeljniceID = NULL, KontoZiroRacunaID = NULL" + njegov, ""},
        {"DELETE FROM NeprofitnoPostavke" + njegov, ""},
        {"INSERT INTO NeprofitnoPostavke (UserID, ZatvaranjeOdstupanje) VALUES (" + uid + ", 999)", "42501"},
        {"UPDATE NeprofitnoPostavke SET UserID = " + uid +
             ", ZatvaranjeOdstupanje = 999 WHERE UserID = (SELECT uid FROM sysusers WHERE login = "
             "session_user)",
         "42501"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.sql.toStdString());
        int redaka = -1;
        EXPECT_EQ(stanjeNeprofitneNaredbe(*drugi, s.sql, &redaka), QString::fromLatin1(s.stanje));
        if (!*s.stanje)
            EXPECT_EQ(redaka, 0);
    }
    EXPECT_EQ(skalar(vlasnik(), redak), spremljen);
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM NeprofitnoPostavke WHERE ZatvaranjeOdstupanje = 999"),
              "0");

    // Given the settings right beside the module's changes, a user keeps every user's row.
    const QString imeAdministratora = "npostavke_" + QString::number(QCoreApplication::applicationPid());
    auto administrator = testsupport::vezaNovogKorisnika(imeAdministratora, "Postavke-1");
    testsupport::dajOpcePravoKorisniku(imeAdministratora, QStringLiteral("Postavke"));
    testsupport::dajPravoModulaKorisniku(imeAdministratora, QStringLiteral("Neprofitno knjigovodstvo"),
                                         QStringLiteral("Izmjena"));
    EXPECT_EQ(skalar(*administrator, "SELECT count(*) FROM NeprofitnoPostavke" + njegov), "1");
    EXPECT_EQ(administrator->Execute("UPDATE NeprofitnoPostavke SET ZatvaranjeOdstupanje = 1" + njegov), 1);
    EXPECT_EQ(skalar(vlasnik(), redak), "1|1.0000");
}
