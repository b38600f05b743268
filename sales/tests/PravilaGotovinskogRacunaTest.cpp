// The cash invoice rules on the test database: the register day, the receipts left without
// payment, the closing in one transaction with its final fiscal number (also with twenty
// workstations at once) and the closing of several documents.
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"

#include "admin/tests/OpcePostavke.h"
#include "framework/StatusKnjizenja.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/IstodobneVeze.h"
#include "testsupport/PostavkeUProzoru.h"
#include "testsupport/TestDatabase.h"

#include <QElapsedTimer>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using namespace sales;
using namespace sales::dokumenti;
using namespace documents;

namespace {

// Fixture of the cash receipt tests. A test saves receipts with racun, closes them with the
// payment that placanje builds, and reads the stored row back with stupac. SetUp empties the
// receipt and register day tables first, so the tests can expect numbers that start at 1.
class GotovinskiRacuni : public ::testing::Test {
protected:
    // The rules under test and the checks share this one connection, so a transaction left open by
    // a refused closing would also hold the reads that follow it.
    ado::TADOConnection& conn = testsupport::connMain();
    // Keys of the rows that SetUp prepares: the organisation, two business units, the retail
    // receipts' kind and the item purpose. The second unit is there to show that its receipts and
    // register days do not count for the first.
    QString ro, pj, pj2, krajnja, namjena;

    void SetUp() override {
        // Items go before their headers because they point at them through ZaglavljeID. Leftover
        // receipts would shift the expected fiscal numbers and the counts that have no unit in
        // their condition.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeStatusiBlagajne");
        // The closed, posted and reserved statuses are the shipped ones.
        for (const char* oznaka : {"Z", "K", "R"})
            ASSERT_FALSE(
                salestest::isporuceniRed("StatusiKnjizenja", QString("Oznaka = '%1'").arg(oznaka)).isEmpty());
        ro = testsupport::connOwner()
                 .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Dućan d.o.o.') RETURNING ID")
                 .toString();
        pj = conn.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, Oznaka, FiskalnaOznakaPJ) "
                                "VALUES ('Dućan', 'D', 'PJ1') RETURNING ID")
                 .toString();
        pj2 = conn.ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, Oznaka, FiskalnaOznakaPJ) "
                                 "VALUES ('Kiosk', 'K', 'PJ2') RETURNING ID")
                  .toString();
        // The shipped retail receipts' kind with the till's fiscal mark 1 typed into the document
        // kinds' register, and the shipped purpose with the tax in the price.
        krajnja = salestest::vrstaDokumenta("Računi krajnja potrošnja");
        // The helper answers with an error text, so an empty string means the mark was stored. A
        // failed ASSERT in SetUp keeps the test body from running on half-prepared data.
        ASSERT_EQ(
            salestest::postaviVrstuDokumenta("Računi krajnja potrošnja", {{"FiskalnaOznakaBlagajne", "1"}}),
            QString());
        // This purpose has the tax inside the price and so agrees with the porezUCijeni flag that
        // racun sets on its item.
        namjena = salestest::namjenaPorezUCijeni();
        ASSERT_FALSE(namjena.isEmpty());
    }

    // A receipt of the unit with one item of the given gross amount, written as a whole.
    static SpremljeniDokument racun(ado::TADOConnection& c, const QString& ro, const QString& jedinica,
                                    const QString& dok, const QString& namjena, double iznos) {
        // The function is static and takes its connection and keys as arguments so that the
        // parallel test can call it on the workers' own connections without touching the
        // fixture's.
        NoviDokumentProdaje d;
        // Receipts are dated on the day of the run, while many tests close them at a fixed time in
        // December 2026. Queries by document date therefore have to use currentDate().
        d.kljuc = {dok, ro, jedinica, QDate::currentDate()};
        NovaStavkaProdaje s;
        s.namjenaID = namjena;
        s.nacin.porezUCijeni = true;
        s.nacin.cijeneSPDVom = true;
        // Quantity 1 makes the price the whole gross amount: 12.5 gives a receipt of 12.50 with 25
        // % tax inside. No goods are set, so with an amount of 0 the receipt has a line that does
        // not count for closing.
        s.vrijednosti.Q = 1;
        s.vrijednosti.C = iznos;
        s.vrijednosti.V = 25;
        return SpremiDokumentProdaje(c, d, {s});
    }
    // Builds a payment split between cash and cards. The sum paid in is 5 above the total so that
    // the two cannot be mistaken for each other: 10 and 2.5 give a total of 12.5 and 17.5 paid in.
    ZakljucenjeRacuna placanje(const QString& id, double gotovina, double kartice) {
        ZakljucenjeRacuna z;
        z.zaglavljeID = id;
        z.placanje.Iznos = rtl::Currency::fromDouble(gotovina + kartice);
        z.placanje.Gotovina = rtl::Currency::fromDouble(gotovina);
        z.placanje.Kartice = rtl::Currency::fromDouble(kartice);
        z.placanje.Uplata = rtl::Currency::fromDouble(gotovina + kartice + 5);
        return z;
    }
    // The first argument goes into the SELECT as it stands, so it may be an expression or a
    // subquery over the header's row as well as a column name. A NULL comes back as a null
    // QVariant; tests use isNull() where NULL has to be told from 0 or an empty text.
    QVariant stupac(const QString& col, const QString& id) {
        return conn.ExecuteScalar("SELECT " + col + " FROM FakturiranjeZaglavlja WHERE ID = '" + id + "'");
    }
};

TEST_F(GotovinskiRacuni, RegisterDayOpeningFloatAndEarlierOpenDays) {
    PravilaGotovinskogRacuna p(conn);
    // A fixed day keeps the register checks independent of the clock.
    const QDate danas(2026, 12, 17);
    EXPECT_FALSE(p.PostojiDanBlagajne(pj, krajnja, danas));
    // With no earlier day left open the answer is an invalid QDate.
    EXPECT_FALSE(p.NezakljuceniPrethodniDan(pj, krajnja, danas).isValid());
    p.OtvoriDanBlagajne(pj, krajnja, QDate(2026, 12, 14), rtl::Currency::fromDouble(100));
    p.OtvoriDanBlagajne(pj, krajnja, QDate(2026, 12, 15), rtl::Currency::fromDouble(100));
    conn.Execute("UPDATE FakturiranjeStatusiBlagajne SET Zakljucena = 1 WHERE Datum = '2026-12-15'");
    // The latest earlier day still open; another unit's open day does not count.
    p.OtvoriDanBlagajne(pj2, krajnja, QDate(2026, 12, 16), rtl::Currency::fromDouble(0));
    // Of the three earlier days the 16th belongs to the other unit and the 15th is closed, which
    // leaves the 14th.
    EXPECT_EQ(p.NezakljuceniPrethodniDan(pj, krajnja, danas), QDate(2026, 12, 14));
    p.OtvoriDanBlagajne(pj, krajnja, danas, rtl::Currency::fromDouble(150.5));
    EXPECT_TRUE(p.PostojiDanBlagajne(pj, krajnja, danas));
    // Opened once more (a second save of the day's first receipt): still one day, its first float.
    p.OtvoriDanBlagajne(pj, krajnja, danas, rtl::Currency::fromDouble(20));
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeStatusiBlagajne WHERE Datum = '2026-12-17' "
                           "AND PoslovnaJedinicaID = '" +
                           pj + "'")
            .toInt(),
        1);
    // The second opening with 20 must not overwrite the 150.5 of the first. The text has four
    // decimals because that is how the column's value is written out.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT IznosPologa FROM FakturiranjeStatusiBlagajne WHERE Datum = '2026-12-17' "
                           "AND PoslovnaJedinicaID = '" +
                           pj + "'")
            .toString(),
        "150.5000");
    // Before 15.01.2023 the float is kept in both currencies too; afterwards not.
    p.OtvoriDanBlagajne(pj, krajnja, QDate(2023, 1, 10), rtl::Currency::fromDouble(10), 10, 75.345);
    // The same amounts are passed on both sides of the limit, 10 and its 75.345 in the old
    // currency, so the date alone decides whether the second currency is kept.
    p.OtvoriDanBlagajne(pj, krajnja, QDate(2023, 1, 16), rtl::Currency::fromDouble(10), 10, 75.345);
    // ISNULL turns a missing amount into "-"; without it the NULL would make the whole entry NULL
    // and string_agg would leave that day out. The date condition keeps out the days of 2026
    // opened above.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(to_char(Datum, 'DD.MM.') || ISNULL(IznosPologaHRK::text, '-'), "
                           "' ' ORDER BY Datum) FROM FakturiranjeStatusiBlagajne WHERE Datum < '2024-01-01'")
            .toString(),
        "10.01.75.3450 16.01.-");
}

// The save of a receipt's header is refused in the order of its checks, each pointing at its
// field: the unit, a number another receipt of the day carries, the period, a transaction-account
// receipt's buyer, then the register of the day and of an earlier day.
TEST_F(GotovinskiRacuni, HeaderSaveRefusalsInTheirOrder) {
    PravilaGotovinskogRacuna p(conn);
    const QDate dan(2026, 12, 17);
    // The register days are laid out for the last checks: the 14th stays open, the 16th is closed
    // and the 17th has no register day at all.
    p.OtvoriDanBlagajne(pj, krajnja, QDate(2026, 12, 14), rtl::Currency::fromDouble(100));
    p.OtvoriDanBlagajne(pj, krajnja, QDate(2026, 12, 16), rtl::Currency::fromDouble(100));
    conn.Execute("UPDATE FakturiranjeStatusiBlagajne SET Zakljucena = 1 WHERE Datum = '2026-12-16'");
    // This receipt is dated today, so its number can clash only in the cases that move their
    // header to today as well.
    const SpremljeniDokument postojeci = racun(conn, ro, pj, krajnja, namjena, 10);
    const QString gradanin =
        conn.ExecuteScalar(
                "INSERT INTO PoslovniPartneri (Naziv1, KupacGradanin) VALUES ('Ivo Ivić', 1) RETURNING ID")
            .toString();
    const QString tvrtka =
        conn.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1, KupacGradanin) VALUES ('Tvrtka d.o.o.', 0) "
                           "RETURNING ID")
            .toString();
    // Makes a header that passes the checks for unit, number, period and buyer but still meets the
    // open register of the 14th. A case that breaks an earlier rule thus also shows that this rule
    // is reported before the register's.
    const auto zaglavlje = [&](const QDate& datum) {
        ZaglavljeRacunaZaProvjeru z;
        z.kljuc = {krajnja, ro, pj, datum};
        z.broj = postojeci.broj + 1;
        z.knjizenjeOd = QDate(2026, 1, 1);
        z.knjizenjeDo = QDate(2026, 12, 31);
        return z;
    };
    // A case changes the prepared header and names the expected message and field. An empty
    // message means the save is allowed; the missing unit has a message but no field.
    struct Slucaj {
        const char* opis;
        // Some of the changes capture local variables and some do not, so std::function is needed
        // to hold both kinds in one array.
        std::function<void(ZaglavljeRacunaZaProvjeru&)> izmjena;
        const char* poruka;
        const char* polje;
    };
    const Slucaj slucajevi[] = {
        {"no unit", [](ZaglavljeRacunaZaProvjeru& z) { z.kljuc.poslovnaJedinicaID.clear(); },
         "Morate izabrati poslovnu jedinicu.", ""},
        {"the number of another receipt of the counter",
         [&](ZaglavljeRacunaZaProvjeru& z) {
             z.kljuc.datum = QDate::currentDate();
             // Narrowing the period to today keeps the date inside it whenever the test is run, so
             // the period cannot be the reason for a refusal.
             z.knjizenjeOd = z.knjizenjeDo = QDate::currentDate();
             z.broj = postojeci.broj;
         },
         "Već postoji zaglavlje s tim brojem.", "Broj"},
        {"the receipt itself keeps its number",
         [&](ZaglavljeRacunaZaProvjeru& z) {
             z.kljuc.datum = QDate::currentDate();
             z.knjizenjeOd = z.knjizenjeDo = QDate::currentDate();
             z.broj = postojeci.broj;
             // With its own key given, the stored receipt is not taken for another one that
             // carries the same number.
             z.id = postojeci.id;
             // The open register day is 14.12.2026, so with today's date the register check would
             // answer differently depending on when the test runs.
             z.provjeriBlagajnu = false;
         },
         "", ""},
        {"after the period", [](ZaglavljeRacunaZaProvjeru& z) { z.knjizenjeDo = QDate(2026, 12, 16); },
         "Datum je izvan perioda.", "Datum"},
        {"a transaction-account receipt without a buyer",
         [](ZaglavljeRacunaZaProvjeru& z) { z.transakcijski = true; }, "Niste izabrali poslovnog partnera.",
         "PoslovniPartnerID"},
        {"a transaction-account receipt to a company",
         [&](ZaglavljeRacunaZaProvjeru& z) {
             z.transakcijski = true;
             z.poslovniPartnerID = tvrtka;
         },
         "Odabrani poslovni partner nije označen kao kupac građanin.", "PoslovniPartnerID"},
        {"the day's register closed",
         [](ZaglavljeRacunaZaProvjeru& z) { z.kljuc.datum = QDate(2026, 12, 16); },
         "Blagajna je za taj datum zaključena.", "Datum"},
        {"an earlier day's register open", [](ZaglavljeRacunaZaProvjeru&) {},
         "Blagajna za datum 14.12.2026. nije zaključena.", "Datum"},
        {"a receipt the program writes skips the register",
         [](ZaglavljeRacunaZaProvjeru& z) { z.provjeriBlagajnu = false; }, "", ""},
        {"a transaction-account receipt to a citizen buyer",
         [&](ZaglavljeRacunaZaProvjeru& z) {
             z.transakcijski = true;
             z.poslovniPartnerID = gradanin;
             // The register check is off because the open 14th would otherwise refuse this header
             // too, and the accepted buyer could not be seen.
             z.provjeriBlagajnu = false;
         },
         "", ""},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // A fresh header for each case keeps one case's change from leaking into the next.
        ZaglavljeRacunaZaProvjeru z = zaglavlje(dan);
        c.izmjena(z);
        const Odbijanje o = p.ProvjeriSpremanje(z);
        EXPECT_EQ(o.poruka, QString::fromUtf8(c.poruka));
        EXPECT_EQ(o.polje, QString::fromUtf8(c.polje));
    }
    // With the earlier day closed the receipt of the 17th may be saved.
    conn.Execute("UPDATE FakturiranjeStatusiBlagajne SET Zakljucena = 1 WHERE Datum = '2026-12-14'");
    // A refusal without a message converts to false. The 17th still has no register day here, and
    // that alone does not stop the save.
    EXPECT_FALSE(p.ProvjeriSpremanje(zaglavlje(dan)));
}

TEST_F(GotovinskiRacuni, ReceiptsWithoutPaymentAreListed) {
    PravilaGotovinskogRacuna p(conn);
    const SpremljeniDokument a = racun(conn, ro, pj, krajnja, namjena, 10);
    const SpremljeniDokument b = racun(conn, ro, pj, krajnja, namjena, 20);
    racun(conn, ro, pj2, krajnja, namjena, 30);
    // Both receipts of the first unit count although neither is paid; the other unit's does not.
    EXPECT_EQ(p.BrojRacunaDana(pj, krajnja, QDate::currentDate()), 2);
    // Writing the cash amount directly, without closing the receipt, is enough to take it off the
    // list of those without payment.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET Gotovina = 20 WHERE ID = '" + b.id + "'");
    EXPECT_EQ(
        p.OtvoreniRacuni(ro, pj),
        QStringList{QString("- br. %1 od %2").arg(a.broj).arg(QDate::currentDate().toString("dd.MM.yyyy"))});
}

// A new retail receipt while one of its unit has no payment: the receipts are named, as a notice
// or, when the general settings forbid a new receipt then, as the refusal; another kind, or
// another unit's open receipt, meets nothing.
TEST_F(GotovinskiRacuni, ANewRetailReceiptNamesTheReceiptsLeftWithoutPayment) {
    PravilaGotovinskogRacuna p(conn);
    EXPECT_EQ(p.ProvjeriNoviRacun(ro, pj, "Računi krajnja potrošnja").obavijest, "");
    const SpremljeniDokument a = racun(conn, ro, pj, krajnja, namjena, 10);
    racun(conn, ro, pj2, krajnja, namjena, 30);
    // The expected text is exact, including the two spaces after "niste" and the Windows line
    // ends. The blank line at its end separates the list from the sentence about the settings.
    const QString popis =
        QString("Za ove gotovinske račune niste  izabrali način plaćanja:\r\n- br. %1 od %2\r\n\r\n")
            .arg(a.broj)
            .arg(QDate::currentDate().toString("dd.MM.yyyy"));
    // The receipts stay the same in both rounds, so the setting alone moves the list from the
    // notice to the refusal. The other of the two texts must be empty.
    for (bool zabrana : {false, true}) {
        SCOPED_TRACE(zabrana ? "forbidden" : "allowed");
        ASSERT_EQ(testsupport::opcePostavke({{"RobnoNeNoviRacunAkoImaOtvorenih", zabrana}}), "");
        const NoviRacunUzOtvorene n = p.ProvjeriNoviRacun(ro, pj, "Računi krajnja potrošnja");
        EXPECT_EQ(n.odbijanje.poruka,
                  zabrana ? popis + "Kako u općim postavkama nije dozvoljeno izdavanje novih računa ako ima "
                                    "otvorenih,\r\nprvo morate završiti započeti račun."
                          : QString());
        EXPECT_EQ(n.obavijest,
                  zabrana ? QString()
                          : popis + "Kako u općim postavkama nije zabranjeno izdavanje novih "
                                    "računa ako ima otvorenih,\r\nmožete nastaviti s izdavanjem računa.");
        const NoviRacunUzOtvorene ponuda = p.ProvjeriNoviRacun(ro, pj, "Ponude");
        EXPECT_FALSE(ponuda.odbijanje);
        EXPECT_EQ(ponuda.obavijest, "");
    }
    // SetUp does not reset the general settings, so the ban is lifted here; otherwise it would
    // stay in force for later tests.
    EXPECT_EQ(testsupport::opcePostavke({{"RobnoNeNoviRacunAkoImaOtvorenih", false}}), "");
}

TEST_F(GotovinskiRacuni, ClosingWritesPaymentNumberAndStatusOnceAndAllOrNothing) {
    PravilaGotovinskogRacuna p(conn);
    const SpremljeniDokument a = racun(conn, ro, pj, krajnja, namjena, 12.5);
    const SpremljeniDokument b = racun(conn, ro, pj, krajnja, namjena, 7.3);
    // An empty message means that the receipt may be closed.
    EXPECT_EQ(p.ProvjeriZakljucivanje(a.id).poruka, "");
    const QDateTime sada(QDate(2026, 12, 17), QTime(10, 15, 0));

    ZakljucenjeRacuna z = placanje(a.id, 10, 2.5);
    z.opis = "dostava";
    const ZakljucenRacun r = p.Zakljuci(z, sada);
    // The tables were emptied, so the first closing gets number 1, and noviBroj tells that the
    // number was given by this very closing.
    EXPECT_EQ(r.fiskalniBroj, 1);
    EXPECT_TRUE(r.noviBroj);
    // The inner StatusKnjizenjaID is the column of the receipt's row around the subquery, so this
    // reads the mark of the status that was set.
    EXPECT_EQ(stupac("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)", a.id).toString(),
              "Z");
    EXPECT_EQ(
        stupac("Gotovina::text || '/' || Kartice::text || '/' || Uplata::text || '/' || FisIznosUkupno::text",
               a.id)
            .toString(),
        "10.0000/2.5000/17.5000/12.5000");
    EXPECT_EQ(stupac("Zakljucen", a.id).toInt(), 1);
    // The issue time is the one handed to Zakljuci, which is why a fixed moment can be compared.
    EXPECT_EQ(stupac("FisDatumVrijemeIzdavanja", a.id).toDateTime(), sada);
    EXPECT_EQ(stupac("Opis", a.id).toString(), "dostava");
    EXPECT_EQ(p.Zakljuci(placanje(b.id, 7.3, 0), sada).fiskalniBroj, 2);

    // Confirmed again, closed or without items: refused, nothing written.
    EXPECT_EQ(p.ProvjeriZakljucivanje(a.id).poruka,
              "Dokument se ne može mijenjati jer je zaključen/knjižen!");
    // The call is caught by hand because the wording matters too: it has to equal what
    // ProvjeriZakljucivanje answered for the same receipt.
    try {
        p.Zakljuci(placanje(a.id, 99, 0), sada);
        ADD_FAILURE() << "a closed receipt was closed again";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Dokument se ne može mijenjati jer je zaključen/knjižen!");
    }
    // The refused payment of 99 left the first one in place.
    EXPECT_EQ(stupac("Gotovina", a.id).toString(), "10.0000");
    const SpremljeniDokument c = racun(conn, ro, pj, krajnja, namjena, 5);
    testsupport::vlasnikVeze(conn).Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = '" + c.id +
                                           "'");
    EXPECT_EQ(p.ProvjeriZakljucivanje(c.id).poruka, "Nemate upisanu niti jednu stavku.");
    EXPECT_THROW(p.Zakljuci(placanje(c.id, 5, 0), sada), std::runtime_error);
    // The payment stays NULL and does not become 0, so the receipt looks as it did before the
    // attempt.
    EXPECT_TRUE(stupac("Gotovina", c.id).isNull());
    EXPECT_TRUE(stupac("StatusKnjizenjaID", c.id).isNull());
    EXPECT_EQ(stupac("ISNULL(Zakljucen, 0)", c.id).toInt(), 0);

    // A receipt already given its final number keeps it when it is confirmed again after its
    // status was taken back.
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = '" + a.id + "'");
    // The statement above clears the status alone and Zakljucen stays 1, yet the closing goes
    // through. It is the status that locks a receipt.
    const ZakljucenRacun ponovo = p.Zakljuci(placanje(a.id, 12.5, 0), sada.addSecs(60));
    // The number is 1 again although 2 has been given out since, and noviBroj is false because no
    // new number was taken.
    EXPECT_EQ(ponovo.fiskalniBroj, 1);
    EXPECT_FALSE(ponovo.noviBroj);
}

// What the closing refuses before it writes, in the order the user is told; nothing is written.
TEST_F(GotovinskiRacuni, ClosingRefusalsInTheirOrderWriteNothing) {
    PravilaGotovinskogRacuna p(conn);
    const QDateTime sada(QDate(2026, 12, 17), QTime(12, 0, 0));
    const SpremljeniDokument sStavkom = racun(conn, ro, pj, krajnja, namjena, 4);
    const SpremljeniDokument prazan = racun(conn, ro, pj, krajnja, namjena, 0);
    // Without this row the closing has no status to set, which adds one more reason for refusal to
    // every case below.
    testsupport::vlasnikVeze(conn).Execute("DELETE FROM StatusiKnjizenja WHERE Oznaka = 'Z'");
    // The save gave each its provisional fiscal number and issue time; a refused closing keeps them.
    const auto fiskalno = [&](const QString& id) {
        return stupac("FiskalniBroj", id).toString() + "|" + stupac("DatumIzdavanja", id).toString();
    };
    const QString fiskalnoSaStavkom = fiskalno(sStavkom.id), fiskalnoPraznog = fiskalno(prazan.id);
    // Guards the comparison at the end, which would prove little if both texts were empty.
    EXPECT_FALSE(stupac("FiskalniBroj", sStavkom.id).isNull());
    // The cases break several rules at once to show the order: the unknown receipt is reported
    // before the missing status, and so is the receipt without items. The missing status is named
    // only when the receipt itself is in order.
    const struct {
        const char* opis;
        QString id;
        const char* poruka;
    } cases[] = {
        {"unknown receipt", "{6A1F3C2E-0000-4000-8000-000000000001}", "Nije pronađeno zaglavlje."},
        {"no closed status, receipt with an item", sStavkom.id, "Ne postoji status knjiženja s oznakom Z."},
        {"no closed status, receipt without items", prazan.id, "Nemate upisanu niti jednu stavku."},
    };
    for (const auto& k : cases) {
        try {
            p.Zakljuci(placanje(k.id, 4, 0), sada);
            ADD_FAILURE() << k.opis << ": closed";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(k.poruka)) << k.opis;
        }
        // The exception must not leave the transaction open, since the next case and the reads
        // below use the same connection.
        EXPECT_FALSE(conn.InTransaction()) << k.opis;
    }
    for (const QString& id : {sStavkom.id, prazan.id}) {
        EXPECT_TRUE(stupac("Gotovina", id).isNull());
        EXPECT_EQ(stupac("ISNULL(Zakljucen, 0)", id).toInt(), 0);
    }
    EXPECT_EQ(fiskalno(sStavkom.id), fiskalnoSaStavkom);
    EXPECT_EQ(fiskalno(prazan.id), fiskalnoPraznog);
    // The administrator's work writes the status back as it shipped.
    framework::StatusiKnjizenja(testsupport::connOwner()).IDStatusa("Z");
    // Asking for the status by its mark is enough to bring the deleted row back with its name.
    // SetUp requires this status, so the tests that follow depend on it.
    EXPECT_EQ(conn.ExecuteScalar("SELECT Naziv FROM StatusiKnjizenja WHERE Oznaka = 'Z'").toString(),
              "Zaključen dokument");
}

// A save that empties the receipt while the closing waits for the receipt's row: the closing
// reads the items after the lock, refuses and writes nothing.
TEST_F(GotovinskiRacuni, AReceiptEmptiedWhileTheClosingWaitsIsRefused) {
    const SpremljeniDokument d = racun(conn, ro, pj, krajnja, namjena, 6);
    // The save and the closing need separate sessions because one session does not wait for its
    // own row lock. The fixture's connection is the third and watches the other two.
    auto spremanje = testsupport::newConnection();
    auto zakljucivanje = testsupport::newConnection();
    spremanje->BeginTrans();
    // The update locks the receipt's row until the commit. The deletion after it stays invisible
    // to the closing until then.
    spremanje->Execute("UPDATE FakturiranjeZaglavlja SET Opis = 'ispražnjen' WHERE ID = '" + d.id + "'");
    spremanje->Execute("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = '" + d.id + "'");
    // The session's number is read before the thread starts, because from then on the connection
    // is used by the thread.
    const QString pid = zakljucivanje->ExecuteScalar("SELECT pg_backend_pid()").toString();
    QString ishod;
    std::thread t([&] {
        // An exception that left the thread's function would end the whole program, so any outcome
        // is turned into text. The main thread reads that text only after join.
        try {
            PravilaGotovinskogRacuna(*zakljucivanje).Zakljuci(placanje(d.id, 6, 0));
            ishod = "zaključen";
        } catch (const std::exception& e) {
            ishod = QString::fromUtf8(e.what());
        }
    });
    // The closing waits on the row before the save commits.
    bool ceka = false;
    QElapsedTimer sat;
    sat.start();
    // The server's own view tells when the closing is really blocked. Waits named "extend" concern
    // a growing table and not a row, so they are left out. After 30 seconds the loop gives up, so
    // a closing that does not wait cannot hang the test.
    while (!ceka && sat.elapsed() < 30000)
        ceka = conn.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid +
                                  " AND wait_event_type = 'Lock' AND wait_event <> 'extend'")
                   .toInt() == 1;
    // The commit comes even if no waiting was seen, because the thread could otherwise stay
    // blocked and join would not return.
    spremanje->CommitTrans();
    t.join();
    // Checked after join: a return from the test with the thread still running would end the
    // program.
    EXPECT_TRUE(ceka);
    EXPECT_EQ(ishod.toStdString(), "Nemate upisanu niti jednu stavku.");
    EXPECT_TRUE(stupac("Gotovina", d.id).isNull());
    EXPECT_TRUE(stupac("StatusKnjizenjaID", d.id).isNull());
    // The save's own change is kept, so the refused closing wrote nothing over it.
    EXPECT_EQ(stupac("Opis", d.id).toString(), "ispražnjen");
}

// A receipt whose only line has neither goods nor an amount (as the item panel's own empty line
// would be) is not closed; a goods-less line that carries an amount counts as before.
TEST_F(GotovinskiRacuni, ALineWithoutGoodsAndAmountDoesNotCountForClosing) {
    PravilaGotovinskogRacuna p(conn);
    const SpremljeniDokument prazan = racun(conn, ro, pj, krajnja, namjena, 0);
    const SpremljeniDokument pola = racun(conn, ro, pj, krajnja, namjena, 0.004);
    // Both receipts do have a line in the table. The refusals below therefore come from what the
    // line holds and not from its absence.
    ASSERT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeStavke WHERE RobaID IS NULL").toInt(), 2);
    const QDateTime sada(QDate(2026, 12, 17), QTime(11, 0, 0));
    for (const QString& id : {prazan.id, pola.id}) {
        // The 0.004 of the second receipt is under half a cent and rounds to 0,00, so it counts as
        // no amount, just like the 0 of the first.
        EXPECT_EQ(p.ProvjeriZakljucivanje(id).poruka, "Nemate upisanu niti jednu stavku.");
        try {
            p.Zakljuci(placanje(id, 0, 0), sada);
            ADD_FAILURE() << "a receipt without a real line was closed";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Nemate upisanu niti jednu stavku.");
        }
        EXPECT_TRUE(stupac("StatusKnjizenjaID", id).isNull());
        EXPECT_TRUE(stupac("Gotovina", id).isNull());
    }
    // One cent is an amount.
    const SpremljeniDokument cent = racun(conn, ro, pj, krajnja, namjena, 0.01);
    EXPECT_EQ(p.ProvjeriZakljucivanje(cent.id).poruka, "");
}

// Which lines without goods the form writes; expected outcomes by hand.
TEST(StavkaBezRobe, DroppedRefusedOrSaved) {
    using I = SpremanjeStavkeRacuna;
    struct Case {
        const char* opis;
        StavkaRacunaZaSpremanje s;
        I ocekivano;
    };
    // Arguments in order: new line, has goods, had goods before, quantity, price, discount,
    // amount, description. The amount is given by hand and not worked out from the others, so a
    // case can set it freely.
    const auto st = [](bool nova, bool imaRobu, bool imalaRobu, long double q, long double c, long double r,
                       long double iznos, const char* opis = "") {
        StavkaRacunaZaSpremanje s;
        s.nova = nova;
        s.imaRobu = imaRobu;
        s.imalaRobu = imalaRobu;
        s.kolicina = q;
        s.cijena = c;
        s.rabatPosto = r;
        s.iznos = rtl::Currency::fromDouble(static_cast<double>(iznos));
        s.opis = QString::fromUtf8(opis);
        return s;
    };
    // A new line without goods and amount is dropped if nothing was typed and refused if something
    // was. With an amount it is saved: 0,005 rounds to 0,01 and passes, 0,004 rounds to 0,00 and
    // does not. For an edited line it matters whether it had goods before: clearing them is
    // refused, while a line that had none is saved even at 0,00.
    const Case cases[] = {
        {"new, nothing typed", st(true, false, false, 0, 0, 0, 0), I::Odbaci},
        {"new, only blanks in the description", st(true, false, false, 0, 0, 0, 0, "  "), I::Odbaci},
        {"new, quantity typed", st(true, false, false, 2, 0, 0, 0), I::Odbij},
        {"new, price typed without quantity", st(true, false, false, 0, 4, 0, 0), I::Odbij},
        {"new, discount typed", st(true, false, false, 0, 0, 10, 0), I::Odbij},
        {"new, description typed", st(true, false, false, 0, 0, 0, 0, "dostava"), I::Odbij},
        {"new, amount under half a cent", st(true, false, false, 1, 0.004L, 0, 0.004L), I::Odbij},
        {"new, goods chosen at 0,00", st(true, true, false, 1, 0, 0, 0), I::Spremi},
        {"new, no goods with an amount", st(true, false, false, 2, 4, 0, 8), I::Spremi},
        {"new, no goods, half a cent rounds up", st(true, false, false, 1, 0.005L, 0, 0.005L), I::Spremi},
        {"edited, goods cleared", st(false, false, true, 1, 0, 0, 0), I::Odbij},
        {"edited, older goods-less line", st(false, false, false, 0, 0, 5, 0), I::Spremi},
        {"edited, goods kept", st(false, true, true, 3, 2, 0, 6), I::Spremi},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProvjeriStavkuBezRobe(c.s), c.ocekivano) << c.opis;
}

TEST_F(GotovinskiRacuni, TwentyWorkstationsClosingAtOnceNeverShareANumber) {
    const QString ro_ = ro, pj_ = pj, dok = krajnja, nam = namjena;
    // Twenty connections make three receipts each, 60 in all. Saving and closing both run on the
    // worker's own connection, so the numbering has to hold between separate database sessions.
    const QList<int> fiskalni = testsupport::istodobnoNaVezama(20, 3, [&](ado::TADOConnection& c) {
        const SpremljeniDokument d = racun(c, ro_, pj_, dok, nam, 9.99);
        ZakljucenjeRacuna z;
        z.zaglavljeID = d.id;
        z.placanje.Iznos = z.placanje.Gotovina = z.placanje.Uplata = rtl::Currency::fromDouble(9.99);
        return PravilaGotovinskogRacuna(c).Zakljuci(z).fiskalniBroj;
    });
    ASSERT_EQ(fiskalni.size(), 60);
    // The numbers must read exactly 1 to 60, so a gap fails here as well as a number given twice.
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(fiskalni[i], i + 1);
    // The document numbers are held to the same rule: 60 different ones with 60 as the highest.
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(DISTINCT Broj) FROM FakturiranjeZaglavlja").toInt(), 60);
    EXPECT_EQ(conn.ExecuteScalar("SELECT MAX(Broj) FROM FakturiranjeZaglavlja").toInt(), 60);
}

TEST_F(GotovinskiRacuni, SeveralDocumentsClosedInOneStatement) {
    PravilaGotovinskogRacuna p(conn);
    QStringList ids;
    // The first four receipts belong to one unit and the fifth to the other.
    for (int i = 0; i < 5; ++i)
        ids << racun(conn, ro, i < 4 ? pj : pj2, krajnja, namjena, 1).id;
    // The reserved status is set directly; a document that already has a status is to be passed
    // over by the closing.
    conn.Execute(
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE "
        "Oznaka = 'R') WHERE ID = '" +
        ids[0] + "'");
    const QDate d = QDate::currentDate();
    // Unit given: three of its four (one is reserved); the other unit's stays open.
    EXPECT_EQ(p.ZakljuciViseDokumenata("Fakturiranje", ro, krajnja, pj, {}, d, d), 3);
    EXPECT_TRUE(stupac("StatusKnjizenjaID", ids[4]).isNull());
    // A range before the documents changes nothing; no unit: every unit.
    EXPECT_EQ(p.ZakljuciViseDokumenata("Fakturiranje", ro, krajnja, {}, {}, d.addDays(-3), d.addDays(-1)), 0);
    // Without a unit the fifth receipt is the only one left to close. The three closed before are
    // not counted again and the reserved one is still skipped.
    EXPECT_EQ(p.ZakljuciViseDokumenata("Fakturiranje", ro, krajnja, {}, {}, d, d), 1);
    // One R and four Z: the reserved receipt kept its status through all the calls.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(s.Oznaka, '' ORDER BY s.Oznaka) FROM FakturiranjeZaglavlja z "
                           "JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID")
            .toString(),
        "RZZZZ");
    // An unacceptable name in the first argument throws invalid_argument, a different type from
    // the runtime_error that carries the refusals of Zakljuci.
    EXPECT_THROW(p.ZakljuciViseDokumenata("Drop; --", ro, krajnja, {}, {}, d, d), std::invalid_argument);
}

// The goods a receipt keeps untaxed are those under one of the fiscal exemptions of the VAT law
// (exempt from VAT, the margin scheme, outside the tax); goods under another special scheme, or
// none, end with the tax in the price.
TEST_F(GotovinskiRacuni, OnlyTheFiscalExemptionsKeepAReceiptItemUntaxed) {
    const struct {
        const char* zastavica; // the flag ticked in the goods register, none for ""
        bool izuzeta;
    } slucajevi[] = {
        {"", false},
        {"FiskalizacijaOslobodenoPlacanjaPDVa", true},
        {"FiskalizacijaPosebanPostupakOporezivanjaMarze", true},
        {"FiskalizacijaNePodlijezeOporezivanju", true},
        {"FiskalizacijaPosebanPostupakPutnickeAgencije", false},
        {"FiskalizacijaPosebanPostupakUmjetnickaDjela", false},
    };
    const PravilaGotovinskogRacuna p(conn);
    int n = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.zastavica);
        const QString zastavica = QString::fromLatin1(c.zastavica);
        // The counter gives the goods of each case their own name and mark, such as "Izuzeće 1"
        // and "IZU-1".
        const QString broj = QString::number(++n);
        // The goods are the same in every case apart from name, mark and the ticked flag, all with
        // PDV25, so a different answer can come only from the flag.
        const QString roba = salestest::robaIzRegistra(ro, "Izuzeće " + broj, "IZU-" + broj, "PDV25", false,
                                                       [&](ado::TDataSet& r) {
                                                           // The first case has no flag, and an empty field
                                                           // name must not be looked up.
                                                           if (!zastavica.isEmpty())
                                                               r.FieldByName(zastavica).SetValue(1);
                                                       });
        ASSERT_FALSE(roba.isEmpty());
        EXPECT_EQ(p.IzuzetaOdPDVa(roba), c.izuzeta);
    }
}

} // namespace
