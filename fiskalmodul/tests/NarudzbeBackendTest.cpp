// The ordering back end called from several threads at once, as the POS HTTP server does:
// each position's receipt is written once, numbers never repeat, and a call that fails
// leaves nothing half written.
#include "fiskalmodul/NarudzbeBackend.h"
#include "fiskal/TKWF.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDialog>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using fiskal::NarudzbeBackend;

namespace {

class Narudzbe : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, blagajna, dok, kava, sok;
    std::mutex m;
    QStringList poruke;

    void SetUp() override {
        conn.Execute("DROP TABLE IF EXISTS _POS_Pozicije_Zaglavlja_1, _POS_Pozicije_Stavke_1,"
                     " _POS_Pozicije_StavkeSerijskiBrojevi_1, _POS_Pozicije_StavkeAtributi_1;"
                     " DELETE FROM POSBlagajnaStavkeSerijskiBrojevi; DELETE FROM POSBlagajnaStavke;"
                     " DELETE FROM POSBlagajnaZaglavlja; DELETE FROM FakturiranjeStavke; DELETE FROM "
                     "FakturiranjeZaglavlja;");
        conn.Execute(
            "CREATE TABLE _POS_Pozicije_Zaglavlja_1 (LIKE POSBlagajnaZaglavlja INCLUDING DEFAULTS);"
            " CREATE TABLE _POS_Pozicije_Stavke_1 (LIKE POSBlagajnaStavke INCLUDING DEFAULTS);"
            " ALTER TABLE _POS_Pozicije_Stavke_1 ADD COLUMN Pozicija integer;"
            " CREATE TABLE _POS_Pozicije_StavkeSerijskiBrojevi_1 (LIKE POSBlagajnaStavkeSerijskiBrojevi"
            " INCLUDING DEFAULTS);"
            " CREATE TABLE _POS_Pozicije_StavkeAtributi_1 (LIKE POSBlagajnaStavkeAtributi INCLUDING "
            "DEFAULTS);");
        ro = conn.ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Caffe') RETURNING ID")
                 .toString();
        pj = fiskal::JednaVrijednost(conn,
                                     "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv,"
                                     " FiskalnaOznakaPJ) VALUES (:RO, 'Terasa', 'PJ1') RETURNING ID",
                                     {{"RO", ro}})
                 .toString();
        dok = fiskal::JednaVrijednost(
                  conn, "INSERT INTO FakturiranjeDokumenti (Naziv, FiskalnaOznakaBlagajne, Izlazni)"
                        " VALUES ('Računi krajnja potrošnja', '1', 1) RETURNING ID")
                  .toString();
        blagajna = fiskal::JednaVrijednost(
                       conn,
                       "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                       " Oznaka, Naziv, FiskalnaOznakaBlagajne, DefDokumentFakturiranjaID)"
                       " VALUES (:RO, :PJ, '1', 'Šank', '1', :Dok) RETURNING ID",
                       {{"RO", ro}, {"PJ", pj}, {"Dok", dok}})
                       .toString();
        kava =
            conn.ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv, Usluga) VALUES ('Kava', 1) RETURNING ID")
                .toString();
        sok =
            conn.ExecuteScalar("INSERT INTO FakturiranjeRoba (Naziv, Usluga) VALUES ('Sok', 1) RETURNING ID")
                .toString();
        NarudzbeBackend& b = NarudzbeBackend::instance();
        b.ParametriVeze = testsupport::suiteParams();
        b.RadnaOrganizacijaID = [this] { return ro; };
        b.KWF = nullptr; // units without a certificate: no fiscalization here
        b.Poruka = [this](const QString& t) {
            std::lock_guard l(m);
            poruke << t;
        };
    }

    void pozicija(int p, const QString& nazivSoka = "Sok") {
        const QString h = fiskal::NoviKljuc();
        fiskal::Izvrsi(conn,
                       "INSERT INTO _POS_Pozicije_Zaglavlja_1 (ID, Pozicija, Broj, Datum, PoslovnaJedinicaID,"
                       " PosBlagajnaBlagajnaID) VALUES (:ID, :P, :P, localtimestamp(0), :PJ, :B)",
                       {{"ID", h}, {"P", p}, {"PJ", pj}, {"B", blagajna}});
        fiskal::Izvrsi(
            conn,
            "INSERT INTO _POS_Pozicije_Stavke_1 (ID, Pozicija, RedniBroj, RobaID, RobaNaziv, IzlaznaKolicina,"
            " IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto) VALUES (gen_random_uuid(), :P, 1,"
            " :Kava, 'Kava', 2, 1.5, 3, 25), (gen_random_uuid(), :P, 2, :Sok, :NS, 1, 2.25, 2.25, 25)",
            {{"P", p}, {"Kava", kava}, {"Sok", sok}, {"NS", nazivSoka}});
    }
    QVariant skalar(const QString& sql) { return conn.ExecuteScalar(sql); }

    // Each thread closes its position; the answers by position.
    std::vector<QString> zatvoriIzDretvi(const std::vector<int>& pozicije) {
        std::vector<QString> odgovori(pozicije.size());
        std::vector<std::thread> dretve;
        for (size_t i = 0; i < pozicije.size(); ++i)
            dretve.emplace_back([&, i] {
                odgovori[i] =
                    NarudzbeBackend::instance().ZakljuciRacunPozicijeZaNarudzbe(pozicije[i], "", "");
            });
        for (auto& d : dretve)
            d.join();
        return odgovori;
    }
};

// A key as the database's text gives it, whatever the form it was handed in.
QString kljuc(const QString& k) {
    return k.toLower().remove('{').remove('}');
}

QString zaglavljeID(const QString& odgovor) {
    return QJsonDocument::fromJson(odgovor.toUtf8()).object().value("zaglavlje_id").toString();
}

} // namespace

TEST_F(Narudzbe, EightThreadsCloseEightPositionsEachOnceWithDistinctNumbers) {
    for (int p = 1; p <= 8; ++p)
        pozicija(p);
    const auto odgovori = zatvoriIzDretvi({1, 2, 3, 4, 5, 6, 7, 8});
    QStringList kljucevi;
    for (const QString& o : odgovori)
        kljucevi << zaglavljeID(o);
    kljucevi.removeDuplicates();
    EXPECT_EQ(kljucevi.size(), 8) << poruke.join("|").toStdString();
    EXPECT_FALSE(kljucevi.contains(QString()));
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavlja").toInt(), 8);
    EXPECT_EQ(skalar("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM POSBlagajnaZaglavlja").toString(),
              "1,2,3,4,5,6,7,8");
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaStavke").toInt(), 16);
    // Cash of 5.25 per bill, gathered in the one sales document of the day.
    EXPECT_EQ(skalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), 1);
    EXPECT_DOUBLE_EQ(skalar("SELECT Gotovina FROM FakturiranjeZaglavlja").toDouble(), 42.0);
    EXPECT_EQ(skalar("SELECT string_agg(RobaNaziv || ' ' || IzlaznaKolicina::numeric(10,2) || ' ' ||"
                     " IzlazniIznos::numeric(10,2), ',' ORDER BY RedniBroj) FROM FakturiranjeStavke")
                  .toString(),
              "Kava 16.00 24.00,Sok 8.00 18.00");
    EXPECT_EQ(
        skalar("SELECT count(*) FROM POSBlagajnaStavke WHERE GeneriranFakturiranjeStavkeID IS NULL").toInt(),
        0);
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Zaglavlja_1").toInt(), 0);
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Stavke_1").toInt(), 0);
}

TEST_F(Narudzbe, EightThreadsClosingTheSamePositionWriteOneReceipt) {
    pozicija(9);
    const auto odgovori = zatvoriIzDretvi({9, 9, 9, 9, 9, 9, 9, 9});
    int zatvorili = 0;
    for (const QString& o : odgovori)
        zatvorili += zaglavljeID(o).isEmpty() ? 0 : 1;
    EXPECT_EQ(zatvorili, 1);
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavlja").toInt(), 1);
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaStavke").toInt(), 2);
    EXPECT_DOUBLE_EQ(skalar("SELECT IznosUkupnoPotrazuje FROM POSBlagajnaZaglavlja").toDouble(), 5.25);
}

TEST_F(Narudzbe, AFailingWriteLeavesNoHalfWrittenReceiptAndThePositionOpen) {
    // A receipt line of one goods name is refused by the database, after the receipt's
    // header is in.
    conn.Execute(
        "CREATE OR REPLACE FUNCTION test_kvar() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " IF NEW.RobaNaziv = 'KVAR' THEN RAISE EXCEPTION 'stavka odbijena'; END IF; RETURN NEW; END $$;"
        " DROP TRIGGER IF EXISTS test_kvar ON POSBlagajnaStavke;"
        " CREATE TRIGGER test_kvar BEFORE INSERT ON POSBlagajnaStavke FOR EACH ROW EXECUTE FUNCTION "
        "test_kvar();");
    pozicija(1);
    pozicija(2, "KVAR");
    pozicija(3);
    const auto odgovori = zatvoriIzDretvi({1, 2, 3});
    conn.Execute("DROP TRIGGER test_kvar ON POSBlagajnaStavke");
    EXPECT_FALSE(zaglavljeID(odgovori[0]).isEmpty());
    EXPECT_TRUE(odgovori[1].isEmpty());
    EXPECT_FALSE(zaglavljeID(odgovori[2]).isEmpty());
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavlja").toInt(), 2);
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaStavke").toInt(), 4);
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE Pozicija = '2'").toInt(), 0);
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Stavke_1 WHERE Pozicija = 2").toInt(), 2);
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Zaglavlja_1").toInt(), 1);
    EXPECT_EQ(skalar("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM POSBlagajnaZaglavlja").toString(),
              "1,2");
    std::lock_guard l(m);
    EXPECT_TRUE(poruke.join("|").contains(QString::fromUtf8("Račun nije obrađen!")))
        << poruke.join("|").toStdString();
    // The refused position closes once the fault is gone.
    EXPECT_FALSE(
        zaglavljeID(NarudzbeBackend::instance().ZakljuciRacunPozicijeZaNarudzbe(2, "", "")).isEmpty());
}

TEST_F(Narudzbe, CardTransactionsFromEightThreadsGetTheirAmountsAndDistinctNumbers) {
    conn.Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
    // Amounts in hundredths as the payment application sends them, with the stored value.
    const QStringList iznosi = {"7", "50", "1250", "100000", "3", "99", "1000", "12"};
    const QStringList ocekivano = {"0.07", "0.50", "12.50", "1000.00", "0.03", "0.99", "10.00", "0.12"};
    std::vector<QString> odgovori(8);
    std::vector<std::thread> dretve;
    for (int i = 0; i < 8; ++i)
        dretve.emplace_back([&, i] {
            const QByteArray tijelo =
                QString(
                    R"({"transactionType":"1","senderAppID":"7pos","timestamp":"17.12.2026 10,15,00",)"
                    R"("transactionAmount":" %1 ","sequenceNumber":"S%2","additionalData":)"
                    R"({"responseCode":"00","pinAuthentication":"2","cardNumber":"****1234","guid":"g%2"}})")
                    .arg(iznosi[i])
                    .arg(i)
                    .toUtf8();
            odgovori[size_t(i)] = NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(&tijelo);
        });
    for (auto& t : dretve)
        t.join();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject o = QJsonDocument::fromJson(odgovori[size_t(i)].toUtf8()).object();
        ASSERT_TRUE(o.contains("id")) << odgovori[size_t(i)].toStdString();
        const QString id = o.value("id").toString();
        EXPECT_EQ(skalar("SELECT IznosTransakcije::numeric(12,2)::text || ' ' || StatusTransakcije || ' ' ||"
                         " TipAutorizacije || ' ' || DatumVrijemeTransakcije || ' ' || BrojSerije ||"
                         " ' ' || POSBlagajnaZaglavljaID FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = '" +
                         id + "'")
                      .toString(),
                  ocekivano[i] + " 0 2 17.12.2026 10.15.00 S" + QString::number(i) +
                      " 00000000-0000-0000-0000-000000000000");
    }
    EXPECT_EQ(skalar("SELECT string_agg(BrojRacuna7Pay::text, ',' ORDER BY BrojRacuna7Pay) FROM "
                     "POSBlagajnaZaglavljaPaymentPOS")
                  .toString(),
              "1,2,3,4,5,6,7,8");

    // An empty payment data object stores a row with empty values; none at all, or no body, is refused.
    const QByteArray prazno = R"({"transactionAmount":"","additionalData":{}})";
    const QJsonObject p =
        QJsonDocument::fromJson(NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(&prazno).toUtf8())
            .object();
    ASSERT_TRUE(p.contains("id"));
    EXPECT_TRUE(skalar("SELECT IznosTransakcije FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = '" +
                       p.value("id").toString() + "'")
                    .isNull());
    const QByteArray bez = R"({"transactionAmount":"5"})";
    EXPECT_TRUE(NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(&bez).contains("\"error\""));
    EXPECT_EQ(NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(nullptr),
              QString::fromUtf8(R"({"error":"Nedostaje 7pos zahtjev."})"));
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS").toInt(), 9);
}

TEST(NarudzbeDatum, PostingDateRule) {
    struct Slucaj {
        int danaNatrag;
        int sat;
        int zadnjiSat;
        const char* pocetak; // empty: allowed
    } slucajevi[] = {
        {0, 23, 22, ""},
        {1, 21, 22, ""},
        {1, 22, 22, "Nakon 22 sati"},
        {1, 0, 0, "Nakon 0 sati"},
        {-1, 5, 22, ""},
        {2, 10, 22, "Knjiženje s datumom 15.3.2027."},
        {1, 3, -4, "Nakon 0 sati"},
    };
    const QDate danas(2027, 3, 17);
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.danaNatrag * 100 + s.sat);
        const QString r = NarudzbeBackend::ProvjeriDatumKnjizenjaPOS(
            danas.addDays(-s.danaNatrag), QDateTime(danas, QTime(s.sat, 0)), s.zadnjiSat);
        if (QString(s.pocetak).isEmpty())
            EXPECT_TRUE(r.isEmpty()) << r.toStdString();
        else
            EXPECT_TRUE(r.startsWith(QString::fromUtf8(s.pocetak))) << r.toStdString();
    }
}

namespace {

// Cancellations and tips work on receipts the back end closed itself.
class NarudzbeStorno : public Narudzbe {
protected:
    QStringList aktivnosti;

    void SetUp() override {
        Narudzbe::SetUp();
        conn.Execute("DELETE FROM PregledAktivnosti");
        NarudzbeBackend& b = NarudzbeBackend::instance();
        b.POSDatum = [] { return QDate::currentDate(); };
        b.Aktivnost = [this](const QString& modul, const QString& forma, const QString& akcija,
                             const QString& podatak) {
            aktivnosti << modul + "|" + forma + "|" + akcija + "|" + podatak;
        };
    }
    void TearDown() override { NarudzbeBackend::instance().Aktivnost = nullptr; }
    // Closes a position of 5.25 (coffee 2 x 1.50, juice 2.25); the receipt's key.
    QString racun(int p, const QString& kartica = "") {
        pozicija(p);
        const QString id =
            zaglavljeID(NarudzbeBackend::instance().ZakljuciRacunPozicijeZaNarudzbe(p, kartica, ""));
        EXPECT_FALSE(id.isEmpty()) << poruke.join("|").toStdString();
        return id;
    }
    QString polje(const QString& id, const QString& izraz) {
        return skalar("SELECT (" + izraz + ")::text FROM POSBlagajnaZaglavlja WHERE ID = '" + id + "'")
            .toString();
    }
};

} // namespace

TEST_F(NarudzbeStorno, ACancellationIsAReceiptWithEverythingTurnedRound) {
    const QString karta =
        skalar("INSERT INTO FakturiranjeKartice (Naziv, Provizija) VALUES ('Visa', 1.5) RETURNING ID")
            .toString();
    struct Slucaj {
        const char* naziv;
        QString kartica;
        const char* placanje; // Gotovina, Kartice, Uplata of the reversing receipt
    } slucajevi[] = {{"gotovina", "", "-5.25 0.00 -5.25"}, {"kartica", karta, "0.00 -5.25 0.00"}};
    int pozicija = 1;
    QStringList stornirani;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const QString izvorni = racun(pozicija++, s.kartica);
        stornirani << izvorni;
        const QString odgovor = NarudzbeBackend::instance().StornirajRacunZaNarudzbe(izvorni, "");
        const QString storno = zaglavljeID(odgovor);
        ASSERT_FALSE(storno.isEmpty()) << odgovor.toStdString() << poruke.join("|").toStdString();
        EXPECT_EQ(polje(storno, "Gotovina::numeric(10,2) || ' ' || Kartice::numeric(10,2) || ' ' ||"
                                " Uplata::numeric(10,2)"),
                  s.placanje);
        EXPECT_EQ(
            polje(storno, "IznosUkupnoPotrazuje::numeric(10,2) || ' ' || FisIznosUkupno::numeric(10,2)"),
            "-5.25 -5.25");
        EXPECT_EQ(polje(storno, "StorniranoZaglavljeID"), kljuc(izvorni));
        EXPECT_EQ(polje(storno, "coalesce(KarticaID::text, '')"), kljuc(s.kartica));
        EXPECT_EQ(polje(storno, "Pozicija"), "-1");
        EXPECT_NE(polje(storno, "Broj"), polje(izvorni, "Broj"));
        EXPECT_EQ(skalar("SELECT string_agg(RobaNaziv || ' ' || IzlaznaKolicina::numeric(10,2) || ' ' ||"
                         " IzlazniIznos::numeric(10,2), ',' ORDER BY RedniBroj) FROM POSBlagajnaStavke WHERE"
                         " ZaglavljeID = '" +
                         storno + "'")
                      .toString(),
                  "Kava -2.00 -3.00,Sok -1.00 -2.25");
    }
    // Four receipts numbered apart; the day's sales document is back to nothing.
    EXPECT_EQ(skalar("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM POSBlagajnaZaglavlja").toString(),
              "1,2,3,4");
    EXPECT_EQ(skalar("SELECT (Gotovina::numeric(10,2) || ' ' || Kartice::numeric(10,2))::text FROM "
                     "FakturiranjeZaglavlja")
                  .toString(),
              "0.00 0.00");
    EXPECT_EQ(skalar("SELECT string_agg(RobaNaziv || ' ' || IzlaznaKolicina::numeric(10,2), ',' ORDER BY"
                     " RedniBroj) FROM FakturiranjeStavke")
                  .toString(),
              "Kava 0.00,Sok 0.00");
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Zaglavlja_1").toInt(), 0);
    ASSERT_EQ(aktivnosti.size(), 2);
    const QString danas = QDate::currentDate().toString("d.M.yyyy.");
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(
            aktivnosti[i],
            QString::fromUtf8("POS blagajna|Storniranje računa - promjena načina plaćanja|Formiran račun za "
                              "storniranje|Račun br. ") +
                QString::number(2 * i + 2) + " od " + danas +
                "\r\n- stornirano zaglavlje ID: " + stornirani[i]);
}

TEST_F(NarudzbeStorno, AnOpenCancellationTakesTheNextPositionBelowIt) {
    const QString izvorni = racun(1);
    // The till's working date three days back: the closing refuses it and the position stays.
    NarudzbeBackend::instance().POSDatum = [] { return QDate::currentDate().addDays(-3); };
    for (const int ocekivana : {-1, -2}) {
        SCOPED_TRACE(ocekivana);
        const QString odgovor = NarudzbeBackend::instance().StornirajRacunZaNarudzbe(izvorni, "");
        EXPECT_TRUE(odgovor.contains(QString::fromUtf8("Knjiženje s datumom"))) << odgovor.toStdString();
        EXPECT_EQ(skalar("SELECT min(CAST(CAST(Pozicija AS text) AS integer)) FROM _POS_Pozicije_Zaglavlja_1")
                      .toInt(),
                  ocekivana);
        EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Stavke_1 WHERE Pozicija = " +
                         QString::number(ocekivana))
                      .toInt(),
                  2);
    }
    conn.Execute("DELETE FROM _POS_Pozicije_Stavke_1; DELETE FROM _POS_Pozicije_Zaglavlja_1");
    NarudzbeBackend::instance().POSDatum = [] { return QDate::currentDate(); };
    const QString storno = zaglavljeID(NarudzbeBackend::instance().StornirajRacunZaNarudzbe(izvorni, ""));
    EXPECT_EQ(polje(storno, "Pozicija"), "-1");
}

TEST_F(NarudzbeStorno, NothingToCancelOrAFailedItemLeavesNoPosition) {
    const QString izvorni = racun(1);
    const QString prazan = fiskal::NoviKljuc();
    fiskal::Izvrsi(conn,
                   "INSERT INTO POSBlagajnaZaglavlja (ID, Broj, Datum) VALUES (:ID, 99, localtimestamp(0))",
                   {{"ID", prazan}});
    EXPECT_EQ(NarudzbeBackend::instance().StornirajRacunZaNarudzbe(prazan, ""), "");
    EXPECT_EQ(NarudzbeBackend::instance().StornirajRacunZaNarudzbe(fiskal::NoviKljuc(), ""), "");
    // The work table refuses the juice's reversing line.
    conn.Execute(
        "CREATE OR REPLACE FUNCTION test_kvar() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " IF NEW.RobaNaziv = 'Sok' THEN RAISE EXCEPTION 'stavka odbijena'; END IF; RETURN NEW; END $$;"
        " CREATE TRIGGER test_kvar BEFORE INSERT ON _POS_Pozicije_Stavke_1 FOR EACH ROW EXECUTE FUNCTION"
        " test_kvar();");
    const QString odgovor = NarudzbeBackend::instance().StornirajRacunZaNarudzbe(izvorni, "");
    const QString greska = QJsonDocument::fromJson(odgovor.toUtf8()).object().value("error").toString();
    EXPECT_TRUE(greska.startsWith("Stavka br. 2 nije mogla biti stornirana.\r\n")) << odgovor.toStdString();
    EXPECT_TRUE(greska.contains("stavka odbijena"));
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Zaglavlja_1").toInt(), 0);
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Stavke_1").toInt(), 0);
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavlja").toInt(), 2);
    EXPECT_TRUE(aktivnosti.isEmpty());
}

TEST_F(NarudzbeStorno, TipsGoToTheColumnOfTheirKindOnReceiptAndSalesDocument) {
    const QString prvi = racun(1), drugi = racun(2);
    const QString konobar =
        skalar("INSERT INTO FakturiranjeDjelatnici (Naziv) VALUES ('Ana') RETURNING ID").toString();
    fiskal::Izvrsi(conn, "UPDATE POSBlagajnaZaglavlja SET FakturiraID = :K", {{"K", konobar}});
    struct Slucaj {
        QString racun;
        const char* iznos;
        const char* vrsta;
        const char* stupac;
        const char* naRacunu;
    } slucajevi[] = {{prvi, "2,50", "gotovina", "NagradaGotovina", "2.50"},
                     {prvi, "1.5", "kartica", "NagradaKartice", "1.50"},
                     {drugi, "1.234,5", "kartica", "NagradaKartice", "1234.50"},
                     {drugi, "3", "Gotovina", "NagradaOstalo", "3.00"}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.vrsta);
        EXPECT_TRUE(NarudzbeBackend::instance().UpisiNagraduDjelatniku(s.racun, s.iznos, s.vrsta));
        EXPECT_EQ(polje(s.racun, QString(s.stupac) + "::numeric(10,2)"), s.naRacunu);
        EXPECT_EQ(polje(s.racun, "NagradaDjelatnikID"), kljuc(konobar));
    }
    EXPECT_EQ(
        skalar("SELECT (NagradaGotovina::numeric(10,2) || ' ' || NagradaKartice::numeric(10,2) || ' ' ||"
               " NagradaOstalo::numeric(10,2))::text FROM FakturiranjeZaglavlja")
            .toString(),
        "2.50 1236.00 3.00");
    EXPECT_THROW(NarudzbeBackend::instance().UpisiNagraduDjelatniku(prvi, "dva", "gotovina"), std::exception);
}

TEST_F(NarudzbeStorno, ATipThatCannotBeFiscalizedWaitsWithItsAmountStored) {
    const QString id = racun(1);
    QTemporaryDir mapa;
    fiskal::TKWF kwf(QStringList{mapa.path() + "/welmo"}, mapa.path() + "/welmo", "Welmo.ini");
    fiskal::Izvrsi(conn,
                   "UPDATE FakturiranjePoslovneJedinice SET FisCertifikatFile = 'kafic.pfx' WHERE ID = :PJ",
                   {{"PJ", pj}});
    fiskal::FiskalneUsluge& u = fiskal::fiskalneUsluge();
    const fiskal::FiskalneUsluge prije = u;
    QStringList pozvano;
    bool uspjeh = false;
    u.FiskalizirajNagradu = [&](const QString& prefiks, const QString& z) {
        pozvano << prefiks + " " + z;
        if (uspjeh)
            fiskal::Izvrsi(conn,
                           "UPDATE POSBlagajnaZaglavlja SET FisNagradaDatumVrijemeIzdavanja ="
                           " localtimestamp(0) WHERE ID = :Z",
                           {{"Z", z}});
        return uspjeh;
    };
    NarudzbeBackend::instance().KWF = &kwf;
    for (const bool s : {false, true}) {
        SCOPED_TRACE(s);
        uspjeh = s;
        fiskal::Izvrsi(conn,
                       "UPDATE POSBlagajnaZaglavlja SET FisNagradaDatumVrijemeIzdavanja = localtimestamp(0)");
        EXPECT_EQ(NarudzbeBackend::instance().UpisiNagraduDjelatniku(id, "4", "kartica"), s);
        EXPECT_EQ(polje(id, "NagradaKartice::numeric(10,2)"), "4.00");
        EXPECT_EQ(polje(id, "FisNagradaDatumVrijemeIzdavanja IS NULL"), s ? "false" : "true");
    }
    NarudzbeBackend::instance().KWF = nullptr;
    u = prije;
    EXPECT_EQ(pozvano, QStringList(2, "POSBlagajna " + id));
}

TEST(NarudzbeDijalozi, OnlyTheStandardDialogsLeftOpenAreClosed) {
    QMessageBox poruka(QMessageBox::Information, "Welmo", "Poruka ostala otvorena");
    QInputDialog unos;
    QDialog forma;
    for (QWidget* w :
         {static_cast<QWidget*>(&poruka), static_cast<QWidget*>(&unos), static_cast<QWidget*>(&forma)})
        w->show();
    // As the server does: from a thread of its own, while the program goes on.
    std::atomic<bool> gotovo = false;
    std::thread server([&] {
        NarudzbeBackend::instance().ZatvoriOtvoreneDijaloge();
        gotovo = true;
    });
    while (!gotovo)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    server.join();
    QCoreApplication::processEvents();
    EXPECT_FALSE(poruka.isVisible());
    EXPECT_FALSE(unos.isVisible());
    EXPECT_TRUE(forma.isVisible());
}

namespace {

// The stock side of a closed bill and the discount-approval record of its sales lines, on goods
// that are neither services nor blocked by the stock check.
class NarudzbeZalihe : public Narudzbe {
protected:
    testsupport::ScriptedDialogs dijalozi;
    QString primka;

    struct Stavka {
        QString roba;
        const char* naziv;
        double kolicina, cijena, iznos, osnovnaSPDV, cjenikSPDV, rabat;
    };

    void SetUp() override {
        Narudzbe::SetUp();
        dijalozi.allowUnscriptedNotices(true);
        fiskal::Izvrsi(conn,
                       "UPDATE RadneOrganizacije SET RobnoNeProvjeravajOdlazakRobeUMinus = 1,"
                       " RobnoNeRadiAutomatskuNivelaciju = 0 WHERE ID = :RO",
                       {{"RO", ro}});
        primka = skalar("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Dugovni) VALUES ('Primka"
                        " proizvodnje', 1, 1) RETURNING ID")
                     .toString();
    }
    void TearDown() override {
        conn.Execute("DROP TRIGGER IF EXISTS test_kvar_zaduzenja ON FakturiranjeStavke");
    }

    QString roba(const QString& naziv, int automatski) {
        return fiskal::JednaVrijednost(conn,
                                       "INSERT INTO FakturiranjeRoba (Naziv, Usluga, Proizvod,"
                                       " ProizvodnjaAutomatskoZaduzenje) VALUES (:N, 0, :A, :A) RETURNING ID",
                                       {{"N", naziv}, {"A", automatski}})
            .toString();
    }
    void pozicija(int p, const QString& jedinica, const QList<Stavka>& stavke) {
        fiskal::Izvrsi(
            conn,
            "INSERT INTO _POS_Pozicije_Zaglavlja_1 (ID, Pozicija, Broj, Datum, PoslovnaJedinicaID,"
            " PosBlagajnaBlagajnaID) VALUES (gen_random_uuid(), :P, :P, localtimestamp(0), :PJ, :B)",
            {{"P", p}, {"PJ", jedinica}, {"B", blagajna}});
        int rb = 0;
        for (const Stavka& s : stavke)
            fiskal::Izvrsi(conn,
                           "INSERT INTO _POS_Pozicije_Stavke_1 (ID, Pozicija, RedniBroj, RobaID, RobaNaziv,"
                           " IzlaznaKolicina, IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto,"
                           " IzlaznaOsnovnaCijenaSPDVom, IzlaznaCijenaCjenikSPDVom, IzlazniRabatPosto)"
                           " VALUES (gen_random_uuid(), :P, :Rb, :R, :N, :K, :C, :I, 13, :O, :CJ, :Rab)",
                           {{"P", p},
                            {"Rb", ++rb},
                            {"R", s.roba},
                            {"N", s.naziv},
                            {"K", s.kolicina},
                            {"C", s.cijena},
                            {"I", s.iznos},
                            {"O", s.osnovnaSPDV},
                            {"CJ", s.cjenikSPDV},
                            {"Rab", s.rabat}});
    }
    QString zatvori(int p) {
        return zaglavljeID(NarudzbeBackend::instance().ZakljuciRacunPozicijeZaNarudzbe(p, "", ""));
    }
};

} // namespace

TEST_F(NarudzbeZalihe, AnOutgoingBillChargesItsOwnProductionAndOnlyThenCountsAsProcessed) {
    fiskal::Izvrsi(
        conn, "UPDATE FakturiranjePoslovneJedinice SET ProizvodnjaDokumentZaduzenjaID = :K WHERE ID = :PJ",
        {{"K", primka}, {"PJ", pj}});
    const QString kruh = roba("Kruh", 1), zvake = roba("Žvake", 0);
    struct Slucaj {
        const char* naziv;
        int izlazni;           // the till's receipt kind is an output kind
        bool kvar;             // the charge document refuses its item
        const char* obradeno;  // PotvrdiObradu of the receipt
        const char* zaduzenje; // the charge item's quantity after the bill ("" none)
    } slucajevi[] = {
        {"outgoing", 1, false, "1", "3.0000"},
        // 3 + 2 loaves on the one charge item of the day
        {"outgoing, second bill", 1, false, "1", "5.0000"},
        {"charge refused", 1, true, "", "5.0000"},
        {"not outgoing", 0, false, "1", "5.0000"},
    };
    int p = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        fiskal::Izvrsi(conn, "UPDATE FakturiranjeDokumenti SET Izlazni = :I WHERE ID = :D",
                       {{"I", s.izlazni}, {"D", dok}});
        if (s.kvar)
            conn.Execute(
                "CREATE OR REPLACE FUNCTION test_kvar_zaduzenja() RETURNS trigger LANGUAGE plpgsql AS"
                " $$ BEGIN IF NEW.UlaznaKolicina IS NOT NULL THEN RAISE EXCEPTION 'zaduzenje odbijeno';"
                " END IF; RETURN NEW; END $$; CREATE TRIGGER test_kvar_zaduzenja BEFORE INSERT OR"
                " UPDATE ON FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION test_kvar_zaduzenja();");
        dijalozi.clear();
        ++p;
        pozicija(p, pj,
                 {{kruh, "Kruh", p == 1 ? 3.0 : 2.0, 2, p == 1 ? 6.0 : 4.0, 2, 2, 0},
                  {zvake, "Žvake", 1, 1, 1, 1, 1, 0}});
        const QString id = zatvori(p);
        conn.Execute("DROP TRIGGER IF EXISTS test_kvar_zaduzenja ON FakturiranjeStavke");
        // The receipt stands whatever its stock side did.
        ASSERT_FALSE(id.isEmpty()) << poruke.join("|").toStdString();
        EXPECT_EQ(skalar("SELECT coalesce(PotvrdiObradu::text, '') FROM POSBlagajnaZaglavlja WHERE ID = '" +
                         id + "'")
                      .toString(),
                  s.obradeno);
        EXPECT_EQ(skalar("SELECT coalesce(string_agg(s.RobaNaziv || ' ' || s.UlaznaKolicina, ','), '') FROM"
                         " FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE"
                         " z.DokumentFakturiranjaID = '" +
                         primka + "'")
                      .toString(),
                  QString(s.zaduzenje).isEmpty() ? QString() : "Kruh " + QString(s.zaduzenje));
        EXPECT_EQ(dijalozi.lastText().contains("zaduzenje odbijeno"), s.kvar)
            << dijalozi.lastText().toStdString();
    }
}

TEST_F(NarudzbeZalihe, AUnitThatKeepsPricesWithVatRecordsEveryLineSoldOffItsBasePrice) {
    fiskal::Izvrsi(conn, "UPDATE FakturiranjePoslovneJedinice SET PoCijeniSaPDVom = 1 WHERE ID = :PJ",
                   {{"PJ", pj}});
    const QString pjBez =
        fiskal::JednaVrijednost(
            conn,
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv,"
            " FiskalnaOznakaPJ, PoCijeniSaPDVom) VALUES (:RO, 'Šank', 'PJ2', 0) RETURNING ID",
            {{"RO", ro}})
            .toString();
    const QString zapisnik =
        skalar(
            "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Zapisnik o odobrenom popustu') RETURNING ID")
            .toString();
    fiskal::Izvrsi(conn, "UPDATE PostavkeOpce SET DefDokumentZapisnikOOdobrenomPopustuID = :Z",
                   {{"Z", zapisnik}});
    const QString pivo = roba("Pivo", 0), vino = roba("Vino", 0), voda = roba("Voda", 0);
    // Wine below its base price, beer with a rebate, water at its base price though the list
    // says more (no record: the bill sold it at the price the till offered).
    const QList<Stavka> racun = {{vino, "Vino", 2, 2, 4, 2.5, 2.5, 0},
                                 {pivo, "Pivo", 1, 3, 2.7, 3, 3, 10},
                                 {voda, "Voda", 1, 1, 1, 1, 1.5, 0}};
    struct Slucaj {
        const char* naziv;
        QString jedinica;
        const char* linije; // RobaNaziv ProdajnaCijenaSPDVom ProdajniIznosSPDVom of the record
    } slucajevi[] = {
        // wine 4.00 / 2 = 2.00, (2.00 - 2.50) x 2 = -1.00; beer 2.70, (2.70 - 3.00) x 1 = -0.30
        {"prices with VAT", pj, "Pivo 2.7000 -0.3000,Vino 2.0000 -1.0000"},
        {"prices without VAT", pjBez, ""},
    };
    int p = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        conn.Execute("DELETE FROM FakturiranjeStavke WHERE IzlazniDokumentID IS NOT NULL");
        pozicija(++p, s.jedinica, racun);
        const QString id = zatvori(p);
        ASSERT_FALSE(id.isEmpty()) << poruke.join("|").toStdString();
        EXPECT_EQ(
            skalar("SELECT coalesce(string_agg(s.RobaNaziv || ' ' || s.ProdajnaCijenaSPDVom || ' ' ||"
                   " s.ProdajniIznosSPDVom, ',' ORDER BY s.RobaNaziv), '') FROM FakturiranjeStavke s JOIN"
                   " FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.DokumentFakturiranjaID = '" +
                   zapisnik + "'")
                .toString(),
            s.linije);
        // Each record line points at the sales line of the receipt it records.
        EXPECT_EQ(skalar("SELECT count(*) FROM FakturiranjeStavke r JOIN POSBlagajnaStavke ps ON"
                         " ps.GeneriranFakturiranjeStavkeID = r.IzlazniDokumentID WHERE ps.ZaglavljeID = '" +
                         id + "'")
                      .toInt(),
                  QString(s.linije).isEmpty() ? 0 : 2);
    }
}
