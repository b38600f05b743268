// Promotional sales conditions: which condition is in force at a moment (period inclusive,
// weekday ticked, active), the names of the price lists, and the register's window storing
// the chosen list and the period it was given.
#include "pos/postavke/ProdajniUvjeti.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/tests/IsporuceniRedoviBlagajne.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <gtest/gtest.h>

namespace {

// Puts one condition straight into the table, so the lookup can be tested without the window.
// cijena becomes IzabranaCijena, the number the lookup hands back. dani needs at least seven
// characters, because dan(0) to dan(6) index into it.
void uvjet(ado::TADOConnection& c, int cijena, const char* od, const char* do_, const char* dani,
           int aktivan = 1) {
    // dani: seven characters Monday to Sunday, "1" ticked
    const QString d = QString::fromLatin1(dani);
    // An unticked weekday is stored as NULL, not 0, so the lookup must also cope with missing
    // marks. "1000100" gives 1, NULL, NULL, NULL, 1, NULL, NULL.
    auto dan = [&d](int i) { return d[i] == '1' ? QStringLiteral("1") : QStringLiteral("NULL"); };
    // Each arg call fills the lowest markers still open, so the calls must follow the order of the
    // columns.
    c.Execute(QStringLiteral(
                  "INSERT INTO POSBlagajnaProdajniUvjeti (IzabranaCijena, Aktivan, OdDatumVrijeme, "
                  "DoDatumVrijeme, Ponedeljak, Utorak, Srijeda, Cetvrtak, Petak, Subota, Nedelja) VALUES "
                  "(%1, %2, '%3', '%4', %5, %6, %7, %8, %9, %10, %11)")
                  .arg(cijena)
                  .arg(aktivan)
                  .arg(od, do_, dan(0), dan(1), dan(2), dan(3), dan(4))
                  .arg(dan(5), dan(6)));
}

} // namespace

// All four rows are in the table at once, so an expected -1 shows that none of them matches at
// that moment.
TEST(ProdajniUvjeti, ConditionInForceAtAMoment) {
    auto& c = testsupport::connMain();
    c.Execute("DELETE FROM POSBlagajnaProdajniUvjeti");
    uvjet(c, 1, "2026-12-04 08:00", "2026-12-18 16:00", "1000100");    // Mondays and Fridays
    uvjet(c, 2, "2026-12-01 00:00", "2026-12-31 23:59", "0000000");    // no weekday: never
    uvjet(c, 2, "2026-12-31 00:00", "2026-12-01 00:00", "1111111");    // end before start: never
    // Noon on Saturday 19 December lies in this period with its weekday ticked, so Aktivan alone
    // keeps the row out.
    uvjet(c, 2, "2026-12-19 00:00", "2026-12-20 23:59", "0000011", 0); // inactive: never
    // -1 means that no condition is in force. 0 could not say that, as it is the index of the
    // first price list.
    const struct {
        const char* trenutak;
        int cijena;
    } slucajevi[] = {
        {"2026-12-04T08:00:00", 1},                               // Friday, the first moment of the period
        {"2026-12-04T07:59:59", -1},                              // a second before it
        {"2026-12-14T12:00:00", 1},                               // Monday
        {"2026-12-15T12:00:00", -1},                              // Tuesday
        {"2026-12-18T16:00:00", 1},                               // Friday, the last moment
        {"2026-12-18T16:00:01", -1}, {"2026-12-19T12:00:00", -1}, // Saturday of the inactive condition
        {"2027-01-01T12:00:00", -1},                              // Friday after every period
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(pos::postavke::CjenikProdajnogUvjeta(c, QDateTime::fromString(s.trenutak, Qt::ISODate)),
                  s.cijena)
            << s.trenutak;
}

namespace {

// Fixture for the tests that need a business entity from the register; ro holds its ID.
class ProdajniUvjetiForma : public ::testing::Test {
protected:
    // shellHooks hands out shared state, so TearDown puts the neutral hooks back for the tests
    // that follow.
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &c;
        c.Execute("DELETE FROM POSBlagajnaProdajniUvjeti");
        ro = postest::subjektIzRegistra({{"Naziv", "Bistro d.o.o."}});
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }
    // Bound while the fixture is constructed, before SetUp runs, so SetUp can already take its
    // address.
    ado::TADOConnection& c = testsupport::connMain();
    QString ro;
    testsupport::ScriptedDialogs seam;
};

} // namespace

TEST_F(ProdajniUvjetiForma, PriceListNamesComeFromTheFirstTillsUnit) {
    EXPECT_EQ(pos::postavke::NaziviCjenikaUvjeta(c, ro),
              QStringList({"Prodajna", "Akcijska", "Ekstra"})); // no till
    // Only the second name is given, with blanks around it. The lookup must trim it and leave the
    // first and third names at their defaults.
    const QString pj = postest::jedinicaIzRegistra(
        ro, {{"Naziv", "Bistro"}, {"Prodaja", 1}, {"PrikaziAkcijskiCjenikKao", " Happy hour "}});
    // The till is what ties the unit to the lookup. Without this row the default names would still
    // come back, so a failed save stops the test.
    ASSERT_FALSE(postest::spremiURegistarPOS(
                     "TfrmPOSBlagajne",
                     {{"Oznaka", 1},
                      {"Naziv", "Šank"},
                      {"PoslovnaJedinicaID", postest::uViticama(pj)},
                      {"DefDokumentFakturiranjaID", postest::uViticama(postest::racuniKrajnjePotrosnje(c))}},
                     ro)
                     .isEmpty());
    EXPECT_EQ(pos::postavke::NaziviCjenikaUvjeta(c, ro), QStringList({"Prodajna", "Happy hour", "Ekstra"}));
}

TEST_F(ProdajniUvjetiForma, WindowStoresTheChosenListAndPeriod) {
    // The definition found by name is dereferenced at once, so the name must be one the register
    // knows.
    pos::postavke::TfrmRegistarPOS f(nullptr, "POS blagajna",
                                     *pos::postavke::NadjiRegistarPOS("TfrmPOSProdajniUvjeti"), ro);
    f.RunCreate();
    f.show();
    // Insert below needs an open dataset; if opening failed, the last dialog text gives the
    // reason.
    ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
    auto* cjenik = f.findChild<QComboBox*>("cmbIzabranaCijena");
    ASSERT_EQ(cjenik->count(), 3);
    f.qMain->Insert();
    EXPECT_TRUE(f.qMain->FieldByName("Aktivan").AsBoolean());
    EXPECT_EQ(cjenik->currentIndex(), 0);
    // The index in the combo box is the stored number: the third entry is saved as 2.
    cjenik->setCurrentIndex(2);
    f.findChild<QDateTimeEdit*>("edtOdDatumVrijeme")->setDateTime(QDateTime(QDate(2026, 12, 4), QTime(8, 0)));
    f.findChild<QDateTimeEdit*>("edtDoDatumVrijeme")
        ->setDateTime(QDateTime(QDate(2026, 12, 18), QTime(16, 0)));
    // Friday is set through the field, not a check box; the other weekdays stay as Insert left
    // them.
    f.qMain->FieldByName("Petak").SetAsBoolean(true);
    // Saving goes through the navigator's button, as a user would do it. A refused post leaves the
    // dataset in an edit mode, which the next line catches.
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    // concat_ws skips NULLs, so an unsaved column would shorten the text and fail the comparison.
    EXPECT_EQ(
        c.ExecuteScalar("SELECT concat_ws('|', IzabranaCijena, Aktivan, OdDatumVrijeme, DoDatumVrijeme) "
                        "FROM POSBlagajnaProdajniUvjeti")
            .toString(),
        "2|1|2026-12-04 08:00:00|2026-12-18 16:00:00");
    // Closes the circle: the row saved by the window is read by the lookup. 11 December 2026 is a
    // Friday inside the period, so list 2 applies.
    EXPECT_EQ(pos::postavke::CjenikProdajnogUvjeta(c, QDateTime(QDate(2026, 12, 11), QTime(9, 0))), 2);
    testsupport::SlikaProzora(f, "pos-prodajni-uvjeti.png", QSize(1000, 560));
}
