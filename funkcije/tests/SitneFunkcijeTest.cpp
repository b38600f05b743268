// Epoch milliseconds, advance payments, old field values, nullable texts and the VAT rate
// list; card-terminal helpers; line wrapping.
#include "funkcije/SitneFunkcije.h"
#include "funkcije/PlatniTerminal.h"
#include "funkcije/PrelomTeksta.h"

#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// The expected numbers are those of the same clock reading in UTC, with no shift for a time zone.
// One day is 24 x 60 x 60 x 1000 = 86400000, and the day before the epoch gives the same number as
// the day after it, so the result does not tell on which side a date lies.
TEST(MilisekundeOdUnixEpohe, TableOfDates) {
    struct Case {
        QDateTime dt;
        qint64 ms;
    } cases[] = {
        {QDateTime(QDate(1970, 1, 1), QTime(0, 0)), 0},
        {QDateTime(QDate(1970, 1, 2), QTime(0, 0)), 86400000},
        // date -u -d '2024-03-05 14:07:09.250' +%s%3N
        {QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250)), 1709647629250},
        // Before the epoch the distance is given as a positive number.
        {QDateTime(QDate(1969, 12, 31), QTime(0, 0)), 86400000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(MilisekundeOdUnixEpohe(c.dt), c.ms);
    }
}

// The list is kept in rising order of rate. The function gives the index of the rate asked for
// and, if it is not there, first puts in an entry at its place, so a call can change the list and
// make indexes taken earlier point to other entries.
TEST(IndeksStopePDV, FindsOrInsertsInOrder) {
    // Takes out the rates alone, so that order and length can be compared in one go.
    auto stope = [](const recPDVSF1& l) {
        std::vector<double> s;
        for (const recPDVF1& r : l)
            s.push_back(r.Stopa);
        return s;
    };
    // The last number of each entry is the rate applied to the base: 13 % of 200 is 26.
    recPDVSF1 lista = {{5, 100, 5}, {13, 200, 26}, {25, 300, 75}};
    EXPECT_EQ(IndeksStopePDV(lista, 13), 1);
    EXPECT_EQ(stope(lista), (std::vector<double>{5, 13, 25}));
    // 10 falls between 5 and 13, so it takes index 1 and the entry for 13 moves to 2.
    EXPECT_EQ(IndeksStopePDV(lista, 10), 1);
    EXPECT_EQ(stope(lista), (std::vector<double>{5, 10, 13, 25}));
    EXPECT_EQ(lista[1].Osnovica, 0);
    EXPECT_EQ(lista[2].Osnovica, 200); // the entries above moved with their values
    // The two ends: 0 goes before 5, and 30 after 25 at index 5 of a list that then holds six.
    EXPECT_EQ(IndeksStopePDV(lista, 0), 0);
    EXPECT_EQ(IndeksStopePDV(lista, 30), 5);
    recPDVSF1 prazna;
    EXPECT_EQ(IndeksStopePDV(prazna, 25), 0);
    EXPECT_EQ(prazna.size(), 1u);
    // The rates are now 0, 5, 10, 13, 25 and 30. Those added with a base of 0 are counted as well.
    EXPECT_EQ(BrojPoreza(lista), 6);
}

// The text is trimmed before the check for emptiness, so blanks alone also end up as null. Blanks
// inside the text stay.
TEST(TekstUVarijantu, TrimmedOrNull) {
    EXPECT_TRUE(TekstUVarijantu("   ").isNull());
    EXPECT_TRUE(TekstUVarijantu("").isNull());
    EXPECT_EQ(TekstUVarijantu("  a b ").toString(), "a b");
}

TEST(DohvatiIznosPredujmova, SumOfLinkedAdvanceInvoices) {
    // The suite's user also sets up the document kinds it works on, which are the
    // administration's important data: he holds that right.
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    ado::TADOConnection& conn = testsupport::connMain();
    // The kind is found by its name within the INSERT. If there is no such kind, no row is added
    // and the ID comes back empty, so the kinds have to be entered before the first call.
    auto dokument = [&conn](const char* vrsta) {
        return conn
            .ExecuteScalar(QString("INSERT INTO FakturiranjeZaglavlja (DokumentFakturiranjaID) SELECT ID FROM"
                                   " FakturiranjeDokumenti WHERE Naziv = '%1' RETURNING ID::text")
                               .arg(vrsta))
            .toString();
    };
    conn.Execute("INSERT INTO FakturiranjeDokumenti (Naziv, RacuniZaPredujam) VALUES ('Predujam T', 1),"
                 " ('Racun T', 0)");
    const QString racun = dokument("Racun T"), p1 = dokument("Predujam T"), p2 = dokument("Predujam T"),
                  obicni = dokument("Racun T");
    auto stavka = [&conn](const QString& z, const char* iznos) {
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, IzlazniIznos) VALUES ('" + z + "', " + iznos + ")");
    };
    stavka(p1, "100.25");
    stavka(p1, "20");
    stavka(p2, "30.50");
    // Large enough to stand out: counted by mistake, it would make the sum 1149.75.
    stavka(obicni, "999");
    // The advance invoices and their lines already exist, but nothing links them to this invoice
    // yet, so the sum is 0.
    EXPECT_EQ(DohvatiIznosPredujmova(conn, '{' + racun + '}'), 0.0);
    // TemeljniDokumentID holds the invoice being settled and RacunID the one linked to it. The
    // ordinary invoice is linked too, so that the kind of document has to decide what counts.
    for (const QString& r : {p1, p2, obicni})
        conn.Execute("INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID) VALUES ('" +
                     racun + "', '" + r + "')");
    // 100.25 + 20 + 30.50; the linked ordinary invoice does not count.
    EXPECT_DOUBLE_EQ(DohvatiIznosPredujmova(conn, '{' + racun + '}'), 150.75);
}

TEST(VratiStareVrijednostiPolja, OnlyWithTheSwitch) {
    ado::TADOConnection& conn = testsupport::connMain();
    conn.Execute("INSERT INTO FakturiranjeKartice (Naziv, Provizija) VALUES ('Stara', 2)");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT ID, Naziv, Provizija FROM FakturiranjeKartice WHERE Naziv = 'Stara'");
    q.Open();
    // A field can be given a value only while the row is being edited, and the old values asked
    // for below are those from before this edit.
    q.Edit();
    q.FieldByName("Naziv").SetValue("Nova");
    VratiStareVrijednostiPolja(q, false);
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Nova");
    // With the switch on, the changed name goes back to the one read from the table; Provizija,
    // which was not touched, keeps its 2.
    VratiStareVrijednostiPolja(q, true);
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Stara");
    EXPECT_EQ(q.FieldByName("Provizija").AsFloat(), 2.0);
    // Ends the edit without posting it.
    q.Cancel();
}

// Amounts go to the terminal in hundredths, without a separator and with at least three digits:
// "12,5" is 12,50 and becomes "1250", "0,05" becomes "005". The third decimal is rounded, a half
// away from zero: "2,345" gives "235". Text that is no number gives 0, written "0" for "12a" but
// "000" for an empty text or one with a thousands point.
TEST(PlatniTerminal, AmountTexts) {
    struct Case {
        const char* ulaz;
        const char* zaTerminal;
    } cases[] = {
        {"12,5", "1250"}, {"-3,456", "-346"},  {"12a", "0"},     {"", "000"},      {" 7 ", "700"},
        {"0,05", "005"},  {"1.234,56", "000"}, {"0,005", "001"}, {"2,345", "235"}, // no thousands separator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ulaz);
        EXPECT_EQ(FormatirajIznosZaTerminal(c.ulaz), c.zaTerminal);
    }
    // The way back reads the last two digits as hundredths, so " 7 " is 0,07 here while in the
    // other direction it is 7 whole units. An empty text stays empty and does not become 0,00.
    struct Nazad {
        const char* ulaz;
        const char* iznos;
    } nazad[] = {{"1250", "12,50"}, {" 7 ", "0,07"}, {"50", "0,50"},
                 {"5", "0,05"},     {"", ""},        {"-346", "-3,46"}};
    for (const Nazad& c : nazad) {
        SCOPED_TRACE(c.ulaz);
        EXPECT_EQ(FormatirajIznosSTerminala(c.ulaz), c.iznos);
    }
}

TEST(PlatniTerminal, StatusRowAndCardTypes) {
    ado::TADOConnection& conn = testsupport::connMain();
    const QString id =
        conn.ExecuteScalar("INSERT INTO POSBlagajnaZaglavljaPaymentPOS DEFAULT VALUES RETURNING ID::text")
            .toString();
    // The ID is taken in braces and upper case here and bare in the next call; both find the row.
    // The status is stored trimmed.
    PostaviStatusPaymentPOS(conn, '{' + id.toUpper() + '}', "  CARD OBTAINED ");
    PostaviNazivTerminala(conn, id, "Ingenico 1");
    PostaviStatusPaymentPOS(conn, "", "PAID");          // nothing without an ID
    PostaviStatusPaymentPOS(conn, "nije-guid", "PAID"); // a failure is swallowed
    // Joining the columns checks both at once, as a NULL in either would make the whole text NULL.
    // It also shows that neither "PAID" reached the row and that the connection still works after
    // the failed call.
    EXPECT_EQ(conn.ExecuteScalar("SELECT Status || '/' || NazivTerminala FROM POSBlagajnaZaglavljaPaymentPOS"
                                 " WHERE ID = '" +
                                 id + "'")
                  .toString(),
              "CARD OBTAINED/Ingenico 1");

    // A card type beside the shipped ones, none of whose names holds its first word.
    conn.Execute("INSERT INTO FakturiranjeKartice (Naziv) VALUES ('Revolut debitna')");
    // A blank name is never added, even with adding allowed.
    EXPECT_EQ(DohvatiIliDodajKarticu(conn, "  ", true), "");
    // With false the function only looks: the name is not there and no row is made for it.
    EXPECT_EQ(DohvatiIliDodajKarticu(conn, "VISA CLASSIC", false), "");
    const QString nova = DohvatiIliDodajKarticu(conn, " VISA CLASSIC ", true);
    // 36 characters of the ID and the two braces.
    EXPECT_EQ(nova.size(), 38);
    EXPECT_EQ(DohvatiIliDodajKarticu(conn, "VISA CLASSIC", true), nova); // found the next time
    // mid(1, 36) takes the braces off for the SQL. The type was stored under the trimmed name with
    // a commission of 1.5, though the caller gave none.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT Naziv || ' ' || Provizija::text FROM FakturiranjeKartice WHERE ID = '" +
                           nova.mid(1, 36) + "'")
            .toString(),
        "VISA CLASSIC 1.5000");
    // A piece of a longer name is no card type of its own; the whole name, in any case, is.
    EXPECT_EQ(DohvatiIliDodajKarticu(conn, "revolut", false), "");
    const QString revolut = DohvatiIliDodajKarticu(conn, " REVOLUT debitna ", false);
    EXPECT_EQ(revolut, '{' +
                           conn.ExecuteScalar("SELECT upper(ID::text) FROM FakturiranjeKartice"
                                              " WHERE Naziv = 'Revolut debitna'")
                               .toString() +
                           '}');
}

// The shipped card types and one the terminal named once ("Visa Electron"): a name the terminal
// gives finds the type of that very name, trimmed and in any case, never a longer or shorter one.
TEST(PlatniTerminal, TheCardTypeOfThatVeryName) {
    ado::TADOConnection& conn = testsupport::connMain();
    // Finds the expected ID without the function under test, by the name exactly as stored. No
    // match gives an empty text, not a pair of braces.
    const auto kljuc = [&conn](const char* naziv) {
        const QString id =
            conn.ExecuteScalar(QStringLiteral("SELECT upper(ID::text) FROM FakturiranjeKartice "
                                              "WHERE Naziv::text = '%1'")
                                   .arg(QString::fromUtf8(naziv)))
                .toString();
        return id.isEmpty() ? QString() : '{' + id + '}';
    };
    const QString electron = DohvatiIliDodajKarticu(conn, "Visa Electron", true);
    ASSERT_EQ(electron, kljuc("Visa Electron"));
    // Without this check a missing "Visa" would make the expected ID empty, and the rows for it
    // could pass without finding anything.
    ASSERT_FALSE(kljuc("Visa").isEmpty());
    const struct {
        const char* sTerminala;
        const char* vrsta; // the shipped or added name it finds, none for ""
    } slucajevi[] = {
        {"Visa", "Visa"},
        {"  VISA ", "Visa"},
        {"VISA ELECTRON", "Visa Electron"},
        {"Mastercard", "Mastercard"},
        {"master", ""},
        {"Maestro", "Maestro"},
        {"Electron", ""},
        {"American Express", "American Express"},
        {"Amex", ""},
    };
    // Adding is off, so the names that find nothing leave no new types behind for the later rows.
    // A null QString equals an empty one, so QString() stands for "nothing found".
    for (const auto& s : slucajevi)
        EXPECT_EQ(DohvatiIliDodajKarticu(conn, QString::fromUtf8(s.sTerminala), false),
                  *s.vrsta ? kljuc(s.vrsta) : QString())
            << s.sTerminala;
    // Takes out the type this test added.
    testsupport::connOwner().Execute("DELETE FROM FakturiranjeKartice WHERE ID = '" + electron.mid(1, 36) +
                                     "'");
}

// A line takes as many whole words as fit, and the blank at the break is dropped. A word longer
// than the width is cut into pieces: at width 2 "abc" gives "ab" and "c". Blank text or a width of
// 0 gives no lines. Width counts characters, not bytes: "obračunat" fits into 9 although it takes
// 10 bytes in UTF-8.
TEST(PrelomiTekst, TableOfWidths) {
    struct Case {
        const char* tekst;
        int sirina;
        QStringList retci;
    } cases[] = {
        {"abc def ghi", 7, {"abc def", "ghi"}},
        {"abc def ghi", 3, {"abc", "def", "ghi"}},
        {"abc def ghi", 2, {"ab", "c", "de", "f", "gh", "i"}},
        {"abc def ghi", 20, {"abc def ghi"}},
        {"   ", 5, {}},
        {"abc", 0, {}},
        {"ab  cd", 3, {"ab ", "cd"}},    // two blanks: the first stays on the line
        {"ab  cd", 2, {"ab", "", "cd"}}, // or gives an empty line
        {"abcdefgh ij", 4, {"abcd", "efgh", "ij"}},
        {"  PDV nije obračunat", 9, {"PDV nije", "obračunat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tekst) + " / " + std::to_string(c.sirina));
        EXPECT_EQ(PrelomiTekst(QString::fromUtf8(c.tekst), c.sirina), c.retci);
    }
}

} // namespace
