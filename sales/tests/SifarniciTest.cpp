// The code-list registers described as data: every one opens on the schema and reads its
// rows, the dated lines follow their header, and the added rules refuse what they should.
#include "sales/Sifarnici.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "sales/PrirezOpcine.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>
#include <optional>

using namespace sales;

namespace {

// Runs the registers' forms against the test database. The shell hooks are shared by the whole
// process, so they are set to neutral before each test, pointed at the test connection with stubs,
// and made neutral again afterwards so that nothing carries over to the next test. The dialog seam
// records what the forms show, and the tests read a refusal or a warning from it.
class SifarniciForme : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &testsupport::connMain();
        // Every module right is granted and activity records are dropped, so a form's outcome here
        // never depends on the user's permissions.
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
    // A lower bound: more registers may be added freely, but an empty or shortened list cannot let
    // the loop below pass without checking anything.
    ASSERT_GE(Sifarnici().size(), 19u);
    for (const Sifarnik& s : Sifarnici()) {
        ASSERT_TRUE(registry.hasForm(s.klasa)) << s.klasa;
        // The cast gives null when the class name is registered to another kind of form, and the
        // assertion then stops the test before the pointer is used.
        auto* f = qobject_cast<TfrmSifarnik*>(registry.create(s.klasa, nullptr, {}));
        ASSERT_TRUE(f) << s.klasa;
        f->show();
        EXPECT_TRUE(f->qMain->Active()) << s.klasa << ": " << seam.lastText().toStdString();
        EXPECT_EQ(f->Caption(), QString::fromUtf8(s.naslov));
        // The line dataset is looked at only where the description names a line table.
        if (s.tablicaStavki) {
            EXPECT_TRUE(f->qStavke->Active()) << s.klasa;
        }
        // Created without a parent, so the test has to delete the form itself.
        delete f;
    }
}

TEST_F(SifarniciForme, RatesByDateFollowTheirHeader) {
    auto& db = testsupport::connMain();
    // Codes starting with TS belong to this test; rows left by an earlier run would disturb the
    // lookups by code.
    db.Execute("DELETE FROM CarineZaglavlja WHERE Oznaka LIKE 'TS%'");
    const QString a =
        db.ExecuteScalar("INSERT INTO CarineZaglavlja (Oznaka, Naziv) VALUES ('TS1', 'A') RETURNING ID")
            .toString();
    // This header gets no lines on purpose: moving to it must empty the line dataset, not leave
    // the two lines of TS1 showing.
    db.ExecuteScalar("INSERT INTO CarineZaglavlja (Oznaka, Naziv) VALUES ('TS2', 'B') RETURNING ID");
    db.Execute("INSERT INTO CarineStavke (ZaglavljeID, OdDatuma, Stopa) VALUES ('" + a +
               "', '2020-01-01', 5), ('" + a + "', '2024-01-01', 7)");
    TfrmSifarnik f(nullptr, QString(), *NadjiSifarnik("TfrmMaticniCarine"));
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate("Oznaka", "TS1", {}));
    EXPECT_EQ(f.qStavke->RecordCount(), 2);
    // Lines come oldest first here: the 5 from 2020 stands before the 7 from 2024.
    f.qStavke->First();
    EXPECT_DOUBLE_EQ(f.qStavke->FieldByName("Stopa").AsFloat(), 5);
    ASSERT_TRUE(f.qMain->Locate("Oznaka", "TS2", {}));
    EXPECT_EQ(f.qStavke->RecordCount(), 0);
}

TEST(Sifarnici, AddedRulesRefuseEmptyCodes) {
    const Sifarnik* banke = NadjiSifarnik("TfrmMaticniBanke");
    ASSERT_TRUE(banke);
    // A code of one space counts as empty. The next check leaves out the name and still passes, an
    // empty message meaning that the row is accepted.
    EXPECT_EQ(ProvjeriSifarnik(*banke, {{"Naziv", "Banka"}, {"Oznaka", " "}}),
              "Oznaka banke je obavezan podatak");
    EXPECT_EQ(ProvjeriSifarnik(*banke, {{"Oznaka", "ZABA"}}), "");
    const Sifarnik* valute = NadjiSifarnik("TfrmMaticniValute");
    ASSERT_TRUE(valute);
    EXPECT_TRUE(valute->samoVlasnikMijenja);
    // Each call supplies just one of the two codes, so each rule is seen to refuse by itself with
    // its own message.
    EXPECT_EQ(ProvjeriSifarnik(*valute, {{"Oznaka", "€"}}), "Troslovna oznaka valute je obavezan podatak");
    EXPECT_EQ(ProvjeriSifarnik(*valute, {{"TroslovnaOznaka", "EUR"}}), "Oznaka valute je obavezan podatak");
}

TEST(Sifarnici, SurtaxRowsRefusedAsTheRulesSay) {
    const QString nedostaje = "Morate upisati podatke:\r\n";
    // An empty message means accepted. A missing rate differs from 0: 0.0 passes, nullopt is
    // refused. Items are collected in order, so 2.5.2022 without a rate gives two, while a missing
    // date is reported only as missing and not also as a wrong day of the month.
    const struct {
        QDate datum;
        std::optional<double> stopa;
        QString poruka;
    } slucajevi[] = {
        {QDate(2023, 7, 1), 18.0, ""},
        {QDate(2024, 1, 1), 0.0, ""},
        {QDate(2024, 1, 1), 10.0, "Od 1.1.2024 prireza nema, pa stopa prireza mora biti 0!"},
        // the 2024 refusal comes before the collected items
        {QDate(2024, 3, 15), 1.0, "Od 1.1.2024 prireza nema, pa stopa prireza mora biti 0!"},
        {QDate(2023, 12, 31), 10.0, nedostaje + "- Datum primjene mora biti od 1. u mjesecu.\r\n"},
        {QDate(), std::nullopt,
         nedostaje + "- Niste upisali datum.\r\n- Morate upisati stopu prireza ili 0 ako prireza nema.\r\n"},
        {QDate(2022, 5, 2), std::nullopt,
         nedostaje + "- Datum primjene mora biti od 1. u mjesecu.\r\n- Morate upisati stopu prireza ili 0 "
                     "ako prireza "
                     "nema.\r\n"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ProvjeriPrirez(c.datum, c.stopa), c.poruka);
    }
}

// A new municipality gets its first surtax row (none from 1.1.2017) once saved; a line from
// 2024 with a surtax is refused and stays in editing; editing an older line warns.
TEST_F(SifarniciForme, MunicipalityKeepsItsSurtaxHistory) {
    auto& db = testsupport::connMain();
    // The surtax rows go first, because they are found through the municipalities that the second
    // statement removes.
    db.Execute("DELETE FROM OpcinePrirez WHERE OpcinaID IN (SELECT ID FROM Opcine WHERE Naziv LIKE 'TS %');"
               "DELETE FROM Opcine WHERE Naziv LIKE 'TS %'");
    seam.allowUnscriptedNotices(true);
    TfrmSifarnik f(nullptr, QString(), *NadjiSifarnik("TfrmMaticniOpcine"));
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qStavke);
    f.dbnCommand->Button(framework::nbInsert)->click();
    f.qMain->FieldByName("Naziv").SetAsString("TS Općina");
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString opcina = f.qMain->FieldByName("ID").AsString();
    // The field's text is a GUID in braces, 38 characters; mid(1, 36) takes what lies between
    // them.
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM OpcinePrirez WHERE OpcinaID = '" + opcina.mid(1, 36) +
                               "' AND VaziOdDatuma = '2017-01-01' AND PrirezPostotak = 0")
                  .toInt(),
              1);
    ASSERT_EQ(f.qStavke->RecordCount(), 1) << "the lines are read again";

    f.qStavke->Append();
    // The first of a month, so the rate of 1 is the only thing left to refuse.
    f.qStavke->FieldByName("VaziOdDatuma").SetValue(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    f.qStavke->FieldByName("PrirezPostotak").SetAsFloat(1);
    // Guard turns the exception of the refused Post into a shown message, which the seam records
    // for the next check.
    framework::Guard([&] { f.qStavke->Post(); });
    EXPECT_EQ(seam.lastText(), "Od 1.1.2024 prireza nema, pa stopa prireza mora biti 0!");
    // The refused row keeps its values, so correcting the rate alone is enough for the second
    // Post.
    EXPECT_EQ(f.qStavke->State(), ado::dsInsert);
    f.qStavke->FieldByName("PrirezPostotak").SetAsFloat(0);
    framework::Guard([&] { f.qStavke->Post(); });
    ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Read again so that the rows stand in the query's order: 1.2.2024 first, then the 1.1.2017
    // row made on saving.
    f.qStavke->Requery();
    ASSERT_EQ(f.qStavke->RecordCount(), 2);
    f.qStavke->First();
    EXPECT_EQ(f.qStavke->FieldByName("VaziOdDatuma").AsDateTime().date(), QDate(2024, 2, 1))
        << "newest first";
    // Forgets the earlier refusal, so that an empty list speaks only for the Edit that follows.
    seam.clear();
    f.qStavke->Edit();
    EXPECT_TRUE(seam.shown().isEmpty()) << "the newest line is edited without a warning";
    f.qStavke->Cancel();
    // The last row is the one from 2017, older than the 2024 line, so editing it must warn.
    f.qStavke->Last();
    f.qStavke->Edit();
    EXPECT_EQ(seam.lastText(), "Pozor! Mijenjate zapis koji nije zadnji.");
    f.qStavke->Cancel();
}
