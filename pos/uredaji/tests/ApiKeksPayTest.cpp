// The KEKS Pay client against the loopback service of testsupport, which checks every
// signature: the receipts asked about and what their answers write, the transactions and tip
// totals of a unit, the answers read, and every way a call can fail without writing anything.
#include "funkcije/KeksPayPotpis.h"
#include "platform/ado/TADOConnection.h"
#include "pos/uredaji/ApiKeksPayThread.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"
#include "testsupport/fakes/FakeKeksPay.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace pos::uredaji;

namespace {

// The fake service is built with this key and vector, and SetUp stores the same pair in the
// settings. If only one side were changed, the signatures would no longer match what the service
// checks.
const QByteArray kKljuc = "KljucTrgovcaZaPotpis2468"; // 24 characters: three-key Triple DES
const QByteArray kVektor = QByteArray::fromHex("0102030405060708");

// Each test starts with one till and six receipts made by SetUp, calls the client through pozovi,
// and then looks at three places: what the service received, what the returned outcome says, and
// what stanje reads back from the receipts.
class KeksPayKlijent : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    testsupport::FakeKeksPay servis{kKljuc, kVektor};
    QString ro, pj, blagajna, keks, visa;
    // Read once for each test, so the receipts' dates and the bill IDs built by bill() carry the
    // same year even if the run passes midnight on New Year's Eve.
    QString godina = QString::number(QDate::currentDate().year());
    QMap<int, QString> racuni; // number -> ID

    // RETURNING is appended to the text, so sql must be a single INSERT without its own RETURNING
    // or a closing semicolon. The generated key comes back from the same statement.
    QString umetni(const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID::text").toString(); }
    // A row of the administrator's set-up (the entity, its till).
    QString umetniUprava(const QString& sql) {
        return testsupport::vlasnikVeze(c).ExecuteScalar(sql + " RETURNING ID::text").toString();
    }

    // Only receipts and API settings are emptied here. Entities, units and cards are added anew
    // for each test, and the filter built from the new IDs keeps a call to this test's rows.
    void SetUp() override {
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI");
        // The key and the vector are stored in the encoded form used by the settings, while the
        // service holds them plain. A signature that the service accepts therefore also shows that
        // the client decoded both correctly.
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiLozinka, VektorPotpisa) VALUES ('KeksPay', '" +
            servis.adresa() + "', '" + shell::sakrijLozinkuZaPostavke(QString::fromLatin1(kKljuc)) + "', '" +
            funkcije::KeksPayVektorZaPostavke("0102030405060708") + "')");
        ro = umetniUprava("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kavana d.o.o.')");
        // T100 and C7 come back as tid and cid in the requests checked below. PJ1 and the till's
        // mark 2 form the middle of each bill ID, so changing them here means changing bill() too.
        pj = umetni("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ, "
                    "KeksPayTid, KeksPayCid) VALUES ('" +
                    ro + "', 'Kavana', 'PJ1', 'T100', 'C7')");
        // The till is the administrator's, made in the tills' register.
        blagajna = testsupport::blagajnaIzRegistra(
            {{"Oznaka", 2}, {"PoslovnaJedinicaID", pj}, {"FiskalnaOznakaBlagajne", "2"}}, ro);
        // The two cards differ in the QR code flag. Receipt 19 is unpaid and has an amount like
        // the others, so its card is the one thing that keeps it from being asked about.
        keks = umetni("INSERT INTO FakturiranjeKartice (Naziv, IspisiKeksPayQRCode) VALUES ('KEKS Pay', 1)");
        visa = umetni("INSERT INTO FakturiranjeKartice (Naziv, IspisiKeksPayQRCode) VALUES ('Visa', 0)");
        // Asked: 15 and 20. Not asked: no card amount, already paid, taken out, another card.
        racun(15, "12.50", keks);
        racun(16, "0", keks);
        racun(17, "5", keks, "StatusPlaceno = 1");
        racun(18, "5", keks, "IskljuciProvjeru = 1");
        racun(19, "5", visa);
        racun(20, "7", keks);
    }

    // The arg calls fill the lowest free markers first: the three IDs take %1 to %3, the number
    // %4, then date, amount and card %5 to %7. Reordering the calls would put values into the
    // wrong columns. The amount goes in unquoted, so kartice must be a valid SQL number.
    void racun(int broj, const char* kartice, const QString& kartica, const QString& izmjena = {}) {
        racuni[broj] =
            umetni(QString("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "PosBlagajnaBlagajnaID, Broj, Datum, Kartice, KarticaID) VALUES ('%1', '%2', "
                           "'%3', %4, '%5 10:30:00', %6, '%7')")
                       .arg(ro, pj, blagajna)
                       .arg(broj)
                       .arg(godina + "-03-14", kartice, kartica));
        // Both status columns are left out of the INSERT, so a receipt without izmjena keeps them
        // NULL, as one that has not been asked about yet.
        if (!izmjena.isEmpty())
            c.Execute("UPDATE POSBlagajnaZaglavlja SET " + izmjena + " WHERE ID = '" + racuni[broj] + "'");
    }
    // Receipt 15 in 2026 gives "15_PJ1_2_2026".
    QString bill(int broj) const { return QString("%1_PJ1_2_%2").arg(broj).arg(godina); }
    // concat turns NULL into empty text, which keeps untouched apart from zero: "/" means neither
    // column was written, "0/" an unpaid answer, "1/1" a paid receipt that is also taken out of
    // further checks.
    QString stanje(int broj) {
        return c
            .ExecuteScalar(
                "SELECT concat(StatusPlaceno, '/', IskljuciProvjeru) FROM POSBlagajnaZaglavlja WHERE ID = '" +
                racuni[broj] + "'")
            .toString();
    }
    // The IDs are passed in braces and upper case, although the database returned them bare and in
    // lower case. The client has to cope with that form when it selects receipts.
    funkcije::TFilter filter() const {
        funkcije::TFilter f;
        f.FRadnaOrganizacijaID = '{' + ro.toUpper() + '}';
        f.FPoslovnaJedinicaID = '{' + pj.toUpper() + '}';
        f.FPOSBlagajnaID = '{' + blagajna.toUpper() + '}';
        return f;
    }
    // A new client is made for each call, so nothing carries over between calls except what was
    // written to the database. CaFile lets it verify the loopback service's certificate. The
    // failure test lowers citanjeMs so that a slow answer runs into the limit.
    IshodKeksPay pozovi(const QString& operacija, const funkcije::TFilter& f, int citanjeMs = 5000) {
        ApiKeksPay api(c);
        api.CaFile = servis.caFile();
        api.VrijemeCitanjaMs = citanjeMs;
        return api.PozoviKeksPayAPI(operacija, f);
    }
};

} // namespace

// Two of the six receipts qualify. One is answered as paid and one as unpaid, and a second round
// then shows which of them is still open.
TEST_F(KeksPayKlijent, AdviceinfoAsksTheOpenReceiptsAndWritesTheirStatus) {
    servis.statusRacuna = {{bill(15), "0"}, {bill(20), "-1"}};
    const IshodKeksPay i = pozovi("adviceinfo", filter());
    EXPECT_TRUE(servis.greske().isEmpty()) << servis.greske().join("; ").toStdString();
    EXPECT_TRUE(i.greskaPrijenosa.isEmpty()) << i.greskaPrijenosa.toStdString();
    const auto zahtjevi = servis.zahtjevi();
    ASSERT_EQ(zahtjevi.size(), 2);
    // The stored receipt's time: its whole seconds since 1970 read as they stand, then "000".
    const QString epoha =
        QString::number(QDateTime(QDate::fromString(godina + "-03-14", Qt::ISODate), QTime(10, 30), Qt::UTC)
                            .toSecsSinceEpoch());
    QStringList poslano;
    for (const auto& [op, tijelo] : zahtjevi) {
        EXPECT_EQ(op, "adviceinfo");
        const QJsonObject o = QJsonDocument::fromJson(tijelo).object();
        // QJsonObject returns its keys sorted, so this proves which members are present but not
        // the order in which they were sent. The order is looked at further down on the raw bytes.
        EXPECT_EQ(o.keys(), QStringList({"amount", "bill_id", "epochtime", "hash", "tid"}));
        EXPECT_EQ(o["epochtime"].toString(), epoha + "000");
        EXPECT_EQ(o["tid"].toString(), "T100");
        poslano << o["bill_id"].toString() + "=" + o["amount"].toString();
    }
    // Sorted because the order in which the receipts are asked about is not part of what is
    // checked.
    poslano.sort();
    EXPECT_EQ(poslano, QStringList({bill(15) + "=12.50", bill(20) + "=7.00"}));
    // Members go in the record's order: bill_id, tid, epochtime, amount, hash.
    EXPECT_TRUE(zahtjevi[0].second.startsWith("{\"bill_id\":\"")) << zahtjevi[0].second.toStdString();
    EXPECT_TRUE(i.poruke.contains("[KeksPay] Transakcija je plaćena (" + bill(15) + ")."));
    EXPECT_TRUE(i.poruke.contains("[KeksPay] Neplaćena transakcija (" + bill(20) + ")."));
    // A paid answer sets both columns, and an unpaid one sets only the status to 0. Because the
    // second column stays NULL, receipt 20 is picked again in the next round.
    EXPECT_EQ(stanje(15), "1/1");
    EXPECT_EQ(stanje(20), "0/");
    for (const int n : {16, 17, 18, 19})
        EXPECT_NE(stanje(n), "0/") << n;

    // Paid receipts are never asked again; the unpaid one is.
    servis.statusRacuna = {{bill(20), "-23"}};
    // The service keeps its list of requests for the whole test, so the two of the first round and
    // one new one make three. A second question about receipt 15 would make it four.
    const IshodKeksPay drugi = pozovi("adviceinfo", filter());
    EXPECT_EQ(servis.zahtjevi().size(), 3);
    EXPECT_EQ(drugi.poruke, "[KeksPay] Nije pronađena transakcija (" + bill(20) + ").");
}

TEST_F(KeksPayKlijent, WithoutSettingsNothingIsSent) {
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PostavkeAPI");
    const IshodKeksPay i = pozovi("adviceinfo", filter());
    EXPECT_EQ(i.poruke,
              "- Nije moguće pronaći podatke za KeksPay. \r\nProvjerite postavke (Program > Matični "
              "podaci > Postavke API servera).");
    EXPECT_TRUE(i.rezultat.isEmpty());
    EXPECT_TRUE(servis.zahtjevi().isEmpty());
}

// Several of these answers carry status 0, which would mark receipts as paid if the client
// overlooked the delay, the size or the broken format. Receipts stay open after each case, so the
// next one asks about them again.
TEST_F(KeksPayKlijent, FailedCallsWriteNothingAndSaySo) {
    const QByteArray veliki = "{\"status_code\":\"0\",\"x\":\"" + QByteArray(2 * 1024 * 1024, 'a') + "\"}";
    testsupport::FakeHttpsServer::Reply spori =
        testsupport::FakeHttpsServer::Reply::json(R"({"status_code":"0"})");
    // Three times the 500 ms that the loop gives the client for reading.
    spori.delayMs = 1500;
    // Failures are reported in two separate texts: one for a call that did not deliver a usable
    // answer, one for an answer that arrived but could not be read. An empty string in a row means
    // that text must be empty.
    const struct {
        const char* opis;
        testsupport::FakeHttpsServer::Reply odgovor;
        const char* prijenos; // start of the transport error
        const char* poruka;   // start of the messages
    } slucajevi[] = {
        {"refused (401)", testsupport::FakeHttpsServer::Reply::json("{}", 401),
         "Došlo je do greške prilikom slanja zahtjeva: ", ""},
        {"unavailable (500)", testsupport::FakeHttpsServer::Reply::json("{}", 500),
         "KeksPay server je trenutno nedostupan.  Epochtime: ", ""},
        {"time-out", spori, "Došlo je do greške prilikom slanja zahtjeva: ", ""},
        {"an answer that is not JSON", testsupport::FakeHttpsServer::Reply::json("<html>status_code=0"), "",
         "[KeksPay] Neispravan odgovor servisa; ništa nije upisano."},
        {"an oversized answer", testsupport::FakeHttpsServer::Reply::json(veliki),
         "Došlo je do greške prilikom slanja zahtjeva: ", ""},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        servis.zamijeni = true;
        servis.zamjena = s.odgovor;
        const IshodKeksPay i = pozovi("adviceinfo", filter(), 500);
        // The first character decides whether a text is expected at all. Only the beginning is
        // compared, since the rest varies, as with the epoch time after the "unavailable" message.
        EXPECT_TRUE(*s.prijenos ? i.greskaPrijenosa.startsWith(QString::fromUtf8(s.prijenos))
                                : i.greskaPrijenosa.isEmpty())
            << i.greskaPrijenosa.toStdString();
        EXPECT_TRUE(*s.poruka ? i.poruke.startsWith(QString::fromUtf8(s.poruka)) : i.poruke.isEmpty())
            << i.poruke.toStdString();
        EXPECT_EQ(stanje(15), "/");
        EXPECT_EQ(stanje(20), "/");
    }
}

// The answers here are fixed texts, so their year 2026 is independent of godina. The four calls
// share one service, whose list of signature errors is checked once at the end.
TEST_F(KeksPayKlijent, TransactionsAndTipsOfTheUnit) {
    // The first element has blanks around its bill ID and its amount as text, the second its
    // amount as a number. The ID is expected trimmed, and the number 7 as "7", without added
    // decimals.
    servis.transakcije = R"({"status_code":"0","transaction_list":[
        {"bill_id":" 15_PJ1_2_2026 ","amount":"12.50","tips":"1.00","keks_id":"K1","currency":"EUR","timestamp":"1765000000000"},
        {"bill_id":"20_PJ1_2_2026","amount":7,"tips":"0","timestamp":"1765000100000"}]})";
    funkcije::TFilter f = filter();
    f.FTimestampFilter = true;
    f.Ftimestamp_from = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    f.Ftimestamp_to = QDateTime(QDate(2026, 12, 17), QTime(0, 0));
    const IshodKeksPay t = pozovi("kekstrxqry", f);
    EXPECT_TRUE(t.poruke.isEmpty()) << t.poruke.toStdString();
    ASSERT_EQ(t.rezultat.size(), 2);
    // Records are keyed by their position in the answer, written as text from "0" on.
    EXPECT_EQ(t.rezultat["0"].ID, "15_PJ1_2_2026");
    EXPECT_EQ(t.rezultat["0"].amount, "12.50");
    EXPECT_EQ(t.rezultat["0"].tip, "1.00");
    EXPECT_EQ(t.rezultat["1"].amount, "7");
    EXPECT_EQ(t.rezultat["1"].timestamp, "1765000100000");
    const QJsonObject zahtjev = QJsonDocument::fromJson(servis.zahtjevi().last().second).object();
    // A query for the whole unit names no receipt, so a single blank and a zero amount fill the
    // places of the bill ID and the amount.
    EXPECT_EQ(zahtjev["bill_id"].toString(), " ");
    EXPECT_EQ(zahtjev["amount"].toString(), "0");
    EXPECT_EQ(zahtjev["cid"].toString(), "C7");
    // 1.12.2026 00:00 and, the upper date taken whole, 18.12.2026 00:00, as wall-clock times.
    EXPECT_EQ(zahtjev["timestamp_from"].toString(), "1796083200000");
    EXPECT_EQ(zahtjev["timestamp_to"].toString(), "1797552000000");

    servis.transakcije = R"({"status_code":"-23"})";
    // The same code -23 for a list gives the message without a bill number, unlike the one for a
    // single receipt.
    EXPECT_EQ(pozovi("kekstrxqry", filter()).poruke, "[KeksPay] Nije pronađena transakcija.");

    // The element with the shop's cid and the one with the unit's tid are both wanted, and T999
    // belongs to neither. The blanks around T100 must not prevent the match.
    servis.napojnice = R"({"status_code":"0","tips":[
        {"cid":"C7","sum_amount":"300.00","cnt_tips":"4","sum_tips":"12.00","cnt_amount":"30"},
        {"tid":" T100 ","sum_amount":"120.00","cnt_tips":"2","sum_tips":"5.00","cnt_amount":"11"},
        {"tid":"T999","sum_amount":"1.00"}]})";
    f.FEpochTimeFilter = true;
    f.Fepochtime_from = QDateTime(QDate(2026, 12, 18), QTime(8, 0));
    f.Fepochtime_to = QDateTime(QDate(2026, 12, 18), QTime(16, 0));
    // Both elements end up in the single record "0", the shop's figures in the _cid fields and the
    // terminal's in the _tid fields.
    const IshodKeksPay n = pozovi("tipssum", f);
    EXPECT_TRUE(n.poruke.isEmpty()) << n.poruke.toStdString();
    const funkcije::TOutDataRecord r = n.rezultat.value("0");
    EXPECT_EQ(QStringList({r.sum_amount_cid, r.cnt_tips_cid, r.sum_tips_cid, r.cnt_amount_cid}),
              QStringList({"300.00", "4", "12.00", "30"}));
    EXPECT_EQ(QStringList({r.sum_amount_tid, r.cnt_tips_tid, r.sum_tips_tid, r.cnt_amount_tid}),
              QStringList({"120.00", "2", "5.00", "11"}));
    const QJsonObject napojnice = QJsonDocument::fromJson(servis.zahtjevi().last().second).object();
    // 18.12.2026 08:00 less 2 h 1 min is 05:59; 16:00 plus 2 h 1 min is 18:01.
    EXPECT_EQ(napojnice["epochtime_from"].toString(), "1797573540000");
    EXPECT_EQ(napojnice["epochtime_to"].toString(), "1797616860000");

    // A tips list without the shop's element is reported with the answer.
    servis.napojnice = R"({"status_code":"0","tips":[{"tid":"T100","sum_amount":"1"}]})";
    EXPECT_TRUE(
        pozovi("tipssum", f).poruke.startsWith("[KeksPay] Nedostaju podaci napojnica. \r\nOdgovor:\r\n"));
    EXPECT_TRUE(servis.greske().isEmpty()) << servis.greske().join("; ").toStdString();
}

// This calls the reader of answers directly, without service or database. An empty expected list
// means no record at all, since a record without a code would still add an entry. The number -1 is
// read as the text "-1".
TEST(KeksPayOdgovor, StatusAnswersAreReadIntoRecords) {
    const struct {
        const char* opis;
        QByteArray odgovor;
        QStringList kodovi;
    } slucajevi[] = {
        {"one object", R"({"status_code":"0","message":"ok"})", {"0"}},
        {"a bare array, one record per element", R"([{"status_code":"0"},{"status_code":-1}])", {"0", "-1"}},
        {"a nested object replaces what came before", R"({"a":"x","data":{"status_code":"-23"}})", {"-23"}},
        {"empty", "", {}},
        {"not JSON", "status_code=0", {}},
        {"a number at the top", "42", {}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        QStringList kodovi;
        for (const ZapisKeksPay& z : ProcitajOdgovorKeksPay(s.odgovor))
            kodovi << z.value("status_code");
        EXPECT_EQ(kodovi, s.kodovi);
    }
}
