// Master data that must not repeat is kept unique by the database itself: what it refuses and
// what it lets through, and twenty workstations creating the same rows at once.
#include "framework/Upit.h"
#include "masterdata/ProdajniCjenik.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/IstodobneVeze.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Returns the new row's ID as text by adding RETURNING ID to the statement, so sql must be a plain
// INSERT with no RETURNING clause or closing semicolon of its own.
QString idJedinstveniMaticni(const QString& sql) {
    return db().ExecuteScalar(sql + " RETURNING ID").toString();
}

// Runs a statement; true when it wrote, false when the database refused a duplicate.
bool upisi(ado::TADOConnection& c, const QString& sql) {
    // Only a unique violation counts as a refusal. Any other database error, such as a misspelt
    // column or a missing parent row, is thrown on and fails the test, so it can't pass for a
    // refused duplicate.
    try {
        c.Execute(sql);
        return true;
    } catch (const ado::EDatabaseError& e) {
        if (e.category() != ado::ErrorCategory::UniqueViolation)
            throw;
        return false;
    }
}

// Gives each test two fresh legal entities and no rows left from an earlier run. Rows the tests
// write themselves must have names starting with 'Test J', because that prefix is what the cleanup
// goes by.
class JedinstveniPodaci : public ::testing::Test {
protected:
    void SetUp() override {
        // Dependent rows go first: price lists and units carry a RadnaOrganizacijaID, so the
        // entities are deleted last.
        db().Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja WHERE Naziv LIKE 'Test J%';"
                     "DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test J%';"
                     "DELETE FROM PoslovniPartneri WHERE Naziv1 LIKE 'Test J%';"
                     "DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test J%';"
                     "DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Test J%'");
        // Two entities are needed because units are compared within one entity: name and code
        // 'Test J dućan', '1' are refused a second time under ro but accepted under drugaRo.
        ro = idJedinstveniMaticni("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test J ro')");
        drugaRo = idJedinstveniMaticni("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test J druga')");
    }
    QString ro, drugaRo;
};

} // namespace

// Each row is written after the ones above it in its group; "refused" is what the database
// must answer.
TEST_F(JedinstveniPodaci, TheDatabaseRefusesRepeatedMasterData) {
    // The IDs are kept as text, so they are quoted here once and then joined into the statements
    // below as ready literals.
    const QString r = rtl::QuotedStr(ro), d = rtl::QuotedStr(drugaRo);
    // Missing values are treated in two ways. A partner without a second name and a unit without a
    // code do repeat each other, so the second one is refused. Goods with empty or NULL codes do
    // not, so the last case writes three of them in one INSERT. The three refused goods are all
    // named 'Test J 2', a name that is never stored, so the code is the only value they repeat.
    const struct {
        const char* opis;
        QString sql;
        bool odbijen;
    } slucajevi[] = {
        {"partner", "INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Test J Alfa', NULL)", false},
        {"same first name, no second name again",
         "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Test J Alfa')", true},
        {"a blank second name is no second name",
         "INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Test J Alfa', '')", true},
        {"names compare without case", "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('TEST J ALFA')", true},
        {"another second name",
         "INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Test J Alfa', 'Split')", false},
        {"unit",
         "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" + r +
             ", 'Test J dućan', '1')",
         false},
        {"same unit name and code",
         "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) "
         "VALUES (" +
             r + ", 'Test J dućan', '1')",
         true},
        {"same name, another code",
         "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) "
         "VALUES (" +
             r + ", 'Test J dućan', '2')",
         false},
        {"same name and code in another entity",
         "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" + d +
             ", 'Test J dućan', '1')",
         false},
        {"unit without a code",
         "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES (" + r +
             ", 'Test J skladište')",
         false},
        {"again without a code",
         "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES (" + r +
             ", 'Test J skladište')",
         true},
        {"premises mark",
         "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ) "
         "VALUES (" +
             r + ", 'Test J PP1', 'PP1')",
         false},
        {"same mark in the entity",
         "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
         "FiskalnaOznakaPJ) VALUES (" +
             r + ", 'Test J PP1 bis', 'pp1')",
         true},
        {"same mark in another entity",
         "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
         "FiskalnaOznakaPJ) VALUES (" +
             d + ", 'Test J PP1', 'PP1')",
         false},
        {"article",
         "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KataloskaOznaka, BarCode) VALUES ('Test J 1', "
         "'J1', 'K-1', '3850000000017')",
         false},
        {"same code", "INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Test J 2', 'j1')", true},
        {"same catalogue code",
         "INSERT INTO FakturiranjeRoba (Naziv, KataloskaOznaka) VALUES ('Test J 2', 'K-1')", true},
        {"same bar code",
         "INSERT INTO FakturiranjeRoba (Naziv, BarCode) VALUES ('Test J 2', '3850000000017')", true},
        {"empty codes twice",
         "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KataloskaOznaka, BarCode) VALUES "
         "('Test J 3', '', '', ''), ('Test J 4', '', '', ''), ('Test J 5', NULL, NULL, NULL)",
         false},
    };
    // The cases run in array order on one connection and accepted rows stay, so moving a case can
    // change its answer: 'Test J Alfa' is refused only because the first case has stored it. upisi
    // returns true for a written row, hence the negation against odbijen.
    for (const auto& c : slucajevi)
        EXPECT_EQ(!upisi(db(), c.sql), c.odbijen) << c.opis;

    const QString lista = rtl::QuotedStr(idJedinstveniMaticni(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, Naziv) VALUES (" + r +
        ", 'Test J cjenik')"));
    const QString a =
        rtl::QuotedStr(idJedinstveniMaticni("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Test J a')"));
    const QString b =
        rtl::QuotedStr(idJedinstveniMaticni("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Test J b')"));
    // Writes one item into the list created above and tells whether it was accepted. The roba
    // argument goes into the SQL as it is, so it must already be quoted, as a and b are.
    const auto stavka = [&](const QString& roba, int broj) {
        return upisi(
            db(), "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj) VALUES (" +
                      lista + ", " + roba + ", " + QString::number(broj) + ")");
    };
    // Together the four calls show that list, article and number are unique as a set: article a
    // with 1 goes in once, while b with 1 and a with 2 differ in one part and are accepted.
    EXPECT_TRUE(stavka(a, 1));
    EXPECT_FALSE(stavka(a, 1)) << "two current prices of one article";
    EXPECT_TRUE(stavka(b, 1)) << "a copied list numbers every article's item 1";
    EXPECT_TRUE(stavka(a, 2));
}

TEST_F(JedinstveniPodaci, TwentyWorkstationsCreatingTheSameRowsLeaveOneOfEach) {
    constexpr int kVeza = 20;
    const QString r = rtl::QuotedStr(ro);
    // Unlike in the test above, this ID and the article's stay unquoted, because
    // SljedeciRedniBrojStavke takes the bare one; they are quoted where the INSERT is built.
    const QString lista = idJedinstveniMaticni(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, Naziv) VALUES (" + r +
        ", 'Test J cjenik')");
    const QString roba =
        idJedinstveniMaticni("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Test J artikl')");
    // Each case pairs an INSERT with a query counting the rows it left. The names start with 'Test
    // J', so the next SetUp clears them.
    const struct {
        const char* opis;
        QString sql;
        QString broj;
    } isti[] = {
        {"partner", "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Test J isti')",
         "SELECT count(*) FROM PoslovniPartneri WHERE Naziv1 = 'Test J isti'"},
        {"unit",
         "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES (" + r +
             ", 'Test J ista', '5')",
         "SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE Naziv = 'Test J ista'"},
        {"goods code", "INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Test J isti kod', 'J-20')",
         "SELECT count(*) FROM FakturiranjeRoba WHERE Oznaka = 'J-20'"},
    };
    for (const auto& c : isti) {
        // Every connection runs the same INSERT and reports 1 if it wrote and 0 if it was refused
        // as a duplicate. An error of another kind is not turned into a 0.
        const QList<int> upisani = testsupport::istodobnoNaVezama(
            kVeza, 1, [&](ado::TADOConnection& v) { return upisi(v, c.sql) ? 1 : 0; });
        // One winner is expected among the twenty, so one 1 and nineteen 0s. The count in the
        // table is checked as well, so that the answers given to the workstations and the stored
        // rows must agree.
        EXPECT_EQ(std::count(upisani.begin(), upisani.end(), 1), 1) << c.opis;
        EXPECT_EQ(db().ExecuteScalar(c.broj).toInt(), 1) << c.opis;
    }

    // Twenty price changes of one article at once: each item gets a number of its own.
    const QList<int> brojevi = testsupport::istodobnoNaVezama(kVeza, 1, [&](ado::TADOConnection& v) {
        int n = 0;
        // The number is taken and used in one callback on the same connection. If the two steps
        // were apart, another workstation could be given the same number before this one had
        // inserted its item. The insert does not go through upisi, so a repeated number raises an
        // error here instead of being counted.
        framework::UTransakciji(v, [&] {
            n = masterdata::SljedeciRedniBrojStavke(v, lista);
            v.Execute(
                "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj) VALUES (" +
                rtl::QuotedStr(lista) + ", " + rtl::QuotedStr(roba) + ", " + QString::number(n) + ")");
        });
        return n;
    });
    // The list starts with no items, so twenty changes must take the numbers 1 to 20 with no gap
    // and no repeat. The comparison goes position by position, so the results are expected in
    // ascending order.
    QList<int> ocekivani;
    for (int i = 1; i <= kVeza; ++i)
        ocekivani << i;
    EXPECT_EQ(brojevi, ocekivani);
    // Checks what was stored, not just what the calls returned: if two items shared a number, the
    // distinct count would be 19.
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(DISTINCT RedniBroj) FROM FakturiranjeProdajniCjenikStavke WHERE "
                           "ZaglavljeID = " +
                           rtl::QuotedStr(lista))
            .toInt(),
        kVeza);
}
