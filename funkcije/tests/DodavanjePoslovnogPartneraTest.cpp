// Inserting business partners from a till or a web-shop order.
#include "funkcije/DodavanjePoslovnogPartnera.h"

#include "IsporuceniPodaci.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace funkcije;

// Runs the insert, the name check and the web-shop lookup against a real test database and reads
// the stored rows back with SQL. Each test starts from an empty partner table, so the codes and
// row counts it expects are absolute numbers. Refusals reach the caller as an empty key, and their
// messages are read from the scripted dialogs. The connection is shared beyond one test, so
// whatever a test hangs on it must be taken off again.
class DodavanjePartnera : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;

    void SetUp() override {
        conn.Execute("DELETE FROM PoslovniPartneri");
        // The shipped post offices of Zagreb and Split.
        funkcijetest::isporuceniRed("Poste", "Broj = '10000'",
                                    "INSERT INTO Poste (Broj, Naziv) VALUES ('10000', 'Zagreb')");
        funkcijetest::isporuceniRed("Poste", "Broj = '21000'",
                                    "INSERT INTO Poste (Broj, Naziv) VALUES ('21000', 'Split')");
    }

    // The expression goes into the SELECT as raw SQL, so a caller may pass a column, a
    // concatenation or a subquery. Joining columns with || gives NULL as soon as one of them is
    // NULL, so a match on a joined text also proves that every part was filled. PostgreSQL reads a
    // uuid with or without braces, which lets the returned key go in unchanged.
    QString stupac(const QString& id, const QString& izraz) {
        return conn.ExecuteScalar("SELECT " + izraz + " FROM PoslovniPartneri WHERE ID = '" + id + "'")
            .toString();
    }
};

TEST_F(DodavanjePartnera, InsertsWithNextCodePostOfficeAndNullsForEmptyValues) {
    // The highest numeric code is 41, so the next partner must get 42 and the one after it 43.
    conn.Execute("INSERT INTO PoslovniPartneri (Naziv1, Oznaka) VALUES ('Stari', '41'), ('Slovni', 'A900')");
    const QString id = DodajPoslovnogPartnera(conn, "Kupac d.o.o.", "", "Ilica 1", "Zagreb", "12345678903",
                                              "01 2345 678", "kupac@example.hr", "");
    // A key is 36 characters of uuid text plus the two braces.
    ASSERT_EQ(id.size(), 38);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(stupac(id, "Oznaka"), "42"); // the code A900 is no number and is passed over
    EXPECT_EQ(stupac(id, "Naziv1 || '|' || Adresa || '|' || PorezniBroj || '|' || Telefon || '|' || Email"),
              "Kupac d.o.o.|Ilica 1|12345678903|01 2345 678|kupac@example.hr");
    // The caller passes only the place name; the insert has to turn "Zagreb" into the key of the
    // post office 10000.
    EXPECT_EQ(stupac(id, "(SELECT Broj FROM Poste WHERE Poste.ID = PoslovniPartneri.PostaID)"), "10000");
    EXPECT_EQ(stupac(id, "(Naziv2 IS NULL AND DrzavaID IS NULL)::text"), "true");

    const QString drugi = DodajPoslovnogPartnera(conn, "Drugi", "", "", "Nepoznato Mjesto", "", "", "", "");
    EXPECT_EQ(stupac(drugi, "Oznaka"), "43");
    // A place without a post office does not stop the insert: the link stays NULL and the typed
    // name is kept.
    EXPECT_EQ(stupac(drugi, "(PostaID IS NULL AND Mjesto = 'Nepoznato Mjesto')::text"), "true");
}

TEST_F(DodavanjePartnera, RefusesADuplicateNameAndAnEmptyName) {
    // One partner has a NULL second name and the other a filled one, because the check compares
    // both parts and must treat NULL and an empty text as equal.
    conn.Execute("INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('ABC', NULL), ('XYZ', 'Rijeka')");
    EXPECT_TRUE(PostojiPoslovniPartnerSNazivom(conn, "ABC", ""));
    EXPECT_TRUE(PostojiPoslovniPartnerSNazivom(conn, "abc", ""));
    EXPECT_FALSE(PostojiPoslovniPartnerSNazivom(conn, "ABC", "Split"));
    EXPECT_FALSE(PostojiPoslovniPartnerSNazivom(conn, "XYZ", ""));
    EXPECT_TRUE(PostojiPoslovniPartnerSNazivom(conn, "XYZ", "Rijeka"));
    // An empty first name does not rule a partner out: the second name alone finds XYZ.
    EXPECT_TRUE(PostojiPoslovniPartnerSNazivom(conn, "", "Rijeka"));

    EXPECT_EQ(DodajPoslovnogPartnera(conn, "ABC", "", "", "", "", "", "", ""), "");
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8("Već postoji poslovni partner s tim nazivom."));
    EXPECT_EQ(DodajPoslovnogPartnera(conn, "", "", "", "", "", "", "", ""), "");
    // Both refusals left the table with just the two seeded rows.
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt(), 2);
}

TEST_F(DodavanjePartnera, ValuesWithQuotesAreStoredAsTyped) {
    const QString id =
        DodajPoslovnogPartnera(conn, "O'Brian & sin", "", "Put '); DROP TABLE x; --", "", "", "", "", "");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(stupac(id, "Naziv1 || '|' || Adresa"), "O'Brian & sin|Put '); DROP TABLE x; --");
}

TEST_F(DodavanjePartnera, TwoWorkstationsInsertingAtOnceGetDifferentCodes) {
    constexpr int kRadnihMjesta = 6;
    std::vector<std::unique_ptr<ado::TADOConnection>> veze;
    // Every thread gets its own connection, opened before any thread starts, so the vector no
    // longer changes while they read it.
    for (int i = 0; i < kRadnihMjesta; ++i)
        veze.push_back(testsupport::newConnection());
    std::vector<std::thread> niti;
    for (int i = 0; i < kRadnihMjesta; ++i)
        niti.emplace_back([&veze, i] {
            // The name check shows nothing here: every name is new.
            for (int j = 0; j < 5; ++j)
                DodajPoslovnogPartnera(*veze[i], QString("Partner %1-%2").arg(i).arg(j), "", "", "", "", "",
                                       "", "");
        });
    // The counts below need all inserts finished, and destroying a thread that was not joined
    // would end the program.
    for (std::thread& t : niti)
        t.join();
    // Six threads with five partners each make 30 rows; 30 distinct codes with a highest of 30
    // mean that none was repeated or skipped.
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(DISTINCT Oznaka) FROM PoslovniPartneri").toInt(), 30);
    EXPECT_EQ(conn.ExecuteScalar("SELECT max(Oznaka::int) FROM PoslovniPartneri").toInt(), 30);
}

TEST_F(DodavanjePartnera, WebShopFindsByTaxNumberThenEmailThenName) {
    conn.Execute("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, Email) VALUES"
                 " ('Prvi', '12345678903', 'prvi@example.hr'), ('Drugi', NULL, 'drugi@example.hr'),"
                 " ('Treci', NULL, NULL)");
    // Builds the expected key in the form the lookup returns, upper case and in braces.
    const auto id = [this](const QString& naziv) {
        return '{' +
               conn.ExecuteScalar("SELECT upper(ID::text) FROM PoslovniPartneri WHERE Naziv1 = '" + naziv +
                                  "'")
                   .toString() +
               '}';
    };
    // Each case leaves one deciding value: "Netko" is nobody's name, so the second row can match
    // only by e-mail, and the two spaces in the third count as no tax number, which lets the
    // search fall through to the name.
    struct Case {
        const char* naziv;
        const char* oib;
        const char* email;
        QString ocekivano;
    } cases[] = {
        {"Netko", "12345678903", "drugi@example.hr", id("Prvi")}, // the tax number decides
        {"Netko", "", "drugi@example.hr", id("Drugi")},
        {"Treci", "  ", "", id("Treci")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        EXPECT_EQ(PronadjiPoslovnogPartneraZaWebShop(conn, c.naziv, c.oib, c.email, "", "", "", ""),
                  c.ocekivano);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Finding a partner must not add one.
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt(), 3);
}

TEST_F(DodavanjePartnera, WebShopInsertsANewBuyerOrRefuses) {
    conn.Execute(
        "INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Postojeci', NULL), ('Dvojnik', 'Zagreb'), "
        "('Dvojnik', 'Split')");
    const QString novi = PronadjiPoslovnogPartneraZaWebShop(conn, "Novi kupac", "69435151530",
                                                            "novi@example.hr", "", "", "", "");
    ASSERT_EQ(novi.size(), 38);
    EXPECT_EQ(stupac(novi, "Naziv1 || '|' || PorezniBroj || '|' || Email"),
              "Novi kupac|69435151530|novi@example.hr");

    // A tax number nobody has, but the name of an existing partner: the name check refuses.
    EXPECT_EQ(PronadjiPoslovnogPartneraZaWebShop(conn, "Postojeci", "99999999994", "", "", "", "", ""), "");
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Već postoji poslovni partner s tim nazivom."));
    // Two partners with the name: nothing chosen, nothing inserted.
    EXPECT_EQ(PronadjiPoslovnogPartneraZaWebShop(conn, "Dvojnik", "", "", "", "", "", ""), "");
    EXPECT_TRUE(dialogs.lastText().startsWith(
        QString::fromUtf8("Postoji više poslovnih partnera pod ovim uvjetima:\r\n")));
    // Nothing to search by: no query at all.
    int statements = 0;
    // The handler holds a reference to a local counter, so it has to be removed before the test
    // ends.
    conn.OnWillExecute = [&statements](const QString&) { ++statements; };
    // Phone, address and place are filled in but do not count as search values, and a lone space
    // counts as empty.
    EXPECT_EQ(PronadjiPoslovnogPartneraZaWebShop(conn, " ", "", " ", "01 111", "Adresa", "Zagreb", ""), "");
    conn.OnWillExecute = nullptr;
    EXPECT_EQ(statements, 0);
    // Three seeded partners and the one new buyer; the refused calls added nothing.
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt(), 4);
}

} // namespace
