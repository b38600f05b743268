// A user's row of the general ledger's settings is his alone: the bookkeeper saves and reads his
// display period in his settings window, while the sales clerk (the tests' program user, whose
// sales rights write the settings table itself) neither sees nor changes, deletes or adds a row
// in the bookkeeper's name over his own plain login; a user with the settings right keeps
// everyone's, as the administrator does.
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/tests/KorisnikKnjigovodstva.h"
#include "platform/ado/EDatabaseError.h"

#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace ledgertest;

namespace {

// The SQLSTATE a statement is refused with (empty when it ran) and the rows it touched.
QString stanjeNaredbe(ado::TADOConnection& c, const QString& sql, int* redaka) {
    try {
        *redaka = c.Execute(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

class SvojRedakPostavki : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &korisnik();
        seam.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
};

} // namespace

TEST_F(SvojRedakPostavki, AUsersLedgerSettingsRowIsReadAndWrittenByHimOnly) {
    ado::TADOConnection& knjigovodja = korisnik();
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, knjigovodja);
        f.findChild<QDateEdit*>("PrikazOdDatuma")->setDate(QDate(2026, 2, 1));
        f.findChild<QDateEdit*>("PrikazDoDatuma")->setDate(QDate(2026, 2, 28));
        f.findChild<QLineEdit*>("ZatvaranjeOdstupanje")->setText("0,50");
        f.btnPotvrdiClick();
        ASSERT_EQ(f.result(), QDialog::Accepted) << seam.lastText().toStdString();
    }
    {
        ledger::TfrmFinancijskoPostavke f(nullptr, knjigovodja);
        EXPECT_EQ(f.findChild<QDateEdit*>("PrikazOdDatuma")->date(), QDate(2026, 2, 1));
        EXPECT_EQ(f.findChild<QDateEdit*>("PrikazDoDatuma")->date(), QDate(2026, 2, 28));
        EXPECT_EQ(f.findChild<QLineEdit*>("ZatvaranjeOdstupanje")->text(), "0,50");
    }
    const QString uid = skalar(knjigovodja, "SELECT uid FROM sysusers WHERE login = session_user");
    const QString njegov = " WHERE UserID = " + uid;
    const QString redak =
        "SELECT concat_ws('|', count(*), min(PrikazOdDatuma::date), min(PrikazDoDatuma::date), "
        "min(ZatvaranjeOdstupanje)) FROM FinancijskoPostavke" +
        njegov;
    const QString spremljen = "1|2026-02-01|2026-02-28|0.5000";
    ASSERT_EQ(skalar(vlasnik(), redak), spremljen);

    // The sales clerk over his own login.
    ado::TADOConnection& prodavac = testsupport::connMain();
    EXPECT_EQ(skalar(prodavac, "SELECT count(*) FROM FinancijskoPostavke" + njegov), "0");
    EXPECT_EQ(skalar(prodavac, "SELECT count(*) FROM FinancijskoPostavke WHERE UserID <> (SELECT uid FROM "
                               "sysusers WHERE login = session_user)"),
              "0");
    prodavac.Execute("INSERT INTO FinancijskoPostavke (UserID) SELECT uid FROM sysusers WHERE login = "
                     "session_user AND NOT EXISTS (SELECT 1 FROM FinancijskoPostavke p WHERE p.UserID = "
                     "sysusers.uid)");
    const struct {
        QString sql;
        const char* stanje; // the SQLSTATE, empty: runs and touches no row
    } slucajevi[] = {
        {"UPDATE FinancijskoPostavke SET ZatvaranjeOdstupanje = 999" + njegov, ""},
        {"UPDATE FinancijskoPostavke SET DefKnjigaURAID = NULL" + njegov, ""},
        {"DELETE FROM FinancijskoPostavke" + njegov, ""},
        {"INSERT INTO FinancijskoPostavke (UserID, ZatvaranjeOdstupanje) VALUES (" + uid + ", 999)", "42501"},
        {"UPDATE FinancijskoPostavke SET UserID = " + uid +
             ", ZatvaranjeOdstupanje = 999 WHERE UserID = (SELECT uid FROM sysusers WHERE login = "
             "session_user)",
         "42501"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.sql.toStdString());
        int redaka = -1;
        EXPECT_EQ(stanjeNaredbe(prodavac, s.sql, &redaka), QString::fromLatin1(s.stanje));
        if (!*s.stanje)
            EXPECT_EQ(redaka, 0);
    }
    EXPECT_EQ(skalar(vlasnik(), redak), spremljen);
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM FinancijskoPostavke WHERE ZatvaranjeOdstupanje = 999"),
              "0");

    // Given the settings right, a user keeps every user's row.
    const QString ime = "postavke_" + QString::number(QCoreApplication::applicationPid());
    auto administrator = testsupport::vezaNovogKorisnika(ime, "Postavke-1");
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("Postavke"));
    EXPECT_EQ(skalar(*administrator, "SELECT count(*) FROM FinancijskoPostavke" + njegov), "1");
    EXPECT_EQ(administrator->Execute("UPDATE FinancijskoPostavke SET ZatvaranjeOdstupanje = 1" + njegov), 1);
    EXPECT_EQ(skalar(vlasnik(), redak), "1|2026-02-01|2026-02-28|1.0000");
}
