// The price-change statistics over a small fixture: which items count, one point per distinct
// price on each date, the unit, goods and classifier choices, and the page with its charts.
#include "sales/izvjestaji/StatistikaPromjeneCijena.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "sales/izvjestaji/StatistikaProdaje.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sales::izvjestaji;

namespace {

// Incoming items, 2026 (quantity @ purchase price):
//  Sok (K1):  5.1. A 10 @ 1.00, 5.1. A 5 @ 1.00 (the same point), 5.1. B 3 @ 1.20, 20.1. A 4 @ 1.10;
//             not counted: 7.1. A 0 @ 9.00, 5.3. A 2 @ 2.00 (after the period), 8.1. another entity @ 5.00
//  Kruh (K2): 10.1. A 2 @ 0.50; not counted: 11.1. A 1 without a price
//  Voda (K1): nothing in the period
class StatistikaPromjeneCijena : public ::testing::Test {
protected:
    // The fixture writes its rows and the report code reads them through this same connection,
    // while steps that need other rights go through vlasnikVeze or connOwner.
    ado::TADOConnection& conn = testsupport::connMain();
    // Deleted with its contents when the fixture is destroyed, so a page or chart has to be read
    // within the test that made it.
    QTemporaryDir program;
    // IDs as text, filled by SetUp and spliced into later statements and into the parameters; they
    // are empty before it runs.
    QString ro, a, b, sok, kruh;

    // The RETURNING clause is appended here, so the text passed in must be a single INSERT with no
    // clause of its own and no closing semicolon.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        testsupport::oslobodiJedinstvenePodatke(conn);
        // Items go first because they name both a header and a goods item. Emptying the goods as
        // well lets the tests compare whole lists, since no item from another test can appear in
        // them.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeRoba");
        // The reports' header is the administrator's general setting, in the general settings' window
        // of the administration module, which the sales suites do not link: written as it stores it.
        testsupport::vlasnikVeze(conn).Execute(
            "UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
        // The entities are the administrator's rows.
        const auto subjekt = [](const QString& naziv) {
            return testsupport::connOwner()
                .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('" + naziv + "') RETURNING ID")
                .toString();
        };
        ro = subjekt("Trgovina d.o.o.");
        // Kept local because it serves only the one item that has to stay out by its entity.
        const QString drugi = subjekt("Druga d.o.o.");
        a = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
               ro + "', 'Centar', 'A')");
        b = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
               ro + "', 'Sjever', 'B')");
        // Two classifiers added in the classifiers' register (once for the suite's database).
        const auto klasifikator = [](const char* oznaka, const char* naziv) {
            const QString k =
                salestest::isporuceni(QStringLiteral("FakturiranjeKlasifikatori"),
                                      "Oznaka = " + rtl::QuotedStr(QString::fromLatin1(oznaka)));
            // The name goes through fromUtf8 because "Pića" has a letter outside Latin-1; the
            // codes are plain ASCII, so fromLatin1 is enough for them.
            return k.isEmpty()
                       ? salestest::redSifarnika(QStringLiteral("TfrmFakturiranjeKlasifikatori"),
                                                 {{QStringLiteral("Oznaka"), QString::fromLatin1(oznaka)},
                                                  {QStringLiteral("Naziv"), QString::fromUtf8(naziv)}})
                       : k;
        };
        const QString k1 = klasifikator("K1", "Pića");
        const QString k2 = klasifikator("K2", "Hrana");
        // A fatal failure in SetUp keeps the test body from running, so a missing classifier is
        // reported here and not as a puzzling difference in a price list.
        ASSERT_FALSE(k1.isEmpty() || k2.isEmpty());
        sok = id("INSERT INTO FakturiranjeRoba (Naziv, KlasifikatorID) VALUES ('Sok', '" + k1 + "')");
        kruh = id("INSERT INTO FakturiranjeRoba (Naziv, KlasifikatorID) VALUES ('Kruh', '" + k2 + "')");
        // The ID is dropped because no test chooses this item; it is there to show that goods
        // without a price in the period get no entry at all.
        id("INSERT INTO FakturiranjeRoba (Naziv, KlasifikatorID) VALUES ('Voda', '" + k1 + "')");
        // The shipped receipts.
        const QString primka = salestest::vrstaDokumenta(QStringLiteral("Primke"));
        int broj = 0;
        // Each call makes one header with one item, and the counter captured by reference numbers
        // the headers 1, 2, 3 and so on. The price is text placed unquoted in the statement, so
        // "1.20" arrives as an exact decimal and "NULL" as a missing price.
        const auto ulaz = [&](const QString& org, const QString& pj, const char* datum, const QString& roba,
                              double kolicina, const char* cijena) {
            const QString z = id(
                "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, Broj, Datum) VALUES ('" +
                org + "', '" + pj + "', '" + primka + "', " + QString::number(++broj) + ", '" + datum + "')");
            testsupport::vlasnikVeze(conn).Execute(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, "
                "UlaznaNabavnaCijena) VALUES ('" +
                z + "', '" + roba + "', " + QString::number(kolicina) + ", " + cijena + ")");
        };
        ulaz(ro, a, "2026-01-05", sok, 10, "1.00");
        ulaz(ro, a, "2026-01-05", sok, 5, "1.00");
        ulaz(ro, b, "2026-01-05", sok, 3, "1.20");
        // Entered before the item of 7 January and those of Kruh, so neither the dates nor the
        // goods are stored in the order the tests expect; that order has to come from the
        // statistics.
        ulaz(ro, a, "2026-01-20", sok, 4, "1.10");
        ulaz(ro, a, "2026-01-07", sok, 0, "9.00");
        ulaz(ro, a, "2026-03-05", sok, 2, "2.00");
        // The unit is still A of the first entity, so only the header's entity can keep this price
        // out, even when unit A is chosen.
        ulaz(drugi, a, "2026-01-08", sok, 1, "5.00");
        ulaz(ro, a, "2026-01-10", kruh, 2, "0.50");
        ulaz(ro, a, "2026-01-11", kruh, 1, "NULL");

        // Taken by reference, because the assignments below must reach the shared environment the
        // report writer uses.
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "ana";
        env.connection = &conn;
        // Captures the fixture and reads the entity at the time of the call, so it may be called
        // only while the fixture lives.
        env.currentEntityId = [this] { return ro; };
    }

    // The widest choice, the first entity for the whole of January; each test narrows its own
    // copy.
    ParametriPromjeneCijena parametri() const {
        ParametriPromjeneCijena p;
        p.radnaOrganizacijaID = ro;
        p.od = QDate(2026, 1, 1);
        p.do_ = QDate(2026, 1, 31);
        return p;
    }

    // Each goods item as "name: d.m. price, ...".
    QStringList povijest(const ParametriPromjeneCijena& p) {
        QStringList r;
        // Goods and points are listed in the order received, so comparing the lists checks the
        // sorting too. A price of 1.2 on 5 January reads "5.1. 1.20".
        for (const PovijestCijene& g : DohvatiPromjeneCijena(conn, p)) {
            QStringList t;
            for (const TockaCijene& c : g.tocke)
                t << c.datum.toString("d.M.") + " " + QString::number(c.cijena, 'f', 2);
            r << g.naziv + ": " + t.join(", ");
        }
        return r;
    }
};

} // namespace

TEST_F(StatistikaPromjeneCijena, OnePointPerDistinctPriceOnEachDateWithinTheChoices) {
    const struct {
        const char* opis;
        // Changes a fresh copy of the January parameters, so no case inherits the choice of the
        // one before.
        std::function<void(ParametriPromjeneCijena&)> izbor;
        QStringList ocekivano;
    } slucajevi[] = {
        {"everything",
         [](ParametriPromjeneCijena&) {},
         {"Kruh: 10.1. 0.50", "Sok: 5.1. 1.00, 5.1. 1.20, 20.1. 1.10"}},
        {"unit A",
         [this](ParametriPromjeneCijena& p) { p.poslovnaJedinicaID = a; },
         {"Kruh: 10.1. 0.50", "Sok: 5.1. 1.00, 20.1. 1.10"}},
        {"one goods item", [this](ParametriPromjeneCijena& p) { p.robaID = kruh; }, {"Kruh: 10.1. 0.50"}},
        {"classifier K1 alone",
         [](ParametriPromjeneCijena& p) { p.klasifikatorOd = p.klasifikatorDo = "K1"; },
         {"Sok: 5.1. 1.00, 5.1. 1.20, 20.1. 1.10"}},
        {"one goods item outside the classifier range",
         [this](ParametriPromjeneCijena& p) {
             // Sok belongs to K1 while the range is K2 alone. The empty result shows that the
             // choices are combined and that naming an item doesn't override the range.
             p.robaID = sok;
             p.klasifikatorOd = p.klasifikatorDo = "K2";
         },
         {}},
        {"the period's last day counts whole",
         [](ParametriPromjeneCijena& p) { p.od = p.do_ = QDate(2026, 1, 20); },
         {"Sok: 20.1. 1.10"}},
    };
    for (const auto& s : slucajevi) {
        // All cases share one EXPECT line, so the trace is what names the failing case.
        SCOPED_TRACE(s.opis);
        ParametriPromjeneCijena p = parametri();
        s.izbor(p);
        EXPECT_EQ(povijest(p), s.ocekivano);
    }
}

TEST_F(StatistikaPromjeneCijena, ThePageHasAChartPerGoodsItemOnAPageOfItsOwn) {
    ParametriPromjeneCijena p = parametri();
    p.poslovnaJedinicaID = a;
    p.poslovnaJedinica = "Centar";
    framework::izvjestaj::RepBegin(1, false);
    IspisiPromjeneCijena(conn, p, "EUR");
    framework::izvjestaj::RepClose(nullptr, false);
    // Read only after RepClose. The text is held in memory because the second report below asks
    // for its file with the same argument.
    QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(f.readAll());
    EXPECT_TRUE(html.contains("<title>Prodaja - Statistika promjene cijene</title>")) << html.toStdString();
    EXPECT_TRUE(html.contains("Poslovna jedinica:")) << html.toStdString();
    EXPECT_TRUE(html.contains("01.01.2026")) << html.toStdString();
    // Two goods give one break: it stands between the charts and not before the first or after the
    // last.
    EXPECT_EQ(html.count("page-break-before: always"), 1);
    // The page names its pictures without a folder, so they must lie beside it to be displayed.
    const QDir mapa = QFileInfo(f.fileName()).dir();
    for (const QString& roba : {kruh, sok}) {
        const QString slika = DatotekaGrafikona(roba);
        EXPECT_FALSE(slika.contains('-'));
        EXPECT_TRUE(html.contains("<img src=\"" + slika + "\" alt=\"\" style=\"width: 100%\">"));
        // A picture that can't be loaded has size 0 x 0, so this also fails when the file is
        // missing.
        EXPECT_EQ(QImage(mapa.filePath(slika)).size(), QSize(1300, 800));
    }
    EXPECT_LT(html.indexOf("<div>Kruh</div>"), html.indexOf("<div>Sok</div>"));
    // Without the unit the row is not there; with no goods, only the head.
    p = parametri();
    // No item is dated 1 February, so the period is valid but empty.
    p.od = p.do_ = QDate(2026, 2, 1);
    framework::izvjestaj::RepBegin(1, false);
    IspisiPromjeneCijena(conn, p, "EUR");
    framework::izvjestaj::RepClose(nullptr, false);
    QFile g(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QString prazna = framework::izvjestaj::fromCp1250(g.readAll());
    EXPECT_FALSE(prazna.contains("Poslovna jedinica:"));
    EXPECT_FALSE(prazna.contains("<img"));
    EXPECT_TRUE(prazna.contains("Statistika promjene cijena"));
}

TEST(GrafikonPromjeneCijena, ASeriesOfOnePointIsMarked) {
    // The series colour below the legend: a line of one point draws nothing but its mark.
    QTemporaryDir dir;
    const QString datoteka = dir.filePath("jedna.png");
    IzgledGrafikona izgled;
    izgled.legenda = true;
    ASSERT_TRUE(NacrtajGrafikon(datoteka, izgled, {{"Serija", {{"05.01.2026", 0, 1.2, {}}}}}));
    const QImage slika(datoteka);
    ASSERT_EQ(slika.size(), QSize(1300, 800));
    // Counts pixels that are clearly blue: a colour of (60, 100, 200) counts, while white, grey
    // and black don't, as their red equals their blue. Rows above 100 are skipped because the
    // legend shows the same colour there.
    int plavih = 0;
    for (int y = 100; y < 780; ++y)
        for (int x = 0; x < slika.width(); ++x) {
            const QColor c = slika.pixelColor(x, y);
            plavih += c.blue() > 150 && c.red() < 120 && c.blue() - c.red() > 80 ? 1 : 0;
        }
    // A threshold above a few pixels, so that a stray smoothed edge doesn't pass for a mark.
    EXPECT_GT(plavih, 10);
}
