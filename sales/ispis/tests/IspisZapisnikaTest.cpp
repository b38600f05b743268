// The prints of the price-change and VAT-change records: the page as a whole against a golden
// page, and the figures of its items against values worked out by hand.
#include "sales/ispis/IspisZapisnika.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace sales::ispis;

namespace {

// SetUp leaves a record header without items. Tests that need figures call stavke() first, and the
// test of an empty record simply does not.
class IspisZapisnika : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QTemporaryDir program;
    QString ro, zapisnik, sok, kruh;

    // Takes one INSERT without a closing semicolon, since the RETURNING clause is added at its
    // end; an INSERT ... SELECT that yields one row works too.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        // Both statements run on the owner's connection. Clearing the document headers lets each
        // test begin with its own record as the first one.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeZaglavlja; "
            "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
        ro = salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Trgovina d.o.o.')");
        const QString pj =
            id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES "
               "('" +
               ro + "', 'Trgovina Centar', 'TC')");
        const QString eur = salestest::euro();
        const QString kom =
            id("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('kom', 'komad')");
        const QString kg =
            id("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('kg', 'kilogram')");
        // Sok has a bar code and a mass and Kruh has neither, so the price record is checked with
        // filled cells and with empty ones.
        sok = id("INSERT INTO FakturiranjeRoba (Oznaka, Naziv, BarCode, Masa, JedinicaMjereID) VALUES "
                 "('S1', 'Sok', '3850001', 0.25, '" +
                 kom + "')");
        // The angle brackets in the name are deliberate input: the page must show them escaped, as
        // &lt;bijeli&gt;.
        kruh = id(
            "INSERT INTO FakturiranjeRoba (Oznaka, Naziv, JedinicaMjereID) VALUES ('K2', 'Kruh <bijeli>', '" +
            kg + "')");
        const QString vrsta =
            id("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Zapisnik o promjeni cijena')");
        // The header names no currency, although the page is expected to show one.
        zapisnik = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                      "DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
                      ro + "', '" + pj + "', '" + vrsta + "', '2026-03-02', 7)");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "ana";
        env.connection = &conn;
        env.currentEntityId = [this] { return ro; };
    }

    // Sok: 1 piece, PNP 5 %, VAT 25 % before and after, 130.00 -> 143.00 with VAT (100 -> 110
    // without). Kruh: 2.5 kg, no PNP, the old rate unknown, 13 % now, 2.26 -> 2.49.
    void stavke() {
        // The prices agree with the rates: 25 % VAT and 5 % PNP make a factor of 1.30, so 100
        // gives 130 and 110 gives 143. With a quantity of 1, unit prices and amounts are equal.
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
            "PorezNaPotrosnjuPosto, StariPDVPosto, PorezNaDodanuVrijednostPosto, StaraProdajnaCijenaBezPDVa, "
            "ProdajnaCijenaBezPDVa, StaraProdajnaCijenaSPDVom, ProdajnaCijenaSPDVom) VALUES "
            "('" +
            zapisnik + "', 1, '" + sok + "', 'Sok', 1, 5, 25, 25, 100, 110, 130, 143)");
        // The PNP rate and the old VAT rate are left out of the column list to get an item without
        // them. At 13 %, 2 x 1.13 = 2.26 and 2.2035 x 1.13 = 2.49 rounded. The quantity 2.5
        // produces half cents that test the rounding. The ID is kept because the invoice item
        // below refers to it.
        const QString k =
            id("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
               "PorezNaDodanuVrijednostPosto, StaraProdajnaCijenaBezPDVa, ProdajnaCijenaBezPDVa, "
               "StaraProdajnaCijenaSPDVom, ProdajnaCijenaSPDVom) VALUES "
               "('" +
               zapisnik + "', 2, '" + kruh + "', 'Kruh <bijeli>', 2.5, 13, 2, 2.2035, 2.26, 2.49)");
        // A later invoice's item refers to the bread's line.
        const QString racuni = id("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Računi')");
        const QString racun =
            id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
               "Datum, Broj) VALUES ('" +
               ro + "', '" + racuni + "', '2026-03-15', 12)");
        // The link runs from the invoice item to the record's item through IzlazniDokumentID. Its
        // number 3, with the invoice's number 12 and date, makes up the reference line expected on
        // the page.
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlazniDokumentID) VALUES ('" +
            racun + "', 3, '" + kruh + "', '" + k + "')");
    }

    // Prints the fixture's record in one of the two layouts and returns the decoded page; pdv
    // picks both the title and the layout.
    QString ispisi(bool pdv) {
        QWidget forma;
        forma.setWindowTitle("Prodaja - Knjiženje");
        // Owns the windows the print hands over. It is declared after forma so that it is
        // destroyed first; a window that is a child of forma would otherwise be deleted twice.
        std::vector<std::unique_ptr<QWidget>> prozori;
        // The hook refers to the local list, so it is meant for this call only; every test that
        // prints sets its own before printing.
        framework::izvjestaj::reportEnvironment().openMdiForm = [&prozori](QWidget* w) {
            prozori.emplace_back(w);
        };
        EXPECT_TRUE(PregledZapisnika(&forma, conn, zapisnik,
                                     pdv ? "Zapisnik o promjeni PDV-a" : "Zapisnik o promjeni cijena", pdv));
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(f.readAll());
    }

    // An unreadable golden file counts as an empty page, so the test fails and leaves the actual
    // page in the temporary directory. That copy has LF line ends like the golden files, so the
    // two can be compared directly.
    static QString zlatni(const QString& ime, const QString& stvarno) {
        QFile z(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/sales/ispis/tests/golden/" + ime);
        const QString ocekivano =
            z.open(QIODevice::ReadOnly) ? QString::fromUtf8(z.readAll()).replace("\n", "\r\n") : QString();
        if (stvarno != ocekivano) {
            QFile f(QDir::temp().filePath(ime + ".actual"));
            if (f.open(QIODevice::WriteOnly))
                f.write(QString(stvarno).replace("\r\n", "\n").toUtf8());
        }
        return ocekivano;
    }
};

// The cells of the item row that begins with the running number.
std::string redak(const QString& html, int rb) {
    // The running number belongs to the pattern and not to the capture, so the result starts with
    // the cell after it. The dot does not match a line break, so the row must stand on one line of
    // the page. Without a match the result is an empty string.
    const QRegularExpression r(
        QString("<tr><td class=\"cell\" align=\"right\"[^>]*>%1</td>(.*?)</tr>").arg(rb));
    const QString red = r.match(html).captured(1);
    QStringList l;
    // Takes the text directly before each closing cell tag. An empty cell still counts and shows
    // as two bars side by side, so a missing or an extra column changes the result.
    auto it = QRegularExpression(">([^<]*)</td>").globalMatch(red);
    while (it.hasNext())
        l << it.next().captured(1);
    return l.join('|').toStdString();
}

// Reads the cells after the "Ukupno:" label, joined like those of an item row. Only the first
// totals row of the page is read, so it suits a page with one record.
std::string zbrojevi(const QString& html) {
    const QString red = QRegularExpression("Ukupno:</td>(.*?)</tr>").match(html).captured(1);
    QStringList l;
    auto it = QRegularExpression(">([^<]*)</td>").globalMatch(red);
    while (it.hasNext())
        l << it.next().captured(1);
    return l.join('|').toStdString();
}

} // namespace

TEST_F(IspisZapisnika, PriceChangeRecord) {
    stavke();
    const QString html = ispisi(false);
    // Sok: old base 130 / 1.30 = 100.00, old VAT 25.00; new base 143 / 1.30 = 110.00, VAT 27.50.
    EXPECT_EQ(redak(html, 1), "S1|3850001|0,25|1,0000|kom|5,00|5,00|5,50|25,00|130,00|25,00|130,00|25,00|143,"
                              "00|27,50|143,00|13,00|2,50|13,00");
    // Kruh: the old rate is the new 13 %; 2.26 x 2.5 = 5.65 (base 5.00, VAT 0.65); 2.49 x 2.5 =
    // 6.225 -> 6.23 (base 5.5133, VAT 0.7167); difference 0.23 x 2.5 = 0.575 -> 0.58.
    EXPECT_EQ(redak(html, 2),
              "K2|||2,5000|kg|0,00|0,00|0,00|13,00|2,26|0,65|5,65|13,00|2,49|0,72|6,23|0,23|0,07|0,58");
    // Old side: VAT 25.00 + 0.65 = 25.65 and amount 130.00 + 5.65 = 135.65. New side: 27.50 + 0.72
    // = 28.22 and 143.00 + 6.23 = 149.23. Differences: 2.50 + 0.07 = 2.57 and 13.00 + 0.58 =
    // 13.58. Rates and unit prices have no meaningful sum, so their cells hold a non-breaking
    // space.
    EXPECT_EQ(zbrojevi(html),
              "&nbsp;|5,00|5,50|&nbsp;|&nbsp;|25,65|135,65|&nbsp;|&nbsp;|28,22|149,23|&nbsp;|2,57|13,58");
    // In this layout the name has a row of its own below the figures, which is why redak does not
    // return it.
    EXPECT_TRUE(html.contains("colspan=\"16\">Kruh &lt;bijeli&gt;</td>"));
    EXPECT_TRUE(
        html.contains(QString::fromUtf8("colspan=\"16\">Dokument Računi broj 12 od 15.03.2026, stavka br. 3"
                                        "</td>")));
    // Only the bread's item is referred to by an invoice, so Sok must not get a reference line.
    EXPECT_EQ(html.count("colspan=\"16\">Dokument"), 1);
    EXPECT_EQ(html, zlatni("zapisnik-o-promjeni-cijena.html", html));
}

TEST_F(IspisZapisnika, VatChangeRecord) {
    stavke();
    const QString html = ispisi(true);
    // Sok: old VAT (130 - 130 x 5 / 130) x 1 - 100 = 25.00; new (143 - 143 x 5 / 130) - 110 = 27.50.
    EXPECT_EQ(
        redak(html, 1),
        "S1|Sok|1,0000|kom|5,00|5,00|5,50|25,00|25,00|130,00|130,00|25,00|27,50|143,00|143,00|13,00|13,00");
    // Kruh: no old rate: (2.26 x 2.5) - 2 x 2.5 = 0.65 at rate 0; new 2.49 x 2.5 - 2.2035 x 2.5 =
    // 0.71625; the new amount 6.225 is not rounded before it is shown.
    EXPECT_EQ(
        redak(html, 2),
        "K2|Kruh &lt;bijeli&gt;|2,5000|kg|0,00|0,00|0,00|0,00|0,65|2,26|5,65|13,00|0,72|2,49|6,23|0,23|0,58");
    // Here the new side adds up unrounded figures: VAT 27.50 + 0.71625 = 28.21625 shows as 28,22,
    // and the amount 143 + 6.225 = 149.225 as 149,23. The difference 13 + 0.575 = 13.575 shows as
    // 13,58. This layout has no column for the difference in VAT.
    EXPECT_EQ(zbrojevi(html),
              "&nbsp;|5,00|5,50|&nbsp;|25,65|&nbsp;|135,65|&nbsp;|28,22|&nbsp;|149,23|&nbsp;|13,58");
    EXPECT_EQ(html, zlatni("zapisnik-o-promjeni-pdva.html", html));
}

TEST_F(IspisZapisnika, ARecordWithoutItemsPrintsZeroTotals) {
    const QString html = ispisi(false);
    EXPECT_TRUE(html.contains("<thead style=\"display: table-header-group\">"));
    EXPECT_TRUE(html.contains(
        QString::fromUtf8("<tr><td><b>Poslovna jedinica:</b></td><td>Trgovina Centar</td></tr>")));
    // With no currency on the header, the page falls back to the euro.
    EXPECT_TRUE(html.contains("<tr><td><b>Valuta:</b></td><td>EUR</td></tr>"));
    // With nothing to add up, the sums must print as 0,00 and not as blanks; the rate and price
    // columns keep their non-breaking space.
    EXPECT_EQ(zbrojevi(html),
              "&nbsp;|0,00|0,00|&nbsp;|&nbsp;|0,00|0,00|&nbsp;|&nbsp;|0,00|0,00|&nbsp;|0,00|0,00");
}

TEST_F(IspisZapisnika, NoRightNoPage) {
    // Refuses every right, whatever module is asked for.
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return false; };
    QWidget forma;
    EXPECT_FALSE(PregledZapisnika(&forma, conn, zapisnik, "Zapisnik o promjeni cijena", false));
    // The refusal has to come before the report is written; SetUp gave this test a new program
    // folder, so no page is there beforehand.
    EXPECT_FALSE(QFile::exists(framework::izvjestaj::reportEnvironment().reportFile(false)));
    // The hooks are shared by the whole test program, so the refusing one must not stay behind.
    // The checks above are all of the EXPECT kind, so this line is reached even when one fails.
    testsupport::postaviNeutralneKuke();
}

TEST_F(IspisZapisnika, TheBatchPutsEachRecordOnItsOwnPage) {
    stavke();
    // Copies the first record's header under number 8 but none of its items, so the batch has one
    // filled and one empty record.
    const QString drugi = id(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
        "Datum, Broj) SELECT RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, Datum, 8 FROM "
        "FakturiranjeZaglavlja WHERE ID = '" +
        zapisnik + "'");
    QWidget forma;
    std::vector<std::unique_ptr<QWidget>> prozori;
    framework::izvjestaj::reportEnvironment().openMdiForm = [&prozori](QWidget* w) {
        prozori.emplace_back(w);
    };
    // An empty list is reported as nothing printed.
    EXPECT_FALSE(IspisiZapisnikeDokumenata(&forma, conn, {}, "Zapisnik o promjeni cijena", false));
    EXPECT_TRUE(
        IspisiZapisnikeDokumenata(&forma, conn, {zapisnik, drugi}, "Zapisnik o promjeni cijena", false));
    QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(f.readAll());
    EXPECT_EQ(html.count("<h1>Prodaja: Zapisnik o promjeni cijena</h1>"), 2);
    // The break stands between records and not after the last one: two records, one break.
    EXPECT_EQ(html.count("page-break-after: always"), 1);
    EXPECT_EQ(html.count("<tr><td><b>Broj:</b></td><td>8</td></tr>"), 1);
    // The record without items still gets its totals row.
    EXPECT_EQ(html.count("Ukupno:"), 2);
}
