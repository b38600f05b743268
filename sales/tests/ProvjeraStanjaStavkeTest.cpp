// The negative-stock rule of a saved item, and the stock read from the stock table.
#include "sales/dokumenti/ProvjeraStanjaStavke.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales;
using Odluka = sales::dokumenti::ProvjeraStanja::Odluka;

namespace {

// Checks the stock rule for an issued item in two halves: the decision itself, made from a filled
// StavkaZaStanje without a database, and the reads that supply its data. The first two tests start
// from the item built here, change a field or two and compare the decision, the new stock and the
// message text. The last two write entities and goods to the test database and read them back with
// StanjeRobe and ProcitajRobuZaStanje. Each of those creates its own entity, so its stock or goods
// hang on a fresh key.
sales::dokumenti::StavkaZaStanje stavka(double stanje, double kolicina) {
    sales::dokumenti::StavkaZaStanje s;
    // Needed for any shortage to count: with an input kind every case below would come out as
    // Uredu.
    s.izlazni = true;
    s.stanje = stanje;
    s.kolicina = kolicina;
    // These four texts are quoted word for word in the messages that MessagesWriteNumbersInFull
    // compares.
    s.naziv = "Vijak";
    s.oznaka = "V8";
    s.kataloskaOznaka = "K-1";
    s.jedinicaMjere = "kom";
    return s;
}

TEST(ProvjeraStanjaStavke, DecisionsByKindGoodsAndSettings) {
    const struct {
        const char* opis;
        sales::dokumenti::StavkaZaStanje s;
        // For a shortage, stroga picks the question over the warning, and neUpozoravaj silences
        // the warning: 3 - 4.5 = -1.5 gives Pitanje, Upozorenje or Uredu by these two alone.
        bool stroga, neUpozoravaj;
        Odluka odluka;
        // Checked in every row, also where the decision is Uredu: the new stock is worked out even
        // for a service (0 - 5 = -5).
        double novo;
    } slucajevi[] = {
        {"enough stock", stavka(10, 4), true, false, Odluka::Uredu, 6},
        {"exactly to zero", stavka(4, 4), true, false, Odluka::Uredu, 0},
        {"strict control asks", stavka(3, 4.5), true, false, Odluka::Pitanje, -1.5},
        {"no strict control warns", stavka(3, 4.5), false, false, Odluka::Upozorenje, -1.5},
        {"silenced warning", stavka(3, 4.5), false, true, Odluka::Uredu, -1.5},
        {"goods allowed below zero are only warned",
         [] {
             auto s = stavka(3, 5);
             // Under strict control this softens the question to a warning; it does not silence
             // it.
             s.dozvoljenMinus = true;
             return s;
         }(),
         true, false, Odluka::Upozorenje, -2},
        {"a service never counts",
         [] {
             auto s = stavka(0, 5);
             s.usluga = true;
             return s;
         }(),
         true, false, Odluka::Uredu, -5},
        {"an input kind never counts",
         [] {
             auto s = stavka(0, 5);
             s.izlazni = false;
             return s;
         }(),
         true, false, Odluka::Uredu, -5},
        {"edited with the same goods adds the old quantity back",
         [] {
             auto s = stavka(1, 5);
             // The stock of 1 already has the old 4 taken off, so the check puts them back first:
             // 1 + 4 - 5 = 0. Without that the edit would look like a shortage of 4.
             s.istaRoba = true;
             s.staraKolicina = 4;
             return s;
         }(),
         true, false, Odluka::Uredu, 0},
        {"edited with other goods does not",
         [] {
             auto s = stavka(1, 5);
             // The old 4 belonged to other goods, so they say nothing about this stock: 1 - 5 =
             // -4.
             s.staraKolicina = 4;
             return s;
         }(),
         true, false, Odluka::Pitanje, -4},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const sales::dokumenti::ProvjeraStanja p =
            sales::dokumenti::ProvjeriStanjeStavke(c.s, c.stroga, c.neUpozoravaj);
        EXPECT_EQ(p.odluka, c.odluka);
        EXPECT_DOUBLE_EQ(p.novoStanje, c.novo);
    }
}

// Whole texts are compared, so the decimal comma (-1,5), the whole number without decimals (3) and
// every line break count.
TEST(ProvjeraStanjaStavke, MessagesWriteNumbersInFull) {
    const sales::dokumenti::ProvjeraStanja p =
        sales::dokumenti::ProvjeriStanjeStavke(stavka(3, 4.5), true, false);
    EXPECT_EQ(p.poruka.toStdString(),
              "Za ovu robu nije dozvoljen odlazak u minus:\r\n\r\nVijak - Oznaka: V8 - Kat.oznaka: K-1\r\n"
              "odlazi u minus: -1,5 kom\r\nUkupno stanje zaliha na svim poslovnim jedinicama: 3 kom\r\n\r\n"
              "Želite ipak dozvoliti izdavanje ove robe?");
    // The same shortage without strict control: another opening, blank lines around the minus
    // line, and no closing question.
    const sales::dokumenti::ProvjeraStanja w =
        sales::dokumenti::ProvjeriStanjeStavke(stavka(3, 4.5), false, false);
    EXPECT_EQ(
        w.poruka.toStdString(),
        "Molim vas da provjerite da li artikal-roba:\r\n\r\nVijak - Oznaka: V8 - Kat.oznaka: K-1\r\n\r\n"
        "odlazi u minus: -1,5 kom\r\n\r\nUkupno stanje zaliha na svim poslovnim jedinicama: 3 kom");
}

TEST(ProvjeraStanjaStavke, StockOfTheCompanyInTheYear) {
    ado::TADOConnection& c = testsupport::connMain();
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Stanje') RETURNING ID")
            .toString();
    // A second entity holding 100 of the same goods in the same year; a sum that ignored the
    // entity would give 109.75.
    const QString drugi =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Drugi') RETURNING ID")
            .toString();
    const QString roba = salestest::robaIzRegistra(ro, "Vijak", "PSS-V1", "PDV25");
    // Stops here if the register did not save the article, before its key goes into the SQL below.
    ASSERT_FALSE(roba.isEmpty());
    // The stock table's rows of the entity's units as the stock documents leave them.
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, "
        "Stanje) VALUES "
        "('" +
        ro + "', gen_random_uuid(), '" + roba +
        "', 2026, 7.5), "
        "('" +
        ro + "', gen_random_uuid(), '" + roba +
        "', 2026, 2.25), "
        "('" +
        ro + "', gen_random_uuid(), '" + roba +
        "', 2025, 10), "
        "('" +
        drugi + "', gen_random_uuid(), '" + roba + "', 2026, 100)");
    // The two units of the entity in 2026 are added up: 7.5 + 2.25.
    EXPECT_DOUBLE_EQ(sales::dokumenti::StanjeRobe(c, ro, roba, 2026, false), 9.75);
    // The last argument set to true takes in the 2025 row as well: 9.75 + 10.
    EXPECT_DOUBLE_EQ(sales::dokumenti::StanjeRobe(c, ro, roba, 2026, true), 19.75);
    // A year without rows reads as zero stock.
    EXPECT_DOUBLE_EQ(sales::dokumenti::StanjeRobe(c, ro, roba, 2024, false), 0);
}

TEST(ProvjeraStanjaStavke, ServicesByTheirOwnMarkOrTheirClassifierNeverAsk) {
    ado::TADOConnection& c = testsupport::connMain();
    // The shipped classifiers "Roba" and "Usluge" (a service by default) and the shipped unit of an
    // hour; the goods saved in the goods register, but for the row without a classifier, which the
    // register refuses ("Niste izabrali klasifikator.") and only older or imported data hold.
    ASSERT_FALSE(salestest::isporuceniRed("FakturiranjeKlasifikatori", "Naziv = 'Usluge' AND DefUsluga = 1")
                     .isEmpty());
    const QString sat = salestest::isporuceniRed("FakturiranjeJediniceMjere", "Oznaka = 'SAT'");
    ASSERT_FALSE(sat.isEmpty());
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Usluge') RETURNING ID")
            .toString();
    const auto usluga = [](ado::TDataSet& d) { d.FieldByName("Usluga").SetValue(1); };
    // Usluga is set to 0 explicitly, so only the classifier can make this article a service.
    const auto montaza = [&sat](ado::TDataSet& d) {
        d.FieldByName("JedinicaMjereID").SetValue(sat);
        d.FieldByName("Usluga").SetValue(0);
    };
    // Building the table already saves the goods; a failed save shows as an empty id, caught in
    // the loop.
    const struct {
        const char* opis;
        QString id;
        bool usluga;
    } slucajevi[] = {
        {"goods under the goods classifier", salestest::robaIzRegistra(ro, "Vijak", "PSS-R1", "PDV25"),
         false},
        {"goods without a classifier",
         c.ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Matica') RETURNING ID").toString(),
         false},
        {"marked as a service", salestest::robaIzRegistra(ro, "Prijevoz", "PSS-R2", "PDV25", false, usluga),
         true},
        {"filed under the service classifier",
         salestest::robaIzRegistra(ro, "Montaža", "M1", "PDV25", true, montaza), true},
    };
    for (const auto& sl : slucajevi) {
        SCOPED_TRACE(sl.opis);
        // A fresh item per row, so no mark carries over from the previous article.
        sales::dokumenti::StavkaZaStanje s;
        ASSERT_FALSE(sl.id.isEmpty());
        ASSERT_TRUE(sales::dokumenti::ProcitajRobuZaStanje(c, sl.id, s));
        EXPECT_EQ(s.usluga, sl.usluga);
        // Issued with nothing in stock under strict control: only goods ask.
        s.izlazni = true;
        // The read fills in the goods' data only; kind and quantity are the caller's to set before
        // the check.
        s.kolicina = 2;
        EXPECT_EQ(sales::dokumenti::ProvjeriStanjeStavke(s, true, false).odluka,
                  sl.usluga ? sales::dokumenti::ProvjeraStanja::Odluka::Uredu
                            : sales::dokumenti::ProvjeraStanja::Odluka::Pitanje);
    }
    sales::dokumenti::StavkaZaStanje m;
    // M1 is the code the assembly service was saved with above.
    ASSERT_TRUE(sales::dokumenti::ProcitajRobuZaStanje(
        c, c.ExecuteScalar("SELECT ID FROM FakturiranjeRoba WHERE Oznaka = 'M1'").toString(), m));
    EXPECT_EQ(m.naziv, "Montaža");
    EXPECT_EQ(m.jedinicaMjere, "SAT"); // the unit's mark
    sales::dokumenti::StavkaZaStanje nema;
    // A well-formed key that no article has is reported by the return value, not by an exception.
    EXPECT_FALSE(sales::dokumenti::ProcitajRobuZaStanje(c, "{00000000-0000-0000-0000-0000000000AA}", nema));
}

} // namespace
