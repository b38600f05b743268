// The price-change record generator on the test database, against values worked by hand.
#include "sales/cjenik/GeneratorPromjeneCijena.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales::cjenik;

namespace {

// The same day as the record date in podaci, one day after the period closes.
const QDateTime kSadaCijena(QDate(2025, 4, 1), QTime(9, 0));

// Builds two goods with the same stock and prices, 4 pieces at 10.00 / 12.50, by different routes.
// Each has items that must not be taken for its current price.
class GeneratorPromjeneCijena : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, eur, primke, bezVrijednosti, popusti, racuni, vijak, matica;
    // One counter for the documents of all kinds; the generator's own records are expected to
    // number themselves separately.
    int broj = 0;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    QVariant v(const QString& sql) { return conn.ExecuteScalar(sql); }
    QString dokument(const QString& vrsta, const char* datum) {
        return id(
            QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "DokumentFakturiranjaID, Datum, Broj) VALUES ('%1', '%2', '%3', '%4', %5)")
                .arg(ro, pj, vrsta, QString::fromLatin1(datum))
                .arg(++broj));
    }
    // o is the price without VAT and g the price with it, both stored as given. The purchase price
    // of 7 and the 25 % rate are the same for all items. upisano sets the insert time by hand,
    // apart from the document's date, because the choice of the latest receipt depends on it.
    void stavka(const QString& z, const QString& roba, double ulaz, double izlaz, double o, double g,
                const char* upisano) {
        conn.Execute(QStringLiteral(
                         "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, "
                         "IzlaznaKolicina, ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom, UlaznaNabavnaCijena, "
                         "PorezNaDodanuVrijednostPosto, InsertTime) VALUES ('%1', '%2', %3, %4, %5, %6, 7, "
                         "25, '%7')")
                         .arg(z, roba)
                         .arg(ulaz)
                         .arg(izlaz)
                         .arg(o)
                         .arg(g)
                         .arg(QString::fromLatin1(upisano)));
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(conn);
        // The price lists are emptied and none is put back, so the first run has to create one.
        // Entries and items are deleted before the headers they refer to.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja;"
            " DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
        eur = salestest::euro();
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Željezarija d.o.o.')");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                ro + "', 'Dućan', 'D')");
        // The shipped receipts at selling price (input, debit), discount records and invoices; an
        // input kind without value, which no installation ships, added in the document kinds'
        // register as the clerk who keeps it adds one.
        primke = salestest::vrstaDokumenta(QStringLiteral("Primke po prodajnoj cijeni"));
        popusti = salestest::vrstaDokumenta(QStringLiteral("Zapisnik o odobrenom popustu"));
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        // Looked up before it is added, since the kind may already be in the register from an
        // earlier SetUp; a second insert is avoided that way.
        bezVrijednosti = salestest::isporuceni(QStringLiteral("FakturiranjeDokumenti"),
                                               QStringLiteral("Naziv = 'Primke bez vrijednosti'"));
        if (bezVrijednosti.isEmpty()) {
            // The right to add in the module is granted before the register is used to add the
            // kind.
            testsupport::dajPravoModula("Prodaja", "Dodavanje");
            bezVrijednosti = salestest::novaVrstaDokumenta(QStringLiteral("Primke bez vrijednosti"),
                                                           {{QStringLiteral("Ulazni"), 1}});
        }
        // The mass of 2 matters to the change per kilogram; the nut is left without one to cover
        // that case.
        vijak = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Masa) VALUES ('Vijak', 'V', 2)");
        matica = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Matica', 'M')");
        // Screws: received twice, the later receipt (by insert time) at 10.00 / 12.50; stock 2 + 3 - 1 = 4.
        stavka(dokument(primke, "2025-03-01"), vijak, 2, 0, 8, 10, "2025-03-01 10:00");
        // Its document date is a month earlier than the first receipt's, but it was inserted a day
        // later. If the document date decided, the old prices would be 8.00 / 10.00.
        stavka(dokument(primke, "2025-02-01"), vijak, 3, 0, 10, 12.5, "2025-03-02 10:00");
        // Inserted last and with zero prices: it lowers the stock by 1 but must not become the
        // source of the price.
        stavka(dokument(racuni, "2025-03-05"), vijak, 0, 1, 0, 0, "2025-03-05 10:00");
        // Nuts: 4 at 10.00 / 12.50; later items of a discount record and of a kind without value never count.
        stavka(dokument(primke, "2025-03-01"), matica, 4, 0, 10, 12.5, "2025-03-01 11:00");
        // Had this item or the next counted, the nut's old price without VAT would be 1 or 2 and
        // not 10. Both have zero quantities, so the stock stays 4.
        stavka(dokument(popusti, "2025-03-10"), matica, 0, 0, 1, 1, "2025-03-10 10:00");
        stavka(dokument(bezVrijednosti, "2025-03-11"), matica, 0, 0, 2, 2, "2025-03-11 10:00");
    }
    // The value is text, as a user types it. The period ends on 31 March and takes in all
    // documents of SetUp, while the record is dated 1 April, outside it.
    PodaciPromjeneCijena podaci(bool povecanje, NacinPromjene nacin, const char* vrijednost) {
        PodaciPromjeneCijena p;
        p.radnaOrganizacijaID = ro;
        p.poslovnaJedinicaID = pj;
        p.odDatuma = QDate(2025, 1, 1);
        p.doDatuma = QDate(2025, 3, 31);
        p.naDatum = QDate(2025, 4, 1);
        p.povecanje = povecanje;
        p.nacin = nacin;
        p.vrijednost = QString::fromLatin1(vrijednost);
        return p;
    }
};

TEST_F(GeneratorPromjeneCijena, NewPricesAndValuesFollowTheMethod) {
    // Worked by hand from 10.0000 / 12.50 at 25 % VAT and a stock of 4: +10 % gives 11.0000 / 13.75
    // and 4 x 1.25 = 5; an amount of 1 off the price with VAT gives 11.50 and 1 / 1.25 = 0.80 off the
    // price without it, 9.2000 (9.20 x 1.25 = 11.50), and -4; 0.5 per kg of a 2 kg screw takes the
    // same 1 off, the nut without a mass keeps its prices.
    struct Slucaj {
        bool povecanje;
        NacinPromjene nacin;
        const char* vrijednost;
        // Expected values in the order price without VAT, price with VAT, and the record item's
        // amount.
        double vijak[3], matica[3];
    };
    // The third value is written with a decimal comma: 0.5 x 2 kg = 1, the same reduction as in
    // the second case, so the screw's figures repeat.
    const Slucaj slucajevi[] = {
        {true, NacinPromjene::Posto, "10", {11, 13.75, 5}, {11, 13.75, 5}},
        {false, NacinPromjene::Iznos, "1", {9.2, 11.5, -4}, {9.2, 11.5, -4}},
        {false, NacinPromjene::Masa, "0,5", {9.2, 11.5, -4}, {10, 12.5, 0}},
    };
    // Counts the runs made so far, from which the expected record number is worked out.
    int zapisnik = 0;
    // Nothing is reset between the cases, so records and price list entries pile up. Each run is
    // still expected to start from 10.00 / 12.50 and not from the prices the previous run set.
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.vrijednost);
        const RezultatPromjeneCijena r =
            GenerirajZapisnikOPromjeniCijena(conn, podaci(s.povecanje, s.nacin, s.vrijednost), kSadaCijena);
        EXPECT_EQ(r.poruka, "Formiranje zapisnika je obavljeno.");
        // Two items in each case, including the nut whose price does not change; it is recorded
        // with an amount of 0.
        ASSERT_EQ(r.stavki, 2);
        ++zapisnik;
        // Pairs each of the goods with its row of expected values; the arrays decay to pointers
        // into the case.
        const std::pair<QString, const double*> robe[] = {{vijak, s.vijak}, {matica, s.matica}};
        for (const auto& [roba, o] : robe) {
            const QString q = "SELECT %1 FROM FakturiranjeStavke WHERE ZaglavljeID = '" + r.zaglavljeID +
                              "' AND RobaID = '" + roba + "'";
            EXPECT_DOUBLE_EQ(v(q.arg("StaraProdajnaCijenaBezPDVa")).toDouble(), 10);
            EXPECT_DOUBLE_EQ(v(q.arg("StaraProdajnaCijenaSPDVom")).toDouble(), 12.5);
            EXPECT_DOUBLE_EQ(v(q.arg("UlaznaKolicina")).toDouble(), 4);
            EXPECT_DOUBLE_EQ(v(q.arg("ProdajnaCijenaBezPDVa")).toDouble(), o[0]);
            EXPECT_DOUBLE_EQ(v(q.arg("ProdajnaCijenaSPDVom")).toDouble(), o[1]);
            // Stock times the change of the price with VAT: 4 x (13.75 - 12.50) = 5, and 4 x
            // (11.50 - 12.50) = -4.
            EXPECT_DOUBLE_EQ(v(q.arg("ProdajniIznosSPDVom")).toDouble(), o[2]);
            // The price list's current entry of the goods is the record item's, both prices.
            EXPECT_DOUBLE_EQ(v("SELECT CijenaSPDV FROM FakturiranjeProdajniCjenikStavke WHERE RobaID = '" +
                               roba + "' ORDER BY RedniBroj DESC LIMIT 1")
                                 .toDouble(),
                             o[1]);
            EXPECT_DOUBLE_EQ(v("SELECT Cijena FROM FakturiranjeProdajniCjenikStavke WHERE RobaID = '" + roba +
                               "' ORDER BY RedniBroj DESC LIMIT 1")
                                 .toDouble(),
                             o[0]);
        }
        // Increases and reductions are two kinds, each numbered from 1. The first run is the only
        // increase, so the second and third runs are reductions 1 and 2, hence the counter less
        // one.
        EXPECT_EQ(v("SELECT d.Naziv || '/' || z.Broj FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti "
                    "d ON d.ID "
                    "= z.DokumentFakturiranjaID WHERE z.ID = '" +
                    r.zaglavljeID + "'")
                      .toString(),
                  QStringLiteral("%1/%2")
                      .arg(s.povecanje ? "Zapisnik o povećanju cijena" : "Zapisnik o sniženju cijena")
                      .arg(s.povecanje ? 1 : zapisnik - 1));
    }
    // One valid list, created with the record date by the first run, numbered from 0.
    EXPECT_EQ(v("SELECT count(*) FROM FakturiranjeProdajniCjenikZaglavlja WHERE Vazeci = 1 AND Datum = "
                "'2025-04-01'")
                  .toInt(),
              1);
    // Three runs with two goods each make six entries in the one list, so later runs add to it and
    // do not start a new list or numbering.
    EXPECT_EQ(
        v("SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM FakturiranjeProdajniCjenikStavke")
            .toString(),
        "0,1,2,3,4,5");
}

TEST_F(GeneratorPromjeneCijena, ChecksAndAnEmptySelectionWriteNothing) {
    // Each text is paired with the message it must give. A zero in either notation and a text that
    // is no number are treated alike, as no value; an empty message means the text is accepted.
    const std::pair<const char*, const char*> vrijednosti[] = {
        {"0", "Nije upisana vrijednost za sniženje/povećanje cijena."},
        {"0,00", "Nije upisana vrijednost za sniženje/povećanje cijena."},
        {"abc", "Nije upisana vrijednost za sniženje/povećanje cijena."},
        {"1.000,5", ""}};
    for (const auto& [tekst, poruka] : vrijednosti)
        EXPECT_EQ(ProvjeriPromjenuCijena(podaci(false, NacinPromjene::Iznos, tekst), false, false),
                  QString::fromUtf8(poruka))
            << tekst;
    // The dot groups thousands and the comma marks decimals, so the text gives 1000.5 and not
    // 1.0005.
    EXPECT_DOUBLE_EQ(VrijednostPromjene(QStringLiteral("1.000,5")), 1000.5);
    // The value 5 passes the check above, so the next two messages come from the flags: the first
    // asks for a document, the second for classifiers, and podaci fills in neither.
    PodaciPromjeneCijena p = podaci(false, NacinPromjene::Posto, "5");
    EXPECT_EQ(ProvjeriPromjenuCijena(p, true, false), "Nije izabran dokument.");
    EXPECT_EQ(ProvjeriPromjenuCijena(p, false, true), "Nisu izabrani klasifikatori.");
    // SetUp gives neither of the goods a classifier, so a range from X1 to X9 selects nothing
    // although stock and receipts exist.
    p.odKlasifikatora = QStringLiteral("X1");
    p.doKlasifikatora = QStringLiteral("X9");
    const RezultatPromjeneCijena r = GenerirajZapisnikOPromjeniCijena(conn, p, kSadaCijena);
    EXPECT_EQ(r.poruka, "Pod zadanim uvjetima nema stavki za formiranje zapisnika.");
    // SetUp leaves no price list behind, so a count of 0 proves that the run stops before creating
    // one.
    EXPECT_EQ(v("SELECT count(*) FROM FakturiranjeProdajniCjenikZaglavlja").toInt(), 0);
    EXPECT_EQ(v("SELECT count(*) FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                "z.DokumentFakturiranjaID WHERE d.Oznaka = 'ZOPC'")
                  .toInt(),
              0);
}

} // namespace
