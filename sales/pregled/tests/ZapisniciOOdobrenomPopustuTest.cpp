// The granted-discount record generator on the test database, against values worked by hand.
#include "sales/pregled/ZapisniciOOdobrenomPopustu.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales::pregled;

namespace {

// Seeds invoices with items, runs GenerirajZapisnikeOOdobrenomPopustu for April 2025 and reads
// back what it wrote. racun inserts an invoice header and stavka an item under it; zapis then
// finds the generated row through IzlazniDokumentID, which holds the ID of the source item. One
// test checks which items are recorded, with what prices and only once; the other checks that
// nothing is written when the record's document kind can't be found by name. The run time is a
// fixed value, so results don't depend on the clock.
const QDateTime kSadaPopusta(QDate(2025, 5, 2), QTime(9, 0));

// Each test begins with no items or headers, so record numbers start from 1 and counts over the
// whole items table concern that test alone.
class ZapisniciOOdobrenomPopustu : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, racuni, zapisnik, roba, usluga;
    // Last invoice number given out; racun raises it first, so a test's invoices are numbered from
    // 1.
    int broj = 0;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    QVariant v(const QString& sql) { return conn.ExecuteScalar(sql); }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(conn);
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
        ro = salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Popust d.o.o.')");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                ro + "', 'Prodavaonica', 'P')");
        // The shipped invoices and the discount records' kind the generator looks up by name.
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        zapisnik = salestest::vrstaDokumenta(QStringLiteral("Zapisnik o odobrenom popustu"));
        roba = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Čokolada', 'C')");
        // Differs from roba in the Usluga flag, which keeps its items out of the records.
        usluga = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Dostava', 'D', 1)");
    }
    QString racun(const char* datum, double popust1 = 0) {
        return id(QStringLiteral(
                      "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                      "DokumentFakturiranjaID, Datum, Broj, Popust1) VALUES ('%1', '%2', '%3', '%4', %5, %6)")
                      .arg(ro, pj, racuni, QString::fromLatin1(datum))
                      .arg(++broj)
                      .arg(popust1));
    }
    // iznos is the amount for the whole quantity, not a unit price. The list price without VAT is
    // worked out in the SQL at 25%: 12.5 gives 10. naknada is text so that a test can pass the
    // keyword NULL.
    QString stavka(const QString& z, const QString& r, double q, double iznos, double cjenikSPDV,
                   const char* naknada = "0") {
        return id(QStringLiteral(
                      "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, IzlaznaKolicina, IzlazniIznos, "
                      "IzlaznaCijenaCjenik, IzlaznaCijenaCjenikSPDVom, PorezNaDodanuVrijednostPosto, "
                      "PovratnaNaknadaIznos) VALUES ('%1', '%2', %3, %4, %5 / 1.25, %5, 25, %6)")
                      .arg(z, r)
                      .arg(q)
                      .arg(iznos)
                      .arg(cjenikSPDV)
                      .arg(QString::fromLatin1(naknada)));
    }
    // The second value stays empty, and the run still finds the invoices of pj.
    PodaciOdobrenogPopusta podaci() { return {ro, QString(), QDate(2025, 4, 1), QDate(2025, 4, 30)}; }
    // stupac goes into the SELECT as it stands, so it may be a subquery as well as a column name.
    // Without a matching row the result is null.
    QVariant zapis(const QString& izvor, const char* stupac) {
        return v(QStringLiteral("SELECT %1 FROM FakturiranjeStavke WHERE IzlazniDokumentID = '%2'")
                     .arg(QString::fromLatin1(stupac), izvor));
    }
};

TEST_F(ZapisniciOOdobrenomPopustu, DiscountedItemsAreRecordedOncePerUnitAndDate) {
    // Worked by hand: 20.00 x 0.9 / 2 = 9.0000 with VAT, 20.00 / 1.25 x 0.9 / 2 = 7.2000 without;
    // 2 x (9 - 12.50) = -7.0000.
    const QString popust = stavka(racun("2025-04-03", 10), roba, 2, 20, 12.5);
    // Within a cent of the list price, a service, no quantity, no list price: never recorded.
    const QString uCentu = stavka(racun("2025-04-03"), roba, 1, 10.005, 10);
    // Four items share this invoice, and only bezNaknade qualifies; the other three each fail one
    // condition.
    const QString r3 = racun("2025-04-04");
    const QString uslugaS = stavka(r3, usluga, 1, 5, 10);
    const QString nula = stavka(r3, roba, 0, 5, 10);
    const QString bezCjenika = stavka(r3, roba, 1, 5, 0);
    // An empty deposit amount leaves the net price empty; 8 with VAT against 10: -2.
    const QString bezNaknade = stavka(r3, roba, 1, 8, 10, "NULL");
    // 30 / 3 = 10 against a list price of 12, so 3 x (10 - 12) = -6.
    const QString treci = stavka(racun("2025-04-20"), roba, 3, 30, 12);
    stavka(racun("2025-05-02"), roba, 1, 1, 10); // after the period

    const RezultatOdobrenogPopusta r = GenerirajZapisnikeOOdobrenomPopustu(conn, podaci(), kSadaPopusta);
    EXPECT_TRUE(r.poruka.isEmpty());
    // One record for each date with a discounted item: 3, 4 and 20 April. The item of 2 May is
    // well below its list price too, and only its date excludes it.
    EXPECT_EQ(r.zapisnika, 3);
    EXPECT_EQ(r.stavki, 3);
    struct Ocekivano {
        QString izvor;
        double kolicina, stara, nova, iznos;
        int brojZapisnika;
    };
    const Ocekivano ocekivano[] = {
        {popust, 2, 12.5, 9, -7, 1}, {bezNaknade, 1, 10, 8, -2, 2}, {treci, 3, 12, 10, -6, 3}};
    for (const Ocekivano& o : ocekivano) {
        SCOPED_TRACE(o.brojZapisnika);
        // The quantity sold is written on the input side of the record, with its sign unchanged.
        EXPECT_DOUBLE_EQ(zapis(o.izvor, "UlaznaKolicina").toDouble(), o.kolicina);
        EXPECT_DOUBLE_EQ(zapis(o.izvor, "StaraProdajnaCijenaSPDVom").toDouble(), o.stara);
        EXPECT_DOUBLE_EQ(zapis(o.izvor, "ProdajnaCijenaSPDVom").toDouble(), o.nova);
        // Quantity times new price less old price, hence negative for a discount.
        EXPECT_DOUBLE_EQ(zapis(o.izvor, "ProdajniIznosSPDVom").toDouble(), o.iznos);
        // ID belongs to the header inside the subquery, while ZaglavljeID comes from the item row
        // outside it.
        EXPECT_EQ(zapis(o.izvor, "(SELECT Broj FROM FakturiranjeZaglavlja WHERE ID = ZaglavljeID)").toInt(),
                  o.brojZapisnika);
        EXPECT_EQ(zapis(o.izvor,
                        "(SELECT DokumentFakturiranjaID FROM FakturiranjeZaglavlja WHERE ID = ZaglavljeID)")
                      .toString(),
                  zapisnik);
    }
    EXPECT_DOUBLE_EQ(zapis(popust, "ProdajnaCijenaBezPDVa").toDouble(), 7.2);
    // Only the net price is lost with the empty deposit; the price with VAT was still recorded as
    // 8 above.
    EXPECT_TRUE(zapis(bezNaknade, "ProdajnaCijenaBezPDVa").isNull());
    // A stored row has an ID, so null here means that no record refers to the item.
    for (const QString& s : {uCentu, uslugaS, nula, bezCjenika})
        EXPECT_TRUE(zapis(s, "ID").isNull());
    // The record of 3 April holds the one item, dated as its document.
    EXPECT_EQ(
        zapis(popust, "(SELECT Datum FROM FakturiranjeZaglavlja WHERE ID = ZaglavljeID)").toDateTime().date(),
        QDate(2025, 4, 3));
    // A second run writes nothing.
    const RezultatOdobrenogPopusta drugi = GenerirajZapisnikeOOdobrenomPopustu(conn, podaci(), kSadaPopusta);
    EXPECT_EQ(drugi.zapisnika, 0);
    // Counted over the table, because zero new records alone would not show items added to the
    // existing ones.
    EXPECT_EQ(v("SELECT count(*) FROM FakturiranjeStavke WHERE IzlazniDokumentID IS NOT NULL").toInt(), 3);
}

TEST_F(ZapisniciOOdobrenomPopustu, AMissingKindWritesNothing) {
    // The same item is recorded in the test above, so an empty result here comes from the missing
    // kind.
    stavka(racun("2025-04-03", 10), roba, 2, 20, 12.5);
    // The kind renamed in the document kinds' register, and its name typed back after the run.
    ASSERT_EQ(salestest::postaviVrstuDokumenta(
                  QStringLiteral("Zapisnik o odobrenom popustu"),
                  {{QStringLiteral("Naziv"), QStringLiteral("Zapisnik o odobrenom popustu (stari)")}}),
              QString());
    const RezultatOdobrenogPopusta r = GenerirajZapisnikeOOdobrenomPopustu(conn, podaci(), kSadaPopusta);
    // The name is put back before the result is checked, so a failed expectation below can't leave
    // the shared register renamed for later tests.
    ASSERT_EQ(salestest::postaviVrstuDokumenta(
                  QStringLiteral("Zapisnik o odobrenom popustu (stari)"),
                  {{QStringLiteral("Naziv"), QStringLiteral("Zapisnik o odobrenom popustu")}}),
              QString());
    EXPECT_EQ(r.poruka,
              QStringLiteral("Nije definiran dokument s nazivom \"Zapisnik o odobrenom popustu\"."));
    // The message alone would not prove that the run stopped before writing any items.
    EXPECT_EQ(v("SELECT count(*) FROM FakturiranjeStavke WHERE IzlazniDokumentID IS NOT NULL").toInt(), 0);
}

} // namespace
