// Generic table, column and schema routines and printer settings, on the test database.
#include "funkcije/Tablice.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// Every test starts from a freshly built TestTablica. Table building goes through
// vlasnikVeze(conn), while most calls under test run on conn itself. The dialogs member records
// the messages shown, so a test can tell a plain empty or false answer from a failed query.
class Tablice : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;

    // GoogleTest runs this before each test. The table has one column for each kind of value the
    // routines must tell apart, plus Dupla, which the database computes itself. Dropping it first
    // lets the CREATE succeed when a previous run left the table behind.
    void SetUp() override {
        testsupport::vlasnikVeze(conn).Execute(
            "DROP TABLE IF EXISTS TestTablica; CREATE TABLE TestTablica (ID uuid PRIMARY KEY DEFAULT "
            "gen_random_uuid(), RadnaOrganizacijaID uuid, Oznaka citext, Iznos numeric(19,4), Cijena "
            "double precision, Novac money, Aktivan kwbit, Broj integer, Datum timestamp, Opis text, "
            "Kod varchar(10), Dupla numeric(19,4) GENERATED ALWAYS AS (Iznos * 2) STORED)");
    }
    // The text is pasted into the SQL as it stands, so callers quote strings themselves and write
    // NULL for an empty value, seven values in the column order of the INSERT. The new ID comes
    // back in braces and capitals, the form in which the tests pass a GUID key.
    QString red(const QString& vrijednosti) {
        return conn
            .ExecuteScalar(
                "INSERT INTO TestTablica (RadnaOrganizacijaID, Oznaka, Iznos, Cijena, Novac, Aktivan, "
                "Broj, Datum) VALUES (" +
                vrijednosti + ") RETURNING '{' || upper(ID::text) || '}'")
            .toString();
    }
};

} // namespace

TEST_F(Tablice, ValueExistsWithExclusionEntityAndNumbers) {
    const QString ro1 = "{11111111-1111-4111-8111-111111111111}",
                  ro2 = "{22222222-2222-4222-8222-222222222222}";
    // The braced GUID has 38 characters; mid(1, 36) drops the two braces.
    const QString a = red("'" + ro1.mid(1, 36) + "', 'A-1', 1234.5, 0.1, 10, 1, 7, '2025-03-04'");
    red("'" + ro2.mid(1, 36) + "', 'B-1', 99, 0, 0, NULL, 8, NULL");

    // Excluding row a hides the only A-1, as when a row being edited is checked against itself.
    // Organisation ro2 owns only B-1, so A-1 is not found there. The quoted text with OR must
    // match as plain text. Numbers are read with a dot for thousands and a comma for decimals:
    // 1.234,50 equals the stored 1234.5, while 1.234,51 differs by 0.01.
    const struct {
        QString kolona;
        bool numericki;
        QString vrijednost, iskljuceni, ro;
        bool ocekivano;
    } slucajevi[] = {
        {"Oznaka", false, "A-1", "", "", true},
        {"Oznaka", false, "a-1", "", "", true}, // text compares without regard to case
        {"Oznaka", false, "A-1", a, "", false},
        {"Oznaka", false, "A-1", "", ro2, false},
        {"Oznaka", false, "A-1", "", ro1, true},
        {"Oznaka", false, "x' OR '1'='1", "", "", false},
        {"Iznos", true, "1.234,50", "", "", true},
        {"Iznos", true, "1234,5", "", "", true},
        {"Iznos", true, "1.234,51", "", "", false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(PostojiZapisUTablici(conn, "TestTablica", s.kolona, s.numericki, s.vrijednost, s.iskljuceni,
                                       s.ro),
                  s.ocekivano)
            << s.kolona.toStdString() << " " << s.vrijednost.toStdString();
    // A failed check also answers true, as the calls below show. Without this line a true in the
    // table above could come from an error instead of a found row.
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // A number that does not read is refused before any query; the answer keeps the save back.
    EXPECT_TRUE(PostojiZapisUTablici(conn, "TestTablica", "Iznos", true, "12a", "", ""));
    // Only the start is compared, up to the line break that ends the heading.
    EXPECT_TRUE(dialogs.lastText().startsWith(
        "Nije uspjela provjera postojanja zapisa u tablici (TestTablica.Iznos).\r\n"));
    // A table name with anything after it is refused in the same way: the answer is true and a
    // second message appears, which the count of 2 confirms.
    EXPECT_TRUE(PostojiZapisUTablici(conn, "TestTablica; DROP TABLE Valute", "Oznaka", false, "A-1", "", ""));
    EXPECT_EQ(dialogs.shown().size(), 2);
}

TEST_F(Tablice, OneColumnOfOneRowAsText) {
    const QString a = red("NULL, 'A-1', 1234.5, 0.1, 1234.5, NULL, 7, '2025-03-04'");
    // Expected texts do not follow a locale for numbers: numeric 1234.5000 reads as 1234.5 with a
    // point and no trailing zeros. A NULL bit reads as False, a date as day, month and year with a
    // closing dot, and a GUID in braces and capitals. A key that matches nothing gives an empty
    // text without a message. With no key column the value still comes back, here from the only
    // row.
    const struct {
        QString kolona, kljucna, kljuc, tekst;
    } slucajevi[] = {
        {"Oznaka", "ID", a, "A-1"},        {"Iznos", "ID", a, "1234.5"},
        {"Cijena", "ID", a, "0.1"},        {"Novac", "ID", a, "1234.5"},
        {"Aktivan", "ID", a, "False"},     {"Broj", "Oznaka", "a-1", "7"},
        {"Datum", "ID", a, "04.03.2025."}, {"ID", "Oznaka", "A-1", a},
        {"oznaka", "ID", a, ""},  // the column's spelling must match exactly
        {"Oznaka", "ID", "", ""}, // an empty GUID key runs no query
        {"Oznaka", "Oznaka", "nema", ""},  {"Oznaka", "", "", "A-1"},
    };
    for (const auto& s : slucajevi) {
        EXPECT_EQ(DohvatiPodatakKolone(conn, "TestTablica", s.kolona, s.kljucna, s.kljuc), s.tekst)
            << s.kolona.toStdString();
    }
    EXPECT_EQ(DohvatiPodatakJedneKolone(conn, "TestTablica", "Iznos", "ID", a), "1234.5");
    // Unlike DohvatiPodatakKolone in the last case above, this routine gives nothing when no key
    // column is named.
    EXPECT_EQ(DohvatiPodatakJedneKolone(conn, "TestTablica", "Iznos", "", ""), "");
    // Aktivan was NULL until here, so the same lookup now has to change from False to True.
    conn.Execute("UPDATE TestTablica SET Aktivan = 1");
    EXPECT_EQ(DohvatiPodatakKolone(conn, "TestTablica", "Aktivan", "ID", a), "True");
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The word cannot be compared with the integer column Broj, so the query itself fails. The
    // result is empty as for a missing row, and only the message tells the two apart.
    EXPECT_EQ(DohvatiPodatakKolone(conn, "TestTablica", "Oznaka", "Broj", "sedam"), "");
    EXPECT_TRUE(dialogs.lastText().startsWith("Nije uspio dohvat podatka u koloni TestTablica.Oznaka.\r\n"));
}

TEST_F(Tablice, ColumnTypesAndSchemaChecks) {
    // Three number types must stay distinct: double precision is ftFloat, money is ftCurrency and
    // numeric(19,4) is ftBCD. Both citext and varchar give ftWideString, but unlimited text gives
    // ftWideMemo. An unknown column gives an empty name and no error.
    const struct {
        QString kolona, tip;
    } tipovi[] = {
        {"ID", "ftGuid"},        {"Aktivan", "ftBoolean"}, {"Broj", "ftInteger"}, {"Datum", "ftDateTime"},
        {"Cijena", "ftFloat"},   {"Novac", "ftCurrency"},  {"Iznos", "ftBCD"},    {"Oznaka", "ftWideString"},
        {"Kod", "ftWideString"}, {"Opis", "ftWideMemo"},   {"Nema", ""},
    };
    for (const auto& t : tipovi)
        EXPECT_EQ(DajTipKolone(conn, "TestTablica", t.kolona), t.tip) << t.kolona.toStdString();

    EXPECT_TRUE(TablicaPostoji(conn, "TestTablica"));
    // PostgreSQL folds unquoted names to small letters, so the table is stored as testtablica and
    // both spellings must find it.
    EXPECT_TRUE(TablicaPostoji(conn, "testtablica"));
    EXPECT_FALSE(TablicaPostoji(conn, "NemaTablice"));
    EXPECT_TRUE(KolonaPostoji(conn, "TestTablica", "Iznos"));
    EXPECT_FALSE(KolonaPostoji(conn, "TestTablica", "Nema"));
    EXPECT_FALSE(KolonaPostoji(conn, "NemaTablice", "Iznos"));
    // The expression comes back as PostgreSQL prints it, with the column name in small letters and
    // a cast on the literal, not as it was typed in SetUp. An ordinary column has no expression
    // and gives an empty text.
    EXPECT_EQ(DajDefinicijuIzracunateKolone(conn, "TestTablica", "Dupla"), "(iznos * (2)::numeric)");
    EXPECT_EQ(DajDefinicijuIzracunateKolone(conn, "TestTablica", "Iznos"), "");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Tablice, CountDeleteAndDrop) {
    testsupport::vlasnikVeze(conn).Execute(
        "DROP TABLE IF EXISTS TestStavke; CREATE TABLE TestStavke (ZaglavljeID uuid, Pozicija integer)");
    const QString z = "{33333333-3333-4333-8333-333333333333}";
    conn.Execute("INSERT INTO TestStavke VALUES ('" + z.mid(1, 36) + "', 1), ('" + z.mid(1, 36) +
                 "', -1), (gen_random_uuid(), 2)");
    // Of the three rows two belong to z, and one of those has a negative Pozicija. The last
    // argument is SQL that continues the key's condition, which is why it begins with AND.
    EXPECT_EQ(BrojZapisaUTablici(conn, "TestStavke", "", ""), 3);
    EXPECT_EQ(BrojZapisaUTablici(conn, "TestStavke", z, ""), 2);
    EXPECT_EQ(BrojZapisaUTablici(conn, "TestStavke", z, "AND Pozicija < 0"), 1);
    // A count that fails gives -1, so it cannot be mistaken for the 0 of an empty table.
    EXPECT_EQ(BrojZapisaUTablici(conn, "NemaTablice", "", ""), -1);

    EXPECT_TRUE(ObrisiZapise(conn, "TestStavke", "Pozicija", "2"));
    // Deleting from a table that does not exist also answers true. The result alone therefore does
    // not prove that rows went, and the count on the next line does: 3 - 1 = 2.
    EXPECT_TRUE(ObrisiZapise(conn, "NemaTablice", "Pozicija", "2"));
    EXPECT_EQ(BrojZapisaUTablici(conn, "TestStavke", "", ""), 2);
    EXPECT_TRUE(IsprazniTablicu(conn, "TestStavke"));
    EXPECT_EQ(BrojZapisaUTablici(conn, "TestStavke", "", ""), 0);

    // A name marked with # is for ObrisiPrivremenuTablicu; here it is refused, and the ordinary
    // table of that name must survive.
    EXPECT_FALSE(ObrisiTablicu(conn, "#TestStavke"));
    EXPECT_FALSE(ObrisiTablicu(conn, ""));
    EXPECT_TRUE(TablicaPostoji(conn, "TestStavke"));
    // The test's table is the owner's, who drops it.
    EXPECT_TRUE(ObrisiTablicu(testsupport::connOwner(), "TestStavke"));
    EXPECT_FALSE(TablicaPostoji(conn, "TestStavke"));
    EXPECT_TRUE(ObrisiTablicu(conn, "TestStavke")); // errors are ignored

    // A temporary table is visible only to the session that created it, so the creation, the drop
    // and the checks all use conn.
    conn.Execute("CREATE TEMPORARY TABLE xTempTablica (a integer)");
    // The # is required although the table was created without it: it marks the name as temporary
    // and is not part of the stored name.
    EXPECT_FALSE(ObrisiPrivremenuTablicu(conn, "xTempTablica"));
    // to_regclass gives NULL for a missing table instead of raising an error, so the query yields
    // 1 or 0 in both states.
    EXPECT_EQ(conn.ExecuteScalar("SELECT (to_regclass('pg_temp.xtemptablica') IS NOT NULL)::int").toInt(), 1);
    EXPECT_TRUE(ObrisiPrivremenuTablicu(conn, "#xTempTablica"));
    EXPECT_EQ(conn.ExecuteScalar("SELECT (to_regclass('pg_temp.xtemptablica') IS NOT NULL)::int").toInt(), 0);
    EXPECT_TRUE(ObrisiPrivremenuTablicu(conn, "#xTempTablica")); // not there: nothing to drop
}

TEST_F(Tablice, BatchDeleteTakesEveryMatchingRow) {
    testsupport::vlasnikVeze(conn).Execute(
        "DROP TABLE IF EXISTS TestPaketi; CREATE TABLE TestPaketi (n integer);"
        " INSERT INTO TestPaketi SELECT g FROM generate_series(1, 3000) g");
    // The condition matches 2500 of the 3000 rows, so batches of 1000 take three passes: 1000,
    // 1000 and 500. The hook counts only statements that mention ctid, leaving out any other
    // statement the routine sends.
    int prolazi = 0;
    conn.OnWillExecute = [&](const QString& sql) {
        if (sql.contains("ctid"))
            ++prolazi;
    };
    EXPECT_TRUE(ObrisiUPaketima(conn, "DELETE FROM TestPaketi WHERE n > 500", 1000));
    // The hook refers to the local prolazi and must not stay on the connection after this test
    // ends.
    conn.OnWillExecute = nullptr;
    EXPECT_EQ(prolazi, 3);
    // 500 rows left with 500 as the highest number means that exactly the rows outside the
    // condition remain.
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) || '/' || MAX(n) FROM TestPaketi").toString(), "500/500");
    // The short form without FROM is accepted as well; a statement that is not a DELETE is refused
    // below.
    EXPECT_TRUE(ObrisiUPaketima(conn, "DELETE TestPaketi", 1000));
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM TestPaketi").toInt(), 0);
    EXPECT_FALSE(ObrisiUPaketima(conn, "DELETE FROM TestPaketi WHERE nema > 1", 1000));
    EXPECT_FALSE(ObrisiUPaketima(conn, "UPDATE TestPaketi SET n = 1", 1000));
}

TEST_F(Tablice, PrinterSettingsOfBothKinds) {
    // The printers as the administrator keeps them in their windows.
    ado::TADOConnection& administrator = testsupport::vlasnikVeze(conn);
    // Both tables are emptied first, so printer 1 is the only row in each. The same number exists
    // in both with different values, which shows that the kind argument picks the table.
    administrator.Execute("DELETE FROM POSPrinteri; DELETE FROM POSPrinteriA4");
    administrator.Execute(
        "INSERT INTO POSPrinteri (Oznaka, POSRacunZaglavlje, MarginaLijevo, MarginaGore, PonistiFooter, "
        "NeVracajPostavkePrintera) VALUES (1, '#RO_Naziv#[5,20]', 10, NULL, 1, NULL)");
    administrator.Execute("INSERT INTO POSPrinteriA4 (Oznaka, MarginaLijevo, MarginaDesno, PonistiFooter, "
                          "NeVracajPostavkePrintera) VALUES (1, 25, 0, 0, 1)");
    EXPECT_EQ(DohvatiPostavkuPOSPrintera(conn, "POSRacunZaglavlje", 1), "#RO_Naziv#[5,20]");
    EXPECT_EQ(DohvatiPostavkuPOSPrintera(conn, "POSRacunPodnozje", 1), "");
    EXPECT_EQ(DohvatiPostavkuPOSPrintera(conn, "POSRacunZaglavlje", 2), "");
    // Margins are stored in millimetres and returned in inches with five decimals: 10 / 25.4 =
    // 0.39370 and 25 / 25.4 = 0.98425.
    EXPECT_EQ(DohvatiMarginuPOSPrintera(conn, "POS", "MarginaLijevo", 1), "0.39370");
    // A margin that was not entered gives an empty text, while an entered 0 gives 0.00000, so a
    // caller can tell them apart.
    EXPECT_EQ(DohvatiMarginuPOSPrintera(conn, "POS", "MarginaGore", 1), "");
    EXPECT_EQ(DohvatiMarginuPOSPrintera(conn, "A4", "MarginaLijevo", 1), "0.98425");
    EXPECT_EQ(DohvatiMarginuPOSPrintera(conn, "A4", "MarginaDesno", 1), "0.00000");
    EXPECT_EQ(DohvatiMarginuPOSPrintera(conn, "A4", "MarginaLijevo", 2), "");
    EXPECT_TRUE(DajPonistiFooterPrintera(conn, "POS", 1));
    EXPECT_FALSE(DajPonistiFooterPrintera(conn, "A4", 1));
    // NULL in the flag reads as false. So do a printer number with no row and an unknown kind, in
    // the last two lines.
    EXPECT_FALSE(DajNeVracajPostavkePrintera(conn, "POS", 1));
    EXPECT_TRUE(DajNeVracajPostavkePrintera(conn, "A4", 1));
    EXPECT_FALSE(DajNeVracajPostavkePrintera(conn, "A4", 9));
    EXPECT_FALSE(DajNeVracajPostavkePrintera(conn, "A5", 1));
}
