// The prints of a contract price list and a contract rebate agreement: the pages against their
// golden pages, the checked elements as columns in the user's order, the classifier groups and
// range, and the window's element list.
#include "sales/ispis/IspisUgovornogCjenika.h"

#include "framework/ShellHooks.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sales::ispis;

namespace {

// A price list of "Alfa d.o.o." for unit Centar, 1.3.2026: Sok (classifier K1 Pića) 8.00 / 10.00,
// rebate 5 %, on promotion; Kruh (K2 Hrana) 2.00 / 2.50; Čaša without a classifier 1.234 / 1.55,
// rebate 2.5 %. The rebate agreement: 7 % on K1, 3 % on Kruh.
class IspisUgovornogCjenika : public ::testing::Test {
protected:
    // The connection is shared test infrastructure, so rows left by earlier tests can still be
    // there; SetUp therefore clears what would collide before it inserts.
    ado::TADOConnection& conn = testsupport::connMain();
    QTemporaryDir program;
    QString ro, cjenik, rabati;

    // The RETURNING clause is appended to the text, so the statement must be a single INSERT of
    // one row with no closing semicolon. The ID comes back as text because the callers splice it,
    // in quotes, into later statements.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }

    // The rows are inserted in the order in which they refer to each other: entity, unit, partner,
    // unit of measure and classifiers, then goods, then the two headers, and each header before
    // its items.
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        testsupport::oslobodiJedinstvenePodatke(conn);
        conn.Execute("DELETE FROM FakturiranjeUgovorniCjenikZaglavlja; DELETE FROM "
                     "FakturiranjeUgovorniRabatiZaglavlja");
        // The page heading comes from a setting in the database. A short fixed template keeps the
        // golden pages independent of the heading that is otherwise stored there.
        testsupport::connOwner().Execute(
            "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
        const QString eur = salestest::euro();
        const QString stavkeEur = salestest::isporuceni("FakturiranjeValute", "TroslovnaOznaka = 'EUR'");
        ro = salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Trgovina d.o.o.')");
        const QString pj =
            id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + ro +
               "', 'Centar')");
        const QString kupac = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Alfa d.o.o.')");
        const QString kom =
            id("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('kom', 'komad')");
        const QString k1 = id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('K1', 'Pića')");
        const QString k2 = id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('K2', 'Hrana')");
        // An empty classifier ID must become an unquoted NULL, while a given one needs its quotes,
        // so the quotes are added here and not in the template. The names pass through fromUtf8
        // because "Čaša" and "Pića" are not plain ASCII. All four values go into one arg call,
        // which replaces the placeholders in a single pass.
        const auto roba = [&](const char* oznaka, const char* naziv, const QString& kl) {
            return id(QStringLiteral(
                          "INSERT INTO FakturiranjeRoba (Oznaka, Naziv, KlasifikatorID, JedinicaMjereID) "
                          "VALUES ('%1', '%2', %3, '%4')")
                          .arg(QString::fromUtf8(oznaka), QString::fromUtf8(naziv),
                               kl.isEmpty() ? QStringLiteral("NULL") : "'" + kl + "'", kom));
        };
        const QString sok = roba("S1", "Sok", k1), kruh = roba("K2", "Kruh", k2),
                      casa = roba("C3", "Čaša", {});
        cjenik =
            id("INSERT INTO FakturiranjeUgovorniCjenikZaglavlja (RadnaOrganizacijaID, PoslovniPartnerID, "
               "PoslovnaJedinicaID, ValutaID, Naziv, Oznaka, Datum, Vazeci) VALUES ('" +
               ro + "', '" + kupac + "', '" + pj + "', '" + eur + "', 'Alfa 2026', 'UC1', '2026-03-01', 1)");
        // The three items cover the cases of the promotion mark: 1 for Sok, 0 for Kruh and NULL
        // for Čaša. The price 1.234 has one decimal more than the page shows, which makes its
        // rounding visible.
        conn.Execute(
            "INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, ValutaID, Cijena, "
            "CijenaSPDV, Rabat, Akcija) VALUES ('" +
            cjenik + "', 1, '" + sok + "', '" + stavkeEur + "', 8, 10, 5, 1), ('" + cjenik + "', 2, '" +
            kruh + "', '" + stavkeEur + "', 2, 2.5, 0, 0), ('" + cjenik + "', 3, '" + casa + "', '" +
            stavkeEur + "', 1.234, 1.55, 2.5, NULL)");
        rabati =
            id("INSERT INTO FakturiranjeUgovorniRabatiZaglavlja (RadnaOrganizacijaID, PoslovniPartnerID, "
               "PoslovnaJedinicaID, Naziv, Oznaka, Datum) VALUES ('" +
               ro + "', '" + kupac + "', '" + pj + "', 'Alfa rabati', 'UR1', '2026-03-01')");
        // An agreement item names either a classifier or an article and leaves the other column
        // NULL: the 7 % row has only K1, the 3 % row only Kruh.
        conn.Execute(
            "INSERT INTO FakturiranjeUgovorniRabatiStavke (ZaglavljeID, RedniBroj, KlasifikatorID, RobaID, "
            "Rabat) VALUES ('" +
            rabati + "', 1, '" + k1 + "', NULL, 7), ('" + rabati + "', 2, NULL, '" + kruh + "', 3)");
        // The report environment is one shared object, so every field the print reads is set again
        // for each test; the program folder differs each time because the temporary directory is
        // new.
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "ana";
        env.connection = &conn;
        // The function reads ro from this fixture object, so it is valid only as long as the
        // running test; the next SetUp puts its own in place.
        env.currentEntityId = [this] { return ro; };
    }

    // Prints one page and returns its text. The print only adds to a report that RepBegin has
    // opened, and the file is read after RepClose has finished it. It is decoded from code page
    // 1250 so that Croatian letters compare correctly. Several calls in one test are independent:
    // each result holds just the last print.
    QString ispis(const OpcijeUgovornogIspisa& o) {
        framework::izvjestaj::RepBegin(10, false);
        IspisiUgovorniCjenik(conn, o);
        framework::izvjestaj::RepClose(nullptr, false);
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        // A failed open is recorded without stopping, since the ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(f.readAll());
    }
    // Gives the default options of either print, pointing at the matching header; a test changes
    // its own copy to set up a special case.
    OpcijeUgovornogIspisa opcije(bool r) const {
        OpcijeUgovornogIspisa o;
        o.rabati = r;
        o.zaglavljeID = r ? rabati : cjenik;
        o.elementi = ZadaniElementiUgovornogIspisa(r);
        o.radnaOrganizacijaID = ro;
        o.putanjaPrograma = program.path() + "/";
        return o;
    }
    // Returns the expected page and, on a difference, leaves the actual one in the temporary
    // directory under the golden name plus ".actual". A golden file that cannot be opened gives an
    // empty expectation, so the comparison fails and the actual page is still saved.
    static std::string zlatni(const QString& ime, const QString& stvarno) {
        QFile z(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/sales/ispis/tests/golden/" + ime);
        // Reports use CRLF and the golden files LF. The file is read without translation, so a
        // golden file stored with CRLF would turn into "\r\r\n" and never match.
        const QString ocekivano =
            z.open(QIODevice::ReadOnly) ? QString::fromUtf8(z.readAll()).replace("\n", "\r\n") : QString();
        if (stvarno != ocekivano) {
            QFile f(QDir::temp().filePath(ime + ".actual"));
            if (f.open(QIODevice::WriteOnly))
                f.write(QString(stvarno).replace("\r\n", "\n").toUtf8());
        }
        return ocekivano.toStdString();
    }
};

} // namespace

TEST_F(IspisUgovornogCjenika, PriceListAndRebatePagesMatchTheirGoldenPages) {
    const QString cj = ispis(opcije(false));
    EXPECT_EQ(cj.toStdString(), zlatni("ugovorni-cjenik.html", cj));
    // Goods without a classifier form a group whose group row is empty; 1.234 shows as 1,23.
    EXPECT_TRUE(cj.contains("border-bottom: 1px solid gray\"></th></tr>"));
    EXPECT_TRUE(cj.contains(">1,23</td>"));
    // Rebates drop needless decimals, unlike prices: 2.5 shows as "2,5%", where a price is rounded
    // to two places.
    EXPECT_TRUE(cj.contains(">2,5%</td>"));
    const QString rb = ispis(opcije(true));
    EXPECT_EQ(rb.toStdString(), zlatni("ugovorni-rabati.html", rb));
}

TEST_F(IspisUgovornogCjenika, CheckedElementsAreTheColumnsInTheirOrderAndTheRangeFilters) {
    OpcijeUgovornogIspisa o = opcije(false);
    // The last element of the list and an element moved before the name.
    o.elementi = QStringList{"Posebna ponuda", "Oznaka", "Naziv", "Akcija"};
    const QString html = ispis(o);
    // The two header cells are searched as one piece of text, which proves their order and that
    // nothing stands between them. The space in "Posebna ponuda" becomes a line break.
    EXPECT_TRUE(html.contains(
        "<th style=\"text-align: center; border-bottom: 1px solid gray; border-right: 1px solid "
        "gray\">Posebna<br>ponuda</th><th style=\"text-align: center; border-bottom: 1px solid "
        "gray; border-right: 1px solid gray\">Oznaka</th>"));
    // "Naziv" and "Akcija" are neighbours in the list, so the cell after Sok must be the promotion
    // mark; the stored 1 shows as DA.
    EXPECT_TRUE(html.contains(">Sok</td><td style=\"background: #FFFFFF; text-align: center\">DA</td>"));
    // A range whose "from" code is above its "to" code prints an empty table; the rebate print
    // keeps the classifier rebates of every classifier.
    o.klasifikatorOd = "K2";
    o.klasifikatorDo = "K1";
    // The name column is still among the elements, so a missing Sok can only come from the range.
    EXPECT_FALSE(ispis(o).contains(">Sok<"));
    OpcijeUgovornogIspisa r = opcije(true);
    r.klasifikatorOd = r.klasifikatorDo = "K2";
    const QString rabatiHtml = ispis(r);
    // The range is K2 to K2, yet the 7 % row of K1 must stay. Kruh, whose classifier is K2, lies
    // inside the range and stays as well.
    EXPECT_TRUE(rabatiHtml.contains(">Pića</td><td class=\"cell\" style=\"text-align: right; white-space: "
                                    "nowrap\">7%</td>"));
    EXPECT_TRUE(rabatiHtml.contains(">Kruh<"));
}

TEST_F(IspisUgovornogCjenika, TheWindowMovesAnElementWithItsCheckMark) {
    // No constructor argument carries a connection, so the hook is set before the window is built.
    framework::shellHooks().connMain = &conn;
    TfrmFakturiranjeIspisUgovorniCjenik w(nullptr, nullptr, false);
    w.show();
    EXPECT_EQ(w.OznaceniElementi(), ZadaniElementiUgovornogIspisa(false));
    // The list holds the unchecked elements too, while OznaceniElementi returns just the checked
    // ones.
    EXPECT_EQ(w.clbZaIspis->count(), 17);
    // "Opis 1" (unchecked) goes up above "Naziv" (checked): each keeps its mark.
    w.clbZaIspis->setCurrentRow(2);
    // Moves the current row by the given offset: row 2 becomes row 1, and the element that was
    // there slides down to row 2.
    w.Pomakni(-1);
    EXPECT_EQ(w.clbZaIspis->item(1)->text(), "Opis 1");
    EXPECT_EQ(w.clbZaIspis->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w.clbZaIspis->item(2)->checkState(), Qt::Checked);
    // The selection follows the moved element, so repeated moves keep carrying the same one.
    EXPECT_EQ(w.clbZaIspis->currentRow(), 1);
    EXPECT_EQ(ZadaniElementiUgovornogIspisa(true),
              (QStringList{"Oznaka", "Naziv", "Jedinica mjere", "Rabat"}));
}
