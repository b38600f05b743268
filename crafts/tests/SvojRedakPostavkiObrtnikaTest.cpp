// A user's row of the craftsmen's settings is his alone: the bookkeeper saves and reads his
// depreciation account in his settings window, while the craftsmen's second bookkeeper (whose
// rights write the settings table itself) neither sees nor changes, deletes or adds a row in the
// first one's name, nor moves his own row onto him, over his own plain login; a user with the
// settings right keeps everyone's, as the administrator does.
#include "crafts/Modul.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "testsupport/SvojRedakPostavki.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

using namespace obrtnicitest;

namespace {

class SvojRedakPostavkiObrtnika : public ::testing::Test {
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

TEST_F(SvojRedakPostavkiObrtnika, AUsersCraftsmensSettingsRowIsReadAndWrittenByHimOnly) {
    ado::TADOConnection& c = knjigovodja();
    // The shipped craftsmen's chart: 4100, not the row's first 4300.
    const QString konto4100 = okonto("4100");
    ASSERT_FALSE(konto4100.isEmpty());
    postavkeObrtnika({{"KontoAmortizacijeID", konto4100}});
    {
        framework::FormRegistry registar;
        crafts::registriraj(registar);
        std::unique_ptr<QWidget> w(registar.create("TfrmObrtniciPostavke", nullptr, {}));
        auto* konto = w ? w->findChild<QComboBox*>("KontoAmortizacijeID") : nullptr;
        ASSERT_NE(konto, nullptr);
        EXPECT_EQ(konto->currentData().toString(), QUuid(konto4100).toString(QUuid::WithoutBraces));
    }
    const QString uid = skalar(c, "SELECT uid FROM sysusers WHERE login = session_user");
    const QString njegov = " WHERE UserID = " + uid;
    const QString redak =
        "SELECT concat_ws('|', count(*), min(KontoAmortizacijeID::text)) FROM ObrtniciPostavke" + njegov;
    const QString spremljen = "1|" + QUuid(konto4100).toString(QUuid::WithoutBraces);
    ASSERT_EQ(skalar(vlasnik(), redak), spremljen);

    // The second bookkeeper over his own login.
    const testsupport::TudjiRedakPostavki r{
        QStringLiteral("ObrtniciPostavke"),
        uid,
        {QStringLiteral("KontoAmortizacijeID = NULL"),
         QStringLiteral("R2KnjigaURAID = NULL, AutomatskoKnjizenjeR2Racuna = 1")},
        QStringLiteral("KontoAmortizacijeID"),
        QStringLiteral("NULL")};
    testsupport::provjeriTudjiRedakPostavki(drugiKnjigovodja(), r);
    EXPECT_EQ(skalar(vlasnik(), redak), spremljen);
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM ObrtniciPostavke" + njegov), "1");

    // Given the settings right alone, without the module's changes, a user keeps every user's row.
    bool vidi = false;
    EXPECT_EQ(testsupport::izmjenaNositeljaPostavki(r, QStringLiteral("KontoAmortizacijeID = NULL"), &vidi),
              1);
    EXPECT_TRUE(vidi);
    // The account taken out: concat_ws leaves the empty value out.
    EXPECT_EQ(skalar(vlasnik(), redak), "1");
}
