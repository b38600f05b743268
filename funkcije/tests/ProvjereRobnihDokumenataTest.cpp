// Stock below zero, duplicate incoming numbers, data-exchange control and change times, on the test database.
#include "funkcije/ProvjereRobnihDokumenata.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// Each test starts with no document, stock or server-name rows and with new parent rows for its
// documents, all in one kind and one unit. IDs travel through the tests in braces and upper case,
// as the checked routines get them, and are turned into SQL literals by g() just before they enter
// a statement.
class ProvjereRobnihDokumenata : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    QString ro, pj, dok, partner;

    QString id(const QString& sql) { return "{" + conn.ExecuteScalar(sql).toString().toUpper() + "}"; }

    // The entities are the administrator's rows.
    QString idAdministratora(const QString& sql) {
        return "{" + testsupport::connOwner().ExecuteScalar(sql).toString().toUpper() + "}";
    }
    // Takes the braces off and adds SQL quotes: mid(1, 36) skips the opening brace and stops
    // before the closing one. An ID passed without braces would lose its first character.
    static QString g(const QString& id) { return "'" + id.mid(1, 36) + "'"; }

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        // Items go before the headers they point to. PostavkeServer must be empty too, because
        // DataExchangeControl first tests a database that has no server name.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeStanje; DELETE FROM PostavkeServer");
        ro = idAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka d.o.o.') RETURNING ID");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Trgovina') RETURNING ID");
        dok = id("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Primka') RETURNING ID");
        partner = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Dobavljač') RETURNING ID");
    }
    // Only datum gets its quotes here. urBroj, ulazniBroj and ulazniDok enter the SQL as they are,
    // so the caller passes NULL or a ready literal such as "'R-15'" or the result of g().
    QString zaglavlje(const QString& datum, int broj, const QString& urBroj,
                      const QString& ulazniBroj = "NULL", const QString& ulazniDok = "NULL") {
        return id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, "
                  "PoslovniPartnerID, Datum, Broj, URBroj, UlazniDokumentBroj, UlazniDokumentID) VALUES (" +
                  g(ro) + ", " + g(pj) + ", " + g(dok) + ", " + g(partner) + ", '" + datum + "', " +
                  QString::number(broj) + ", " + urBroj + ", " + ulazniBroj + ", " + ulazniDok +
                  ") RETURNING ID");
    }
};

} // namespace

// DohvatiRobuUMinusu lists document lines whose goods are below zero, services included, while
// BrojRobeUMinusu leaves services out. Goods a and service u are negative in 2025, b is negative
// only in 2024, and c has no stock row.
TEST_F(ProvjereRobnihDokumenata, GoodsBelowZeroInTheUnitAndYearOfTheDocument) {
    const QString a = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Brašno', 'B1') RETURNING ID");
    const QString b = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Anis', 'A1') RETURNING ID");
    const QString u =
        id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Dostava', 'D1', 1) RETURNING ID");
    const QString c = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Cimet', 'C1') RETURNING ID");
    const QString z = zaglavlje("2025-01-05", 1, "NULL");
    // Goods a stand on two lines of the document, which shows that the list has a row per line and
    // not per item.
    for (const QString& r : {a, a, b, u, c})
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID) VALUES (" + g(z) + ", " + g(r) + ")");
    auto stanje = [&](const QString& r, int godina, const QString& s) {
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, "
            "Godina, Stanje) "
            "VALUES (" +
            g(ro) + ", " + g(pj) + ", " + g(r) + ", " + QString::number(godina) + ", " + s + ")");
    };
    // Five decimals on purpose: the value is expected back with four, rounded away from zero, so
    // -2.12345 reads as -2.1235.
    stanje(a, 2025, "-2.12345");
    stanje(b, 2024, "-5"); // last year's row: not read in January of the new year
    stanje(b, 2025, "3");
    stanje(u, 2025, "-1");
    // c has no stock row at all: not below zero
    arrFaktRobaKojaOdlaziUMinus r;
    DohvatiRobuUMinusu(conn, z, r);
    // Two lines of a and one of u. The 3 in stock for 2025 keeps b out in spite of its -5 for
    // 2024.
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].NazivRobe, QString::fromUtf8("Brašno"));
    EXPECT_EQ(r[0].Stanje.toSqlString(), "-2.1235");
    EXPECT_EQ(r[1].OznakaRobe, "B1");
    EXPECT_EQ(r[2].NazivRobe, "Dostava");
    EXPECT_TRUE(BrojRobeUMinusu(conn, z));
    testsupport::vlasnikVeze(conn).Execute("UPDATE FakturiranjeStanje SET Stanje = 0 WHERE RobaID = " + g(a));
    EXPECT_FALSE(BrojRobeUMinusu(conn, z)); // only the service is left below zero
    // The same array is filled again. A size of 1 proves that the three earlier rows were dropped,
    // and that a stock of exactly 0 is not below zero.
    DohvatiRobuUMinusu(conn, z, r);
    EXPECT_EQ(r.size(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The module picks the field that is compared: nabava looks at URBroj, skladisno at
// UlazniDokumentBroj, and prodaja finds nothing. When an incoming document ID is given, that ID
// and UlazniDokumentBroj are compared, even under nabava.
TEST_F(ProvjereRobnihDokumenata, DuplicateIncomingNumbers) {
    zaglavlje("2024-12-20", 7, "'R-15'");
    // This header carries a different number in each field, R-16 and OT-3, so a hit shows which of
    // the two was compared.
    const QString z =
        zaglavlje("2025-02-01", 9, "'R-16'", "'OT-3'", g("{0C0C0C0C-0000-4000-8000-000000000001}"));
    const QString novi = zaglavlje("2025-03-01", 10, "NULL");
    // The year of this date limits the search: R-15 was used in December 2024 and is free again in
    // 2025.
    const QDate d(2025, 3, 1);
    auto provjeri = [&](const QString& id, const QString& ulazniDok, const QString& broj,
                        const QString& modul) {
        return ProvjeriDupliUlazniDokument(conn, ro, id, dok, pj, partner, ulazniDok, broj, d, modul);
    };
    EXPECT_FALSE(provjeri(novi, "", "R-15", "nabava")); // used last year
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Letter case matters neither in the number nor in the module name. The message then gives the
    // found document's own Broj, 9, and not the incoming number.
    EXPECT_TRUE(provjeri(novi, "", "r-16", "NABAVA"));
    EXPECT_EQ(dialogs.lastText(), "Za taj ulazni račun postoji ulazni dokument pod brojem: 9");
    EXPECT_FALSE(provjeri(z, "", "R-16", "nabava"));       // the document itself
    EXPECT_FALSE(provjeri(novi, "", "R-16", "skladisno")); // compares UlazniDokumentBroj
    EXPECT_TRUE(provjeri(novi, "", "OT-3", "Skladisno"));
    EXPECT_TRUE(provjeri(novi, "{0C0C0C0C-0000-4000-8000-000000000001}", "OT-3", "nabava"));
    // The number OT-3 exists, but under the ID ending in 1, so with another incoming document it
    // is no duplicate.
    EXPECT_FALSE(provjeri(novi, "{0C0C0C0C-0000-4000-8000-000000000002}", "OT-3", "nabava"));
    EXPECT_FALSE(provjeri(novi, "", "R-16", "prodaja"));
    EXPECT_FALSE(provjeri(novi, "", "", "nabava"));
    // One message for each call that returned true: r-16, OT-3 under Skladisno, and OT-3 with its
    // document ID. The calls that returned false showed nothing.
    EXPECT_EQ(dialogs.shown().size(), 3);
}

// True means that the change is allowed. The first flag of the unit blocks this server's own
// documents up to the last sending, the second blocks documents made by another server. A refusal
// shows a message, a permitted change is silent.
TEST_F(ProvjereRobnihDokumenata, DataExchangeControl) {
    // KlijentPoslao is set to midnight at the start of 15 March, so prije lies one minute before
    // it and poslije eight hours after it.
    const QDateTime prije(QDate(2024, 3, 14), QTime(23, 59)), poslije(QDate(2024, 3, 15), QTime(8, 0));
    conn.Execute(
        "UPDATE FakturiranjePoslovneJedinice SET StrogaKontrolaPrijenosaPodataka = 1, KlijentPoslao = "
        "'2024-03-15' WHERE ID = " +
        g(pj));
    EXPECT_TRUE(ProvjeriKontroluPrijenosaPodataka(conn, pj, "TRGOVINA", prije)); // no server name here
    testsupport::connOwner().Execute("INSERT INTO PostavkeServer (Naziv) VALUES ('TRGOVINA')");
    // The same call passed while PostavkeServer was empty. Now the document's server name equals
    // this server's, and its time is before the sending, so it is refused.
    EXPECT_FALSE(ProvjeriKontroluPrijenosaPodataka(conn, pj, "TRGOVINA", prije));
    EXPECT_EQ(dialogs.lastText(),
              QString::fromUtf8("POZOR!\r\n\r\nZbog uključene razmjene podataka izmjena podataka "
                                "nije dozvoljena na dokumentu koji je poslan na server."));
    EXPECT_TRUE(ProvjeriKontroluPrijenosaPodataka(conn, pj, "TRGOVINA", poslije));
    EXPECT_TRUE(
        ProvjeriKontroluPrijenosaPodataka(conn, pj, "CENTRALA", prije)); // made elsewhere: not this check
    EXPECT_TRUE(ProvjeriKontroluPrijenosaPodataka(conn, "", "X", prije));
    EXPECT_EQ(dialogs.shown().size(), 1);

    // The flags change places while KlijentPoslao keeps its value, so the calls below depend on
    // the second flag alone.
    conn.Execute("UPDATE FakturiranjePoslovneJedinice SET StrogaKontrolaPrijenosaPodataka = 0, "
                 "StrogaKontrolaUpdateServer = 1 WHERE ID = " +
                 g(pj));
    // An empty server name counts as another server. The time after the sending does not help
    // here, though it did under the first flag.
    EXPECT_FALSE(ProvjeriKontroluPrijenosaPodataka(conn, pj, "", poslije));
    EXPECT_EQ(
        dialogs.lastText(),
        QString::fromUtf8("POZOR!\r\n\r\nNe možete ažurirati dokument koji je generirao drugi server."));
    EXPECT_TRUE(ProvjeriKontroluPrijenosaPodataka(conn, pj, "TRGOVINA", poslije));
    conn.Execute("UPDATE FakturiranjePoslovneJedinice SET KlijentPoslao = NULL WHERE ID = " + g(pj));
    EXPECT_TRUE(ProvjeriKontroluPrijenosaPodataka(conn, pj, "", poslije)); // nothing sent yet
}

// The first flag means different things in the two routines. In DohvatiVrijemePromjeneDokumenta
// true reads the header's time and false the newest item time; in DokumentPromijenjenNakon true
// adds the items to the header check. With the last flag true, the first gives an invalid time and
// the second reports no change.
TEST_F(ProvjereRobnihDokumenata, ChangeTimes) {
    const QString z = zaglavlje("2025-01-05", 1, "NULL");
    // The 400 microseconds are finer than the milliseconds a QDateTime holds, so t comes back as
    // 10:00:00.000. Comparing the stored time with t must still report no change, or an untouched
    // document would look changed.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET UpdateTime = '2025-01-05 10:00:00.000400' WHERE ID = " +
                 g(z));
    testsupport::vlasnikVeze(conn).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, UpdateTime) VALUES (" + g(z) +
        ", '2025-01-05 09:00'), (" + g(z) + ", '2025-01-05 09:30')");
    const QDateTime t = DohvatiVrijemePromjeneDokumenta(conn, true, z, false);
    const QDateTime s = DohvatiVrijemePromjeneDokumenta(conn, false, z, false);
    EXPECT_EQ(t, QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
    EXPECT_EQ(s, QDateTime(QDate(2025, 1, 5), QTime(9, 30)));
    EXPECT_FALSE(DohvatiVrijemePromjeneDokumenta(conn, true, z, true).isValid());
    EXPECT_FALSE(DohvatiVrijemePromjeneDokumenta(conn, true, "", false).isValid());

    EXPECT_FALSE(DokumentPromijenjenNakon(conn, true, z, t, s, false));
    conn.Execute("UPDATE FakturiranjeZaglavlja SET UpdateTime = '2025-01-05 10:00:01' WHERE ID = " + g(z));
    EXPECT_TRUE(DokumentPromijenjenNakon(conn, false, z, t, s, false));
    EXPECT_FALSE(DokumentPromijenjenNakon(conn, false, z, t, s, true));
    // Takes over the header's new time, 10:00:01, so that from here on only the items can make the
    // document look changed.
    const QDateTime t2 = DohvatiVrijemePromjeneDokumenta(conn, true, z, false);
    // Moves one item from 09:00 to 11:00, past the 09:30 held in s. The call without items misses
    // this and the call with items reports it.
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeStavke SET UpdateTime = '2025-01-05 11:00' WHERE UpdateTime = "
        "'2025-01-05 09:00'");
    EXPECT_FALSE(DokumentPromijenjenNakon(conn, false, z, t2, s, false));
    EXPECT_TRUE(DokumentPromijenjenNakon(conn, true, z, t2, s, false));
    EXPECT_FALSE(DokumentPromijenjenNakon(conn, true, "", t2, s, false));
}
