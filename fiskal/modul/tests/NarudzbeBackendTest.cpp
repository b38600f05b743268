// The ordering back end called from several threads at once, as the POS HTTP server does:
// each position's receipt is written once, numbers never repeat, and a call that fails
// leaves nothing half written.
#include "fiskal/modul/NarudzbeBackend.h"
#include "fiskal/modul/FiskalnePomocne.h"
#include "testsupport/TestDatabase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using fiskal::NarudzbeBackend;

namespace {

// Builds one entity with a unit, a sales document, a till and two goods for each test, and points
// the shared back end at them. Tests open positions with pozicija, close them through the back
// end, and then check the tables over conn.
class Narudzbe : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, blagajna, dok, kava, sok;
    // Guards poruke, because the back end may report from the threads that close positions.
    std::mutex m;
    QStringList poruke;

    void SetUp() override {
        // The position tables are dropped and built anew, and old receipts and sales documents are
        // deleted, so the tests can expect exact counts and numbers starting at 1. Lines are
        // deleted before the headers they belong to.
        conn.Execute("DROP TABLE IF EXISTS _POS_Pozicije_Zaglavlja_1, _POS_Pozicije_Stavke_1,"
                     " _POS_Pozicije_StavkeSerijskiBrojevi_1, _POS_Pozicije_StavkeAtributi_1;"
                     " DELETE FROM POSBlagajnaStavkeSerijskiBrojevi; DELETE FROM POSBlagajnaStavke;"
                     " DELETE FROM POSBlagajnaZaglavlja; DELETE FROM FakturiranjeStavke; DELETE FROM "
                     "FakturiranjeZaglavlja;");
        // LIKE copies columns, NOT NULL rules and, as asked, defaults, but no foreign keys or
        // triggers. The open lines get an extra Pozicija column, which ties them to their
        // position.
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
        // The till names the sales document as its default, which is where the receipts' sales are
        // gathered.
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
        // The back end is a singleton that outlives each fixture, so its callbacks, which capture
        // this, must be set again for every test.
        NarudzbeBackend& b = NarudzbeBackend::instance();
        b.ParametriVeze = testsupport::suiteParams();
        b.RadnaOrganizacijaID = [this] { return ro; };
        b.KWF = nullptr; // units without a certificate: no fiscalization here
        b.Poruka = [this](const QString& t) {
            std::lock_guard l(m);
            poruke << t;
        };
    }

    // Opens position p with one header and two lines. The lines come to 2 x 1.5 = 3 and 1 x 2.25 =
    // 2.25, so each bill is 5.25. Another name for the second goods lets a test single out that
    // line.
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
        // Sized before the threads start and not resized while they run, so each thread can write
        // its own slot without a lock. The index is captured by value because the loop goes on
        // changing it.
        std::vector<QString> odgovori(pozicije.size());
        std::vector<std::thread> dretve;
        for (size_t i = 0; i < pozicije.size(); ++i)
            dretve.emplace_back([&, i] {
                odgovori[i] =
                    NarudzbeBackend::instance().ZakljuciRacunPozicijeZaNarudzbe(pozicije[i], "", "");
            });
        // The threads hold references to the local answers and to the argument, so all must end
        // before the function returns. Joining also makes their writes visible to the caller.
        for (auto& d : dretve)
            d.join();
        return odgovori;
    }
};

// An empty answer or one that is not JSON parses to an empty object, so the result is an empty
// string. The tests read that as a position that was not closed.
QString zaglavljeID(const QString& odgovor) {
    return QJsonDocument::fromJson(odgovor.toUtf8()).object().value("zaglavlje_id").toString();
}

} // namespace

// Checks that closing different positions at the same time loses no receipt, gives no number
// twice, and adds all the bills up in a single sales document.
TEST_F(Narudzbe, EightThreadsCloseEightPositionsEachOnceWithDistinctNumbers) {
    for (int p = 1; p <= 8; ++p)
        pozicija(p);
    const auto odgovori = zatvoriIzDretvi({1, 2, 3, 4, 5, 6, 7, 8});
    QStringList kljucevi;
    for (const QString& o : odgovori)
        kljucevi << zaglavljeID(o);
    // Eight different keys must remain. One failed call would still leave eight distinct strings,
    // one of them empty, so the empty key is ruled out separately below.
    kljucevi.removeDuplicates();
    EXPECT_EQ(kljucevi.size(), 8) << poruke.join("|").toStdString();
    EXPECT_FALSE(kljucevi.contains(QString()));
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavlja").toInt(), 8);
    // The numbers must also run without a gap, though which position gets which number depends on
    // the threads.
    EXPECT_EQ(skalar("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM POSBlagajnaZaglavlja").toString(),
              "1,2,3,4,5,6,7,8");
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaStavke").toInt(), 16);
    // Cash of 5.25 per bill, gathered in the one sales document of the day.
    EXPECT_EQ(skalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), 1);
    // 8 bills x 5.25 = 42. A lost update between two threads adding to the same document would
    // leave less.
    EXPECT_DOUBLE_EQ(skalar("SELECT Gotovina FROM FakturiranjeZaglavlja").toDouble(), 42.0);
    // The same goods from different receipts are merged into one line: Kava 8 x 2 = 16 pieces for
    // 8 x 3 = 24, and Sok 8 x 1 = 8 pieces for 8 x 2.25 = 18.
    EXPECT_EQ(skalar("SELECT string_agg(RobaNaziv || ' ' || IzlaznaKolicina::numeric(10,2) || ' ' ||"
                     " IzlazniIznos::numeric(10,2), ',' ORDER BY RedniBroj) FROM FakturiranjeStavke")
                  .toString(),
              "Kava 16.00 24.00,Sok 8.00 18.00");
    // Each receipt line must be linked to the sales line that took it in.
    EXPECT_EQ(
        skalar("SELECT count(*) FROM POSBlagajnaStavke WHERE GeneriranFakturiranjeStavkeID IS NULL").toInt(),
        0);
    // Closing moves a position out of the open tables, so neither headers nor lines may remain.
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Zaglavlja_1").toInt(), 0);
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Stavke_1").toInt(), 0);
}

// All eight threads compete for one position. One of them may win; the others must find it already
// closed and answer without a receipt key.
TEST_F(Narudzbe, EightThreadsClosingTheSamePositionWriteOneReceipt) {
    pozicija(9);
    const auto odgovori = zatvoriIzDretvi({9, 9, 9, 9, 9, 9, 9, 9});
    int zatvorili = 0;
    for (const QString& o : odgovori)
        zatvorili += zaglavljeID(o).isEmpty() ? 0 : 1;
    EXPECT_EQ(zatvorili, 1);
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavlja").toInt(), 1);
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaStavke").toInt(), 2);
    // 3 + 2.25 = 5.25 shows that the single receipt holds the lines once and was not added to by
    // the losing calls.
    EXPECT_DOUBLE_EQ(skalar("SELECT IznosUkupnoPotrazuje FROM POSBlagajnaZaglavlja").toDouble(), 5.25);
}

// Closes three positions at once, one of which the database refuses, and checks that the refusal
// undoes that receipt alone while its neighbours go through.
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
    // The trigger sits on the receipt lines and not on the open ones, so this insert passes and
    // the failure comes only when the position is closed.
    pozicija(2, "KVAR");
    pozicija(3);
    const auto odgovori = zatvoriIzDretvi({1, 2, 3});
    // The trigger has to go before the position is closed again at the end, or that attempt would
    // be refused too.
    conn.Execute("DROP TRIGGER test_kvar ON POSBlagajnaStavke");
    EXPECT_FALSE(zaglavljeID(odgovori[0]).isEmpty());
    EXPECT_TRUE(odgovori[1].isEmpty());
    EXPECT_FALSE(zaglavljeID(odgovori[2]).isEmpty());
    // Two receipts with two lines each remain. A third header would mean that the refused
    // receipt's header had outlived its failed line.
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavlja").toInt(), 2);
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaStavke").toInt(), 4);
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavlja WHERE Pozicija = '2'").toInt(), 0);
    // The refused position keeps both lines and its header, so nothing of the order is lost.
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Stavke_1 WHERE Pozicija = 2").toInt(), 2);
    EXPECT_EQ(skalar("SELECT count(*) FROM _POS_Pozicije_Zaglavlja_1").toInt(), 1);
    // The failed attempt uses up no number: whatever the order of the threads, the two good
    // receipts get 1 and 2.
    EXPECT_EQ(skalar("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM POSBlagajnaZaglavlja").toString(),
              "1,2");
    std::lock_guard l(m);
    EXPECT_TRUE(poruke.join("|").contains(QString::fromUtf8("Račun nije obrađen!")))
        << poruke.join("|").toStdString();
    // The refused position closes once the fault is gone.
    EXPECT_FALSE(
        zaglavljeID(NarudzbeBackend::instance().ZakljuciRacunPozicijeZaNarudzbe(2, "", "")).isEmpty());
}

// Stores eight card payments at once, then tries bodies that lack data. Each answer must carry the
// id of its own row.
TEST_F(Narudzbe, CardTransactionsFromEightThreadsGetTheirAmountsAndDistinctNumbers) {
    // SetUp does not empty this table, and both the numbers and the final count below depend on it
    // starting empty.
    conn.Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
    // Amounts in hundredths as the payment application sends them, with the stored value.
    const QStringList iznosi = {"7", "50", "1250", "100000", "3", "99", "1000", "12"};
    // The last two digits are the decimals, so short amounts need leading zeros: 7 becomes 0.07
    // and 50 becomes 0.50, while 100000 becomes 1000.00.
    const QStringList ocekivano = {"0.07", "0.50", "12.50", "1000.00", "0.03", "0.99", "10.00", "0.12"};
    std::vector<QString> odgovori(8);
    std::vector<std::thread> dretve;
    for (int i = 0; i < 8; ++i)
        dretve.emplace_back([&, i] {
            // The amount is sent with a space on either side, which must not disturb its
            // conversion. The thread's index goes into both the sequence number and the guid, so
            // each body is different.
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
        // Stops the test here, since without an id the row below can't be looked up.
        ASSERT_TRUE(o.contains("id")) << odgovori[size_t(i)].toStdString();
        const QString id = o.value("id").toString();
        // Joining with || gives NULL if one of the columns is NULL, so a single comparison also
        // proves that all of them were filled. The time arrives as 10,15,00 and is stored as
        // 10.15.00.
        EXPECT_EQ(skalar("SELECT IznosTransakcije::numeric(12,2)::text || ' ' || StatusTransakcije || ' ' ||"
                         " TipAutorizacije || ' ' || DatumVrijemeTransakcije || ' ' || BrojSerije ||"
                         " ' ' || POSBlagajnaZaglavljaID FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = '" +
                         id + "'")
                      .toString(),
                  ocekivano[i] + " 0 2 17.12.2026 10.15.00 S" + QString::number(i) +
                      " 00000000-0000-0000-0000-000000000000");
    }
    // Which thread gets which number is open, so only the whole set is compared: 1 to 8, with no
    // repeat and no gap.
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
    // A blank amount must be stored as NULL and not as 0, which would look like a real payment of
    // nothing.
    EXPECT_TRUE(skalar("SELECT IznosTransakcije FROM POSBlagajnaZaglavljaPaymentPOS WHERE ID = '" +
                       p.value("id").toString() + "'")
                    .isNull());
    const QByteArray bez = R"({"transactionAmount":"5"})";
    EXPECT_TRUE(NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(&bez).contains("\"error\""));
    EXPECT_EQ(NarudzbeBackend::instance().UpisiKarticnuTransakcijuPOS(nullptr),
              QString::fromUtf8(R"({"error":"Nedostaje 7pos zahtjev."})"));
    // Eight payments and the empty one make 9, so the two refused calls stored nothing.
    EXPECT_EQ(skalar("SELECT count(*) FROM POSBlagajnaZaglavljaPaymentPOS").toInt(), 9);
}

// Runs the posting date rule over a table of cases with a fixed clock. Today and later dates pass
// at any hour, yesterday passes only before the closing hour, and an older date is refused.
TEST(NarudzbeDatum, PostingDateRule) {
    struct Slucaj {
        int danaNatrag;
        // The hour of the clock at posting. With a last hour of 22, yesterday's date still passes
        // at 21 and is refused from 22 on.
        int sat;
        // At 0 yesterday is refused from midnight. A negative value counts as 0, as the case with
        // -4 shows by its message.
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
    // Two days before this date is 15.3.2027, the date expected in the message for the older
    // posting.
    const QDate danas(2027, 3, 17);
    for (const Slucaj& s : slucajevi) {
        // Names the failing case by one number: 2 days back at 10 o'clock gives 210. The value
        // differs for each case in the table.
        SCOPED_TRACE(s.danaNatrag * 100 + s.sat);
        const QString r = NarudzbeBackend::ProvjeriDatumKnjizenjaPOS(
            danas.addDays(-s.danaNatrag), QDateTime(danas, QTime(s.sat, 0)), s.zadnjiSat);
        // An empty text means that posting is allowed. For a refusal only the start of the message
        // is compared, so the rest of its wording may change.
        if (QString(s.pocetak).isEmpty())
            EXPECT_TRUE(r.isEmpty()) << r.toStdString();
        else
            EXPECT_TRUE(r.startsWith(QString::fromUtf8(s.pocetak))) << r.toStdString();
    }
}
