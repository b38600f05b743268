// The till's temporary receipt tables on the test database: making and keeping a set, the
// keys and the position stamp, the header rows of positions and of classic receipts, and
// their provisional numbers.
#include "pos/prodaja/TempTablice.h"

#include "BlagajnaTestOkolina.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using postest::g;

// GoogleTest builds a new fixture object for each test, so b is set up again every time. c must
// stay declared before b, because members are initialised in declaration order and b is built from
// c. The helpers below all go through c and, apart from postoji and the two general queries, work
// on b.t, the table set of the position screen.
class TempTablice : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};

    int broj(const QString& sql) { return c.ExecuteScalar(sql).toInt(); }
    QString tekst(const QString& sql) { return c.ExecuteScalar(sql).toString(); }
    // PostgreSQL folds an unquoted name to lower case and keeps its first 63 bytes, so the name is
    // shaped the same way before the catalogue is asked. This matters for long names:
    // "_POS_Pozicije_3_StavkeSerijskiBrojevi_" with a 32-character suffix has 70 characters and
    // would not be found uncut. Counting characters instead of bytes works because the names are
    // ASCII.
    bool postoji(const QString& t) {
        return broj("SELECT COUNT(*) FROM pg_class WHERE relname = " +
                    rtl::QuotedStr(t.toLower().left(63))) == 1;
    }
    // Expects at most one header per position; tests compare the result with the old time written
    // by postaviStamp to see whether that header was touched.
    QDateTime stamp(int p) {
        return c
            .ExecuteScalar("SELECT UpdateTime FROM " + b.t.Zaglavlja +
                           " WHERE Pozicija = " + QString::number(p))
            .toDateTime();
    }
    // Every row gets RedniBroj 1 and random identifiers, so only the position tells items apart.
    // On the position screen the insert itself moves the stamp of header p, so a test that needs a
    // known stamp calls postaviStamp afterwards.
    void stavka(int p) {
        c.Execute("INSERT INTO " + b.t.Stavke +
                  " (ID, RedniBroj, RobaID, Pozicija) VALUES (newid(), 1, newid(), " + QString::number(p) +
                  ")");
    }
    // Has no WHERE on purpose: all headers get the same old time, so a later difference between
    // two positions can come only from the change under test.
    void postaviStamp(const QString& kada) {
        c.Execute("UPDATE " + b.t.Zaglavlja + " SET UpdateTime = '" + kada + "'");
    }
};

TEST_F(TempTablice, NamesOfASetFollowTheHeader) {
    const pos::prodaja::NaziviTempTablica t =
        pos::prodaja::NaziviTempTablica::izZaglavlja("_POS_Pozicije_3_Zaglavlja_ABC");
    // Just the "Zaglavlja" part is exchanged for the table's own name; the prefix with the till
    // number and the suffix "ABC" carry over, which is what ties the tables of one set together.
    EXPECT_EQ(t.Stavke, "_POS_Pozicije_3_Stavke_ABC");
    EXPECT_EQ(t.StavkeSerijskiBrojevi, "_POS_Pozicije_3_StavkeSerijskiBrojevi_ABC");
    EXPECT_EQ(t.StavkeAtributi, "_POS_Pozicije_3_StavkeAtributi_ABC");
    const pos::prodaja::NaziviTempTablica k =
        pos::prodaja::NaziviTempTablica::novi(7, pos::prodaja::VrstaEkrana::Klasicni);
    // A classic set has no "Pozicije_" in its names. For till 7 the prefix has 17 characters and
    // the suffix 32, so the whole name has 49.
    EXPECT_TRUE(k.Zaglavlja.startsWith("_POS_7_Zaglavlja_"));
    EXPECT_EQ(k.Zaglavlja.size(), QString("_POS_7_Zaglavlja_").size() + 32);
}

TEST_F(TempTablice, NewScreenSetIsMadeOnceAndKeptWithItsRows) {
    // Header and item are written before FormirajTempTablice is called on the same names, so a set
    // made anew would lose them.
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    stavka(1);
    // Must follow stavka(1), whose insert stamps the position with the current time. The old time
    // still being there at the end shows that the call left the header row alone too.
    postaviStamp("2026-01-02 10:00");
    QStringList greske;
    EXPECT_TRUE(pos::prodaja::FormirajTempTablice(c, b.t, pos::prodaja::VrstaEkrana::Novi, true, greske));
    EXPECT_TRUE(greske.isEmpty());
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + b.t.Stavke), 1);
    EXPECT_EQ(stamp(1), QDateTime(QDate(2026, 1, 2), QTime(10, 0)));
}

TEST_F(TempTablice, ClassicSetIsMadeAnewAndAttributesOnlyWhenAsked) {
    const pos::prodaja::NaziviTempTablica t =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Klasicni);
    // Leftover tables under the set's own names, with a column the real ones lack, make it visible
    // whether they were replaced or kept.
    testsupport::vlasnikVeze(c).Execute("CREATE TABLE " + t.Zaglavlja + " (Stari integer)");
    testsupport::vlasnikVeze(c).Execute("CREATE TABLE " + t.StavkeAtributi + " (Stari integer)");
    QStringList greske;
    ASSERT_TRUE(pos::prodaja::FormirajTempTablice(c, t, pos::prodaja::VrstaEkrana::Klasicni, false, greske))
        << greske.join("\n").toStdString();
    // An empty count alone would also fit the leftover table; reading Broj next succeeds only on a
    // newly made one, since the old had just Stari.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + t.Zaglavlja), 0);
    EXPECT_TRUE(c.ExecuteScalar("SELECT Broj FROM " + t.Zaglavlja).isNull());
    // With the attributes argument false the leftover attributes table is dropped and not made
    // again, while the serial numbers' table is made regardless.
    EXPECT_FALSE(postoji(t.StavkeAtributi));
    EXPECT_TRUE(postoji(t.StavkeSerijskiBrojevi));
    // No position stamp on the classic screen.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM pg_trigger WHERE tgrelid = " +
                   rtl::QuotedStr(t.Stavke.toLower().left(63)) + "::regclass AND NOT tgisinternal"),
              0);
}

TEST_F(TempTablice, FailedTableIsReportedAndTheNewScreenGoesOn) {
    const pos::prodaja::NaziviTempTablica t =
        pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Novi);
    // An item table of another shape stands in the way of the serial numbers' key.
    testsupport::vlasnikVeze(c).Execute("CREATE TABLE " + t.Stavke + " (Broj integer)");
    QStringList greske;
    EXPECT_FALSE(pos::prodaja::FormirajTempTablice(c, t, pos::prodaja::VrstaEkrana::Novi, true, greske));
    // Both dependent tables need a key to the item table, which has only Broj here. Two messages
    // show that the failure of the first does not stop the second from being tried, and the header
    // table checked below is there in spite of the false result.
    ASSERT_EQ(greske.size(), 2);
    EXPECT_TRUE(
        greske[0].startsWith("Neuspjelo formiranje CONSTRAINTA u " + t.StavkeSerijskiBrojevi + ".\r\n"))
        << greske[0].toStdString();
    EXPECT_TRUE(greske[1].startsWith("Neuspjelo formiranje CONSTRAINTA u " + t.StavkeAtributi + ".\r\n"));
    EXPECT_TRUE(postoji(t.Zaglavlja));
    // A table whose key failed is not left half made.
    EXPECT_FALSE(postoji(t.StavkeSerijskiBrojevi));
}

TEST_F(TempTablice, ItemChangesStampOnlyTheirPosition) {
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(2)), "");
    const QDateTime staro(QDate(2026, 1, 2), QTime(10, 0));
    struct {
        const char* naziv;
        QString naredba;
    } const promjene[] = {
        {"insert",
         "INSERT INTO " + b.t.Stavke + " (ID, RedniBroj, RobaID, Pozicija) VALUES (newid(), 1, newid(), 1)"},
        {"update", "UPDATE " + b.t.Stavke + " SET IzlaznaKolicina = 2 WHERE Pozicija = 1"},
        {"delete", "DELETE FROM " + b.t.Stavke + " WHERE Pozicija = 1"},
    };
    // The three changes build on each other: the insert makes the row that the update and then the
    // delete act on, so their order matters. Resetting the stamps in each round measures every
    // statement by itself.
    for (const auto& p : promjene) {
        SCOPED_TRACE(p.naziv);
        postaviStamp("2026-01-02 10:00");
        c.Execute(p.naredba);
        EXPECT_GT(stamp(1), staro);
        EXPECT_EQ(stamp(2), staro);
    }
    // The data-transfer steps mark their connection and leave the stamp alone.
    postaviStamp("2026-01-02 10:00");
    c.Execute("SELECT set_context_info('\\x011111'::bytea)");
    stavka(1);
    // The mark belongs to the connection, which later statements share, so it is cleared again;
    // left in place it would keep further item changes from stamping their position.
    c.Execute("SELECT set_context_info(''::bytea)");
    EXPECT_EQ(stamp(1), staro);
}

TEST_F(TempTablice, PositionHeaderIsMadeOnceAndTakenOverForAnotherClerk) {
    // No open receipt and an issued one numbered 41: the till's next document number.
    c.Execute(
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
        "POSBlagajnaBlagajnaID, Datum, Broj) VALUES (" +
        g(b.ro) + ", " + g(b.pj) + ", " + g(b.dok) + ", " + g(b.blagajna) + ", '" +
        b.datum.toString(Qt::ISODate) + "', 41)");
    // Position 5 gets 42, one above the issued 41. Position 6 gets 43, because the open header
    // with 42 counts as well.
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(5)), "");
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(6)), "");
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(Pozicija || ':' || Broj || ':' || FakturiraIME, ',' ORDER BY Pozicija) FROM " +
            b.t.Zaglavlja),
        "5:42:Ana,6:43:Ana");

    // The same position again, now with the clerk of identifier 22, another shift and a date six
    // days later. The existing row is updated: name and shift follow the new data, while number 42
    // and the first date stay.
    pos::prodaja::TPodaciTempZaglavljaPOSBlagajne ivo = b.pozicija(5, "22");
    ivo.Datum = b.datum.addDays(6);
    ivo.SmjenaOznaka = 2;
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, ivo), "");
    // b.djelatnik is an identifier in braces; mid(1, 36) takes the 36 characters between them, in
    // lower case as PostgreSQL writes a uuid.
    EXPECT_EQ(tekst("SELECT Broj || ':' || FakturiraIME || ':' || PosBlagajnaSmjenaOZNAKA || ':' || "
                    "to_char(Datum, 'YYYY-MM-DD') || ':' || FakturiraID FROM " +
                    b.t.Zaglavlja + " WHERE Pozicija = 5"),
              "42:Ivo:2:" + b.datum.toString(Qt::ISODate) + ":" + b.djelatnik.mid(1, 36).toLower());

    // Without one of the four keys nothing happens.
    pos::prodaja::TPodaciTempZaglavljaPOSBlagajne bez = b.pozicija(7);
    bez.DokumentFakturiranjaID.clear();
    // The empty result is the same as on success, so a caller cannot tell from it that no header
    // was made; the count, still 2 for positions 5 and 6, shows it.
    EXPECT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, bez), "");
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + b.t.Zaglavlja), 2);
}

TEST_F(TempTablice, ClerksSharingAnIdentifierAreReported) {
    // The clerks' register refuses a second clerk with an identifier in use: the duplicate is a row
    // no window writes (an older database's), so it is written here directly.
    c.Execute("INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Identifikator) VALUES (" +
              g(b.ro) + ", 'Ana druga', '11')");
    // Two clerks now answer to identifier 11, so the clerk is ambiguous. The problem comes back as
    // the returned text, and no header is written.
    const QString p = pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1));
    EXPECT_TRUE(
        p.startsWith("Greška u DodajTempZaglavlje.\r\nPostoje djelatnici s istim identifikatorom!\r\n\r\n"))
        << p.toStdString();
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + b.t.Zaglavlja), 0);
}

TEST_F(TempTablice, ClassicReceiptNumbersFollowTheOtherOpenReceipts) {
    pos::prodaja::PodaciKlasicnogZaglavlja p;
    p.RadnaOrganizacijaID = b.ro;
    p.PoslovnaJedinicaID = b.pj;
    p.DokumentFakturiranjaID = b.dok;
    p.PosBlagajnaBlagajnaID = b.blagajna;
    p.SmjenaID = b.smjena;
    p.SmjenaOznaka = 1;
    p.Datum = b.datum;
    p.FakturiraID = b.djelatnik;
    p.FakturiraIME = "Ana";
    QStringList greske;
    // Each call makes a separate set and leaves it open, so the receipts stand side by side as if
    // on several screens. The tables must be formed before the header can be inserted into them.
    auto novi = [&] {
        const pos::prodaja::NaziviTempTablica t =
            pos::prodaja::NaziviTempTablica::novi(3, pos::prodaja::VrstaEkrana::Klasicni);
        EXPECT_TRUE(
            pos::prodaja::FormirajTempTablice(c, t, pos::prodaja::VrstaEkrana::Klasicni, false, greske));
        EXPECT_EQ(pos::prodaja::InsertUqTempZaglavlja(c, t, 3, p), "");
        return t;
    };
    // The first open receipt of the till takes the till's next document number.
    const pos::prodaja::NaziviTempTablica prvi = novi();
    EXPECT_EQ(broj("SELECT Broj FROM " + prvi.Zaglavlja), 1);
    // Raising the first number to 17 separates the possible rules: the next receipt gets 18, one
    // above the highest open number, where counting the open receipts would give 2.
    c.Execute("UPDATE " + prvi.Zaglavlja + " SET Broj = 17");
    const pos::prodaja::NaziviTempTablica drugi = novi();
    EXPECT_EQ(broj("SELECT Broj FROM " + drugi.Zaglavlja), 18);
    const pos::prodaja::NaziviTempTablica treci = novi();
    EXPECT_EQ(broj("SELECT Broj FROM " + treci.Zaglavlja), 19);

    // The next receipt on the first set: a new number, the buyer and payments gone.
    c.Execute("UPDATE " + prvi.Zaglavlja +
              " SET PoslovniPartnerID = newid(), Gotovina = 5, Uplata = 10, Opis3 = 'x', "
              "FisOznakaParagonRacuna = 'P1'");
    // The set's own header holds 17, but the other open receipts reach 19, so the new number is
    // 20. The shift is kept, while the buyer, payments and other receipt data are emptied.
    EXPECT_EQ(pos::prodaja::InicirajNoviqTempZaglavlja(c, prvi, 3, true, b.dok, b.djelatnik, "Ana"), "");
    EXPECT_EQ(
        tekst(
            "SELECT Broj || ':' || (PoslovniPartnerID IS NULL) || ':' || (Gotovina IS NULL) || ':' || "
            "(Uplata IS NULL) || ':' || (Opis3 IS NULL) || ':' || (FisOznakaParagonRacuna IS NULL) || ':' || "
            "PosBlagajnaSmjenaOZNAKA FROM " +
            prvi.Zaglavlja),
        "20:true:true:true:true:true:1");
}

TEST(ZaglavljeRacuna, ChangeIsNoneWhenBookedToADocument) {
    struct {
        double naDokument, uplata, gotovina, zaVratiti;
    } const slucajevi[] = {{0, 50, 42.60, 7.40}, {10, 50, 42.60, 0}, {0, 0, 0, 0}};
    // Case one: 50 paid less 42.60 cash gives 7.40 change, and the total is 42.60 + 0 + 3 = 45.60.
    // Case two has the same payment, but 10 booked to a document brings the change to 0 and the
    // total to 55.60. The 3 on cards enters the total and not the change.
    for (const auto& s : slucajevi) {
        pos::prodaja::PlacanjaZaglavlja p;
        p.IznosNaDokument = rtl::Currency::fromDouble(s.naDokument);
        p.Uplata = rtl::Currency::fromDouble(s.uplata);
        p.Gotovina = rtl::Currency::fromDouble(s.gotovina);
        p.Kartice = rtl::Currency::fromInt(3);
        EXPECT_EQ(pos::prodaja::IzracunajZaglavlje(p).ZaVratiti, rtl::Currency::fromDouble(s.zaVratiti));
        EXPECT_EQ(pos::prodaja::IzracunajZaglavlje(p).Ukupno,
                  rtl::Currency::fromDouble(s.gotovina + s.naDokument + 3));
    }
}

TEST_F(TempTablice, KitchenPrintersWithItemsNotYetSent) {
    // The bar's and the kitchen's printers, added in the printers' register.
    const auto printer = [](int oznaka, const char* naziv) {
        return "{" +
               postest::spremiURegistarPOS("TfrmPOSPrinteri",
                                           {{"Oznaka", oznaka}, {"Naziv", naziv}, {"NazivPrintera", naziv}})
                   .toUpper() +
               "}";
    };
    const QString sank = printer(5, "Šank");
    const QString kuhinja = printer(6, "Kuhinja");
    // An empty printer is stored as NULL, which makes an article that is produced in the kitchen
    // but has no printer of its own.
    auto roba = [&](const QString& printer, int proizvodnja) {
        return postest::id(
            c, "INSERT INTO FakturiranjeRoba (Naziv, NarudzbaProizvodnji, POSPrinterNarudzbeKuhinjiID) "
               "VALUES ('Jelo', " +
                   QString::number(proizvodnja) + ", " + (printer.isEmpty() ? "NULL" : g(printer)) + ")");
    };
    // Hides the fixture's stavka(int) within this test, as the article and the sent mark have to
    // be chosen here.
    auto stavka = [&](const QString& r, int pozicija, int poslano) {
        c.Execute("INSERT INTO " + b.t.Stavke +
                  " (ID, RedniBroj, RobaID, Pozicija, NarudzbaKuhinji) VALUES (newid(), 1, " + g(r) + ", " +
                  QString::number(pozicija) + ", " + QString::number(poslano) + ")");
    };
    // Two unsent items for one printer at one position, to show that a printer is listed once
    // however many items wait for it.
    stavka(roba(kuhinja, 1), 1, 0);
    stavka(roba(kuhinja, 1), 1, 0);
    stavka(roba(sank, 1), 2, 0);
    stavka(roba(sank, 1), 1, 1); // sent already
    stavka(roba(sank, 0), 1, 0); // no kitchen production
    stavka(roba({}, 1), 3, 0);   // no printer
    QStringList printeri;
    QString greska;
    // At position 1 the bar's items are either sent or not for production, so the kitchen's
    // printer alone remains.
    EXPECT_EQ(pos::prodaja::OtvoriTempStavkePoPrinterima(c, b.t.Stavke, 1, printeri, greska), 1);
    EXPECT_EQ(printeri, QStringList{"Kuhinja"});
    // -1 takes all positions: the kitchen from 1, the bar from 2 and an empty name for the item
    // without a printer at 3. The list is replaced by each call, not added to.
    EXPECT_EQ(pos::prodaja::OtvoriTempStavkePoPrinterima(c, b.t.Stavke, -1, printeri, greska), 3);
    EXPECT_EQ(printeri, (QStringList{"Kuhinja", "Šank", ""}));
    EXPECT_EQ(pos::prodaja::OtvoriTempStavkePoPrinterima(c, b.t.Stavke, 4, printeri, greska), 0);
    EXPECT_TRUE(greska.isEmpty());
    c.Execute("UPDATE " + b.t.Stavke + " SET NarudzbaKuhinji = 1");
    EXPECT_EQ(pos::prodaja::OtvoriTempStavkePoPrinterima(c, b.t.Stavke, -1, printeri, greska), 0);
    // A table that does not exist also gives 0, like having nothing to send; only the text in
    // greska tells the two apart.
    EXPECT_EQ(pos::prodaja::OtvoriTempStavkePoPrinterima(c, "_POS_3_Stavke_NEMA", -1, printeri, greska), 0);
    EXPECT_TRUE(greska.startsWith("Neuspio dohvat stavki za printere [IspisNarudzbeniceKuhinji].\r\n\r\n"));
}

} // namespace
