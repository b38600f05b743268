// Day states, open receipts, turnover and cash of tills and cash-sales kinds, on the test database.
#include "funkcije/StatusBlagajne.h"

#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// Every test starts from emptied receipts, items, day rows and posting statuses, and from one
// fresh entity, unit, till and document kind whose keys stay in the fields. The helpers below
// write rows under those keys and the tests ask the functions about them. Keys are held in braces
// and upper case, the form passed to the functions under test; SQL text gets them through g().
class StatusBlagajne : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    QString ro, pj, blag, dok;

    // Expects a statement that yields one value, here an INSERT with RETURNING ID, so inserting a
    // row and learning its key is a single call.
    QString id(const QString& sql) { return "{" + conn.ExecuteScalar(sql).toString().toUpper() + "}"; }

    // The entities and the posting statuses are the administrator's rows.
    QString idAdministratora(const QString& sql) {
        return "{" + testsupport::connOwner().ExecuteScalar(sql).toString().toUpper() + "}";
    }
    // Takes the 36 characters after the opening brace, which is the bare GUID without either
    // brace. A key passed in without braces would lose its first character.
    static QString g(const QString& id) { return id.mid(1, 36); }

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // Rows that carry a key go before the rows it names: items hold ZaglavljeID and receipts
        // hold StatusKnjizenjaID, so the statuses are deleted last.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM POSBlagajnaStavke; DELETE FROM POSBlagajnaZaglavlja; DELETE FROM "
            "POSBlagajnaStatusiBlagajne; DELETE FROM FakturiranjeStatusiBlagajne; DELETE FROM "
            "StatusiKnjizenja");
        ro = idAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka d.o.o.') RETURNING ID");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Trgovina') RETURNING ID");
        // The till is the administrator's row (his tills' register belongs to the till's module,
        // above these functions).
        blag = idAdministratora("INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, Oznaka) VALUES ('" +
                                g(ro) + "', 3) RETURNING ID");
        dok = id("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Gotovinski račun') RETURNING ID");
    }
    // The closing mark is pasted into the SQL unquoted, so a test can pass "NULL" as well as "0"
    // or "1".
    void dan(const QString& datum, const QString& zakljucena) {
        conn.Execute(
            "INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, Zakljucena) "
            "VALUES ('" +
            g(pj) + "', '" + g(blag) + "', '" + datum + "', " + zakljucena + ")");
    }
    // The payments are one string of exactly four SQL values, in the order cash, cards, credit,
    // amount on document. Status and product are raw SQL too: the default is a bare NULL, and a
    // real key must arrive already quoted and without braces.
    QString racun(const QString& datum, const QString& placanja, const QString& status = "NULL",
                  const QString& rn = "NULL") {
        return id(
            "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "POSBlagajnaBlagajnaID, Datum, Gotovina, Kartice, Kredit, IznosNaDokument, StatusKnjizenjaID, "
            "RNProizvodID) VALUES ('" +
            g(ro) + "', '" + g(pj) + "', '" + g(blag) + "', '" + datum + "', " + placanja + ", " + status +
            ", " + rn + ") RETURNING ID");
    }
    void stavka(const QString& z, const QString& iznos) {
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO POSBlagajnaStavke (ZaglavljeID, IzlazniIznos) VALUES ('" + g(z) + "', " + iznos +
            ")");
    }
};

} // namespace

TEST_F(StatusBlagajne, DayStateOfTillsAndCashSales) {
    // Three different states, with 4 March deliberately left without a row.
    dan("2024-03-03", "NULL");
    dan("2024-03-05", "0");
    dan("2024-03-06", "1");
    const QDate d3(2024, 3, 3), d4(2024, 3, 4), d6(2024, 3, 6);
    EXPECT_TRUE(POSBlagajnaOtvorena(conn, pj, blag, d3)); // NULL counts as open
    EXPECT_FALSE(POSBlagajnaZakljucena(conn, pj, blag, d3));
    EXPECT_FALSE(POSBlagajnaOtvorena(conn, pj, blag, d4)); // no row: neither
    EXPECT_FALSE(POSBlagajnaZakljucena(conn, pj, blag, d4));
    EXPECT_FALSE(POSBlagajnaOtvorena(conn, pj, blag, d6));
    EXPECT_TRUE(POSBlagajnaZakljucena(conn, pj, blag, d6));
    // An empty unit key answers false and, as the check at the end confirms, shows no dialog.
    EXPECT_FALSE(POSBlagajnaOtvorena(conn, "", blag, d3));

    // The answer is the latest unclosed day strictly before the given one. From 7 March the 6th is
    // closed, so the 5th is named; from the 5th itself only the 3rd is left, open through its
    // NULL; from the 3rd there is nothing earlier and the text is empty.
    EXPECT_EQ(ProvjeriZakljucenostPrethodnihDana(conn, pj, blag, QDate(2024, 3, 7)), "05.03.2024.");
    EXPECT_EQ(ProvjeriZakljucenostPrethodnihDana(conn, pj, blag, QDate(2024, 3, 5)), "03.03.2024.");
    EXPECT_EQ(ProvjeriZakljucenostPrethodnihDana(conn, pj, blag, d3), "");

    conn.Execute(
        "INSERT INTO FakturiranjeStatusiBlagajne (PoslovnaJedinicaID, DokumentID, Datum, Zakljucena) "
        "VALUES ('" +
        g(pj) + "', '" + g(dok) + "', '2024-03-03', 1)");
    EXPECT_TRUE(GotovinskaBlagajnaZakljucena(conn, pj, dok, d3));
    EXPECT_FALSE(GotovinskaBlagajnaZakljucena(conn, pj, dok, d4));
    // A till's key in place of the document kind's finds no row, so the answer is false.
    EXPECT_FALSE(GotovinskaBlagajnaZakljucena(conn, pj, blag, d3));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(StatusBlagajne, OpenReceiptsAndTurnoverOfTheDay) {
    const QDate d(2024, 3, 5);
    // With no receipts at all nothing is unclosed, so the answer is true although the day has no
    // turnover.
    EXPECT_TRUE(SviPOSRacuniZakljuceni(conn, ro, pj, blag, d)); // no receipts
    EXPECT_FALSE(POSBlagajnaImaPromet(conn, pj, blag, d));
    const QString z = idAdministratora(
        "INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('Z', 'Zaključen dokument') RETURNING ID");
    const QString k =
        idAdministratora("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('K', 'Knjižen') RETURNING ID");

    // The time of day matters: the receipt of 10:15 must still be found when the functions are
    // asked for the plain date.
    const QString a = racun("2024-03-05 10:15", "6.00, 4.00, NULL, NULL", "'" + g(z) + "'");
    stavka(a, "7.50");
    stavka(a, "2.51");
    EXPECT_TRUE(POSBlagajnaImaPromet(conn, pj, blag, d));
    // Of one document kind: a receipt of another kind is no turnover of that kind.
    const QString racunKasa =
        id("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Račun blagajne') RETURNING ID");
    const QString drugi = id("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('R1 blagajne') RETURNING ID");
    // racun() leaves the document kind unset, so it is filled in here before turnover is asked for
    // by kind.
    testsupport::vlasnikVeze(conn).Execute("UPDATE POSBlagajnaZaglavlja SET DokumentFakturiranjaID = '" +
                                           g(racunKasa) + "' WHERE ID = '" + g(a) + "'");
    EXPECT_TRUE(POSBlagajnaImaPromet(conn, pj, blag, d, racunKasa));
    EXPECT_FALSE(POSBlagajnaImaPromet(conn, pj, blag, d, drugi));
    EXPECT_TRUE(SviPOSRacuniZakljuceni(conn, ro, pj, blag, d));
    auto p = DajDnevniPrometPOSBlagajne(conn, ro, pj, blag, d);
    EXPECT_TRUE(p.RazlikaPrometa); // 10,00 paid against 10,01 of items
    EXPECT_DOUBLE_EQ(p.PrometZaglavlja, 10.00);
    EXPECT_DOUBLE_EQ(p.PrometStavki, 10.01);

    // Credit and amount on document count as payment as well, and NULL parts count as nothing: 0.1
    // + 0.2 matches the item of 0.3.
    const QString b = racun("2024-03-05", "NULL, NULL, 0.1, 0.2", "'" + g(k) + "'");
    stavka(b, "0.3");
    const QString c = racun("2024-03-05", "NULL, NULL, 0.01, NULL");
    stavka(c, "0.005");
    const QString proizvod =
        id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Proizvod naloga') RETURNING ID");
    // A receipt with a product in RNProizvodID stays out of both sums; otherwise the payments
    // below would be 110.31 and the items 11.32.
    const QString rn = racun("2024-03-05", "100, NULL, NULL, NULL", "NULL", "'" + proizvod + "'");
    stavka(rn, "1");
    // The next day's receipt must not leak into the sums of 5 March.
    racun("2024-03-06", "55, NULL, NULL, NULL");
    EXPECT_FALSE(SviPOSRacuniZakljuceni(conn, ro, pj, blag, d)); // one receipt K, one without status
    p = DajDnevniPrometPOSBlagajne(conn, ro, pj, blag, d);
    // 10 + 0,3 + 0,01 against 10,01 + 0,3 + 0,005 = 10,315 -> 10,32 (half away from zero)
    EXPECT_DOUBLE_EQ(p.PrometZaglavlja, 10.31);
    EXPECT_DOUBLE_EQ(p.PrometStavki, 10.32);
    EXPECT_TRUE(p.RazlikaPrometa);
    // One cent more cash gives 10.01 + 0.30 + 0.01 = 10.32 paid, and raising the half-cent item to
    // 0.01 gives the same 10.32 of items, so the difference disappears.
    conn.Execute("UPDATE POSBlagajnaZaglavlja SET Gotovina = 6.01 WHERE ID = '" + g(a) + "'");
    conn.Execute("UPDATE POSBlagajnaStavke SET IzlazniIznos = 0.01 WHERE IzlazniIznos = 0.005");
    p = DajDnevniPrometPOSBlagajne(conn, ro, pj, blag, d);
    EXPECT_FALSE(p.RazlikaPrometa);
    EXPECT_DOUBLE_EQ(p.PrometZaglavlja, 10.32);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(StatusBlagajne, CashOfTheDayIsReadAndWrittenWhole) {
    // The day row has to exist first, because writing the cash only updates a row and never
    // creates one.
    dan("2024-03-05", "0");
    const QDate d(2024, 3, 5);
    GotovinaBlagajne gb;
    // Raw values count ten-thousandths, so -5 is -0.0005. IznosPologaHRK is left unset on purpose,
    // to see what is written for it.
    gb.GotovinaHRK = rtl::Currency::fromRaw(0);
    gb.GotovinaEUR = rtl::Currency::fromRaw(1234567); // 123,4567
    gb.IznosPologaEUR = rtl::Currency::fromInt(50);
    gb.IznosPologaNaKrajuEUR = rtl::Currency::fromRaw(-5);
    // Exactly one of document kind and till must be given, since that choice decides whose day row
    // is meant.
    EXPECT_FALSE(UpisiGotovinuUStatuseBlagajne(conn, pj, dok, blag, gb, d)); // both given
    EXPECT_FALSE(UpisiGotovinuUStatuseBlagajne(conn, pj, "", "", gb, d));    // none given
    EXPECT_FALSE(
        UpisiGotovinuUStatuseBlagajne(conn, pj, "", blag, gb, QDate(2024, 3, 6))); // no row: none made
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaStatusiBlagajne").toInt(), 1);
    ASSERT_TRUE(UpisiGotovinuUStatuseBlagajne(conn, pj, "", blag, gb, d));
    // The unset deposit must be stored as 0.0000; a NULL would show as -1 here. A NULL in one of
    // the other amounts would make the whole joined text NULL.
    EXPECT_EQ(conn.ExecuteScalar(
                      "SELECT GotovinaHRK || '|' || GotovinaEUR || '|' || ISNULL(IznosPologaHRK, -1) || '|' "
                      "|| IznosPologaEUR || '|' || IznosPologaNaKrajuEUR FROM POSBlagajnaStatusiBlagajne")
                  .toString(),
              "0.0000|123.4567|0.0000|50.0000|-0.0005");
    EXPECT_EQ(DohvatiIznosIzStatusaBlagajne(conn, pj, "", blag, "GotovinaEUR", d).raw(), 1234567);
    // Both keys given, a day without a row and a malformed column name each return 0 without a
    // dialog, so a caller cannot tell these from a stored zero.
    EXPECT_EQ(DohvatiIznosIzStatusaBlagajne(conn, pj, dok, blag, "GotovinaEUR", d).raw(), 0);
    EXPECT_EQ(DohvatiIznosIzStatusaBlagajne(conn, pj, "", blag, "GotovinaEUR", QDate(2024, 3, 4)).raw(), 0);
    EXPECT_EQ(DohvatiIznosIzStatusaBlagajne(conn, pj, "", blag, "GotovinaEUR; DELETE", d).raw(), 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // A well-formed name of a column that does not exist also returns 0, but reports the error in
    // a dialog. It therefore comes after the check that none was shown.
    EXPECT_EQ(DohvatiIznosIzStatusaBlagajne(conn, pj, "", blag, "NemaKolone", d).raw(), 0);
    EXPECT_TRUE(dialogs.lastText().startsWith("Greška u funkciji DohvatiIznosIzStatusaBlagajne().\r\n"));
}
