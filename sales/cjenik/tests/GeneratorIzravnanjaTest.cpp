// The financial-settlement record generator on the test database, against values worked by hand.
#include "sales/cjenik/GeneratorIzravnanja.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales::cjenik;

namespace {

// Passed to the generator as the present moment. It lies after the period's end, so the record's
// date shows that 30 June is taken and not this day.
const QDateTime kSadaIzravnanja(QDate(2025, 7, 1), QTime(9, 0));

// Sets up one entity with one unit and one valid price list; the tests then add goods whose booked
// value agrees or disagrees with stock times price.
class GeneratorIzravnanja : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, eur, kalkulacije, racuni, zapisnik, cjenik;
    // Raised before use and shared by all kinds, so the documents of one test are numbered 1, 2, 3
    // and no two are alike.
    int broj = 0;

    // Expects an INSERT without its own RETURNING clause and gives back the new row's key.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    QVariant v(const QString& sql) { return conn.ExecuteScalar(sql); }
    QString dokument(const QString& vrsta, const char* datum) {
        return id(
            QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "DokumentFakturiranjaID, Datum, Broj) VALUES ('%1', '%2', '%3', '%4', %5)")
                .arg(ro, pj, vrsta, QString::fromLatin1(datum))
                .arg(++broj));
    }
    // A receipt of the goods at a value, with its selling price with VAT in the valid list.
    QString primka(const char* naziv, double q, double vrijednost, double cijenaSPDV) {
        const QString roba =
            id(QStringLiteral("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('%1')").arg(naziv));
        // The value is written as given and not computed from quantity and price. That is how a
        // test puts goods out of balance: 10 pieces booked at 120 against a price of 12.50.
        const QString s =
            id(QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, "
                              "ProdajniIznosSPDVom) VALUES ('%1', '%2', %3, %4)")
                   .arg(dokument(kalkulacije, "2025-02-01"), roba)
                   .arg(q)
                   .arg(vrijednost));
        // The price without VAT is derived at 25 %: 12.50 / 1.25 = 10.00. Counting the list's
        // entries plus one numbers them from 1, and PrimkaID ties the entry to the receipt item
        // just inserted.
        conn.Execute(
            QStringLiteral("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                           "Cijena, CijenaSPDV, PrimkaID) VALUES ('%1', (SELECT COUNT(*) + 1 FROM "
                           "FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = '%1'), '%2', %3 / 1.25, %3, "
                           "'%4')")
                .arg(cjenik, roba)
                .arg(cijenaSPDV)
                .arg(s));
        return roba;
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(conn);
        // Price list entries go first because they point to receipt items, then the items before
        // the headers they belong to.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja;"
            " DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
        eur = salestest::euro();
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Izravnanje d.o.o.')");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                ro + "', 'Market', 'M')");
        // The shipped receipts at selling price (input, debit), invoices (output, credit) and the
        // financial-settlement records' kind the generator looks up by name.
        kalkulacije = salestest::vrstaDokumenta(QStringLiteral("Primke po prodajnoj cijeni"));
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        zapisnik = salestest::vrstaDokumenta(QStringLiteral("Zapisnik o financijskom izravnanju"));
        cjenik = id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, "
                    "Datum, Vazeci) VALUES ('" +
                    ro + "', '" + pj + "', '" + eur + "', '2025-01-01', 1)");
    }
    // The half-year covers both the receipts of 1 February and the invoice of 1 March, so all
    // movements count.
    PodaciIzravnanja podaci() {
        PodaciIzravnanja p;
        p.radnaOrganizacijaID = ro;
        p.odDatuma = QDate(2025, 1, 1);
        p.doDatuma = QDate(2025, 6, 30);
        return p;
    }
};

TEST_F(GeneratorIzravnanja, EachGoodsOutOfBalanceGetsItsDifferenceOnce) {
    // Worked by hand: stock 10 at 12.50 is 125.00 against a balance of 120.00: +5.0000; a balance of
    // 125.00 needs nothing; stock 2 - 2 = 0 with 20.00 - 16.60 = 3.40 left: -3.4000; 3 x 12.50 =
    // 37.50 against 37.504 is the same to the cent.
    const QString a = primka("Jabuke", 10, 120, 12.5);
    primka("Kruške", 10, 125, 12.5);
    const QString c = primka("Šljive", 2, 20, 10);
    // The invoice takes out both pieces but 16.60 of the 20.00, which leaves a value with no stock
    // behind it.
    testsupport::vlasnikVeze(conn).Execute(
        QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, IzlaznaKolicina, IzlazniIznos) "
                       "VALUES ('%1', '%2', 2, 16.60)")
            .arg(dokument(racuni, "2025-03-01"), c));
    // Off by 0.004 before rounding; an item here would mean that the generator compares unrounded
    // values.
    primka("Breskve", 3, 37.504, 12.5);
    // One record gathers the differences. After it the apples stand at 120 + 5 = 125 and the plums
    // at 3.40 - 3.40 = 0.
    const RezultatIzravnanja r = GenerirajZapisnikeOFinancijskomIzravnanju(conn, podaci(), kSadaIzravnanja);
    EXPECT_TRUE(r.poruka.isEmpty());
    EXPECT_EQ(r.zapisnika, 1);
    ASSERT_EQ(r.stavki, 2);
    // A template with %1 for the column and %2 for the goods. The condition on the kind keeps the
    // receipt and invoice items of the same goods out of the result.
    const QString s =
        "SELECT %1 FROM FakturiranjeStavke i JOIN FakturiranjeZaglavlja z ON z.ID = i.ZaglavljeID "
        "WHERE z.DokumentFakturiranjaID = '" +
        zapisnik + "' AND i.RobaID = '%2'";
    struct Ocekivano {
        QString roba;
        double kolicina, d;
        int rb;
    };
    // The stock goes in as the quantity, 10 for apples and 0 for plums, and the numbering skips
    // goods that need no item.
    for (const Ocekivano& o : {Ocekivano{a, 10, 5, 1}, Ocekivano{c, 0, -3.4, 2}}) {
        EXPECT_DOUBLE_EQ(v(s.arg("i.UlaznaKolicina", o.roba)).toDouble(), o.kolicina);
        EXPECT_DOUBLE_EQ(v(s.arg("i.ProdajnaCijenaSPDVom", o.roba)).toDouble(), o.d);
        // The amount is the difference itself and not quantity times price, which for the apples
        // would be 10 x 5 = 50.
        EXPECT_DOUBLE_EQ(v(s.arg("i.ProdajniIznosSPDVom", o.roba)).toDouble(), o.d);
        EXPECT_DOUBLE_EQ(v(s.arg("i.StaraProdajnaCijenaSPDVom", o.roba)).toDouble(), 0);
        EXPECT_EQ(v(s.arg("i.RedniBroj", o.roba)).toInt(), o.rb);
    }
    EXPECT_EQ(v(s.arg("CAST(z.Datum AS date)::text", a)).toString(), "2025-06-30");
    // The record's values enter the balance: a second run finds everything settled.
    EXPECT_EQ(GenerirajZapisnikeOFinancijskomIzravnanju(conn, podaci(), kSadaIzravnanja).zapisnika, 0);
}

// The goods below are out of balance by 5, so a record would be due; what stops it is the kind's
// absence.
TEST_F(GeneratorIzravnanja, AMissingKindWritesNothing) {
    primka("Jabuke", 10, 120, 12.5);
    // The kind renamed in the document kinds' register, and its name typed back after the run.
    ASSERT_EQ(salestest::postaviVrstuDokumenta(QStringLiteral("Zapisnik o financijskom izravnanju"),
                                               {{QStringLiteral("Naziv"), QStringLiteral("Stari zapisnik")}}),
              QString());
    // The result is kept and checked after the name is back, so that a failed expectation cannot
    // leave the kind renamed.
    const RezultatIzravnanja r = GenerirajZapisnikeOFinancijskomIzravnanju(conn, podaci(), kSadaIzravnanja);
    ASSERT_EQ(salestest::postaviVrstuDokumenta(
                  QStringLiteral("Stari zapisnik"),
                  {{QStringLiteral("Naziv"), QStringLiteral("Zapisnik o financijskom izravnanju")}}),
              QString());
    EXPECT_EQ(r.poruka,
              QStringLiteral("Nije definiran dokument s nazivom \"Zapisnik o financijskom izravnanju\"."));
    // SetUp read the kind's ID before the rename, so the count goes by key and does not depend on
    // the name.
    EXPECT_EQ(
        v("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + zapisnik + "'")
            .toInt(),
        0);
}

} // namespace
