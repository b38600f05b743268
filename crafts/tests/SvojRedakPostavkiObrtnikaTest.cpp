// A user's row of the craftsmen's settings is his alone: the bookkeeper saves and reads his
// depreciation account in his settings window, while the craftsmen's second bookkeeper (whose
// rights write the settings table itself) neither sees nor changes, deletes or adds a row in the
// first one's name, nor moves his own row onto him, over his own plain login; a user with the
// settings right keeps everyone's, as the administrator does.
#include "crafts/Modul.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "platform/ado/EDatabaseError.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

using namespace obrtnicitest;

namespace {

// The SQLSTATE a statement is refused with (empty when it ran) and the rows it touched.
QString stanjeNaredbeObrtnika(ado::TADOConnection& c, const QString& sql, int* redaka) {
    try {
        *redaka = c.Execute(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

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

    // The second bookkeeper over his own login, with his own row.
    ado::TADOConnection& drugi = drugiKnjigovodja();
    EXPECT_EQ(skalar(drugi, "SELECT count(*) FROM ObrtniciPostavke" + njegov), "0");
    EXPECT_EQ(skalar(drugi, "SELECT count(*) FROM ObrtniciPostavke WHERE UserID <> (SELECT uid FROM "
                            "sysusers WHERE login = session_user)"),
              "0");
    const struct {
        QString sql;
        const char* stanje; // the SQLSTATE, empty: runs and touches no row
    } slucajevi[] = {
        {"UPDATE ObrtniciPostavke SET KontoAmortizacijeID = NULL" + njegov, ""},
        {"UPDATE ObrtniciPostavke SET R2KnjigaURAID = NULL, AutomatskoKnjizenjeR2Racuna = 1" + njegov, ""},
        {"DELETE FROM ObrtniciPostavke" + njegov, ""},
        {"INSERT INTO ObrtniciPostavke (UserID, KontoAmortizacijeID) VALUES (" + uid + ", NULL)", "42501"},
        {"UPDATE ObrtniciPostavke SET UserID = " + uid +
             ", KontoAmortizacijeID = NULL WHERE UserID = (SELECT uid FROM sysusers WHERE login = "
             "session_user)",
         "42501"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.sql.toStdString());
        int redaka = -1;
        EXPECT_EQ(stanjeNaredbeObrtnika(drugi, s.sql, &redaka), QString::fromLatin1(s.stanje));
        if (!*s.stanje)
            EXPECT_EQ(redaka, 0);
    }
    EXPECT_EQ(skalar(vlasnik(), redak), spremljen);
    EXPECT_EQ(skalar(vlasnik(), "SELECT count(*) FROM ObrtniciPostavke" + njegov), "1");

    // Given the settings right beside the module's changes, a user keeps every user's row.
    const QString ime = "opostavke_" + QString::number(QCoreApplication::applicationPid());
    auto administrator = testsupport::vezaNovogKorisnika(ime, "Postavke-1");
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("Postavke"));
    testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Knjigovodstvo obrtnika"),
                                         QStringLiteral("Izmjena"));
    EXPECT_EQ(skalar(*administrator, "SELECT count(*) FROM ObrtniciPostavke" + njegov), "1");
    EXPECT_EQ(administrator->Execute("UPDATE ObrtniciPostavke SET KontoAmortizacijeID = NULL" + njegov), 1);
    // The account taken out: concat_ws leaves the empty value out.
    EXPECT_EQ(skalar(vlasnik(), redak), "1");
}
