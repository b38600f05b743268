// A user's row of the general ledger's settings is his alone: the bookkeeper saves and reads his
// display period in his settings window, while the sales clerk (the tests' program user, whose
// sales rights write the settings table itself) neither sees nor changes, deletes or adds a row
// in the bookkeeper's name over his own plain login; a user with the settings right keeps
// everyone's, as the administrator does.
#include "testsupport/SvojRedakPostavki.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/tests/KorisnikKnjigovodstva.h"

#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace ledgertest;

namespace {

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
    const testsupport::TudjiRedakPostavki r{
        QStringLiteral("FinancijskoPostavke"),
        uid,
        {QStringLiteral("ZatvaranjeOdstupanje = 999"), QStringLiteral("DefKnjigaURAID = NULL")},
        QStringLiteral("ZatvaranjeOdstupanje"),
        QStringLiteral("999")};
    testsupport::provjeriTudjiRedakPostavki(testsupport::connMain(), r);
    EXPECT_EQ(skalar(vlasnik(), redak), spremljen);
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM FinancijskoPostavke WHERE ZatvaranjeOdstupanje = 999"),
              "0");

    // Given the settings right, a user keeps every user's row.
    bool vidi = false;
    EXPECT_EQ(testsupport::izmjenaNositeljaPostavki(r, QStringLiteral("ZatvaranjeOdstupanje = 1"), &vidi), 1);
    EXPECT_TRUE(vidi);
    EXPECT_EQ(skalar(vlasnik(), redak), "1|2026-02-01|2026-02-28|1.0000");
    // So does a user given the users' right who works in another module.
    vidi = false;
    EXPECT_EQ(testsupport::izmjenaNositeljaPostavki(r, QStringLiteral("ZatvaranjeOdstupanje = 2"), &vidi,
                                                    QStringLiteral("Korisnici")),
              1);
    EXPECT_TRUE(vidi);
    EXPECT_EQ(skalar(vlasnik(), redak), "1|2026-02-01|2026-02-28|2.0000");
}
