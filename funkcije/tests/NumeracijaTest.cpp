// Next numbers of documents, items and codes, header facts, on the test database.
#include "funkcije/Numeracija.h"

#include "IsporuceniPodaci.h"
#include "framework/Brojac.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/IstodobneVeze.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QSet>
#include <algorithm>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

using namespace funkcije;

namespace {

class Numeracija : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, dok, blag, kni;

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The ledger's vouchers are a bookkeeper's, in the years he works in.
        testsupport::dajPravoModula("Financijsko knjigovodstvo", "Dodavanje");
        testsupport::dajPravoModula("Financijsko knjigovodstvo", "Brisanje");
        testsupport::postaviRazdobljeKnjizenja(conn);
        conn.Execute("DELETE FROM FinancijskoZaglavlja");
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "POSBlagajnaZaglavlja; DELETE FROM FunkcijeRezervacijeBrojeva;");
        ro = idAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka d.o.o.') RETURNING ID");
        pj =
            id("INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID) VALUES ('Trgovina', '" +
               ro + "') RETURNING ID");
        dok = id("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun') RETURNING ID");
        blag = "{6F1C2B8E-7A55-4F0B-9C3E-1D2A3B4C5D6E}";
        kni = "{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}";
    }
    QString id(const QString& sql) { return conn.ExecuteScalar(sql).toString(); }
    // The entities are the administrator's rows.
    QString idAdministratora(const QString& sql) {
        return testsupport::connOwner().ExecuteScalar(sql).toString();
    }

    void faktura(int broj, const QString& datum, const QString& dokument = {}) {
        conn.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                     "DokumentFakturiranjaID,"
                     " Datum, Broj) VALUES ('" +
                     ro + "', '" + pj + "', '" + (dokument.isEmpty() ? dok : dokument) + "', '" + datum +
                     "', " + QString::number(broj) + ")");
    }
};

const QDateTime k2025(QDate(2025, 6, 15), QTime(9, 30));

} // namespace

TEST_F(Numeracija, DocumentNumbersRunPerLedgerKindUnitRegisterAndYear) {
    faktura(500, "2024-12-31 23:00");
    faktura(7, "2025-01-02");
    faktura(3, "2025-03-01");
    conn.Execute(
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID,"
        " POSBlagajnaBlagajnaID, Datum, Broj) VALUES ('" +
        ro + "', '" + pj + "', '" + dok + "', '" + blag + "', '2025-02-01', 41)");
    conn.Execute(
        "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) VALUES ('" +
        ro + "', '" + kni + "', '2025-05-05', 12)");
    const QString drugaBlagajna = "{11111111-2222-4333-8444-555555555555}";
    struct Slucaj {
        const char* knjiga;
        QString blagajna;
        QDateTime datum;
        int ocekivano;
    } slucajevi[] = {
        {"Fakturiranje", {}, k2025, 8},
        {"Fakturiranje", {}, QDateTime(QDate(2026, 1, 1), QTime(0, 0)), 1}, // new year starts again
        {"Fakturiranje", {}, QDateTime(QDate(2024, 5, 1), QTime(0, 0)), 501},
        {"POS", blag, k2025, 42},
        {"POS", drugaBlagajna, k2025, 1},
        {"POS", {}, k2025, 0}, // the till needs its register
        {"Financijsko", {}, k2025, 13},
        {"Neprofitno", {}, k2025, 1},
        {"fakturiranje", {}, k2025, 0}, // ledger words are exact
        {"Nabava", {}, k2025, 0},
    };
    for (const auto& s : slucajevi) {
        const QString vrsta =
            QString(s.knjiga).startsWith("Fin") || QString(s.knjiga).startsWith("Nep") ? kni : dok;
        // A fresh connection each time: a connection's own earlier number is not held
        // against it, and the cases must not see each other's numbers.
        auto c = testsupport::newConnection();
        EXPECT_EQ(DajSljedeciBrojDokumenta(*c, ro, vrsta, s.knjiga, pj, s.datum, s.blagajna), s.ocekivano)
            << s.knjiga << " " << s.datum.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(DajSljedeciBrojDokumenta(conn, ro, "", "Fakturiranje", pj, k2025, {}), 0);
    EXPECT_EQ(DajSljedeciBrojDokumenta(conn, ro, dok, "Fakturiranje", "", k2025, {}), 0);
}

TEST_F(Numeracija, ANumberHandedToOneConnectionIsNotHandedToAnotherUntilUsed) {
    faktura(4, "2025-01-10");
    auto druga = testsupport::newConnection();
    EXPECT_EQ(DajSljedeciBrojDokumenta(conn, ro, dok, "Fakturiranje", pj, k2025, {}), 5);
    // Asking again (the user dropped the new document and started another) gives the same.
    EXPECT_EQ(DajSljedeciBrojDokumenta(conn, ro, dok, "Fakturiranje", pj, k2025, {}), 5);
    EXPECT_EQ(DajSljedeciBrojDokumenta(*druga, ro, dok, "Fakturiranje", pj, k2025, {}), 6);
    faktura(5, "2025-06-15");
    faktura(6, "2025-06-15");
    EXPECT_EQ(DajSljedeciBrojDokumenta(conn, ro, dok, "Fakturiranje", pj, k2025, {}), 7);
    // A connection that is gone holds nothing.
    EXPECT_EQ(DajSljedeciBrojDokumenta(*druga, ro, dok, "Fakturiranje", pj, k2025, {}), 8);
    druga.reset();
    auto treca = testsupport::newConnection();
    EXPECT_EQ(DajSljedeciBrojDokumenta(*treca, ro, dok, "Fakturiranje", pj, k2025, {}), 8);
}

TEST_F(Numeracija, ANumberOfALiveConnectionIsGivenUpOnlyWhenStaleOrOfAnEarlierSession) {
    // The other connection's reservation as its holder left it, aged by a day, or with a session
    // start that is not the one of the process now running under its id (the id was reused).
    struct Slucaj {
        const char* promjena;
        int ocekivano;
    };
    for (const Slucaj& s : {Slucaj{"Broj = Broj", 6}, Slucaj{"Vrijeme = Vrijeme - interval '25 hours'", 5},
                            Slucaj{"PocetakSesije = PocetakSesije - interval '1 hour'", 5}}) {
        SCOPED_TRACE(s.promjena);
        testsupport::vlasnikVeze(conn).Execute("DELETE FROM FunkcijeRezervacijeBrojeva");
        auto druga = testsupport::newConnection();
        // Each request of a connection rewrites its own number of the counter.
        EXPECT_EQ(DajSljedeciBrojDokumenta(*druga, ro, dok, "Fakturiranje", pj, k2025, {}), 1);
        faktura(4, "2025-01-10");
        EXPECT_EQ(DajSljedeciBrojDokumenta(*druga, ro, dok, "Fakturiranje", pj, k2025, {}), 5);
        testsupport::vlasnikVeze(conn).Execute(QStringLiteral("UPDATE FunkcijeRezervacijeBrojeva SET ") +
                                               s.promjena);
        EXPECT_EQ(DajSljedeciBrojDokumenta(conn, ro, dok, "Fakturiranje", pj, k2025, {}), s.ocekivano);
        testsupport::vlasnikVeze(conn).Execute("DELETE FROM FakturiranjeZaglavlja");
    }
}

TEST_F(Numeracija, AConnectionThatStartedDuringAnotherOnesTransactionKeepsItsNumber) {
    faktura(4, "2025-01-10");
    // The first workstation numbers another counter inside its transaction, so the server has
    // already looked at the sessions once in that transaction.
    auto prva = testsupport::newConnection();
    prva->BeginTrans();
    EXPECT_EQ(
        DajSljedeciBrojDokumenta(*prva, ro, dok, "Fakturiranje", pj, QDateTime(QDate(2026, 2, 1), {}), {}),
        1);
    // A workstation that connects only now takes the next number of this year's counter.
    auto druga = testsupport::newConnection();
    EXPECT_EQ(DajSljedeciBrojDokumenta(*druga, ro, dok, "Fakturiranje", pj, k2025, {}), 5);
    EXPECT_EQ(DajSljedeciBrojDokumenta(*prva, ro, dok, "Fakturiranje", pj, k2025, {}), 6);
    prva->RollbackTrans();
    EXPECT_EQ(DajSljedeciBrojDokumenta(conn, ro, dok, "Fakturiranje", pj, k2025, {}), 6);
}

// A connection keeps its number against a second one when it asks again after its own settings
// changed: a start of its session kept for another process, one that is no instant (also one a
// timestamp cannot hold), or none, is read afresh, and the start it keeps is the same instant in
// another time zone and date style.
TEST_F(Numeracija, AConnectionKeepsItsNumberWhateverItsSettingsSay) {
    faktura(4, "2025-01-10");
    const char* postavke[] = {
        "SELECT set_config('welmo.pocetak_sesije', '1 0', false)",
        "SELECT set_config('welmo.pocetak_sesije', pg_backend_pid() || ' x', false)",
        "SELECT set_config('welmo.pocetak_sesije', pg_backend_pid() || ' -999999999999999999', false)",
        "RESET welmo.pocetak_sesije",
        "SET TimeZone = 'Pacific/Chatham'; SET DateStyle = 'SQL, DMY'; SET IntervalStyle = 'iso_8601'",
    };
    for (const char* postavka : postavke) {
        SCOPED_TRACE(postavka);
        testsupport::vlasnikVeze(conn).Execute("DELETE FROM FunkcijeRezervacijeBrojeva");
        auto prva = testsupport::newConnection();
        EXPECT_EQ(DajSljedeciBrojDokumenta(*prva, ro, dok, "Fakturiranje", pj, k2025, {}), 5);
        prva->Execute(postavka);
        EXPECT_EQ(DajSljedeciBrojDokumenta(*prva, ro, dok, "Fakturiranje", pj, k2025, {}), 5);
        EXPECT_EQ(DajSljedeciBrojDokumenta(*prva, ro, dok, "Fakturiranje", pj, k2025, {}), 5);
        auto druga = testsupport::newConnection();
        EXPECT_EQ(DajSljedeciBrojDokumenta(*druga, ro, dok, "Fakturiranje", pj, k2025, {}), 6);
    }
}

TEST_F(Numeracija, TwentyConnectionsNumberingOneKindAtOnceGetNoDuplicate) {
    constexpr int kVeza = 20;
    constexpr int kPoVezi = 10;
    // Half the workstations save inside a transaction, half row by row.
    const QList<int> brojevi = testsupport::istodobnoNaVezama(kVeza, kPoVezi, [&](ado::TADOConnection& c) {
        const int n = DajSljedeciBrojDokumenta(c, ro, dok, "Fakturiranje", pj, k2025, {});
        c.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                  " DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
                  ro + "', '" + pj + "', '" + dok + "', '2025-06-15', " + QString::number(n) + ")");
        return n;
    });
    ASSERT_EQ(brojevi.size(), kVeza * kPoVezi);
    const QSet<int> razliciti(brojevi.begin(), brojevi.end());
    EXPECT_EQ(razliciti.size(), brojevi.size());
    // Every number was used, so none is skipped either: 1 .. 200.
    EXPECT_EQ(*std::min_element(brojevi.begin(), brojevi.end()), 1);
    EXPECT_EQ(*std::max_element(brojevi.begin(), brojevi.end()), kVeza * kPoVezi);
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(DISTINCT Broj) FROM FakturiranjeZaglavlja").toInt(),
              kVeza * kPoVezi);
}

TEST_F(Numeracija, ItemAndAccompanyingDocumentNumbers) {
    const QString z = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, Datum, Broj) VALUES ('" +
                         ro + "', '2025-06-01', 1) RETURNING ID");
    EXPECT_EQ(DajSljedeciRedniBrojStavke(conn, z, "Fakturiranje"), 1);
    testsupport::vlasnikVeze(conn).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj) VALUES ('" + z + "', 1), ('" + z + "', 9)");
    EXPECT_EQ(DajSljedeciRedniBrojStavke(conn, z, "Fakturiranje"), 10);
    EXPECT_EQ(DajSljedeciRedniBrojStavke(conn, z, "POS"), 0);

    conn.Execute(
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, POSBlagajnaBlagajnaID,"
        " Datum, BrojPratecegDokumenta) VALUES ('" +
        ro + "', '" + pj + "', '" + blag + "', '2025-03-03', 17), ('" + ro + "', '" + pj + "', '" + blag +
        "', '2024-03-03', 90)");
    EXPECT_EQ(DajSljedeciBrojPratecegDokumenta(conn, ro, pj, blag, k2025), 18);
    EXPECT_EQ(DajSljedeciBrojPratecegDokumenta(conn, ro, pj, "", k2025), 0);
}

TEST_F(Numeracija, CodesByGapAndByNextHigherNumber) {
    conn.Execute("DELETE FROM FakturiranjeRoba");
    auto kodovi = [&](const QStringList& oznake) {
        conn.Execute("DELETE FROM FakturiranjeRoba");
        for (const QString& o : oznake)
            conn.Execute("INSERT INTO FakturiranjeRoba (Oznaka, Naziv) VALUES ('" + o + "', 'x')");
    };
    struct Slucaj {
        QStringList postojece;
        const char* prefiks;
        int mod;
        const char* format;
        const char* ocekivano;
    } slucajevi[] = {
        {{"A1", "A2", "A4"}, "A", 1, "", "A3"},
        {{"A1", "A2", "A4"}, "A", 2, "", "A5"},
        {{"A2", "A3"}, "A", 1, "", "A4"}, // never a gap below the smallest number
        {{"A1", "AX7", "A2"}, "A", 2, "", "A3"},
        {{"R00041", "R00007"}, "R", 2, "00000", "R00042"},
        {{}, "B", 2, "", "B1"},
        {{"17", "18", "B99"}, "", 2, "", "19"},
    };
    for (const auto& s : slucajevi) {
        kodovi(s.postojece);
        auto c = testsupport::newConnection();
        EXPECT_EQ(DajSljedeciBrojOznake(*c, "FakturiranjeRoba", "Oznaka", s.prefiks, "", s.mod, s.format),
                  s.ocekivano)
            << s.postojece.join(",").toStdString() << " mode " << s.mod;
    }
}

TEST_F(Numeracija, ACodeWhoseBareNumberIsTakenStopsWithAMessage) {
    conn.Execute("DELETE FROM FakturiranjeRoba");
    conn.Execute("INSERT INTO FakturiranjeRoba (Oznaka, Naziv) VALUES ('K1', 'a'), ('K2', 'b'), ('3', 'c')");
    testsupport::ScriptedDialogs dialogs;
    EXPECT_THROW(DajSljedeciBrojOznake(conn, "FakturiranjeRoba", "Oznaka", "K", "Naziv <> ''", 2, ""),
                 ado::EAbort);
    EXPECT_EQ(dialogs.lastText(), "Oznaka 3 već postoji.");
    EXPECT_THROW(DajSljedeciBrojOznake(conn, "FakturiranjeRoba; DROP TABLE x", "Oznaka", "K", "", 2, ""),
                 ado::EAbort);
    EXPECT_TRUE(dialogs.lastText().startsWith("Neuspjelo utvrđivanje sljedećeg većeg broja."));
    EXPECT_THROW(
        DajSljedeciBrojOznake(conn, "FakturiranjeRoba", "Oznaka", "K", "NepostojecaKolona = 1", 2, ""),
        ado::EAbort);
    EXPECT_TRUE(dialogs.lastText().startsWith("Neuspjelo utvrđivanje sljedećeg većeg broja.\r\n\r\n"));
}

TEST_F(Numeracija, HeaderDatesAndDocumentClass) {
    const QString z = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, Datum) VALUES ('" + ro +
                         "', '2025-02-03 10:11:12') RETURNING ID");
    EXPECT_EQ(DajDatumDokumenta(conn, z), QDateTime(QDate(2025, 2, 3), QTime(10, 11, 12)));
    EXPECT_EQ(DajDatumZaglavlja(conn, "Fakturiranje", z), QDateTime(QDate(2025, 2, 3), QTime(10, 11, 12)));
    EXPECT_FALSE(DajDatumDokumenta(conn, "").isValid());
    EXPECT_FALSE(DajDatumZaglavlja(conn, "fakturiranje", z).isValid());
    EXPECT_FALSE(DajDatumZaglavlja(conn, "POSBlagajna", z).isValid());

    // The shipped class of invoices and the shipped kind of receipt R1.
    const QString klasa = funkcijetest::isporuceniRed(
        "FakturiranjeKlaseDokumenata", "Naziv = 'Računi'",
        "INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Skladisno, Nabava, Prodaja, Proizvodnja) VALUES"
        " ('Računi', 0, 0, 1, 0)");
    conn.Execute("UPDATE FakturiranjeDokumenti SET KlasaID = '" + klasa + "' WHERE ID = '" + dok + "'");
    EXPECT_EQ(DajNazivKlaseDokumenta(conn, dok), "Računi");
    EXPECT_EQ(DajNazivKlaseDokumenta(conn, ""), "");

    const QString vrsta = funkcijetest::isporuceniRed("VrsteRacuna", "Naziv = 'R1'",
                                                      "INSERT INTO VrsteRacuna (Naziv) VALUES ('R1')");
    EXPECT_EQ(POSRacunDajVrstuRacuna(conn, ro), "");
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET VrstaRacunaID = '" + vrsta +
                                     "' WHERE ID = '" + ro + "'");
    EXPECT_EQ(POSRacunDajVrstuRacuna(conn, ro), "R1");
}

TEST_F(Numeracija, HeaderTotalsAreRecomputedOnlyWhereTheyDiffer) {
    testsupport::ScriptedDialogs dialogs;
    const QString a =
        id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, Datum, IznosUkupnoPotrazuje) VALUES ('" +
           ro + "', '2025-03-10', 0) RETURNING ID");
    const QString b =
        id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, Datum, IznosUkupnoPotrazuje) VALUES ('" +
           ro + "', '2025-03-11', 10) RETURNING ID");
    const QString c =
        id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, Datum, IznosUkupnoPotrazuje) VALUES ('" +
           ro + "', '2025-05-01', 0) RETURNING ID");
    // 100 less 10 % less 5 % = 85.5; 33.3333 less 0.5 % commission = 33.1666335; together 118.6666335 ->
    // 118.6666.
    testsupport::vlasnikVeze(conn).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, IzlazniIznos, Popust1, Popust2, Provizija) VALUES"
        " ('" +
        a + "', 100, 10, 5, NULL), ('" + a + "', 33.3333, NULL, NULL, 0.5), ('" + b +
        "', 10, 0, 0, 0),"
        " ('" +
        c + "', 1, 0, 0, 0)");
    const QString xminB =
        conn.ExecuteScalar("SELECT xmin::text FROM FakturiranjeZaglavlja WHERE ID = '" + b + "'").toString();
    ASSERT_TRUE(AzurirajIznosUkupnoPotrazuje(conn, ro, false, QDate(2025, 3, 1), QDate(2025, 3, 31)));
    auto iznos = [&](const QString& z) {
        return conn
            .ExecuteScalar("SELECT IznosUkupnoPotrazuje::text FROM FakturiranjeZaglavlja WHERE ID = '" + z +
                           "'")
            .toString();
    };
    EXPECT_EQ(iznos(a), "118.6666");
    EXPECT_EQ(iznos(b), "10.0000");
    EXPECT_EQ(iznos(c), "0.0000"); // outside the period
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT xmin::text FROM FakturiranjeZaglavlja WHERE ID = '" + b + "'").toString(),
        xminB);
    ASSERT_TRUE(AzurirajIznosUkupnoPotrazuje(conn, ro, true, {}, {}));
    EXPECT_EQ(iznos(c), "1.0000");
}

TEST_F(Numeracija, FiscalDataOfTheReceiptAreCopiedOntoTheSalesHeader) {
    const QString pos = id("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, FisDatumVrijemeIzdavanja,"
                           " FisZastitniKodIzdavatelja, FisJIR) VALUES ('" +
                           ro + "', '2025-04-01 12:34:56', ' a1b2c3 ', '') RETURNING ID");
    // The header's code made before the receipt's was made again (a fiscalized header's identifier
    // is its own for good).
    const QString fakt =
        id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, FisZastitniKodIzdavatelja) "
           "VALUES ('" +
           ro + "', 'stari') RETURNING ID");
    EXPECT_FALSE(PrepisiFiskalnePodatkeURacun(conn, "", fakt));
    EXPECT_FALSE(PrepisiFiskalnePodatkeURacun(conn, "{00000000-0000-4000-8000-000000000001}", fakt));
    ASSERT_TRUE(PrepisiFiskalnePodatkeURacun(conn, pos, fakt));
    EXPECT_EQ(conn.ExecuteScalar(
                      "SELECT FisDatumVrijemeIzdavanja::text || '|' || FisZastitniKodIzdavatelja || '|' ||"
                      " COALESCE(FisJIR, 'null') FROM FakturiranjeZaglavlja WHERE ID = '" +
                      fakt + "'")
                  .toString(),
              "2025-04-01 12:34:56|a1b2c3|null");
}

TEST_F(Numeracija, ItemNumbersWaitForALineNumberedByTheDocumentFormInItsTransaction) {
    const QString z = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, Datum, Broj) VALUES ('" +
                         ro + "', '2025-06-01', 1) RETURNING ID");
    const QString kljuc = "{" + z.toUpper() + "}";
    auto forma = testsupport::newConnection();
    forma->BeginTrans();
    const int n =
        framework::Brojac("FakturiranjeStavke", "RedniBroj", {{"ZaglavljeID", kljuc}}).Sljedeci(*forma);
    ASSERT_EQ(n, 1);
    testsupport::vlasnikVeze(*forma).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj) VALUES ('" + z + "', 1)");
    auto druga = testsupport::newConnection();
    auto sljedeci = std::async(std::launch::async,
                               [&] { return DajSljedeciRedniBrojStavke(*druga, kljuc, "Fakturiranje"); });
    EXPECT_EQ(sljedeci.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    forma->CommitTrans();
    EXPECT_EQ(sljedeci.get(), 2);
}
