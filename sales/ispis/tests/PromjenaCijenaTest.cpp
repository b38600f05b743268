// The price change of contract price list items over an item data set: inputs read as the
// dialog reads them, amounts added, percentages applied and rounded, the margin reset.
#include "sales/ispis/PromjenaCijena.h"
#include "platform/ado/TADOQuery.h"
#include "sales/ispis/TfrmFakturiranjeCjenikPromjenaCijena.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace sales::ispis;

namespace {

// Keeps q open on three price list items. The tests change prices through q and check the result
// with stanje, which reads the table separately.
class PromjenaCijenaTest : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    ado::TADOQuery q;

    // Row 1 has round prices, row 2 has cents that force rounding, and row 3 is all zeros, where a
    // percentage must leave 0 but an amount is still added. The first test also calls this between
    // its cases.
    void SetUp() override {
        conn.Execute("DELETE FROM FakturiranjeUgovorniCjenikStavke;"
                     " INSERT INTO FakturiranjeUgovorniCjenikStavke (RedniBroj, NabavnaCijena, RUC, Cijena, "
                     "CijenaSPDV)"
                     " VALUES (1, 80, 20, 100, 125), (2, 7.33, 1, 8.33, 10.41), (3, 0, 0, 0, 0)");
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT ID, RedniBroj, NabavnaCijena, RUC, Cijena, CijenaSPDV FROM "
                      "FakturiranjeUgovorniCjenikStavke"
                      " ORDER BY RedniBroj");
        q.Open();
        // Row 2 is neither the first nor the last, so a change that walks through the data set and
        // fails to return to its starting row is noticed.
        q.Locate("RedniBroj", 2);
    }

    // "RedniBroj: Cijena / CijenaSPDV / RUC" of every row, as stored.
    QStringList stanje() {
        QStringList l;
        // A second query reads the stored values, so a change that stayed in the buffer of q would
        // not pass.
        ado::TADOQuery r;
        r.SetConnection(&conn);
        // trim_scale drops zeros at the end of the decimals, so 127.50 is compared as 127.5
        // whatever the scale of the column.
        r.SQL.SetText(
            "SELECT RedniBroj || ': ' || trim_scale(Cijena::numeric) || ' / ' || "
            "trim_scale(CijenaSPDV::numeric) || ' / ' ||"
            " trim_scale(RUC::numeric) AS T FROM FakturiranjeUgovorniCjenikStavke ORDER BY RedniBroj");
        r.Open();
        for (; !r.Eof(); r.Next())
            l << r.FieldByName("T").AsString();
        return l;
    }
};

TEST_F(PromjenaCijenaTest, AmountsPercentagesAndTheMarginOfThePurchasePrice) {
    // The values of p go in pairs of a number and a flag, for the price with VAT, the price and
    // the margin; a set flag means percent. The optional last value is the margin as a percentage
    // of the purchase price.
    const struct {
        const char* opis;
        PromjenaCijena p;
        QStringList ocekivano;
    } slucajevi[] = {
        // 125 + 2,5 ; 100 x 1,1 = 110 ; 8,33 x 1,1 = 9,163 -> 9,16
        {"price with VAT by an amount, price by 10 %",
         {2.5, false, 10, true, 0, false, std::nullopt},
         {"1: 110 / 127.5 / 20", "2: 9.16 / 12.91 / 1", "3: 0 / 2.5 / 0"}},
        // -10 %: 125 x 0,9 = 112,5 ; 10,41 x 0,9 = 9,369 -> 9,37
        {"lowered by 10 %",
         {-10, true, 0, false, 0, false, std::nullopt},
         {"1: 100 / 112.5 / 20", "2: 8.33 / 9.37 / 1", "3: 0 / 0 / 0"}},
        // RUC + 5, then reset to 12,5 % of the purchase price: 80 -> 10 ; 7,33 -> 0,91625 -> 0,92
        {"margin reset to a share of the purchase price",
         {0, false, 0, false, 5, false, 12.5},
         {"1: 100 / 125 / 10", "2: 8.33 / 10.41 / 0.92", "3: 0 / 0 / 0"}},
        {"nothing to change", {}, {"1: 100 / 125 / 20", "2: 8.33 / 10.41 / 1", "3: 0 / 0 / 0"}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // Each case starts from the original prices. Without this the second case would work on
        // the results of the first.
        SetUp();
        PromijeniCijene(q, c.p);
        EXPECT_EQ(stanje(), c.ocekivano);
        EXPECT_EQ(q.FieldByName("RedniBroj").AsInteger(), 2); // back on the row that was current
    }
}

TEST_F(PromjenaCijenaTest, InputsAreReadAsTheDialogReadsThem) {
    QString poruka;
    // The point groups thousands and the comma starts the decimals. An empty price reads as 0 and
    // its percent flag is kept, while an empty margin share gives no value instead of 0.
    const auto p = ProcitajPromjenuCijena("1.234,5", false, "", true, "0,00", false, "", &poruka);
    ASSERT_TRUE(p.has_value());
    EXPECT_DOUBLE_EQ(p->CijenaSPDV, 1234.5);
    EXPECT_EQ(p->Cijena, 0);
    EXPECT_TRUE(p->CijenaPostotak);
    EXPECT_FALSE(p->RUCPostoNabavne.has_value());
    const struct {
        const char *mpc, *vpc, *ruc, *posto, *poruka;
    } greske[] = {
        {"x", "0", "0", "", "Cijena s PDV-om nije iznos."},
        {"0", "1,2,3", "0", "", "Cijena nije iznos."},
        {"0", "0", "a", "", "RUC nije iznos."},
        {"0", "0", "0", "%", "RUC u postotku nije iznos."},
    };
    // Each row has one wrong input among valid ones, so the message must name exactly that field.
    // In "1,2,3" the second comma is the error.
    for (const auto& g : greske) {
        EXPECT_FALSE(
            ProcitajPromjenuCijena(g.mpc, false, g.vpc, false, g.ruc, false, g.posto, &poruka).has_value());
        EXPECT_EQ(poruka.toStdString(), g.poruka);
    }
}

TEST_F(PromjenaCijenaTest, TheDialogStaysOpenOnAWrongInput) {
    // Must exist before the click, since lastText reads the message that the click brings up.
    testsupport::ScriptedDialogs dijalozi;
    TfrmFakturiranjeCjenikPromjenaCijena d(nullptr, q);
    d.edtMPC->setText("abc");
    d.btnPotvrdiClick();
    EXPECT_EQ(dijalozi.lastText(), "Cijena s PDV-om nije iznos.");
    // The dialog is never shown or run, so 0 is the initial result and means that it was not
    // accepted.
    EXPECT_EQ(d.result(), 0);
    d.edtMPC->setText("10");
    d.lstMP->setCurrentText("postotak");
    d.btnPotvrdiClick();
    // 125 x 1.1 = 137.5, with price and margin unchanged. Row 1 is checked although q stands on
    // row 2, which shows that the dialog changes more than the current row.
    EXPECT_EQ(stanje()[0], "1: 100 / 137.5 / 20");
}

} // namespace
