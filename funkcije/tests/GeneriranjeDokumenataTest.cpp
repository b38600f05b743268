// The document generators' writers: numbered headers with the fiscal-number rule on both sides
// of 01.01.2026 (also from many connections at once), input items with their net price and
// margin worked out by hand, the item purpose and the VAT rate of goods on a date.
#include "funkcije/GeneriranjeDokumenata.h"
#include "IsporuceniPodaci.h"
#include "platform/ado/EAbort.h"
#include "testsupport/IstodobneVeze.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QUuid>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Holds the IDs of the master rows the tests share. The constructor inserts the rows, and later
// code refers to them by ID. The members pdv and pnp are fixed IDs that are merely assigned, so
// the constructor creates no rows for them.
struct Podaci {
    QString ro, pj, dok, partner, djelatnik, roba, pdv, pnp;
    Podaci() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The organisation has to come first, because the unit and the employee below embed its ID
        // in their own inserts.
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Gen d.o.o.')");
        pj = novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES (" + lit(ro) +
                  ", 'Skladište')");
        dok = novi("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Primka')");
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dobavljač d.d.')");
        djelatnik = novi("INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Naziv) VALUES (" +
                         lit(ro) + ", 'Referent')");
        roba = novi("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Brašno')");
        pdv = "{5A000000-0000-4000-8000-000000000025}";
        pnp = "{5A000000-0000-4000-8000-000000000003}";
    }
};

// The function-local static delays the inserts until a test first asks for the data, instead of
// running them during static initialisation. Later calls return the same object, so the rows are
// inserted once per process and headers stored against them by one test remain there for the next.
Podaci& podaci() {
    static Podaci p;
    return p;
}

// Reads a single column of the row with the given ID. The table and column names are pasted into
// the SQL as they are, and just the ID is quoted through lit(), so callers pass constant names.
// The QVariant is returned unconverted so that a test can tell NULL from 0 or an empty text.
QVariant stupac(const QString& tablica, const QString& id, const QString& kolona) {
    return db().ExecuteScalar("SELECT " + kolona + " FROM " + tablica + " WHERE ID = " + lit(id));
}

TEST(GeneriranjeDokumenata, HeadersFollowTheFiscalNumberRuleOnBothSidesOfTheChangeover) {
    const Podaci& p = podaci();
    const QDateTime datum(QDate(2025, 12, 20), QTime(0, 0));
    // Before 2026: the issue date is the document date and the fiscal number the number.
    QString prije;
    // The last argument stands in for the current moment: 31.12.2025 10:00 is the last day before
    // the changeover. The document date is eleven days earlier, so the DatumIzdavanja check below
    // shows which of the two was stored.
    funkcije::DodajZaglavljeDokumenta(db(), p.ro, p.pj, p.dok, {}, {}, {}, datum, datum.addDays(15), false,
                                      prije, QDateTime(QDate(2025, 12, 31), QTime(10, 0)));
    ASSERT_FALSE(prije.isEmpty());
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", prije, "Broj").toInt(), 1);
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", prije, "FiskalniBroj").toInt(), 1);
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", prije, "DatumIzdavanja").toString(), "2025-12-20 00:00:00");
    // The due date is the one passed in: 20.12.2025 plus 15 days is 4.1.2026. Crossing into 2026
    // does not bring in the new rule.
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", prije, "Valuta").toString(), "2026-01-04 00:00:00");
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", prije, "Zakljucen").toInt(), 0);
    // Empty IDs in the call must end up as NULL in the foreign key columns, not as empty text.
    EXPECT_TRUE(stupac("FakturiranjeZaglavlja", prije, "PoslovniPartnerID").isNull());
    EXPECT_TRUE(stupac("FakturiranjeZaglavlja", prije, "FakturiraID").isNull());
    EXPECT_TRUE(stupac("FakturiranjeZaglavlja", prije, "FisDatumVrijemeIzdavanja").isNull());

    // From 2026 (the computer's date decides, even for a document dated in 2025): the issue
    // moment and the next fiscal number of the kind's open headers; a partner brings its name.
    const QDateTime sada(QDate(2026, 2, 3), QTime(9, 15, 30));
    QString poslije;
    // The document date stays at 20.12.2025 and the moment passed last moves to 3.2.2026, so a
    // rule based on the document date would fail the checks below.
    funkcije::DodajZaglavljeDokumenta(db(), p.ro, p.pj, p.dok, p.partner, p.djelatnik, {}, datum, datum, true,
                                      poslije, sada);
    ASSERT_FALSE(poslije.isEmpty());
    // The two counters part here. Broj goes on from the first header to 2, while FiskalniBroj is 1
    // again although the first header already holds fiscal number 1.
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", poslije, "Broj").toInt(), 2);
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", poslije, "FiskalniBroj").toInt(), 1);
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", poslije, "DatumIzdavanja").toString(), "2026-02-03 09:15:30");
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", poslije, "FisDatumVrijemeIzdavanja").toString(),
              "2026-02-03 09:15:30");
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", poslije, "PoslovniPartner").toString(),
              QString::fromUtf8("Dobavljač d.d."));
    // Both sides are parsed into QUuid, so a difference in letter case or braces between the
    // stored and the passed text does not matter.
    EXPECT_EQ(QUuid(stupac("FakturiranjeZaglavlja", poslije, "FakturiraID").toString()), QUuid(p.djelatnik));

    // A header that cannot be inserted (a unit that does not exist): its message, a silent
    // abort, no ID.
    testsupport::ScriptedDialogs seam;
    // Starts non-empty so that the later isEmpty() check proves the function cleared the ID, not
    // that it left the variable untouched.
    QString los = "x";
    EXPECT_THROW(funkcije::DodajZaglavljeDokumenta(db(), p.ro, "{5A000000-0000-4000-8000-0000000000FF}",
                                                   p.dok, {}, {}, {}, datum, datum, false, los, sada),
                 ado::EAbort);
    EXPECT_TRUE(los.isEmpty());
    // The fixed opening of the message is compared and the text after it is left open. The seam
    // has to exist before the failing call, since it is what records the dialog.
    EXPECT_TRUE(
        seam.lastText().startsWith("Nije uspio insert podataka u tablicu FakturiranjeZaglavlja.\r\n"));
}

TEST(GeneriranjeDokumenata, ManyConnectionsGeneratingAtOnceNeverShareANumber) {
    const Podaci& p = podaci();
    // A document kind of its own gives the test a number sequence that starts at 1 and is not
    // mixed with headers of the shared kind.
    const QString dok = novi("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Otpremnica')");
    const QDateTime datum(QDate(2026, 3, 1), QTime(0, 0));
    // Runs 8 x 5 = 40 header insertions. Inside the lambda the connection c must be used for both
    // the insert and the read-back; going through db() would put the work on one shared connection
    // and no longer test concurrent numbering. The id is local to each call, so the calls share no
    // writable variable.
    QList<int> fiskalni = testsupport::istodobnoNaVezama(8, 5, [&](ado::TADOConnection& c) {
        QString id;
        funkcije::DodajZaglavljeDokumenta(c, p.ro, p.pj, dok, {}, {}, {}, datum, datum, false, id,
                                          QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
        return c.ExecuteScalar("SELECT FiskalniBroj FROM FakturiranjeZaglavlja WHERE ID = " + lit(id))
            .toInt();
    });
    // The expected list is 1 to 40 without a gap or a repeat. It is compared element by element,
    // so the collected numbers have to arrive in ascending order whatever order the connections
    // finished in.
    QList<int> ocekivano;
    for (int i = 1; i <= 40; ++i)
        ocekivano << i;
    EXPECT_EQ(fiskalni, ocekivano);
    // Broj is checked more loosely than the fiscal number: 40 different values are required, not a
    // particular range. Two headers sharing a number would give 39.
    EXPECT_EQ(db().ExecuteScalar("SELECT count(DISTINCT Broj) FROM FakturiranjeZaglavlja WHERE"
                                 " DokumentFakturiranjaID = " +
                                 lit(dok))
                  .toInt(),
              40);
}

TEST(GeneriranjeDokumenata, InputItemsWorkOutTheNetPriceAndTheMargin) {
    const Podaci& p = podaci();
    QString z;
    // An invalid QTime beside a valid date makes QDateTime use midnight. The due date is left
    // empty and the current moment is left to the parameter's default.
    funkcije::DodajZaglavljeDokumenta(db(), p.ro, p.pj, p.dok, {}, {}, {},
                                      QDateTime(QDate(2026, 4, 1), QTime()), {}, false, z);
    ASSERT_FALSE(z.isEmpty());
    // One row of input and the amounts expected for it. The flags sPNP and sNaknadom go in
    // separately from pnpPosto and f, so a case can check what a flag does to the stored columns.
    struct Slucaj {
        const char* naziv;
        bool sPNP, sNaknadom;
        double q, v, pnpPosto, f, S, U;
        // Worked by hand; NaN where the column stays NULL.
        double N, rucCijena, rucPosto, rucIznos, naknadaIznos, prodajniSPDV, ulazniSPDV;
    };
    // NaN marks a column that must stay NULL. NaN compares unequal even to itself, so the check
    // below has to use std::isnan and not ==.
    const double X = std::numeric_limits<double>::quiet_NaN();
    // Amounts are for the whole quantity. In the first case the fee is 1.00 x 3 = 3, the sale
    // 13.50 x 3 = 40.5 and the purchase 8 x 1.25 x 3 = 30. In the second the purchase is 5 x 1.25
    // x 2 = 12.5, so the 3 % enters the sale side but not the purchase side. A purchase price of 0
    // leaves the margin and purchase amount NULL, and a quantity of 0 leaves all the worked-out
    // columns NULL.
    const Slucaj slucajevi[] = {
        // (13.50 - 1.00) / 1.25 = 10; margin 10 - 8 = 2, 25 %, 2 x 3 = 6.
        {"return fee", false, true, 3, 25, 0, 1.00, 13.50, 8, 10, 2, 25, 6, 3, 40.5, 30},
        // 12.80 / 1.28 = 10.
        {"consumption tax", true, false, 2, 25, 3, 0, 12.80, 5, 10, 5, 100, 10, X, 25.6, 12.5},
        // 10 / 1.13 = 8.849557... rounded to 4 decimals.
        {"no purchase price", false, false, 1, 13, 0, 0, 10, 0, 8.8496, X, X, X, X, 10, X},
        {"quantity 0", true, true, 0, 25, 3, 1, 13.5, 8, X, X, X, X, X, X, X},
    };
    // Counts the items added so far. Each call passes the same 0 after the header ID, and the row
    // is then looked up under the next RedniBroj, so the numbers must run 1, 2, 3, 4.
    int rb = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // ASSERT ends the test on a failed insert, because rb would otherwise fall out of step
        // with the stored item numbers and the following cases would read the wrong rows.
        ASSERT_TRUE(funkcije::DodajStavkuDokumenta(db(), s.sPNP, s.sNaknadom, z, 0, p.roba, s.q, p.pdv, s.v,
                                                   p.pnp, s.pnpPosto, s.f, s.S, s.U));
        ++rb;
        const QString id =
            db().ExecuteScalar("SELECT ID FROM FakturiranjeStavke WHERE ZaglavljeID = " + lit(z) +
                               " AND RedniBroj = " + QString::number(rb))
                .toString();
        ASSERT_FALSE(id.isEmpty()) << "the item numbers follow on";
        EXPECT_EQ(stupac("FakturiranjeStavke", id, "RobaNaziv").toString(), QString::fromUtf8("Brašno"));
        EXPECT_DOUBLE_EQ(stupac("FakturiranjeStavke", id, "UlaznaKolicina").toDouble(), s.q);
        // The tax ID is passed in every case, but it may be stored only where the sPNP flag is
        // set.
        EXPECT_EQ(stupac("FakturiranjeStavke", id, "PorezNaPotrosnjuID").isNull(), !s.sPNP);
        auto provjeri = [&](const char* kolona, double ocekivano) {
            const QVariant v = stupac("FakturiranjeStavke", id, kolona);
            if (std::isnan(ocekivano))
                EXPECT_TRUE(v.isNull()) << kolona << " = " << v.toString().toStdString();
            else
                EXPECT_NEAR(v.toDouble(), ocekivano, 1e-9) << kolona;
        };
        provjeri("ProdajnaCijenaBezPDVa", s.N);
        provjeri("RUCCijena", s.rucCijena);
        provjeri("RUCPosto", s.rucPosto);
        provjeri("RUCIznos", s.rucIznos);
        // In the last case the fee flag is set and the fee is 1, yet quantity 0 must give NULL
        // here, not 0.
        provjeri("PovratnaNaknadaIznos", s.naknadaIznos);
        provjeri("ProdajniIznosSPDVom", s.prodajniSPDV);
        provjeri("UlazniIznosSPDVom", s.ulazniSPDV);
    }
}

TEST(GeneriranjeDokumenata, PurposeAndVatRateOfGoodsOnADate) {
    // The rows cover three flag combinations, with NULL in place of 0 for PorezUCijeni in the row
    // of A. The lookup with (1, 0) must still find that row, so NULL has to count as 0.
    db().Execute(
        "INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('B oporezivo u cijeni',"
        " 1, 1), ('A oporezivo', 1, NULL), ('C neoporezivo', 0, 0)");
    const QString uCijeni = funkcije::DajIDNamjene(db(), 1, 1);
    const QString izvan = funkcije::DajIDNamjene(db(), 1, 0);
    EXPECT_EQ(stupac("FakturiranjeNamjene", uCijeni, "Naziv").toString(), "B oporezivo u cijeni");
    EXPECT_EQ(stupac("FakturiranjeNamjene", izvan, "Naziv").toString(), "A oporezivo");
    // No purpose is both untaxed and with the tax in the price; the untaxed row above has 0 in
    // both flags. The answer to such a lookup is an empty ID.
    EXPECT_TRUE(funkcije::DajIDNamjene(db(), 0, 1).isEmpty());

    // A VAT rate of the test's own that changed on 1.1.2026, beside the shipped ones (the
    // administrator keeps the rates).
    const QString pdv = "{5A000000-0000-4000-8000-0000000000A1}";
    testsupport::connOwner().Execute("INSERT INTO PoreziNaDodanuVrijednostZaglavlja (ID, Naziv) VALUES (" +
                                     lit(pdv) + ", 'PDV')");
    // OdDatuma is the first day on which a rate applies: 31.12.2025 still gives 25, and 1.1.2026
    // already gives 13.
    testsupport::connOwner().Execute(
        "INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) VALUES (" + lit(pdv) +
        ", '2013-07-01', 25), (" + lit(pdv) + ", '2026-01-01', 13)");
    const QString roba = novi(
        "INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('Ulje', " + lit(pdv) + ")");
    const QString bezPoreza = novi("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Bez poreza')");
    struct Slucaj {
        QString roba;
        QDate dan;
        double stopa;
    };
    // A missing rate is reported as 0 and not as an error. That holds for a date before the first
    // rate, for goods without a VAT ID, for an unknown goods ID and for an empty one.
    const Slucaj slucajevi[] = {
        {roba, {2025, 12, 31}, 25},   {roba, {2026, 1, 1}, 13},
        {roba, {2013, 6, 30}, 0}, // before any rate
        {bezPoreza, {2026, 1, 1}, 0}, {"{5A000000-0000-4000-8000-0000000000A2}", {2026, 1, 1}, 0},
        {{}, {2026, 1, 1}, 0},
    };
    // The time of day is noon, so the lookup must also work for a moment within the day:
    // 31.12.2025 12:00 belongs to the old rate.
    for (const Slucaj& s : slucajevi)
        EXPECT_DOUBLE_EQ(funkcije::DajStopuPDVaRobe(db(), s.roba, QDateTime(s.dan, QTime(12, 0))), s.stopa)
            << s.roba.toStdString() << " " << s.dan.toString().toStdString();
}

TEST(GeneriranjeDokumenata, OutputItemsTakeTheirPricesFromContractAndSalesListsAndTheGoods) {
    const Podaci& p = podaci();
    // The shipped home currencies: the kuna through 2022, the euro from 2023.
    const QString euro = funkcijetest::domaceValute().euro;
    // The shipped rate of 25 %.
    const QString pdv = funkcijetest::isporuceniPDV("PDV25", "PDV 25%", "2012-03-01", "25");
    // A separate unit keeps the price lists and the settings changed further down away from the
    // unit the other tests use.
    const QString pj = novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES (" +
                            lit(p.ro) + ", 'Prodavaonica')");
    // Inserts goods with the shared VAT rate. The extra columns and values are appended directly
    // after the fixed ones, so both strings must begin with a comma and list the same number of
    // entries in the same order.
    auto roba = [&](const QString& naziv, const QString& stupci, const QString& vrijednosti) {
        return novi("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID" + stupci +
                    ") VALUES ('" + naziv + "', " + lit(pdv) + vrijednosti + ")");
    };
    // The bread has a return fee of 0.10 from the start, but the first group of cases expects a
    // NULL fee amount, because the unit does not charge fees until its PovratnaNaknada is switched
    // on later.
    const QString g1 = roba("Kruh", ", Proizvod, AmbalazaIznosPovratneNaknadeEUR", ", 1, 0.10");
    // Two different prices and no price list entry, so the result shows which of the two columns
    // was read.
    const QString g2 = roba("Sol", ", Cijena, CijenaEuro", ", 7, 8");
    const QString usluga = roba("Dostava", ", Usluga", ", 1");
    const QString g3 = roba("Kolač", ", Proizvod", ", 1");
    // Creates a valid list and returns its header ID. The tablica argument is the common prefix of
    // the header and item tables. The same goods get two rows: number 1 filled with ones as a
    // decoy, and number 2 with the given values. An empty partner is stored as NULL, which makes
    // it a list of the unit alone.
    auto cjenik = [&](const QString& tablica, const QString& partner, const QString& robaID, double cijena,
                      double sPDV, double nabavna, double rabat) {
        const QString z = novi("INSERT INTO " + tablica +
                               "Zaglavlja (Naziv, PoslovnaJedinicaID, PoslovniPartnerID, ValutaID,"
                               " Vazeci) VALUES ('C', " +
                               lit(pj) + ", " + (partner.isEmpty() ? QString("NULL") : lit(partner)) + ", " +
                               lit(euro) + ", 1)");
        // The three-argument arg() fills both occurrences of %1 to %3 in one pass. The single
        // calls then each take the lowest marker left, so their order must match %4 to %7. Numbers
        // are written with a decimal point whatever the locale, as SQL needs.
        db().Execute(
            QString("INSERT INTO %1Stavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, NabavnaCijena,"
                    " Rabat) VALUES (%2, %3, 1, 1, 1, 1, 0), (%2, %3, 2, %4, %5, %6, %7)")
                .arg(tablica, lit(z), lit(robaID))
                .arg(cijena)
                .arg(sPDV)
                .arg(nabavna)
                .arg(rabat));
        return z;
    };
    // The unit's sales list: the current row of the bread (the older row number 1 is passed over).
    const QString prodajni = cjenik("FakturiranjeProdajniCjenik", {}, g1, 10, 12.50, 6, 5);
    cjenik("FakturiranjeProdajniCjenik", {}, usluga, 20, 25, 0, 0);
    // Gives the service a purchase price of 15 in its list, so the NULL expected for it later
    // comes from its being a service and not from an absent price.
    db().Execute("UPDATE FakturiranjeProdajniCjenikStavke SET NabavnaCijena = 15 WHERE RobaID = " +
                 lit(usluga));
    const QString bezIcega = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac A')");
    const QString sUgovorom = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac B')");
    // The contract row has its own purchase price of 5, yet the contract case expects 6: the
    // selling price and rebate come from the contract list, the purchase price from the unit's
    // sales list.
    cjenik("FakturiranjeUgovorniCjenik", sUgovorom, g1, 9, 11.25, 5, 10);
    const QString sPopustom = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac C')");
    const QString skupina = "{5A000000-0000-4000-8000-0000000000C1}";
    db().Execute("INSERT INTO FakturiranjeRabatneSkupineZaglavlja (ID, Naziv) VALUES (" + lit(skupina) +
                 ", 'VIP')");
    db().Execute(
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, PopustUzStavku) VALUES (" +
        lit(skupina) + ", '2025-01-01', 2), (" + lit(skupina) + ", '2026-01-01', 3)");
    // The partner joined the group before both discount rows begin. On 1.5.2026 the later row
    // applies and gives 3, where the row of 2025 would give 2.
    db().Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, RabatnaSkupinaID) VALUES (" +
        lit(sPopustom) + ", '2024-01-01', " + lit(skupina) + ")");
    // The test inserts no purposes itself. The preceding test adds rows for both combinations
    // looked up here.
    const QString namjenaUCijeni = funkcije::DajIDNamjene(db(), 1, 1);
    const QString namjenaIzvan = funkcije::DajIDNamjene(db(), 1, 0);

    QString z;
    funkcije::DodajZaglavljeDokumenta(db(), p.ro, pj, p.dok, {}, {}, {},
                                      QDateTime(QDate(2026, 5, 1), QTime()), {}, false, z);
    ASSERT_FALSE(z.isEmpty());
    struct Slucaj {
        const char* naziv;
        QString roba, partner;
        QDate dan;
        bool sPDV, gotovinski;
        QString lot;
        // Worked by hand from the rows above (quantity 2); NaN where the column stays NULL.
        double N, r, iznos, nabavna, naknadaIznos;
        QString namjena;
    };
    const double X = std::numeric_limits<double>::quiet_NaN();
    const QDate dan(2026, 5, 1);
    // The remaining amounts follow the same way for quantity 2. The item discount gives 0.97 x 10
    // x 1.25 = 12.125, so 24.25. Rounding the unit price first gives 11.88 x 2 = 23.76, where the
    // unrounded way gives 23.75. The goods' own prices give 8 x 1.25 x 2 = 20 and 7 x 1.25 x 2 =
    // 17.5, and the service 20 x 1.25 x 2 = 50.
    const Slucaj slucajevi[] = {
        // Sales row 10, its rebate 5: (1 - 0.05) x 10 x 1.25 = 11.875 a unit.
        {"sales list", g1, bezIcega, dan, false, false, "L1", 10, 5, 23.75, 6, X, namjenaIzvan},
        // Contract row 9 with its rebate 10: 0.9 x 9 x 1.25 = 10.125.
        {"contract list", g1, sUgovorom, dan, false, false, {}, 9, 10, 20.25, 6, X, namjenaIzvan},
        // The partner's item discount 3 (the group's row of 2026) replaces the sales list's 5.
        {"item discount", g1, sPopustom, dan, false, false, {}, 10, 3, 24.25, 6, X, namjenaIzvan},
        // Prices with VAT: 12.50 / 1.25 = 10; 11.875 rounded to 11.88.
        {"prices with VAT", g1, bezIcega, dan, true, false, {}, 10, 5, 23.76, 6, X, namjenaIzvan},
        // A cash invoice: 0.95 x 10 = 9.50 a unit, the purpose with the tax in the price.
        {"cash invoice", g1, bezIcega, dan, true, true, {}, 10, 5, 19, 6, X, namjenaUCijeni},
        // No row in any list: the goods' euro price, and its kuna price before 2023.
        {"goods' euro price", g2, bezIcega, dan, false, false, {}, 8, 0, 20, X, X, namjenaIzvan},
        {"goods' kuna price", g2, bezIcega, {2022, 6, 1}, false, false, {}, 7, 0, 17.5, X, X, namjenaIzvan},
        // A service never carries a purchase price.
        {"service", usluga, bezIcega, dan, false, false, {}, 20, 0, 50, X, X, namjenaIzvan},
    };
    // Captured by reference and shared by both loops, which add to the same header. It must go up
    // once per added item, so provjeri has to be called exactly once after each successful insert.
    int rb = 0;
    // An ASSERT inside a lambda leaves just the lambda, so after a missing row the loop goes on
    // with the next case.
    auto provjeri = [&](const Slucaj& s) {
        ++rb;
        const QString id =
            db().ExecuteScalar("SELECT ID FROM FakturiranjeStavke WHERE ZaglavljeID = " + lit(z) +
                               " AND RedniBroj = " + QString::number(rb))
                .toString();
        ASSERT_FALSE(id.isEmpty());
        auto broj = [&](const char* kolona, double ocekivano) {
            const QVariant v = stupac("FakturiranjeStavke", id, kolona);
            if (std::isnan(ocekivano))
                EXPECT_TRUE(v.isNull()) << kolona << " = " << v.toString().toStdString();
            else
                EXPECT_NEAR(v.toDouble(), ocekivano, 1e-9) << kolona;
        };
        broj("IzlaznaCijena", s.N);
        broj("IzlazniRabatPosto", s.r);
        broj("IzlazniIznos", s.iznos);
        broj("IzlaznaNabavnaCijena", s.nabavna);
        broj("PovratnaNaknadaIznos", s.naknadaIznos);
        broj("PorezNaDodanuVrijednostPosto", 25);
        EXPECT_EQ(stupac("FakturiranjeStavke", id, "LOTBroj").toString(), s.lot);
        // Reading NULL as text also gives an empty string, so the comparison above cannot tell the
        // two apart. This line requires NULL for an item without a lot.
        EXPECT_EQ(stupac("FakturiranjeStavke", id, "LOTBroj").isNull(), s.lot.isEmpty());
        EXPECT_EQ(QUuid(stupac("FakturiranjeStavke", id, "NamjenaID").toString()), QUuid(s.namjena));
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        ASSERT_TRUE(funkcije::DodajIzlaznuStavkuDokumenta(db(), z, 0, s.roba, QDateTime(s.dan, QTime()), 2,
                                                          s.lot, 0, pj, s.partner, s.sPDV, s.gotovinski));
        provjeri(s);
    }

    // The unit's designated contract list gives a product its purchase price less the row's
    // rebate (4 less 25 % = 3), even beside the sales row's 6; a product the list lacks has none.
    const QString planski = cjenik("FakturiranjeUgovorniCjenik", bezIcega, g1, 9, 11.25, 4, 25);
    db().Execute("UPDATE FakturiranjeUgovorniCjenikZaglavlja SET Vazeci = 0 WHERE ID = " + lit(planski));
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET RobnoPlanskiCjenikID = " + lit(planski) +
                 ", PovratnaNaknada = 1"
                 " WHERE ID = " +
                 lit(pj));
    // With the unit's return fee: (12.50 - 0.10) / 1.25 = 9.92; 0.95 x 9.92 x 1.25 + 0.10 = 11.88.
    const Slucaj splanskim[] = {
        {"designated contract list",
         g1,
         bezIcega,
         dan,
         true,
         false,
         {},
         9.92,
         5,
         23.76,
         3,
         0.2,
         namjenaIzvan},
        {"not in the designated list", g3, bezIcega, dan, false, false, {}, 0, 0, 0, X, X, namjenaIzvan},
    };
    for (const Slucaj& s : splanskim) {
        SCOPED_TRACE(s.naziv);
        ASSERT_TRUE(funkcije::DodajIzlaznuStavkuDokumenta(db(), z, 0, s.roba, QDateTime(s.dan, QTime()), 2,
                                                          s.lot, 0, pj, s.partner, s.sPDV, s.gotovinski));
        provjeri(s);
    }

    // Two valid sales lists of the unit holding the bread: the parameters cannot be read.
    cjenik("FakturiranjeProdajniCjenik", {}, g1, 11, 13.75, 6, 0);
    testsupport::ScriptedDialogs seam;
    // A failure to read the parameters is reported through a dialog and the return value false,
    // unlike the header function, which raises EAbort.
    EXPECT_FALSE(funkcije::DodajIzlaznuStavkuDokumenta(db(), z, 0, g1, QDateTime(dan, QTime()), 1, {}, 0, pj,
                                                       bezIcega, false, false));
    EXPECT_TRUE(seam.lastText().startsWith(
        QString::fromUtf8("Greška u dohvatu parametara za izračun izlazne stavke.\r\n")));
    // The failed call must leave no partial item behind: the header still has the 8 + 2 = 10 items
    // counted in rb.
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = " + lit(z)).toInt(),
        rb);
    (void)prodajni;
}

} // namespace
