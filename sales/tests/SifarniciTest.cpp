// The code-list registers described as data: every one opens on the schema and reads its
// rows, the dated lines follow their header, and the added rules refuse what they should.
#include "sales/Sifarnici.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales;

namespace {

class SifarniciForme : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &testsupport::connMain();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        h.UpisiAktivnost = [](const QString&, const QString&, const QString&, const QString&,
                              const QString&) {};
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
    testsupport::ScriptedDialogs seam;
};

} // namespace

TEST_F(SifarniciForme, EveryRegisterOpensThroughTheEntryPoint) {
    framework::FormRegistry registry;
    registriraj(registry);
    ASSERT_GE(Sifarnici().size(), 19u);
    for (const Sifarnik& s : Sifarnici()) {
        ASSERT_TRUE(registry.hasForm(s.klasa)) << s.klasa;
        auto* f = qobject_cast<TfrmSifarnik*>(registry.create(s.klasa, nullptr, {}));
        ASSERT_TRUE(f) << s.klasa;
        f->show();
        EXPECT_TRUE(f->qMain->Active()) << s.klasa << ": " << seam.lastText().toStdString();
        EXPECT_EQ(f->Caption(), QString::fromUtf8(s.naslov));
        if (s.tablicaStavki) {
            EXPECT_TRUE(f->qStavke->Active()) << s.klasa;
        }
        delete f;
    }
}

TEST_F(SifarniciForme, RatesByDateFollowTheirHeader) {
    auto& db = testsupport::connMain();
    db.Execute("DELETE FROM CarineZaglavlja WHERE Oznaka LIKE 'TS%'");
    const QString a =
        db.ExecuteScalar("INSERT INTO CarineZaglavlja (Oznaka, Naziv) VALUES ('TS1', 'A') RETURNING ID")
            .toString();
    db.ExecuteScalar("INSERT INTO CarineZaglavlja (Oznaka, Naziv) VALUES ('TS2', 'B') RETURNING ID");
    db.Execute("INSERT INTO CarineStavke (ZaglavljeID, OdDatuma, Stopa) VALUES ('" + a +
               "', '2020-01-01', 5), ('" + a + "', '2024-01-01', 7)");
    TfrmSifarnik f(nullptr, QString(), *NadjiSifarnik("TfrmMaticniCarine"));
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate("Oznaka", "TS1", {}));
    EXPECT_EQ(f.qStavke->RecordCount(), 2);
    f.qStavke->First();
    EXPECT_DOUBLE_EQ(f.qStavke->FieldByName("Stopa").AsFloat(), 5);
    ASSERT_TRUE(f.qMain->Locate("Oznaka", "TS2", {}));
    EXPECT_EQ(f.qStavke->RecordCount(), 0);
}

TEST(Sifarnici, AddedRulesRefuseEmptyCodes) {
    const Sifarnik* banke = NadjiSifarnik("TfrmMaticniBanke");
    ASSERT_TRUE(banke);
    EXPECT_EQ(ProvjeriSifarnik(*banke, {{"Naziv", "Banka"}, {"Oznaka", " "}}),
              "Oznaka banke je obavezan podatak");
    EXPECT_EQ(ProvjeriSifarnik(*banke, {{"Oznaka", "ZABA"}}), "");
    const Sifarnik* valute = NadjiSifarnik("TfrmMaticniValute");
    ASSERT_TRUE(valute);
    EXPECT_TRUE(valute->samoVlasnikMijenja);
    EXPECT_EQ(ProvjeriSifarnik(*valute, {{"Oznaka", "€"}}), "Troslovna oznaka valute je obavezan podatak");
    EXPECT_EQ(ProvjeriSifarnik(*valute, {{"TroslovnaOznaka", "EUR"}}), "Oznaka valute je obavezan podatak");
}
