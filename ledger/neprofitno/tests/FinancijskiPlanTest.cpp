// The financial plan of a non-profit body against its ledger, printed by its bookkeeper from the
// report's form. Hand-worked for 2025, plan "2025: 1":
//   3211 fees      planned   800,00, credit 400,00          -> balance 400,00 credit, 50,00 %
//   4244 rent      planned 1.000,00, debit 300,00, credit 50 -> balance 250,00 debit, 25,00 %
//   4431 charges   planned   500,00, no items               -> not listed
//   3511 donations no plan line, credit 1.000,00            -> not listed
//   totals 300,00 / 450,00 / 250,00 / 400,00
// A missing plan is refused with its message.
#include "framework/TKWDateEdit.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisFinancijskiPlan.h"
#include "ledger/neprofitno/tests/NeprofitniIzvjestaj.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using namespace neprofitnotest;
using ledger::neprofitno::StavkaTemeljnice;
using ledger::neprofitno::TfrmNeprofitnoIspisFinancijskiPlan;

namespace {

// Each test works on a fresh entity whose bookkeeper posts for 2025; the helpers post vouchers and
// open the report form, which the fixture owns.
class NeprofitniFinancijskiPlan : public IzvjestajNeprofitnog {
protected:
    std::unique_ptr<TfrmNeprofitnoIspisFinancijskiPlan> forma;

    void SetUp() override {
        // The counter lives across tests, so the second test gets "Udruga Plan 2" and does not
        // meet the first one's vouchers or plan.
        static int n = 0;
        Pripremi("Udruga Plan " + QString::number(++n));
        // The form takes its starting date from this posting period; the first test expects
        // 1.1.2025 there.
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2025-12-31'");
    }
    void TearDown() override {
        // The form goes first, while what the base fixture set up for it still exists.
        forma.reset();
        IzvjestajNeprofitnog::TearDown();
    }
    // Posts a voucher of two items with the same amount, debit on dug and credit on pot, so it
    // balances. The amount stays text all the way.
    void proknjizi(QDate datum, const char* dug, const char* pot, const char* iznos) {
        auto st = [](const char* k, const char* d, const char* p) {
            return StavkaTemeljnice{
                nkonto(QString::fromLatin1(k)), {}, {}, {}, QStringLiteral("Stavka"), QString::fromLatin1(d),
                QString::fromLatin1(p)};
        };
        ledger::neprofitno::Proknjizi(
            knjigovodja(),
            {ro, ndokument("Temeljnica"), 0, datum, {st(dug, iznos, "0"), st(pot, "0", iznos)}});
    }
    void otvori() {
        forma = Forma<TfrmNeprofitnoIspisFinancijskiPlan>("TfrmNeprofitnoIspisFinancijskiPlan");
        ASSERT_TRUE(forma);
    }
};

TEST_F(NeprofitniFinancijskiPlan, PlannedAccountsWithItemsAgainstTheirPlan) {
    // The plan as the plan entry keeps it (no routine of this ledger writes plans).
    const QString plan =
        skalar(knjigovodja(), "INSERT INTO NeprofitnoPlanZaglavlja (RadnaOrganizacijaID, Godina, "
                              "Proracun) VALUES (" +
                                  kljuc(ro) + ", '2025', 1) RETURNING ID");
    // 4431 gets a plan but no posting below, while 3511 is posted without a plan; together they
    // show that a row needs both.
    for (const auto& [konto, iznos] : {std::pair{"3211", "800"}, {"4244", "1000"}, {"4431", "500"}})
        knjigovodja().Execute("INSERT INTO NeprofitnoPlanStavke (ZaglavljeID, KontoID, Iznos) VALUES (" +
                              kljuc(plan) + ", " + kljuc(nkonto(konto)) + ", " + iznos + ")");
    // Account 1111 is the other side of every voucher but has no plan line, so it must stay out of
    // the rows and the totals: with it, the debit total would be 1.750,00 instead of 300,00.
    proknjizi({2025, 2, 1}, "1111", "3211", "400");
    proknjizi({2025, 3, 1}, "4244", "1111", "300");
    proknjizi({2025, 3, 10}, "1111", "4244", "50");
    proknjizi({2025, 4, 1}, "1111", "3511", "1000");
    otvori();
    EXPECT_EQ(forma->windowTitle(), "Neprofitno knjigovodstvo - Financijski plan");
    EXPECT_EQ(forma->dtpOdDatuma->Date().toDate(), QDate(2025, 1, 1));
    forma->dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    // The list shows a plan as its year and budget number, so the row inserted above with '2025'
    // and 1 appears as "2025: 1".
    forma->leProracun->setCurrentIndex(forma->leProracun->findText("2025: 1"));
    forma->btnPrikazi->click();
    const QString html = Stranica();
    // Names are read from the chart, so the expected rows do not depend on its wording.
    auto naziv = [](const char* k) {
        return skalar(vlasnik(), QString("SELECT Naziv FROM NeprofitnoKontniPlan WHERE Konto = '") + k + "'");
    };
    // Columns are number, account, name, debit, credit, debit balance, credit balance, plan and
    // percentage. The percentage is the balance over the plan: 400 / 800 = 50,00 and (300 - 50) /
    // 1000 = 25,00. The last row sums the four amount columns, credit being 400 + 50 = 450,00, and
    // leaves plan and percentage empty. Comparing the joined text also checks the order and that
    // no other row appears.
    EXPECT_EQ(redovi(html).join("\n").toStdString(),
              QStringList({"1|3211|" + naziv("3211") + "|0,00|400,00|0,00|400,00|800,00|50,00",
                           "2|4244|" + naziv("4244") + "|300,00|50,00|250,00|0,00|1.000,00|25,00",
                           "|300,00|450,00|250,00|400,00|"})
                  .join("\n")
                  .toStdString());
}

// No plan is inserted for this entity and none is chosen, so the click must end in the message.
TEST_F(NeprofitniFinancijskiPlan, NoPlanChosenIsRefused) {
    otvori();
    forma->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Niste odabrali proračun.");
}

} // namespace
