// The charge and sales document generators and the selling price list update, on the test
// database, against values worked by hand.
#include "sales/pregled/GeneratorProdaje.h"

#include "framework/StatusKnjizenja.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

using namespace sales::pregled;

namespace {

// Gives each test the same small world: one entity with a source unit and a receiving unit, one
// customer, four kinds of goods and two earlier receipts. The helpers write source documents
// straight into the tables, the generators under test run on them, and the results are read back
// by SQL. Questions and notices of the generators end in lists that the tests compare.
class Generatori : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pjIzvor, pjPrijem, eur, otpremnice, ponude, primke, racuni, kupac, vijak, matica, usluga,
        zito, djelatnik, nacin;
    // Texts in the order in which they were asked or told. A test that runs a generator more than
    // once has to clear them itself.
    QStringList pitanja, obavijesti;
    // Answers prepared by the test, used up from the front, one for each question.
    QList<bool> odgovori;

    // Appends RETURNING ID, so sql has to be a single INSERT with no semicolon at its end; with
    // several rows the ID of the first one comes back.
    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    QVariant vrijednost(const QString& sql) { return conn.ExecuteScalar(sql); }
    int broj(const QString& sql) { return conn.ExecuteScalar(sql).toInt(); }

    // A setting of a shipped kind typed into the document kinds' register for the test, and typed
    // back as it was after it.
    struct Vracanje {
        QString naziv, polje;
        QVariant prije;
    };
    // A stack of the values to put back, oldest first.
    std::vector<Vracanje> vracanja;
    // Changes one setting for the duration of the test. The ASSERT ends just this helper on
    // failure, so the calling test runs on, already marked as failed.
    void postaviVrstu(const QString& naziv, const QString& polje, const QVariant& v) {
        // The old value has to be read before the write, or TearDown would put the test's own
        // value back.
        vracanja.push_back(
            {naziv, polje,
             conn.ExecuteScalar("SELECT " + polje +
                                " FROM FakturiranjeDokumenti WHERE Naziv = " + rtl::QuotedStr(naziv))});
        ASSERT_EQ(salestest::postaviVrstuDokumenta(naziv, {{polje, v}}), QString());
    }
    void TearDown() override {
        // Goes backwards so that a field set twice ends at its first value: after A to B and B to
        // C it returns to B and then to A. EXPECT lets the remaining settings be restored when one
        // of them fails.
        for (auto v = vracanja.rbegin(); v != vracanja.rend(); ++v)
            EXPECT_EQ(salestest::postaviVrstuDokumenta(v->naziv, {{v->polje, v->prije}}), QString());
    }

    // A question with no prepared answer fails the test and counts as No, so a test that prepares
    // none also proves that nothing was asked. The second argument of the callback is not looked
    // at. The lambda holds this and is meant for use inside the running test.
    Pitanje pitaj() {
        return [this](const QString& t, bool) {
            pitanja << t;
            if (odgovori.isEmpty()) {
                ADD_FAILURE() << "unexpected question: " << t.toStdString();
                return false;
            }
            return odgovori.takeFirst();
        };
    }
    Obavijest obavijest() {
        return [this](const QString& t) { obavijesti << t; };
    }

    // Rights come first, then the clearing of older documents and lists, then the new rows. A
    // fatal failure in here keeps the test body from running.
    void SetUp() override {
        // The clerk who generates the charge documents adds sales documents.
        testsupport::dajPravoModula("Prodaja", "Dodavanje");
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        // Rows that refer to a header go before the headers. The trigger kvar is dropped as well,
        // since a test that stops halfway would leave it behind and break later inserts of links.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeVeze; DELETE FROM FakturiranjeRacuniOtpremnice;"
            " DELETE FROM FakturiranjeZaglavljaVrstePosla; DELETE FROM FakturiranjeStavke;"
            " DELETE FROM FakturiranjeZaglavlja; DELETE FROM FakturiranjeProdajniCjenikStavke;"
            " DELETE FROM FakturiranjeProdajniCjenikZaglavlja;"
            " DROP TRIGGER IF EXISTS kvar ON FakturiranjeRacuniOtpremnice");
        eur = salestest::euro();
        ro =
            salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Generator d.o.o.')");
        // Two units let the tests tell apart what comes from the source unit and what from the
        // chosen one.
        pjIzvor =
            id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
               ro + "', 'Skladište', 'S')");
        pjPrijem =
            id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
               ro + "', 'Dućan', 'D')");
        // The shipped receipts, delivery notes, offers and invoices; the offers make a receipt as
        // their charge document, as typed into the document kinds' register.
        primke = salestest::vrstaDokumenta(QStringLiteral("Primke"));
        otpremnice = salestest::vrstaDokumenta(QStringLiteral("Otpremnice"));
        ponude = salestest::vrstaDokumenta(QStringLiteral("Ponude"));
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        // With this setting a sales document made from an offer brings a receipt with it, which
        // the test of the whole sales run counts on.
        ASSERT_EQ(salestest::postaviVrstuDokumenta(
                      QStringLiteral("Ponude"),
                      {{QStringLiteral("GeneriranjeNovogDokumentaDefDokumentID"), primke}}),
                  QString());
        kupac = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac d.d.')");
        vijak = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Vijak', 'V1')");
        matica = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Matica', 'M1')");
        usluga = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Montaža', 'MO', 1)");
        zito = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Pšenica', 'PS')");
        djelatnik =
            id("INSERT INTO FakturiranjeDjelatnici (Ime, Oznaka, OIB, Identifikator) VALUES ('Ana', 'A', "
               "'12345678903', '1234')");
        // The shipped bank transfer.
        nacin = salestest::isporuceniRed(QStringLiteral("FakturiranjeNaciniPlacanja"),
                                         QStringLiteral("Oznaka = 'T'"));
        // The last purchase price of the screw in the source unit: 4.5 (the older 4.1 does not count).
        const QString primka1 = zaglavlje(primke, pjIzvor, "2025-01-10", 1);
        // The two receipts also occupy numbers 1 and 2 of the source unit in 2025, so the next
        // receipt generated there gets number 3.
        const QString primka2 = zaglavlje(primke, pjIzvor, "2025-02-10", 2);
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
            "UlaznaNabavnaCijena) VALUES ('" +
            primka1 + "', 1, '" + vijak + "', 10, 4.1), ('" + primka2 + "', 1, '" + vijak + "', 10, 4.5)");
    }
    // Inserts a header for the one customer with a fixed description, and returns its ID. The
    // first arg call fills %1 to %5 together; the number then takes %6, the lowest one left.
    QString zaglavlje(const QString& vrsta, const QString& jedinica, const char* datum, int b) {
        return id(QStringLiteral(
                      "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                      "DokumentFakturiranjaID, PoslovniPartnerID, Datum, Broj, Opis) VALUES ('%1', '%2', "
                      "'%3', '%4', '%5', %6, 'Opis izvora')")
                      .arg(ro, jedinica, vrsta, kupac, QString::fromLatin1(datum))
                      .arg(b));
    }
    // The amount is meant with VAT. IzlaznaCijena is a constant 1 that fits no amount, so expected
    // prices can come just from the amount and the quantity. The line number is used twice, as
    // RedniBroj and in the description 'opis 1', by which a test sees whether descriptions were
    // copied.
    void stavka(const QString& z, int rb, const QString& roba, const char* q, const char* iznos,
                const char* pdv, const char* zitoKolicina = "0") {
        testsupport::vlasnikVeze(conn).Execute(
            QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                           "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto, IzlaznaKolicinaZita, "
                           "Opis) VALUES ('%1', %2, '%3', %4, 1, %5, %6, %7, 'opis %2')")
                .arg(z)
                .arg(rb)
                .arg(roba, q, iznos, pdv, zitoKolicina));
    }
    // Reads one column of one line, found by its number; a missing line gives an empty value, as
    // NULL does.
    QVariant stupacStavke(const QString& z, int rb, const char* stupac) {
        return vrijednost(
            QStringLiteral("SELECT %1 FROM FakturiranjeStavke WHERE ZaglavljeID = '%2' AND RedniBroj = %3")
                .arg(QString::fromLatin1(stupac), z)
                .arg(rb));
    }
    // The usual dialog values for a charge document: a receipt numbered 7 in the receiving unit on
    // 20 March 2025. Tests vary the source and leave the rest.
    PodaciZaduzenja zaduzenje(const QString& izvor) {
        PodaciZaduzenja p;
        p.izvorID = izvor;
        p.radnaOrganizacijaID = ro;
        p.poslovnaJedinicaID = pjPrijem;
        p.dokumentID = primke;
        p.poslovniPartnerID = kupac;
        p.poslovniPartner = QStringLiteral("Kupac d.d.");
        p.datum = QDate(2025, 3, 20);
        p.broj = 7;
        return p;
    }
};

// A charge document is no issued copy of its source: a fiscalized source's protective code, JIR and
// issue times stay behind, so the new document is not held as issued.
TEST_F(Generatori, AChargeDocumentOfAFiscalizedSourceTakesNoneOfItsFiscalData) {
    const QString izvor = zaglavlje(otpremnice, pjIzvor, "2025-03-15", 12);
    stavka(izvor, 1, vijak, "4", "62.50", "25");
    // The source is made to look issued directly in its row. The distinctive time of 10:00 lets
    // the check of the issue date below recognise a copied value.
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeZaglavlja SET FisZastitniKodIzdavatelja = 'zki-izvora', FisJIR = 'jir-izvora', "
        "FisDatumVrijemeIzdavanja = '2025-03-15 10:00', DatumIzdavanja = '2025-03-15 10:00' WHERE ID = '" +
        izvor + "'");
    const RezultatGeneratora r = GenerirajZaduzenje(conn, zaduzenje(izvor), pitaj(), obavijest());
    // concat treats NULL as empty text, so one comparison covers all three columns: any of them
    // filled would show.
    EXPECT_EQ(vrijednost("SELECT concat(FisZastitniKodIzdavatelja, FisJIR, FisDatumVrijemeIzdavanja) FROM "
                         "FakturiranjeZaglavlja WHERE ID = '" +
                         r.id + "'")
                  .toString(),
              "");
    // Its issue date is its own (the fiscal numbering's), not the source's.
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DatumIzdavanja = '2025-03-15 10:00' AND "
                   "ID = '" +
                   r.id + "'"),
              0);
    // The database does not take it for an issued document.
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE IzdanUTransakciji IS NULL AND ID = '" +
                   r.id + "'"),
              1);
}

// Without "Dodavanje" of sales the run names the missing right and writes nothing (no header of a
// generated document left to be refused line by line).
TEST_F(Generatori, AChargeDocumentWithoutTheRightToAddIsRefusedByItsRight) {
    const QString izvor = zaglavlje(otpremnice, pjIzvor, "2025-03-15", 13);
    stavka(izvor, 1, vijak, "2", "25", "25");
    // The count already holds the two receipts of SetUp and the source, so it is compared with
    // itself and not with a fixed number.
    const int prije = broj("SELECT count(*) FROM FakturiranjeZaglavlja");
    // Takes the right away for this test; SetUp grants it again before the next one.
    testsupport::vlasnikVeze(conn).Execute("SELECT PostaviPravoModulaKorisnika(uid, 'Prodaja', 'Dodavanje', "
                                           "false) FROM sysusers WHERE login = '" +
                                           testsupport::suiteParams().User + "'");
    // Caught by hand because the text is checked too, not just the fact that the run throws.
    // Reaching ADD_FAILURE means that the run went through.
    try {
        GenerirajZaduzenje(conn, zaduzenje(izvor), pitaj(), obavijest());
        ADD_FAILURE() << "generated without the right";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Nemate potrebna prava.");
    }
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja"), prije);
    // No link either, so the source does not count as processed.
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = '" + izvor + "'"), 0);
}

TEST_F(Generatori, ChargeDocumentValuesEveryItemAndWritesTheSellingPrices) {
    const QString izvor = zaglavlje(otpremnice, pjIzvor, "2025-03-15", 12);
    // The four lines cover the cases of the valuation: goods with a known purchase price (4.5 from
    // SetUp), goods with none, a service, and grain, whose grain quantity of 950 differs from the
    // 1000 delivered.
    stavka(izvor, 1, vijak, "4", "62.50", "25");
    stavka(izvor, 2, matica, "3", "10", "25");
    stavka(izvor, 3, usluga, "1", "12.50", "25");
    stavka(izvor, 4, zito, "1000", "0", "0", "950");
    const RezultatGeneratora r = GenerirajZaduzenje(conn, zaduzenje(izvor), pitaj(), obavijest());
    EXPECT_EQ(r.broj, 7);
    EXPECT_EQ(r.bezNabavneCijene, QStringList{"Matica"}); // the service has none and needs none
    EXPECT_TRUE(pitanja.isEmpty()); // a new valid list takes the prices without a question
    EXPECT_TRUE(r.cjenikPromijenjen);
    // Worked by hand: 62.50 / 1.25 = 50; 50 / 4 = 12.5; 4 x 4.5 = 18; 4.5 x 1.25 = 5.625; 10 / 1.25 = 8,
    // 8 / 3 = 2.6667; 10 / 3 = 3.3333; 12.50 / 1.25 = 10.
    const char* stupci[] = {"UlaznaKolicina",
                            "ProdajniIznosSPDVom",
                            "ProdajnaCijenaSPDVom",
                            "ProdajniIznosBezPDVa",
                            "ProdajnaCijenaBezPDVa",
                            "UlaznaNabavnaCijena",
                            "UlazniIznosBezPDVa",
                            "UlaznaCijenaSPDVom",
                            "UlazniIznosSPDVom",
                            "RUCCijena",
                            "RUCIznos"};
    const double ocekivano[3][11] = {
        {4, 62.5, 15.625, 50, 12.5, 4.5, 18, 5.625, 22.5, 8, 32},
        {3, 10, 3.3333, 8, 2.6667, 0, 0, 0, 0, 2.6667, 8},
        {1, 12.5, 12.5, 10, 10, 0, 0, 0, 0, 10, 10},
    };
    for (int rb = 1; rb <= 3; ++rb)
        for (int c = 0; c < 11; ++c) {
            SCOPED_TRACE(QStringLiteral("line %1 %2").arg(rb).arg(stupci[c]).toStdString());
            // The tolerance is far below the fourth decimal, so 3.3333 has to be stored rounded to
            // four places; 3.33333 would fail.
            EXPECT_NEAR(stupacStavke(r.id, rb, stupci[c]).toDouble(), ocekivano[rb - 1][c], 1e-9);
        }
    // A grain line takes only its grain quantity.
    EXPECT_DOUBLE_EQ(stupacStavke(r.id, 4, "UlaznaKolicina").toDouble(), 950);
    EXPECT_TRUE(stupacStavke(r.id, 4, "ProdajniIznosSPDVom").isNull());
    EXPECT_TRUE(stupacStavke(r.id, 4, "UlaznaNabavnaCijena").isNull());
    // Header: the dialog's values, the source as its internal transfer, status "A"; the source is "O".
    const QString h = "SELECT %1 FROM FakturiranjeZaglavlja WHERE ID = '" + r.id + "'";
    EXPECT_EQ(vrijednost(h.arg("PoslovnaJedinicaID")).toString(), pjPrijem);
    // The source's own number 12 becomes the number of the input document, while the new document
    // keeps its 7.
    EXPECT_EQ(vrijednost(h.arg("UlazniDokumentBroj")).toString(), "12");
    EXPECT_EQ(vrijednost(h.arg("Opis")).toString(), "Opis izvora");
    EXPECT_EQ(
        vrijednost(h.arg("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)")).toString(),
        "A");
    EXPECT_EQ(vrijednost("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                         "z.StatusKnjizenjaID WHERE z.ID = '" +
                         izvor + "'")
                  .toString(),
              "O");
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = '" + izvor +
                   "' AND RacunID = '" + r.id + "'"),
              1);
    // The new valid list of the receiving unit holds the three selling prices, none of the grain.
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke c JOIN "
                   "FakturiranjeProdajniCjenikZaglavlja "
                   "z ON z.ID = c.ZaglavljeID WHERE z.PoslovnaJedinicaID = '" +
                   pjPrijem + "' AND z.Vazeci = 1"),
              3);
    // The query names no list, which works because SetUp emptied all lists and this run made the
    // only one. The price is the net one, not 15.625.
    EXPECT_DOUBLE_EQ(
        vrijednost("SELECT Cijena FROM FakturiranjeProdajniCjenikStavke WHERE RobaID = '" + vijak + "'")
            .toDouble(),
        12.5);
    // Made once: the next attempt is told.
    EXPECT_EQ(PorukaVecGeneriran(conn, izvor, false),
              "Za taj dokument napravljen je Primke br. 7 u posl. jed. Dućan s datumom 20.03.2025.");
}

// Runs DodajCijenu on one generated item against different current prices in the valid list, then
// with a newer prepared list beside it. The list is reset before each case, so the row counts show
// just what that call wrote.
TEST_F(Generatori, PriceListRowsFollowTheCurrentPriceAndTheAnswers) {
    const QString izvor = zaglavlje(otpremnice, pjIzvor, "2025-03-15", 1);
    stavka(izvor, 1, vijak, "4", "62.60", "25"); // new net price 62.60 / 1.25 / 4 = 12.52, with VAT 15.65
    // No answers are prepared, so a question during this generation would fail the test.
    const RezultatGeneratora r = [&] {
        // No valid list yet and no questions: the generation writes the first price.
        return GenerirajZaduzenje(conn, zaduzenje(izvor), pitaj(), obavijest());
    }();
    // The document has a single line, and its ID stands for the new price in the calls below.
    const QString stavkaID =
        vrijednost("SELECT ID FROM FakturiranjeStavke WHERE ZaglavljeID = '" + r.id + "'").toString();
    // Exactly one valid list exists: SetUp left none and the generation above created this one.
    const QString vazeci =
        vrijednost("SELECT ID FROM FakturiranjeProdajniCjenikZaglavlja WHERE Vazeci = 1").toString();
    auto redova = [&](const QString& cjenik) {
        return broj("SELECT count(*) FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = '" + cjenik +
                    "'");
    };
    // Puts in the current price. A filled PrimkaID marks it as coming from a document item, NULL
    // as set in another way. %4 stands twice in the text, so the price with VAT follows from the
    // net one: 11 gives 13.75.
    auto unos = [&](const QString& cjenik, int rb, const char* cijena, bool izPrimke) {
        conn.Execute(
            QStringLiteral("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
                           "Cijena, CijenaSPDV, PrimkaID) VALUES ('%1', %2, '%3', %4, %4 * 1.25, %5)")
                .arg(cjenik)
                .arg(rb)
                .arg(vijak, cijena, izPrimke ? "'" + stavkaID + "'" : QString("NULL")));
    };
    // One case: the current entry, the answers prepared for it, and the expected numbers of
    // questions, new rows and notices.
    struct Slucaj {
        const char* opis;
        const char* trenutna; // the current entry's net price, from a document item or not
        bool izPrimke;
        QList<bool> odgovori;
        int pitanja, noviRedovi, obavijesti;
    };
    // Yes keeps the current price and No writes the new one, which also brings a notice. An entry
    // that is not from a document is followed by the new price without a question.
    const Slucaj slucajevi[] = {
        {"same price: nothing, no question", "12.52", true, {}, 0, 0, 0},
        {"another price kept", "11", true, {true}, 1, 0, 0},
        {"another price replaced", "11", true, {false}, 1, 1, 1},
        {"an entry not from a document: always written", "11", false, {}, 0, 1, 0},
    };
    QString pitanjeOCijeni;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Back to an empty list and one current entry, so that the expected count below is 1 plus
        // the new rows.
        conn.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke");
        unos(vazeci, 1, s.trenutna, s.izPrimke);
        pitanja.clear();
        obavijesti.clear();
        odgovori = s.odgovori;
        // The return value tells whether a price was written, so it has to agree with the number
        // of new rows.
        EXPECT_EQ(DodajCijenu(conn, ro, r.id, stavkaID, pitaj(), obavijest()), s.noviRedovi == 1);
        EXPECT_EQ(pitanja.size(), s.pitanja);
        EXPECT_EQ(redova(vazeci), 1 + s.noviRedovi);
        EXPECT_EQ(obavijesti.size(), s.obavijesti);
        // Kept beyond the loop, because the next case clears pitanja.
        if (!pitanja.isEmpty())
            pitanjeOCijeni = pitanja.first();
    }
    EXPECT_EQ(pitanjeOCijeni.left(6), "Pozor!");
    // Each price is shown with VAT and then net in brackets, with a decimal comma: 11 x 1.25 =
    // 13.75 and 12.52 x 1.25 = 15.65.
    EXPECT_TRUE(
        pitanjeOCijeni.contains("Trenutna prodajna cijena je: 13,75 (11,00)\r\nNova prodajna cijena je: "
                                "15,65 (12,52)"))
        << pitanjeOCijeni.toStdString();

    // A newer prepared list: Yes writes there, No to the valid list leaves it.
    conn.Execute("DELETE FROM FakturiranjeProdajniCjenikStavke");
    // Dating the valid list back makes the list of 1 June certainly the newer one, whatever date
    // the generation gave it.
    conn.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Datum = '2025-01-01'");
    const QString pripremljen = id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                   "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('" +
                                   ro + "', '" + pjPrijem + "', '" + eur + "', '2025-06-01', 0)");
    pitanja.clear();
    // The first answer is for the prepared list, the second for the valid one. The call still
    // returns true, as one of the two took the price.
    odgovori = {true, false};
    EXPECT_TRUE(DodajCijenu(conn, ro, r.id, stavkaID, pitaj(), obavijest()));
    ASSERT_EQ(pitanja.size(), 2);
    EXPECT_EQ(pitanja[0],
              "Postoji cjenik novijeg datuma (01.06.2025) od trenutno važećeg cjenika.\r\nŽelite zapisati "
              "cijenu i u njega?");
    EXPECT_EQ(pitanja[1], "Cijena je već zapisana.\r\nŽelite zapisati cijenu i u važeći cjenik?");
    // One row in the prepared list and none in the valid one, which was emptied above.
    EXPECT_EQ(redova(pripremljen), 1);
    EXPECT_EQ(redova(vazeci), 0);
}

TEST_F(Generatori, SalesDocumentWithItsChargeDocumentIsWrittenWhole) {
    // The valid list of the chosen unit prices the charge items.
    const QString cjenik = id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                              "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('" +
                              ro + "', '" + pjPrijem + "', '" + eur + "', '2025-01-01', 1)");
    // 3.2 differs from the last purchase price of 4.5 in the source unit, so the result shows
    // which of the two was used.
    conn.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena) VALUES "
        "('" +
        cjenik + "', 1, '" + vijak + "', 3.2)");
    // Switches off the copying of item descriptions for offers; TearDown puts the setting back.
    postaviVrstu(QStringLiteral("Ponude"), QStringLiteral("NeInitOpisStavke"), 1);
    const QString izvor = zaglavlje(ponude, pjIzvor, "2025-03-15", 3);
    stavka(izvor, 1, vijak, "4", "62.50", "25");
    // The service has to appear on the sales document and be left out of the charge document,
    // which takes goods alone.
    stavka(izvor, 2, usluga, "2", "25", "25");
    // One type of work has no description and the other has one, so the copy has to keep NULL as
    // NULL.
    conn.Execute(
        "INSERT INTO FakturiranjeZaglavljaVrstePosla (ZaglavljeID, RedniBroj, Naziv, Opis) VALUES ('" +
        izvor + "', 1, 'Montaža', NULL), ('" + izvor + "', 2, 'Servis', 'Godišnji')");
    // The chosen unit is the receiving one, unlike that of the source, and the due date lies 30
    // days after the document date.
    PodaciProdaje p;
    p.izvorID = izvor;
    p.radnaOrganizacijaID = ro;
    p.poslovnaJedinicaID = pjPrijem;
    p.dokumentID = racuni;
    p.poslovniPartnerID = kupac;
    p.poslovniPartner = "Kupac d.d.";
    p.broj = 15;
    p.datum = QDate(2025, 3, 20);
    p.valuta = QDate(2025, 4, 19);
    p.fakturiraID = djelatnik;
    p.nacinPlacanjaID = nacin;
    // An empty text means no objection. No answer is prepared, so this also proves that the check
    // asks nothing here.
    EXPECT_TRUE(ProvjeriProdaju(conn, p, pitaj()).isEmpty());

    // A failure at the last link leaves neither document.
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE OR REPLACE FUNCTION kvar_veze() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
        "'disk full'; END $$; CREATE TRIGGER kvar BEFORE INSERT ON FakturiranjeRacuniOtpremnice FOR EACH ROW "
        "EXECUTE FUNCTION kvar_veze()");
    // Counted after the source is in place, so that the comparison below shows just what the
    // failed run left.
    const int zaglavlja = broj("SELECT count(*) FROM FakturiranjeZaglavlja");
    EXPECT_ANY_THROW(GenerirajProdaju(conn, p));
    // The trigger has to go before the second run, which writes to the same link table.
    testsupport::vlasnikVeze(conn).Execute("DROP TRIGGER kvar ON FakturiranjeRacuniOtpremnice");
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja"), zaglavlja);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeVeze"), 0);
    // The source's status is part of the same whole: it is still unset after the failure.
    EXPECT_TRUE(vrijednost("SELECT StatusKnjizenjaID FROM FakturiranjeZaglavlja WHERE ID = '" + izvor + "'")
                    .isNull());

    // The same values again: the failed run must not have used up number 15 or marked the source
    // as done.
    const RezultatProdaje r = GenerirajProdaju(conn, p);
    // Fatal, because the queries below are built with this ID.
    ASSERT_FALSE(r.zaduzenjeID.isEmpty());
    EXPECT_EQ(r.broj, 15);
    // Charge document: the source's unit, its goods only, at 3.2 from the chosen unit's list.
    const QString hz = "SELECT %1 FROM FakturiranjeZaglavlja WHERE ID = '" + r.zaduzenjeID + "'";
    // The charge document belongs to the source's unit although the dialog chose the other one.
    EXPECT_EQ(vrijednost(hz.arg("PoslovnaJedinicaID")).toString(), pjIzvor);
    EXPECT_EQ(vrijednost(hz.arg("DokumentFakturiranjaID")).toString(), primke);
    EXPECT_EQ(vrijednost(hz.arg("Broj")).toInt(), 3); // after the two receipts of the unit and year
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + r.zaduzenjeID + "'"), 1);
    EXPECT_DOUBLE_EQ(stupacStavke(r.zaduzenjeID, 1, "UlaznaNabavnaCijena").toDouble(), 3.2);
    // Net selling value 62.50 / 1.25 = 50, less the purchase value 4 x 3.2 = 12.8, leaves 37.2.
    EXPECT_DOUBLE_EQ(stupacStavke(r.zaduzenjeID, 1, "RUCIznos").toDouble(), 50 - 12.8);
    EXPECT_TRUE(stupacStavke(r.zaduzenjeID, 1, "Opis").isNull());
    // Sales document: every item copied, description of items dropped, types of work, links, status.
    const QString hp = "SELECT %1 FROM FakturiranjeZaglavlja WHERE ID = '" + r.prodajaID + "'";
    EXPECT_EQ(vrijednost(hp.arg("PoslovnaJedinicaID")).toString(), pjPrijem);
    EXPECT_EQ(vrijednost(hp.arg("FakturiraID")).toString(), djelatnik);
    EXPECT_EQ(vrijednost(hp.arg("NacinPlacanjaID")).toString(), nacin);
    EXPECT_EQ(vrijednost(hp.arg("Opis")).toString(), "Opis izvora");
    EXPECT_FALSE(vrijednost(hp.arg("FisDatumVrijemeIzdavanja")).isNull());
    // Both items count, with VAT: 62.50 + 25 = 87.5.
    EXPECT_DOUBLE_EQ(vrijednost(hp.arg("IznosUkupnoPotrazuje")).toDouble(), 87.5);
    // Each copied item keeps the ID of the item it came from, and neither has a description.
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + r.prodajaID +
                   "' AND Opis IS NULL AND IzvornaStavkaID IS NOT NULL"),
              2);
    EXPECT_DOUBLE_EQ(stupacStavke(r.prodajaID, 1, "IzlazniIznos").toDouble(), 62.5);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavljaVrstePosla WHERE ZaglavljeID = '" +
                   r.prodajaID +
                   "' AND ((RedniBroj = 1 AND Opis IS NULL) OR (RedniBroj = 2 AND Opis = 'Godišnji'))"),
              2);
    // The new document is tied to its source in both link tables; the two counts are added, 1 + 1.
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = '" + izvor +
                   "' AND RacunID = '" + r.prodajaID + "'") +
                  broj("SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = '" + izvor +
                       "' AND RacunID = '" + r.prodajaID + "'"),
              2);
    // A source that was sold on ends as "F", where one that just got a charge document ends as
    // "O".
    EXPECT_EQ(vrijednost("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                         "z.StatusKnjizenjaID WHERE z.ID = '" +
                         izvor + "'")
                  .toString(),
              "F");
    EXPECT_EQ(PorukaVecGeneriran(conn, izvor, true),
              "Za taj dokument napravljen je Računi br. 15 u posl. jed. Dućan s datumom 20.03.2025.");
}

// A closed source moves on as its run leaves it, the database judging at the commit the document
// the run made from it: an offer's sales document invoices it ("F"), a delivery note's charge
// document processes it ("O"). Marked invoiced by hand with nothing made from it, a closed note
// stays closed and the clerk reads the database's reason.
TEST_F(Generatori, AClosedSourceMovesOnWithTheDocumentItsRunMakes) {
    framework::StatusiKnjizenja statusi(conn);
    const auto oznaka = [&](const QString& z) {
        return statusi.OznakaZaglavlja(QStringLiteral("FakturiranjeZaglavlja"), z).toStdString();
    };
    // Makes a source with two goods lines and sets it to "Z", the state from which the runs below
    // have to move it on.
    const auto zakljuceni = [&](const QString& vrsta, int b) {
        const QString z = zaglavlje(vrsta, pjIzvor, "2025-03-15", b);
        stavka(z, 1, vijak, "4", "62.50", "25");
        stavka(z, 2, matica, "3", "10", "25");
        EXPECT_TRUE(statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), z, QStringLiteral("Z")));
        return z;
    };
    // Goes straight to the generation without ProvjeriProdaju, so what is tested is the run and
    // the database.
    const auto prodaja = [&](const QString& izvor) {
        PodaciProdaje p;
        p.izvorID = izvor;
        p.radnaOrganizacijaID = ro;
        p.poslovnaJedinicaID = pjPrijem;
        p.dokumentID = racuni;
        p.poslovniPartnerID = kupac;
        p.poslovniPartner = "Kupac d.d.";
        p.broj = 15;
        p.datum = QDate(2025, 3, 20);
        p.valuta = QDate(2025, 4, 19);
        p.fakturiraID = djelatnik;
        p.nacinPlacanjaID = nacin;
        return GenerirajProdaju(conn, p).prodajaID;
    };
    const auto zaduzenjeIzvora = [&](const QString& izvor) {
        return GenerirajZaduzenje(conn, zaduzenje(izvor), pitaj(), obavijest()).id;
    };
    // Each way pairs a source kind with its generator and the mark expected afterwards. The
    // entries refer to fixture members and to the lambdas' surroundings, all of which outlive the
    // loop.
    const struct {
        const char* put;
        const QString& vrsta;
        std::function<QString(const QString&)> generiraj;
        const char* oznaka;
    } putevi[] = {
        {"ponuda u račun", ponude, prodaja, "F"},
        {"otpremnica u zaduženje", otpremnice, zaduzenjeIzvora, "O"},
    };
    int b = 30;
    for (const auto& c : putevi) {
        SCOPED_TRACE(c.put);
        // Numbers 31 and 32 are given out here, away from the 40 of the last source.
        const QString izvor = zakljuceni(c.vrsta, ++b);
        ASSERT_EQ(oznaka(izvor), "Z");
        const QString novi = c.generiraj(izvor);
        EXPECT_EQ(oznaka(izvor), c.oznaka);
        // The new document really holds the goods of its source, which the refusal below names as
        // the condition for moving on.
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + novi +
                       "' AND RobaID = '" + vijak + "'"),
                  1);
    }
    // Same kind and lines as above but with no run behind it, so the refusal can come just from
    // the missing document.
    const QString sam = zakljuceni(otpremnice, 40);
    try {
        statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), sam, QStringLiteral("F"));
        ADD_FAILURE() << "invoiced with nothing made from it";
    } catch (const framework::EStatusKnjizenja& e) {
        // Looks for the sentence inside the text, as the message may carry more around it.
        EXPECT_TRUE(
            e.greska.contains(QString::fromUtf8("Zaključeni dokument broj 40 ne može postati fakturiran: iz "
                                                "njega nije izrađen dokument sa stavkama "
                                                "njegove robe.")))
            << e.greska.toStdString();
    }
    // The refused change leaves the mark as it was.
    EXPECT_EQ(oznaka(sam), "Z");
}

TEST_F(Generatori, FinalInvoiceFromACancelledAdvanceKeepsOnlyTheReference) {
    // The new kind is placed in the same class as the shipped invoices.
    const QString klRacuni =
        vrijednost("SELECT KlasaID FROM FakturiranjeDokumenti WHERE ID = '" + racuni + "'").toString();
    // An advance-invoice kind that would otherwise also make a charge document, which no
    // installation ships: added in the document kinds' register.
    testsupport::dajPravoModula("Prodaja", "Dodavanje");
    const QString predujmovi =
        salestest::novaVrstaDokumenta(QStringLiteral("Računi za predujam"),
                                      {{QStringLiteral("KlasaID"), klRacuni},
                                       {QStringLiteral("RacuniZaPredujam"), 1},
                                       {QStringLiteral("GeneriranjeNovogDokumentaDefDokumentID"), primke}});
    ASSERT_FALSE(predujmovi.isEmpty());
    const QString p7 = salestest::isporuceni("FakturiranjePoslovniProcesi", "Oznaka = 'P7'"); // shipped
    const QString storno = zaglavlje(predujmovi, pjIzvor, "2025-03-18", 4);
    // Filled in so that the check further down can show that it is not carried over to the final
    // invoice.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET NaTemelju = 'Ugovor 5' WHERE ID = '" + storno + "'");
    // Negative quantities and amounts make this the cancellation of an advance; two lines show
    // that the reference sums them.
    stavka(storno, 1, usluga, "-1", "-80", "25");
    stavka(storno, 2, usluga, "-1", "-45.50", "25");
    // The receipts of SetUp are already there, so the count before the run is the measure.
    const int primki =
        broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + primke + "'");
    // Source and target share one unit here, and partner and due date stay unset.
    PodaciProdaje p;
    p.izvorID = storno;
    p.radnaOrganizacijaID = ro;
    p.poslovnaJedinicaID = pjIzvor;
    p.dokumentID = racuni;
    p.broj = 20;
    p.datum = QDate(2025, 3, 20);
    p.fakturiraID = djelatnik;
    p.nacinPlacanjaID = nacin;
    p.konacniPredujam = true;
    p.izabranIzlazni = true; // no reason against an output kind for a final invoice
    EXPECT_TRUE(ProvjeriProdaju(conn, p, pitaj()).isEmpty());
    const RezultatProdaje r = GenerirajProdaju(conn, p);
    // The advance kind names receipts as its charge document, yet a final invoice must not bring
    // one: there is no ID and no new receipt.
    EXPECT_TRUE(r.zaduzenjeID.isEmpty());
    EXPECT_EQ(
        broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + primke + "'"),
        primki);
    // No item of the cancelled advance is copied; its amount lives on in the reference alone.
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + r.prodajaID + "'"), 0);
    const QString h = "SELECT %1 FROM FakturiranjeZaglavlja WHERE ID = '" + r.prodajaID + "'";
    EXPECT_TRUE(vrijednost(h.arg("NaTemelju")).isNull());
    EXPECT_EQ(vrijednost(h.arg("PoslovniProcesID")).toString(), p7);
    // The reference carries the cancelled advance's amount as a positive one: 80 + 45.50.
    const QString ref = "SELECT %1 FROM FakturiranjeZaglavljaReference WHERE TemeljniDokumentID = '" +
                        storno + "' AND RacunID = '" + r.prodajaID + "'";
    EXPECT_DOUBLE_EQ(vrijednost(ref.arg("IznosPrethodnogDokumenta")).toDouble(), 125.5);
    // The date is that of the cancelled advance, 18 March, not that of the final invoice, 20
    // March.
    EXPECT_EQ(vrijednost(ref.arg("DatumPrethodnogDokumenta")).toDate(), QDate(2025, 3, 18));
    EXPECT_EQ(vrijednost(ref.arg("PovratPredujma")).toInt(), 0);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = '" + storno + "'"),
              1);
}

TEST_F(Generatori, SalesConfirmRefusesWhatCannotBeBooked) {
    // Three sources for the cases: an offer with goods, an offer with a service alone, and an
    // output document. The last has no lines, as its refusal rests on the izabranIzlazni flag.
    const QString nijeIzlazni = zaglavlje(ponude, pjIzvor, "2025-03-15", 3);
    stavka(nijeIzlazni, 1, vijak, "1", "10", "25");
    const QString samoUsluge = zaglavlje(ponude, pjIzvor, "2025-03-15", 4);
    stavka(samoUsluge, 1, usluga, "1", "10", "25");
    const QString izlazni = zaglavlje(otpremnice, pjIzvor, "2025-03-15", 5);
    // The shipped customer's orders, another kind of the offers' class, neither input nor output.
    const QString narudzbe = salestest::vrstaDokumenta(QStringLiteral("Narudžbenica kupca"));
    // Goods from this offer give two reasons at once, for a target that is not an output kind and
    // for one that is neither input nor output.
    const QString robe =
        "\r\n- U izvornom dokumentu postoji roba koja nije usluga a dokument nije izlazni.\r\n   Takve "
        "dokumente morate proknjižiti kao izlazne.\r\n- U izvornom dokumentu postoji roba koja nije "
        "usluga a dokument nije ni ulazni ni izlazni.\r\n   Takve dokumente morate proknjižiti kao izlazne.";
    // One case: source and target kind, the two flags of the selection, clerk and payment method,
    // and the expected text, where an empty one means the run may go on.
    struct Slucaj {
        const char* opis;
        QString izvor, dokument;
        bool izabranIzlazni, radniNalog;
        QString fakturira, nacin;
        QString poruka;
    };
    // Neighbouring cases differ in one thing, so each shows what decides: goods against services,
    // then the same output source with and without the work order flag. The last two leave out one
    // of the two choices that an invoice needs.
    const Slucaj slucajevi[] = {
        {"goods of a kind neither in nor out into a non-output kind",
         nijeIzlazni,
         narudzbe,
         false,
         false,
         {},
         {},
         "Ne možete nastaviti iz ovih razloga: " + robe},
        {"only services may go anywhere", samoUsluge, narudzbe, false, false, {}, {}, {}},
        {"an output source into an output kind", izlazni, racuni, true, false, djelatnik, nacin,
         "Ne možete nastaviti iz ovih razloga: \r\n- Izlazni dokument ne možete proknjižiti kao izlazni."},
        {"a work order may", izlazni, racuni, true, true, djelatnik, nacin, {}},
        {"an invoice without payment method",
         nijeIzlazni,
         racuni,
         false,
         false,
         djelatnik,
         {},
         "Niste izabrali način plaćanja."},
        {"an invoice without employee",
         nijeIzlazni,
         racuni,
         false,
         false,
         {},
         nacin,
         "Niste izabrali djelatnika."},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // Fresh values in each pass, so nothing carries over from the case before. The date lies
        // in the year of the sources, and with no answers prepared a question would fail the case.
        PodaciProdaje p;
        p.izvorID = s.izvor;
        p.radnaOrganizacijaID = ro;
        p.dokumentID = s.dokument;
        p.datum = QDate(2025, 3, 20);
        p.izabranIzlazni = s.izabranIzlazni;
        p.radniNalog = s.radniNalog;
        p.fakturiraID = s.fakturira;
        p.nacinPlacanjaID = s.nacin;
        EXPECT_EQ(ProvjeriProdaju(conn, p, pitaj()), s.poruka);
    }
    // Another year asks first; No stops silently.
    PodaciProdaje p;
    // The source with a service alone passed in the table above with the same target, so the year
    // 2026 against 2025 is the one new circumstance.
    p.izvorID = samoUsluge;
    p.radnaOrganizacijaID = ro;
    p.dokumentID = narudzbe;
    p.datum = QDate(2026, 1, 2);
    odgovori = {false};
    // A single space means stop without a message. An empty text would mean go on, so the two must
    // not be confused.
    EXPECT_EQ(ProvjeriProdaju(conn, p, pitaj()), " ");
    // value(0) gives an empty text when nothing was asked, so a missing question fails the
    // comparison instead of reading past the end of the list.
    EXPECT_TRUE(pitanja.value(0).startsWith("Izabrani dokument i dokument prodaje kojeg želite generirati"));
}

} // namespace
