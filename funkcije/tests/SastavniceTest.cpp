// Purchase prices by bill of materials, their recomputation in the valid price lists, the
// production look-ups and the check of a sale below the purchase price.
#include "funkcije/Sastavnice.h"

#include "IsporuceniPodaci.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// The server gives a uuid as lower-case text without braces. The functions under test are called
// here with the upper-case form in braces and hand IDs back that way; the SQL in these tests keeps
// the bare form.
QString b(const QString& id) {
    return '{' + id.toUpper() + '}';
}

// SetUp fills the tables before each test: X, Y and Z get bills, W gets none, and K, K2 and N are
// the components. The expected prices follow from the dates and amounts entered there, so another
// purchase or bill in SetUp can shift the numbers in several tests.
class Sastavnice : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, pj2, ulaz, izlaz, popust, K, K2, N, W, X, Y, Z;

    // The clause is appended as it stands, so sql has to be one INSERT with no RETURNING and no
    // closing semicolon. The ID comes back without braces, ready to be quoted into the next
    // statement.
    QString umetni(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID::text").toString(); }

    // The entities are the administrator's rows.
    QString umetniAdministratora(const QString& sql) {
        return testsupport::connOwner().ExecuteScalar(sql + " RETURNING ID::text").toString();
    }
    QString roba(const char* naziv) {
        return umetni(QString("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('%1')").arg(naziv));
    }
    // One purchase line: the document kind, date, number and the unit price.
    void kupnja(const QString& vrsta, const QString& r, const char* datum, int broj, const char* cijena) {
        // The first arg call fills %1 to %4 in one pass and the second takes the %5 that is left.
        // The header goes in first because the line needs its ID.
        const QString z =
            umetni(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                           " DokumentFakturiranjaID, Datum, Broj) VALUES ('%1', '%2', '%3', '%4', %5)")
                       .arg(ro, pj, vrsta, datum)
                       .arg(broj));
        testsupport::vlasnikVeze(conn).Execute(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaNabavnaCijena) VALUES"
                    " ('%1', '%2', %3)")
                .arg(z, r, cijena));
    }
    QString sastavnica(const QString& proizvod, const QString& jedinica, const char* od, const char* bazna,
                       QList<QPair<QString, const char*>> stavke) {
        // The base and the quantities are put in unquoted, so the text "NULL" becomes an SQL NULL,
        // which the bill of Y relies on. With empty stavke a header without lines is left.
        const QString z = umetni(QString("INSERT INTO ProizvodnjaSastavniceZaglavlja (RadnaOrganizacijaID,"
                                         " PoslovnaJedinicaID, ProizvodID, OdDatuma, BaznaKolicina) VALUES"
                                         " ('%1', '%2', '%3', '%4', %5)")
                                     .arg(ro, jedinica, proizvod, od, bazna));
        for (const auto& s : stavke)
            conn.Execute(
                QString("INSERT INTO ProizvodnjaSastavniceStavke (ZaglavljeID, RobaID, Kolicina) VALUES"
                        " ('%1', '%2', %3)")
                    .arg(z, s.first, s.second));
        return z;
    }

    // Kuna until 31.12.2022, euro from 1.1.2023.
    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The shipped home currencies.
        funkcijetest::domaceValute();
        ro = umetniAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Pekara')");
        pj = umetni("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + ro +
                    "', 'Pogon')");
        pj2 = umetni("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" + ro +
                     "', 'Druga')");
        ulaz = umetni("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Dugovni) VALUES ('Primka', 1, 1)");
        izlaz =
            umetni("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Dugovni) VALUES ('Otpremnica', 0, 0)");
        // Ulazni and Dugovni are the same as for Primka, so these two flags cannot keep a discount
        // record out of the purchases. Of the columns set here the name alone differs.
        popust = umetni("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, Dugovni) VALUES"
                        " ('Zapisnik o odobrenom popustu', 1, 1)");
        K = roba("Brašno");
        K2 = roba("Kvasac");
        N = roba("Sol");
        W = roba("Kolač");
        X = roba("Kruh");
        Y = roba("Pogača");
        Z = roba("Lepinja");
        kupnja(ulaz, K, "2023-03-01", 2, "4.00");
        kupnja(ulaz, K, "2023-05-01", 3, "6.00");
        kupnja(ulaz, K, "2023-05-01", 4, "5.00"); // same day: the higher number is the latest
        // Both lines are dated after the last real purchase, so counting one would show at once:
        // on 1.6.2023 X would cost 2 x 99 / 10 = 19.8 or 2 x 77 / 10 = 15.4 instead of 1.0.
        kupnja(popust, K, "2023-05-20", 3, "99"); // a discount record is no purchase
        kupnja(izlaz, K, "2023-05-21", 4, "77");  // nor is an outgoing document
        // One purchase on each side of the change of currency: 3 x 7.50 = 22.5 on 31.12.2022, 0 on
        // 1.1.2023 when no euro purchase exists yet, and 3 x 1.25 = 3.75 from 2.1.2023.
        kupnja(ulaz, K2, "2022-12-31", 1, "7.50");
        kupnja(ulaz, K2, "2023-01-02", 1, "1.25");
        sastavnica(X, pj, "2020-01-01", "1", {{K, "10"}});
        // N is never bought. It adds 0 and does not void the bill: (2 x 5.00 + 0) / 10 = 1.0.
        sastavnica(X, pj, "2023-04-01", "10", {{K, "2"}, {N, "1"}});
        sastavnica(X, pj, "2024-01-01", "5", {}); // a bill without lines is never the valid one
        sastavnica(Y, pj, "2020-01-01", "NULL", {{K2, "3"}});
        // The sum of the lines is divided by the base, so a base of 0 has to be caught: the
        // expected price is 0, not a failure.
        sastavnica(Z, pj, "2020-01-01", "0", {{K, "3"}});
    }
};

// The price is the sum of quantity times the latest purchase price up to the date, divided by the
// base of the bill valid on that date. On 15.3.2023 the 2020 bill gives 10 x 4.00 / 1 = 40; on
// 15.4.2023 the newer one gives 2 x 4.00 / 10 = 0.8, the May purchases being still to come.
TEST_F(Sastavnice, PurchasePriceByTheValidBill) {
    // The table stands inside the test because X, Y, Z and the units get their values in SetUp.
    struct Case {
        const char* naziv;
        QString proizvod, jedinica;
        QDate datum;
        double cijena;
    } cases[] = {
        {"base 10, 2 units at 5.00", X, pj, QDate(2023, 6, 1), 1.0},
        {"the purchase of its day counts", X, pj, QDate(2023, 5, 1), 1.0},
        {"an earlier purchase before the later one", X, pj, QDate(2023, 4, 15), 0.8},
        {"the older bill before the new one's date", X, pj, QDate(2023, 3, 15), 40.0},
        {"component never bought before the date", X, pj, QDate(2022, 6, 1), 0.0},
        {"a bill without lines is passed over", X, pj, QDate(2025, 1, 1), 1.0},
        {"another unit has no bill", X, pj2, QDate(2023, 6, 1), 0.0},
        {"base null reads as 1 (kuna date)", Y, pj, QDate(2022, 12, 31), 22.5},
        {"in euro no kuna price is used", Y, pj, QDate(2023, 1, 1), 0.0},
        {"the first euro purchase", Y, pj, QDate(2023, 1, 10), 3.75},
        {"base 0 adds nothing", Z, pj, QDate(2023, 6, 1), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        // The comparison allows a few units in the last place, as 0.8 has no exact binary form.
        EXPECT_DOUBLE_EQ(
            IzracunajNabavnuCijenuPoSastavnici(conn, b(ro), b(c.proizvod), b(c.jedinica), c.datum), c.cijena);
    }
}

// A change of a component's price is carried to the products made of it, in the valid price lists
// of the given unit, unless the organisation has switched this off.
TEST_F(Sastavnice, RecomputesTheValidPriceLists) {
    // Each list starts with 9 for X, Y and W. No computed price in this test is 9, so a 9 read
    // back means that the row was left alone.
    auto cjenik = [&](const QString& jedinica, int vazeci) {
        const QString z =
            umetni(QString("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID,"
                           " PoslovnaJedinicaID, Vazeci) VALUES ('%1', '%2', %3)")
                       .arg(ro, jedinica)
                       .arg(vazeci));
        for (const QString& r : {X, Y, W})
            conn.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, NabavnaCijena) "
                         "VALUES ('" +
                         z + "', '" + r + "', 9)");
        return z;
    };
    // One list that must change and two that must not: one of the same unit but not valid, one
    // valid but of another unit.
    const QString vazeci = cjenik(pj, 1), stari = cjenik(pj, 0), drugi = cjenik(pj2, 1);
    // Gives the prices of one list as a single text in order of the goods' names. The cast to
    // float8 drops trailing zeros, so the texts read "9" and "3.75" whatever the scale of the
    // column.
    auto cijene = [&](const QString& z) {
        return conn
            .ExecuteScalar("SELECT string_agg(s.NabavnaCijena::float8::text, ' ' ORDER BY r.Naziv) FROM"
                           " FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID"
                           " WHERE ZaglavljeID = '" +
                           z + "'")
            .toString();
    };
    // Names in order: Kolač (W), Kruh (X), Pogača (Y).
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET RobnoNeObradjujNabavnuCijenuAutomatski = 1 WHERE ID = '" + ro + "'");
    // With the switch set to 1 the same call that writes a price further down must change nothing.
    ObradiNabavnuCijenuProizvoda(conn, b(ro), b(K), b(pj), QDate(2023, 6, 1));
    EXPECT_EQ(cijene(vazeci), "9 9 9");
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET RobnoNeObradjujNabavnuCijenuAutomatski = 0 WHERE ID = '" + ro + "'");
    ObradiNabavnuCijenuProizvoda(conn, b(ro), b(K), b(pj), QDate(2023, 6, 1));
    EXPECT_EQ(cijene(vazeci), "9 1 9"); // only the product made of the component
    EXPECT_EQ(cijene(stari), "9 9 9");
    EXPECT_EQ(cijene(drugi), "9 9 9");
    // K2 is only in the bill of Y: 3 x 1.25 = 3.75. X keeps the 1 from the call before, although
    // its own price on this earlier date would be another. The explicit false does not stop the
    // writing.
    ObradiNabavnuCijenuProizvoda(conn, b(ro), b(K2), b(pj), QDate(2023, 1, 10), false);
    EXPECT_EQ(cijene(vazeci), "9 1 3.75");
}

TEST_F(Sastavnice, ProductionLookUps) {
    // Has to exist before the calls, as the checks on messages read what it recorded.
    testsupport::ScriptedDialogs dialogs;
    // No date is passed and the bill with the latest OdDatuma is expected, the one of 2024 without
    // lines. The price calculation above passes over that same bill.
    EXPECT_EQ(
        DohvatiVazecuSastavnicu(conn, b(ro), b(X), b(pj)),
        b(conn.ExecuteScalar("SELECT ID::text FROM ProizvodnjaSastavniceZaglavlja WHERE ProizvodID = '" + X +
                             "' AND OdDatuma = '2024-01-01'")
              .toString()));
    EXPECT_EQ(DohvatiVazecuSastavnicu(conn, b(ro), b(W), b(pj)), "");

    const QString zapisnik =
        umetni("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, Datum)"
               " VALUES ('" +
               ro + "', '" + pj + "', '2023-06-01')");
    int rb = 0;
    // W, the product without a bill, stands between two that have one, so the search for missing
    // bills has to go past the first line and pick out the middle one.
    for (const QString& r : {X, W, Y})
        testsupport::vlasnikVeze(conn).Execute(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, RedniBroj) VALUES ('%1', '%2', %3)")
                .arg(zapisnik, r)
                .arg(++rb));
    EXPECT_TRUE(PostojiSastavnicaProizvoda(conn, b(zapisnik), b(X)));
    EXPECT_TRUE(PostojiSastavnicaProizvoda(conn, b(zapisnik), b(Y)));
    EXPECT_FALSE(PostojiSastavnicaProizvoda(conn, b(zapisnik), b(W)));
    // Both conditions are needed: the product has a bill and it is on a line of the record.
    EXPECT_FALSE(PostojiSastavnicaProizvoda(conn, b(zapisnik), b(Z))); // has a bill, not on the record
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The call does two things: it returns the list, a "- " and a line break for each product, and
    // it shows the user a message ending in that same list.
    EXPECT_EQ(DohvatiProizvodeBezSastavnica(conn, b(zapisnik)), "- Kolač\r\n");
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), "Ne možete generirati izdatnice temeljem sastavnica\r\n"
                                  "jer u zapisniku za ove proizvode ne postoje sastavnice:\r\n- Kolač\r\n");
    // The bill starts on the very date of the record, which is enough for W to count as covered.
    sastavnica(W, pj, "2023-06-01", "1", {{K, "1"}});
    EXPECT_EQ(DohvatiProizvodeBezSastavnica(conn, b(zapisnik)), "");
    // Still the one message from before: with nothing missing the function stays silent.
    EXPECT_EQ(dialogs.shown().size(), 1);

    EXPECT_EQ(DohvatiIzdatniceZapisnika(conn, b(zapisnik)), "");
    const QString izdatnica =
        umetni("INSERT INTO FakturiranjeZaglavlja (PoslovnaJedinicaID, Datum, Broj) VALUES ('" + pj +
               "', '2023-06-02', 7)");
    // This row alone ties the issue to the record; before it the look-up gave an empty text.
    conn.Execute("INSERT INTO ProizvodnjaZapisniciIzdatniceVeze (ZapisnikID, IzdatnicaID) VALUES ('" +
                 zapisnik + "', '" + izdatnica + "')");
    // Number and date come from the issue's header and the name from its unit. A single issue has
    // no line break after it.
    EXPECT_EQ(DohvatiIzdatniceZapisnika(conn, b(zapisnik)), "br. 7 od 02.06.2023.\r\nu PJ Pogon");
}

// The result is true when the sale is refused, which takes both the ban and a negative margin;
// -0.01 is enough. Without the ban a sale below the purchase price gives a notice and goes
// through.
TEST(ProvjeriProdajuIspodNabavneCijene, TableOfCases) {
    const QString bezRazlike =
        "Ne postoji razlika između nabavne i prodajne cijene!\r\nOva poruka je samo informativna.";
    // This part is put before another text in the same message, never shown alone in these cases.
    // It appears for goods with the ban on and a purchase price of 0; a service, or a sale without
    // the ban, does not get it. The blanks around the line breaks are compared too.
    const QString bezNabavne =
        "Za ovu robu nije moguće utvrditi\r\n nabavnu cijenu i razliku u cijeni. \r\n\r\n";
    // An empty tekst means that no message may appear, and vrsta is then not looked at.
    struct Case {
        const char* naziv;
        bool onemoguci, usluga;
        double marza, nabavna;
        bool odbijeno;
        framework::MessageKind vrsta;
        QString tekst;
    } cases[] = {
        {"refused below", true, false, -0.01, 5, true, framework::MessageKind::Error,
         "Nije dozvoljena prodaja ispod nabavne cijene.\r\nZa nastavak rada ispravite prodajnu cijenu."},
        {"no difference", true, false, 0, 5, false, framework::MessageKind::Information, bezRazlike},
        {"above", true, false, 1, 5, false, framework::MessageKind::Information, ""},
        {"goods without a purchase price", true, false, 1, 0, false, framework::MessageKind::Information,
         bezNabavne + "Ova poruka je samo informativna."},
        {"goods without a purchase price, below", true, false, -1, 0, true, framework::MessageKind::Error,
         bezNabavne +
             "Nije dozvoljena prodaja ispod nabavne cijene.\r\nZa nastavak rada ispravite prodajnu cijenu."},
        {"service without a purchase price", true, true, 0, 0, false, framework::MessageKind::Information,
         bezRazlike},
        {"allowed below", false, false, -1, 5, false, framework::MessageKind::Information,
         "Prodajna cijena je niža od nabavne!\r\nOva poruka je samo informativna."},
        {"allowed, no difference", false, false, 0, 0, false, framework::MessageKind::Information,
         bezRazlike},
        {"allowed, above", false, false, 2, 0, false, framework::MessageKind::Information, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naziv);
        // A new recorder for each row, so the count of messages starts from zero.
        testsupport::ScriptedDialogs dialogs;
        EXPECT_EQ(ProvjeriProdajuIspodNabavneCijene(c.onemoguci, c.usluga, c.marza, c.nabavna), c.odbijeno);
        if (c.tekst.isEmpty()) {
            EXPECT_TRUE(dialogs.shown().isEmpty());
        } else {
            // Stops the test here if there is no message, since the next lines read the first and
            // the last one.
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.shown()[0].kind, c.vrsta);
            EXPECT_EQ(dialogs.lastText(), c.tekst);
        }
    }
}

} // namespace
