// The goods list print: the kind filter, the column parts and the orders; and the stock dialog's
// total.
#include "sales/ispis/IspisListeRobe.h"
#include "platform/ado/TADOQuery.h"
#include "sales/ispis/TfrmFakturiranjePregledStanja.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/TipkanjeUGrid.h"

#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace sales::ispis;

namespace {

// The first cell text after the row number of each row.
QStringList prviStupac(const QString& html) {
    QStringList l;
    // The pattern starts at the row number, digits and a dot that close their cell, so the heading
    // row never matches. The lazy group stops at the first </td>, which keeps an inner <br> in the
    // captured text, and the &nbsp; printed after a value stays in it too.
    auto it =
        QRegularExpression("\\d+\\.</td><td class=\"okvirB\" align=\"left\">(.*?)</td>").globalMatch(html);
    while (it.hasNext())
        l << it.next().captured(1);
    return l;
}

class IspisListeRobe : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();

    // Runs once before the first test and is static, so it can't use the member conn. The tests
    // share these rows: one that changed them would change what the next one reads.
    static void SetUpTestSuite() {
        ado::TADOConnection& c = testsupport::connMain();
        // The expected lists name every item of the table, so rows left by other suites have to go
        // first. The new rows give each order its own sequence: by name 100, 10, 9, A-1; by code
        // 9, 10, 100, A-1; by catalogue code 9, A-1, 10, 100.
        c.Execute("DELETE FROM FakturiranjeRoba");
        // Code, name, flags: a service, a service that is also goods, a product, an unmarked item.
        c.Execute("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, Naziv2, KataloskaOznaka, Usluga, Roba, "
                  "Proizvod) VALUES"
                  " ('10', 'Dostava', 'kurirska', 'K3', 1, 0, 0),"
                  " ('9', 'Montaža', NULL, 'K1', 1, 1, 0),"
                  " ('A-1', 'Stol', 'hrast', 'K2', 0, 0, 1),"
                  " ('100', 'Bez vrste', NULL, NULL, NULL, NULL, NULL)");
    }

    OpcijeListeRobe opcije(QSet<QString> vrste) const {
        OpcijeListeRobe o;
        o.Kolone = {"Naziv"};
        o.Vrste = std::move(vrste);
        return o;
    }
};

TEST_F(IspisListeRobe, KindsFilterTheList) {
    const struct {
        const char* opis;
        QSet<QString> vrste;
        QStringList nazivi;
    } slucajevi[] = {
        {"no kind checked: every item",
         {},
         {"Bez vrste&nbsp;", "Dostava&nbsp;", "Montaža&nbsp;", "Stol&nbsp;"}},
        {"services", {"Usluga"}, {"Dostava&nbsp;", "Montaža&nbsp;"}},
        {"goods: the service that is also goods", {"Roba"}, {"Montaža&nbsp;"}},
        {"unmarked", {"Neoznačeno"}, {"Bez vrste&nbsp;"}},
        {"products or unmarked", {"Proizvod", "Neoznačeno"}, {"Bez vrste&nbsp;", "Stol&nbsp;"}},
    };
    // Kinds add up: Proizvod with Neoznačeno gives both Stol and Bez vrste. NULL flags count as
    // unmarked, and Montaža, flagged twice, appears under either of its kinds.
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(prviStupac(FormirajListuRobe(conn, opcije(c.vrste)).html), c.nazivi);
    }
}

TEST_F(IspisListeRobe, ColumnPartsAndOrders) {
    OpcijeListeRobe o = opcije({});
    // The request names Naziv 2 first, yet the page puts OZNAKA first: the print decides the
    // column order.
    o.Kolone = {"Naziv 2", "Oznaka"};
    o.Red = OpcijeListeRobe::Poredak::PoOznaci;
    const ListaRobe l = FormirajListuRobe(conn, o);
    EXPECT_EQ(l.redova, 4);
    // NAZIV 2 keeps its leading <br> although no other part stands above it in the cell; the body
    // cells do the same.
    EXPECT_TRUE(l.html.contains("align=\"right\">R.br.</td><td class=\"okvirTRB\" align=\"left\">OZNAKA</td>"
                                "<td class=\"okvirTRB\" align=\"left\"><br>NAZIV 2</td></tr>"));
    // Numeric codes by value first (9, 10, 100), then the others.
    EXPECT_EQ(prviStupac(l.html), (QStringList{"9&nbsp;", "10&nbsp;", "100&nbsp;", "A-1&nbsp;"}));
    EXPECT_TRUE(l.html.contains(">10&nbsp;</td><td class=\"okvirB\" align=\"left\"><br>kurirska&nbsp;</td>"));

    o.Kolone = {"Bar-Code", "Kataloška oznaka"};
    o.Red = OpcijeListeRobe::Poredak::PoKataloskojOznaci;
    // Both parts share one cell, joined by <br>. No item has a bar code, so the first part is a
    // bare &nbsp;, and the item without a catalogue code comes last.
    EXPECT_EQ(
        prviStupac(FormirajListuRobe(conn, o).html),
        (QStringList{"&nbsp;<br>K1&nbsp;", "&nbsp;<br>K2&nbsp;", "&nbsp;<br>K3&nbsp;", "&nbsp;<br>&nbsp;"}));
}

TEST(PregledStanja, ShowsTheTotalOfTheOpenersDataSet) {
    ado::TADOQuery poJedinicama, ukupno;
    poJedinicama.SetConnection(&testsupport::connMain());
    ukupno.SetConnection(&testsupport::connMain());
    poJedinicama.SQL.SetText(
        "SELECT 'Centrala' AS PoslovnaJedinica, 12.5 AS Stanje UNION ALL SELECT 'Skladište', 1000");
    ukupno.SQL.SetText("SELECT 1012.5 AS Stanje");
    poJedinicama.Open();
    ukupno.Open();
    // Declared after the queries and before the dialog, so that destruction runs dialog, sources,
    // queries and no pointer outlives its target.
    ado::TDataSource dsJedinice(&poJedinicama), dsUkupno(&ukupno);
    TfrmFakturiranjePregledStanja d;
    d.PostaviPodatke(&dsJedinice, &dsUkupno);
    d.show();
    // The total comes from the second data set, printed with a thousands dot and three decimals.
    EXPECT_EQ(d.dbtUkupno->text(), "1.012,500");
    d.close();
}

// The overview is for reading whatever its opener gives it: a name typed over a unit's, and the
// row left, leaves the saved unit as it was.
TEST(PregledStanja, TheGridTakesNoTypedChanges) {
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    for (const char* j : {"Jedinica pregleda A", "Jedinica pregleda B"})
        vlasnik.Execute(
            QStringLiteral("INSERT INTO FakturiranjePoslovneJedinice (Naziv, Oznaka) VALUES ('%1', "
                           "'JP')")
                .arg(QString::fromUtf8(j)));
    ado::TADOQuery poJedinicama, ukupno;
    poJedinicama.SetConnection(&testsupport::connMain());
    ukupno.SetConnection(&testsupport::connMain());
    // A real table with its ID, unlike the constant rows above, so a typed change would have a row
    // to land in. The underscore in LIKE stands for one character, here A or B.
    poJedinicama.SQL.SetText(
        "SELECT ID, Naziv AS PoslovnaJedinica, 1 AS Stanje FROM FakturiranjePoslovneJedinice "
        "WHERE Naziv LIKE 'Jedinica pregleda _' ORDER BY Naziv");
    ukupno.SQL.SetText("SELECT 2 AS Stanje");
    poJedinicama.Open();
    ukupno.Open();
    ado::TDataSource dsJedinice(&poJedinicama), dsUkupno(&ukupno);
    TfrmFakturiranjePregledStanja d;
    d.PostaviPodatke(&dsJedinice, &dsUkupno);
    d.show();
    ASSERT_EQ(poJedinicama.RecordCount(), 2);
    testsupport::UpisiUCelijuINapustiRed(*d.grdMain, "PoslovnaJedinica", "Upisana jedinica");
    EXPECT_EQ(poJedinicama.State(), ado::dsBrowse);
    // Counted over another connection, so only saved data is seen. A saved "Upisana jedinica"
    // would no longer match the pattern and leave 1.
    EXPECT_EQ(vlasnik
                  .ExecuteScalar("SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE "
                                 "'Jedinica pregleda _'")
                  .toInt(),
              2);
    d.close();
}

} // namespace
