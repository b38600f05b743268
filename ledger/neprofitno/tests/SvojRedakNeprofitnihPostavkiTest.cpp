// A user's row of the non-profit ledger's settings is his alone: the bookkeeper saves and reads his
// closing tolerance in his settings window, while a second bookkeeper of the same module (whose
// rights write the settings table itself) neither sees nor changes, deletes or adds a row in the
// first one's name, nor moves his own row onto him, over his own plain login; a user with the
// settings right keeps everyone's, as the administrator does.
#include "framework/ShellHooks.h"
#include "ledger/Knjige.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"
#include "testsupport/SvojRedakPostavki.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace neprofitnotest;

namespace {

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

    // A second bookkeeper of non-profit bodies over his own login.
    const QString ime = "neprofitni2_" + QString::number(QCoreApplication::applicationPid());
    auto drugi = testsupport::vezaNovogKorisnika(ime, "Knjige-2");
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Neprofitno knjigovodstvo"),
                                             QString::fromLatin1(pravo));
    const testsupport::TudjiRedakPostavki r{
        QStringLiteral("NeprofitnoPostavke"),
        uid,
        {QStringLiteral("ZatvaranjeOdstupanje = 999"),
         QStringLiteral("DefDokTemeljniceID = NULL, KontoZiroRacunaID = NULL")},
        QStringLiteral("ZatvaranjeOdstupanje"),
        QStringLiteral("999")};
    testsupport::provjeriTudjiRedakPostavki(*drugi, r);
    EXPECT_EQ(skalar(vlasnik(), redak), spremljen);
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM NeprofitnoPostavke WHERE ZatvaranjeOdstupanje = 999"),
              "0");

    // Given the settings right alone, without the module's changes, a user keeps every user's row.
    bool vidi = false;
    EXPECT_EQ(testsupport::izmjenaNositeljaPostavki(r, QStringLiteral("ZatvaranjeOdstupanje = 1"), &vidi), 1);
    EXPECT_TRUE(vidi);
    EXPECT_EQ(skalar(vlasnik(), redak), "1|1.0000");
}
