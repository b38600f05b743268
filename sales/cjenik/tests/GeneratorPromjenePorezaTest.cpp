// The VAT-change record generator and its price-list update, on the test database, against
// a table worked by hand.
#include "sales/cjenik/GeneratorPromjenePoreza.h"

#include "documents/IzborDijaloga.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales::cjenik;

namespace {

// The generator takes the current time as an argument, so the tests pass a fixed one and their
// results do not depend on the day they run.
const QDateTime kSada(QDate(2025, 6, 1), QTime(8, 0));

// SetUp rebuilds the whole data set before each test, so the tests do not depend on their order.
// The generator runs against the database through conn, while its questions come back through
// razgovor(), which records them and answers from a prepared list.
class GeneratorPromjenePoreza : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    // IDs of the rows made in SetUp, kept as text because the helpers splice them into SQL between
    // quotes.
    QString ro, pj, eur, primke, racuni, pdv, pdv5, jabuka, kruska, sljiva, grozde, usluga, cjenik;
    // Answers to the generator's questions, used up from the front, so they must be listed in the
    // order in which the questions come.
    QList<bool> odgovori;
    // Gives each document its own number. The framework builds a new fixture for each test, so the
    // count starts again at 1, which fits the emptied header table.
    int brojDokumenta = 0;
    QStringList pitanja, obavijesti;

    // Runs one INSERT and returns the new row's key. The RETURNING clause is appended to the text,
    // so the statement must not end with a semicolon.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    QVariant v(const QString& sql) { return conn.ExecuteScalar(sql); }
    // Both callbacks capture this fixture and must not outlive it. The question callback changes
    // odgovori and pitanja, so one conversation carries on where the previous one stopped.
    RazgovorCjenika razgovor() {
        return {[this](const QString& t) {
                    pitanja << t;
                    // With no answer left the reply is "no". An unexpected question therefore does
                    // not stop the run, but it stays in pitanja, where a test can check for it.
                    return odgovori.isEmpty() ? false : odgovori.takeFirst();
                },
                [this](const QString& t) { obavijesti << t; }};
    }

    // Inserts a document header only; its items come from stavka(). The first arg() call fills %1
    // to %4 in one pass, and the second puts the running number into %5.
    QString dokument(const QString& vrsta, const char* datum) {
        return id(
            QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "DokumentFakturiranjaID, Datum, Broj) VALUES ('%1', '%2', '%3', '%4', %5)")
                .arg(ro, pj, vrsta, QString::fromLatin1(datum))
                .arg(++brojDokumenta));
    }
    // Returns the item's ID because a price entry refers to the item it came from. Receipts fill
    // the input quantity and invoices the output quantity, with 0 for the other one.
    QString stavka(const QString& z, const QString& roba, double ulaz, double izlaz, const QString& porez) {
        return id(QStringLiteral(
                      "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, IzlaznaKolicina, "
                      "PorezNaDodanuVrijednostID) VALUES ('%1', '%2', %3, %4, '%5')")
                      .arg(z, roba)
                      .arg(ulaz)
                      .arg(izlaz)
                      .arg(porez));
    }
    // Only the gross price is passed; SQL works out the net one at the old rate of 25 %, so 125
    // gives 100 and 11 gives 8.80. Placeholder %4 occurs twice and one arg() call fills both. The
    // last parameter takes the ID of a receipt item, not of the receipt header.
    void cijena(const QString& lista, int rb, const QString& roba, double cspdv, double nabavna,
                const QString& primka) {
        conn.Execute(
            QStringLiteral(
                "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                "Cijena, CijenaSPDV, NabavnaCijena, PrimkaID) VALUES ('%1', %2, '%3', %4 / 1.25, %4, "
                "%5, '%6')")
                .arg(lista)
                .arg(rb)
                .arg(roba)
                .arg(cspdv)
                .arg(nabavna)
                .arg(primka));
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(conn);
        // A test that stopped half way may have left its trigger behind, and CREATE TRIGGER would
        // then fail on the existing name, so it is dropped first. Items are deleted before their
        // headers because they refer to them.
        testsupport::vlasnikVeze(conn).Execute(
            "DROP TRIGGER IF EXISTS kvar_cjenika ON FakturiranjeProdajniCjenikStavke;"
            " DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja;"
            " DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
        eur = salestest::euro();
        ro = salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Voćarna d.o.o.')");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                ro + "', 'Tržnica', 'T')");
        // The shipped receipts (input) and invoices (output).
        primke = salestest::vrstaDokumenta(QStringLiteral("Primke"));
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        // The general and the reduced VAT rate as the installation ships them.
        pdv = salestest::pdv("PDV25");
        pdv5 = salestest::pdv("PDV5");
        jabuka = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Jabuka', 'J')");
        kruska = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Kruška', 'K')");
        sljiva = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Šljiva', 'S')");
        grozde = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Grožđe', 'G')");
        // The last value marks these goods as a service. Their receipt item has the right VAT
        // header and date, so this mark is what sets it apart from the goods expected in the
        // record.
        usluga = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Dostava', 'D', 1)");
        // Movements of the period: apples 10 in, 4 out; pears 3 in; plums 2 in and 2 out; grapes
        // under the other VAT header, the delivery a service; apples after the period do not count.
        const QString primka = dokument(primke, "2025-02-01");
        // The item ID is kept for the price entry below. The pears' ID is not needed, since they
        // get no price.
        const QString pJabuka = stavka(primka, jabuka, 10, 0, pdv);
        stavka(primka, kruska, 3, 0, pdv);
        const QString pSljiva = stavka(primka, sljiva, 2, 0, pdv);
        // If the generator ignored the VAT header, the grapes would become a fourth record item
        // and the expected count of 3 would fail.
        stavka(primka, grozde, 5, 0, pdv5);
        stavka(primka, usluga, 1, 0, pdv);
        const QString racun = dokument(racuni, "2025-03-01");
        stavka(racun, jabuka, 0, 4, pdv);
        // In and out cancel to 0, yet the plums are still expected in the record, with quantity 0.
        // Goods that moved count even when nothing is left of them.
        stavka(racun, sljiva, 0, 2, pdv);
        // The period in podaci() ends on 31 May. Counting this invoice would leave 5 apples
        // instead of 6 and change the value difference from -72 to -60.
        stavka(dokument(racuni, "2025-06-05"), jabuka, 0, 1, pdv);
        // The valid list: apples 125.00 (purchase 80), plums 10.00 (purchase 5); pears have no price.
        cjenik = id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, "
                    "Datum, Vazeci) VALUES ('" +
                    ro + "', '" + pj + "', '" + eur + "', '2025-01-01', 1)");
        // Entries 1 and 2 are the starting state of the list. The tests count on these numbers
        // when they remove or count the entries added later.
        cijena(cjenik, 1, jabuka, 125, 80, pJabuka);
        cijena(cjenik, 2, sljiva, 10, 5, pSljiva);
    }

    // Valid input for a change from 25 to 13 %, with the price-list update switched on. The
    // argument chooses which price survives the change: true keeps the gross price, false the net
    // one. Tests that need bad input change one field of the result.
    PodaciPromjenePoreza podaci(bool zadrzi) {
        PodaciPromjenePoreza p;
        p.radnaOrganizacijaID = ro;
        p.poslovnaJedinicaID = pj;
        p.porezID = pdv;
        p.odDatuma = QDate(2025, 1, 1);
        p.doDatuma = QDate(2025, 5, 31);
        p.datumZapisnika = QDate(2025, 6, 1);
        // The rates are text as typed, not numbers, so a test can also pass one that cannot be
        // read.
        p.staraStopa = QStringLiteral("25");
        p.novaStopa = QStringLiteral("13");
        p.zadrziCijeneSPDVom = zadrzi;
        p.azurirajCjenik = true;
        return p;
    }
    // The current entry of the goods in the list: gross and net price.
    std::pair<double, double> tekuca(const QString& lista, const QString& roba) {
        // A list may hold several entries for the same goods, and the one with the highest
        // RedniBroj is current. The %1 is left open so that the same query serves both price
        // columns.
        const QString s = "SELECT %1 FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = '" + lista +
                          "' AND RobaID = '" + roba + "' ORDER BY RedniBroj DESC LIMIT 1";
        return {v(s.arg("CijenaSPDV")).toDouble(), v(s.arg("Cijena")).toDouble()};
    }
};

// Old rate 25, new 13, no consumption tax, no deposit. Worked by hand:
// keeping the gross price: apples 125 / 1.25 = 100 old net, 125 / 1.13 = 110.6195 new net, margin
// 30.6195, value 0; plums 10 / 1.25 = 8 old, 10 / 1.13 = 8.8496 new; pears all 0.
// keeping the net price: apples 100 x 1.13 = 113.00, value 6 x (113 - 125) = -72; plums 8 x 1.13 =
// 9.04, value 0 x ... = 0; pears 0.
TEST_F(GeneratorPromjenePoreza, RecordItemsAndPricesFollowTheHandWorkedTable) {
    // Values of one record item in the order of the checks below. The value difference is quantity
    // times new minus old gross price, 6 x (113 - 125) = -72. The margin is the new net price less
    // the purchase price, so with the net price kept it is 100 - 80 = 20 for apples and 8 - 5 = 3
    // for plums.
    struct Red {
        const char* roba;
        double kolicina, staraNeto, staraBruto, novaNeto, novaBruto, iznos, ruc;
    };
    const struct {
        bool zadrzi;
        Red redovi[3];
    } slucajevi[] = {
        {true,
         {{"Jabuka", 6, 100, 125, 110.6195, 125, 0, 30.6195},
          {"Kruška", 3, 0, 0, 0, 0, 0, 0},
          {"Šljiva", 0, 8, 10, 8.8496, 10, 0, 3.8496}}},
        {false,
         {{"Jabuka", 6, 100, 125, 100, 113, -72, 20},
          {"Kruška", 3, 0, 0, 0, 0, 0, 0},
          {"Šljiva", 0, 8, 10, 8, 9.04, 0, 3}}},
    };
    for (const auto& slucaj : slucajevi) {
        SCOPED_TRACE(slucaj.zadrzi ? "keep gross" : "keep net");
        // Removes the entries the previous case appended, so that each case starts again from 125
        // and 10. Without this the second run would take the first run's new prices as the old
        // ones. The first pass finds nothing to delete.
        conn.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke WHERE RedniBroj > 2");
        const RezultatPromjenePoreza r =
            GenerirajZapisnikOPromjeniPoreza(conn, podaci(slucaj.zadrzi), razgovor(), kSada);
        EXPECT_EQ(r.zapisnika, 1);
        // The checks below read items 1 to 3 by number, so a wrong count ends the test here
        // instead of producing a row of misleading failures.
        ASSERT_EQ(r.stavki, 3);
        EXPECT_EQ(v("SELECT d.Oznaka FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                    "z.DokumentFakturiranjaID WHERE z.ID = '" +
                    r.zaglavljeID + "'")
                      .toString(),
                  "ZOPP");
        for (int i = 0; i < 3; ++i) {
            const Red& o = slucaj.redovi[i];
            SCOPED_TRACE(o.roba);
            // Record items are numbered from 1 and expected in the order of the table, which is
            // also the alphabetical order of the names.
            const QString s = QStringLiteral("SELECT %1 FROM FakturiranjeStavke WHERE ZaglavljeID = '") +
                              r.zaglavljeID + QStringLiteral("' AND RedniBroj = ") + QString::number(i + 1);
            EXPECT_EQ(v(s.arg("RobaNaziv")).toString(), QString::fromUtf8(o.roba));
            EXPECT_NEAR(v(s.arg("UlaznaKolicina")).toDouble(), o.kolicina, 1e-9);
            EXPECT_NEAR(v(s.arg("StariPDVPosto")).toDouble(), 25, 1e-9);
            EXPECT_NEAR(v(s.arg("PorezNaDodanuVrijednostPosto")).toDouble(), 13, 1e-9);
            // The table holds prices rounded to 4 decimals, so the tolerance is half a unit of the
            // last one: 125 / 1.13 = 110.61947 must match 110.6195.
            EXPECT_NEAR(v(s.arg("StaraProdajnaCijenaBezPDVa")).toDouble(), o.staraNeto, 5e-5);
            EXPECT_NEAR(v(s.arg("StaraProdajnaCijenaSPDVom")).toDouble(), o.staraBruto, 5e-5);
            EXPECT_NEAR(v(s.arg("ProdajnaCijenaBezPDVa")).toDouble(), o.novaNeto, 5e-5);
            EXPECT_NEAR(v(s.arg("ProdajnaCijenaSPDVom")).toDouble(), o.novaBruto, 5e-5);
            EXPECT_NEAR(v(s.arg("ProdajniIznosSPDVom")).toDouble(), o.iznos, 5e-5);
            EXPECT_NEAR(v(s.arg("RUCCijena")).toDouble(), o.ruc, 5e-5);
        }
        // The valid list before and after: every goods' new gross price is its current one.
        for (const Red& o : slucaj.redovi) {
            const QString roba = QString::fromUtf8(o.roba) == "Jabuka"   ? jabuka
                                 : QString::fromUtf8(o.roba) == "Kruška" ? kruska
                                                                         : sljiva;
            EXPECT_NEAR(tekuca(cjenik, roba).first, o.novaBruto, 5e-5) << o.roba;
            EXPECT_NEAR(tekuca(cjenik, roba).second, o.novaNeto, 5e-5) << o.roba;
        }
        // Nothing here calls for a decision: there is no list newer than the valid one, and the
        // current prices come from a receipt of February. The questions of both cases gather in
        // the same list, so the check covers the earlier run too.
        EXPECT_TRUE(pitanja.isEmpty());
    }
    // The list before the runs: apples 125, plums 10, numbered 1 and 2; the runs appended 3 each.
    EXPECT_EQ(
        v("SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM FakturiranjeProdajniCjenikStavke")
            .toString(),
        "1,2,3,4,5");
}

TEST_F(GeneratorPromjenePoreza, QuestionsDecideWhichListsAndGoodsTakeTheNewPrice) {
    // A prepared list dated after the valid one; the plums' current price came from a later document.
    const QString pripremljeni = id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                    "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('" +
                                    ro + "', '" + pj + "', '" + eur + "', '2025-06-15', 0)");
    // Quantity 0 and a date after the period keep this item out of the movements. It exists only
    // to give the next price entry a later source document.
    const QString kasnija = stavka(dokument(primke, "2025-06-10"), sljiva, 0, 0, pdv5);
    // Number 3 makes this the plums' current entry in place of 10.00, so the generator has to
    // start from 11.00.
    cijena(cjenik, 3, sljiva, 11, 5, kasnija);
    // The order must match the three questions checked below. One answer too few would count as
    // "no" for the last question.
    odgovori = {true, true, false}; // into the prepared list; also into the valid one; not the plums
    const RezultatPromjenePoreza r = GenerirajZapisnikOPromjeniPoreza(conn, podaci(false), razgovor(), kSada);
    ASSERT_EQ(pitanja.size(), 3);
    EXPECT_EQ(pitanja[0], QStringLiteral("Postoji cjenik novijeg datuma (15.6.2025) od trenutno važećeg "
                                         "cjenika.\r\nŽelite zapisati cijenu i u njega?"));
    EXPECT_EQ(pitanja[1],
              QStringLiteral("Cijena je već zapisana.\r\nŽelite zapisati cijenu i u važeći cjenik?"));
    // The message shows the current gross price and, in brackets, the net one, 11.00 / 1.25 =
    // 8.80, with a decimal comma. Only the beginning of the text is compared.
    EXPECT_TRUE(
        pitanja[2].startsWith(QStringLiteral("Pozor!\r\nDatum trenutne primke manji je od datuma u cjeniku."
                                             "\r\nTrenutna prodajna cijena je: 11,00 (8,80)")));
    // The valid list counts as written although the plums were refused there, because the apples
    // still went into it.
    EXPECT_EQ(r.cjenik.upisaniCjenici.size(), 2);
    // The plums' price is read from the list as it stands: 11.00 / 1.25 = 8.80 net, x 1.13 = 9.944.
    EXPECT_NEAR(tekuca(pripremljeni, sljiva).first, 9.944, 5e-5);
    EXPECT_NEAR(tekuca(cjenik, sljiva).first, 11, 5e-5); // declined: the later price stays
    // 100 x 1.13. Refusing the plums must not hold back the other goods of the same list.
    EXPECT_NEAR(tekuca(cjenik, jabuka).first, 113, 5e-5);
}

TEST_F(GeneratorPromjenePoreza, NothingMovedWritesNothingAndAFailureLeavesNothing) {
    PodaciPromjenePoreza p = podaci(true);
    // No item in SetUp carries this VAT header, so the generator finds no goods and must not
    // create an empty record.
    p.porezID = salestest::pdv("PDV0");
    EXPECT_EQ(GenerirajZapisnikOPromjeniPoreza(conn, p, razgovor(), kSada).zapisnika, 0);
    EXPECT_EQ(documents::PorukaGeneriranihZapisnika(0), "Nije generiran niti jedan zapisnik.");
    // The last price-list write fails: neither the record nor any price stays.
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE OR REPLACE FUNCTION kvar_cjenika() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
        "NEW.RobaID = '" +
        sljiva +
        "' THEN RAISE EXCEPTION 'kvar'; END IF; RETURN NEW; END $$; CREATE TRIGGER kvar_cjenika "
        "BEFORE INSERT "
        "ON FakturiranjeProdajniCjenikStavke FOR EACH ROW EXECUTE FUNCTION kvar_cjenika()");
    EXPECT_ANY_THROW(GenerirajZapisnikOPromjeniPoreza(conn, podaci(true), razgovor(), kSada));
    // Removed before the checks, so that the trigger does not stay on the table for later tests.
    testsupport::vlasnikVeze(conn).Execute("DROP TRIGGER kvar_cjenika ON FakturiranjeProdajniCjenikStavke");
    // Covers both runs above: the one that found no goods and the one that failed must each leave
    // no header of this document type.
    EXPECT_EQ(v("SELECT count(*) FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                "z.DokumentFakturiranjaID WHERE d.Naziv = 'Zapisnik o promjeni PDV-a'")
                  .toInt(),
              0);
    // Just the two entries from SetUp. A new price for apples or pears that survived the failure
    // would raise the count.
    EXPECT_EQ(v("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke").toInt(), 2);
}

TEST_F(GeneratorPromjenePoreza, RatesAndResultTexts) {
    // Rates are read in the local notation, with a comma before the decimals and a dot between
    // thousands, so "1.000,5" is 1000.5 and not 1.
    const std::pair<const char*, double> stope[] = {{"13", 13}, {"5,5", 5.5}, {"1.000,5", 1000.5}};
    for (const auto& [tekst, ocekivano] : stope) {
        double s = 0;
        EXPECT_TRUE(ProcitajStopu(QString::fromLatin1(tekst), s)) << tekst;
        EXPECT_DOUBLE_EQ(s, ocekivano) << tekst;
    }
    double s = 0;
    EXPECT_FALSE(ProcitajStopu(QStringLiteral("abc"), s));
    PodaciPromjenePoreza p = podaci(true);
    p.novaStopa = QStringLiteral("x");
    EXPECT_EQ(ProvjeriPromjenuPoreza(p, false), "Neispravno upisana stopa PDV-a.");
    // The data is valid here, so the message is caused by the second argument alone.
    EXPECT_EQ(ProvjeriPromjenuPoreza(podaci(true), true), "Nije izabran dokument.");
    p = podaci(true);
    p.poslovnaJedinicaID.clear();
    // The expected text is a single space, not an empty string, so a caller that trims it or tests
    // it for emptiness would treat the two differently.
    EXPECT_EQ(ProvjeriPromjenuPoreza(p, false), " ");
    // The noun follows Croatian number agreement: 1 and 21 take the singular, while 11 does not
    // although it also ends in 1. Zero has a text of its own, checked in the test above.
    const std::pair<int, const char*> poruke[] = {{1, "Generiran je 1 zapisnik."},
                                                  {3, "Generirano je 3 zapisnika."},
                                                  {11, "Generirano je 11 zapisnika."},
                                                  {21, "Generiran je 21 zapisnik."}};
    for (const auto& [n, tekst] : poruke)
        EXPECT_EQ(documents::PorukaGeneriranihZapisnika(n), QString::fromUtf8(tekst));
}

} // namespace
