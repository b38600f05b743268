// Home and display currency of a date around the kuna/euro changeover, on the test database.
#include "funkcije/ValutaZaDatum.h"

#include "IsporuceniPodaci.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// Without a time the result is midnight, the first moment of the day.
QDateTime dt(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

class ValutaZaDatum : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    // Both IDs are kept without braces, so they can be pasted between quotes in SQL; tests add the
    // braces where a routine expects or returns them.
    QString kuna, euro;

    // The real changeover as it ships: kuna until 31.12.2022 with euro shown from 5.9.2022, euro
    // from 1.1.2023 with kuna shown until 31.12.2023, both at the fixed rate 7,5345.
    void SetUp() override {
        const funkcijetest::DomaceValute v = funkcijetest::domaceValute();
        kuna = v.kuna;
        euro = v.euro;
    }
    // A test's own change of the periods: the administrator's, who keeps the exchange rates.
    static void promijeni(const QString& sql) { testsupport::connOwner().Execute(sql); }
};

TEST_F(ValutaZaDatum, HomeCurrencyAroundTheChangeover) {
    // A period includes its first and its last day to the end, so 31.12.2022. at 23:59 is still
    // kuna and the euro begins at the next midnight. Days outside the periods, such as 29.5.1994.
    // and 1.1.2100., give empty texts rather than the nearest currency.
    struct Case {
        QDateTime datum;
        const char* oznaka;
        const char* naziv;
        const char* kratica;
    } cases[] = {
        {dt(1994, 5, 30), "HRK", "Kuna", "kn"},
        {dt(2022, 12, 31), "HRK", "Kuna", "kn"},
        {dt(2022, 12, 31, 23, 59), "HRK", "Kuna", "kn"}, // time of day inside the last day
        {dt(2023, 1, 1), "EUR", "Euro", "€"},
        {dt(2023, 1, 1, 15, 30), "EUR", "Euro", "€"},
        {dt(2099, 12, 31, 12, 0), "EUR", "Euro", "€"},
        {dt(1994, 5, 29), "", "", ""}, // before the first period
        {dt(2100, 1, 1), "", "", ""},  // after the last
    };
    for (const Case& c : cases) {
        // The trace adds the date to a failure report, since the checks are the same lines for
        // each case.
        SCOPED_TRACE(c.datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(OznakaDomaceValute(conn, c.datum), c.oznaka);
        EXPECT_EQ(NazivDomaceValute(conn, c.datum), c.naziv);
        EXPECT_EQ(KraticaDomaceValute(conn, c.datum), QString::fromUtf8(c.kratica));
    }
    // The routine returns the ID in braces and capitals, so the bare one is brought to that form
    // first.
    EXPECT_EQ(IDDomaceValute(conn, dt(2023, 1, 1)), '{' + euro.toUpper() + '}');
}

TEST_F(ValutaZaDatum, DisplayCurrencyByDisplaySpanOrByPeriod) {
    // poRazdoblju chooses what the date is tested against: true takes the whole currency period,
    // false only the span in which the second currency is shown. On 4.9.2022. the first finds the
    // euro and the second nothing. The operator leads from home to display currency: kuna is
    // divided by 7.5345 to give euro, and euro is multiplied to give kuna. Where nothing is found
    // the operator is empty and the rate 0.
    struct Case {
        bool poRazdoblju;
        QDateTime datum;
        const char* oznaka;
        const char* oper;
        double tecaj;
        bool drugaValuta;
    } cases[] = {
        {false, dt(2022, 9, 4), "", "", 0, false}, // kuna period, before euro was shown
        {true, dt(2022, 9, 4), "EUR", "/", 7.5345, true},
        {false, dt(2022, 9, 5), "EUR", "/", 7.5345, true},
        {false, dt(2023, 12, 31, 18, 0), "HRK", "*", 7.5345, true},
        {false, dt(2024, 1, 1), "", "", 0, false}, // kuna no longer shown
        {true, dt(2024, 1, 1), "HRK", "*", 7.5345, true},
        {true, dt(2100, 1, 1), "", "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datum.toString(Qt::ISODate).toStdString() + (c.poRazdoblju ? " period" : " span"));
        EXPECT_EQ(OznakaValuteIskaza(conn, c.poRazdoblju, c.datum), c.oznaka);
        EXPECT_EQ(OperatorPretvaranjaIskaza(conn, c.poRazdoblju, c.datum), c.oper);
        EXPECT_DOUBLE_EQ(TecajValuteIskaza(conn, c.poRazdoblju, c.datum), c.tecaj);
        EXPECT_EQ(IskazUDrugojValuti(conn, c.poRazdoblju, c.datum), c.drugaValuta);
    }
    // The name and the short mark follow the same choice of row: in 2023 the kuna is shown beside
    // the euro, in late 2022 the euro beside the kuna.
    EXPECT_EQ(NazivValuteIskaza(conn, false, dt(2023, 6, 1)), "Kuna");
    EXPECT_EQ(KraticaValuteIskaza(conn, false, dt(2022, 10, 1)), QString::fromUtf8("€"));
}

TEST_F(ValutaZaDatum, RowWithoutDisplayBitStillGivesOperatorAndRate) {
    // Only the bit is cleared; the span, operator and rate stay in the row.
    promijeni("UPDATE ValuteTecajevi SET IskazivanjeCijenaUDrugojValuti = 0 WHERE Naziv = 'Euro'");
    EXPECT_EQ(NazivValuteIskaza(conn, false, dt(2023, 6, 1)), "");
    EXPECT_EQ(OznakaValuteIskaza(conn, false, dt(2023, 6, 1)), "");
    EXPECT_FALSE(IskazUDrugojValuti(conn, false, dt(2023, 6, 1)));
    // The operator and rate do not look at the bit. A caller that wants to know whether to show a
    // second currency must ask IskazUDrugojValuti and not infer it from a rate being there.
    EXPECT_EQ(OperatorPretvaranjaIskaza(conn, false, dt(2023, 6, 1)), "*");
    EXPECT_DOUBLE_EQ(TecajValuteIskaza(conn, false, dt(2023, 6, 1)), 7.5345);
}

TEST_F(ValutaZaDatum, DisplayCurrencyWithTheHomeCurrencysMarkIsNoSecondCurrency) {
    // The euro row now names the euro itself as its display currency. The mark is still returned,
    // but an amount shown in the same currency is not a second one, so the last check must be
    // false.
    promijeni("UPDATE ValuteTecajevi SET ValutaIskazaID = ValutaID WHERE Naziv = 'Euro'");
    EXPECT_EQ(KraticaValuteIskaza(conn, false, dt(2023, 6, 1)), QString::fromUtf8("€"));
    EXPECT_FALSE(IskazUDrugojValuti(conn, false, dt(2023, 6, 1)));
}

TEST_F(ValutaZaDatum, Conversions) {
    // Worked by hand: 75,345 / 7,5345 = 10; 10 * 7,5345 = 75,345.
    EXPECT_NEAR(PretvoriIznosUValutuIskaza(conn, true, 75.345, dt(2022, 10, 1)), 10.0, 1e-12);
    // The day decides the direction: in 2022 the way into the display currency divides, in 2023 it
    // multiplies, and the way back does the opposite. Results are compared with a small tolerance
    // because 7.5345 has no exact binary form.
    EXPECT_NEAR(PretvoriIznosUValutuIskaza(conn, true, 10.0, dt(2023, 3, 1)), 75.345, 1e-12);
    EXPECT_NEAR(PretvoriIznosIzValuteIskaza(conn, 10.0, dt(2022, 10, 1)), 75.345, 1e-12);
    EXPECT_NEAR(PretvoriIznosIzValuteIskaza(conn, 75.345, dt(2023, 3, 1)), 10.0, 1e-12);
    // Outside every period both directions give 0.
    EXPECT_EQ(PretvoriIznosUValutuIskaza(conn, true, 10.0, dt(2100, 1, 1)), 0.0);
    EXPECT_EQ(PretvoriIznosIzValuteIskaza(conn, 10.0, dt(1990, 1, 1)), 0.0);
    // A rate of 0: into the display currency 0; back with "/" amount * 0 = 0.
    promijeni("UPDATE ValuteTecajevi SET TecajValute = 0");
    // The kuna row divides on the way into the display currency, so a rate of 0 must be caught
    // before the division; the answer is 0 and not infinity.
    EXPECT_EQ(PretvoriIznosUValutuIskaza(conn, true, 10.0, dt(2022, 10, 1)), 0.0);
    EXPECT_EQ(PretvoriIznosIzValuteIskaza(conn, 10.0, dt(2022, 10, 1)), 0.0);
    // The euro row has "*", so here the way back is the one that would divide by 0.
    EXPECT_EQ(PretvoriIznosIzValuteIskaza(conn, 10.0, dt(2023, 3, 1)), 0.0);
    // An unknown operator converts nothing.
    promijeni("UPDATE ValuteTecajevi SET TecajValute = 2, OperatorPretvaranja = '+'");
    // The rate is set to 2 so that a wrongly applied conversion would show, as 5 or 20 instead of
    // 0.
    EXPECT_EQ(PretvoriIznosUValutuIskaza(conn, true, 10.0, dt(2022, 10, 1)), 0.0);
    EXPECT_EQ(PretvoriIznosIzValuteIskaza(conn, 10.0, dt(2022, 10, 1)), 0.0);
}

TEST_F(ValutaZaDatum, PeriodWithinOneCurrencyPassesSilently) {
    testsupport::ScriptedDialogs dialogs;
    // The end falls at 23:00 on the last kuna day and still counts as inside the period.
    EXPECT_TRUE(RazdobljeUKunama(conn, dt(2022, 1, 1), dt(2022, 12, 31, 23, 0)));
    EXPECT_TRUE(RazdobljeUKunama(conn, dt(2023, 1, 1), dt(2023, 1, 31)));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ValutaZaDatum, PeriodSpanningTheChangeoverIsRefusedWithBothCurrencies) {
    testsupport::ScriptedDialogs dialogs;
    EXPECT_FALSE(RazdobljeUKunama(conn, dt(2022, 12, 1), dt(2023, 1, 15)));
    // The test stops here if no message came, because the lines below read the first element of
    // the list.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].kind, framework::MessageKind::Error);
    // The first two dates are the asked ones, each with the currency of that day. The last two are
    // the edges of the changeover, which tell the user how far each range may go.
    EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8("POZOR!\r\n\r\n"
                                                         "U traženom periodu datuma valuta nije ista.\r\n"
                                                         "- na datum 01.12.2022. valuta je Kuna\r\n"
                                                         "- na datum 15.01.2023. valuta je Euro\r\n\r\n"
                                                         "Podesite datume da budu u periodu iste valute:\r\n"
                                                         "- za Kune do datuma 31.12.2022.\r\n"
                                                         "- za Eure od datuma 01.01.2023.\r\n"));
}

// A kuna period the administrator wrote over June 2023, inside the shipped euro period, with the
// euro shown at "/" 2 through that month: on its days the home currency and both display rows are
// of the period begun last, before and after it those of the shipped euro period.
TEST_F(ValutaZaDatum, OverlappingPeriodsGiveThePeriodBegunLast) {
    // The new row gives June both as its period and as its display span. The euro period still
    // covers the same days, so two rows match each June date.
    promijeni(
        "INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma, IskazivanjeCijenaUDrugojValuti, "
        "ValutaIskazaID, IskazOdDatuma, IskazDoDatuma, OperatorPretvaranja, TecajValute) VALUES ('" +
        kuna + "', 'Kuna lipanj', '2023-06-01', '2023-06-30', 1, '" + euro +
        "', '2023-06-01', '2023-06-30', '/', 2)");
    // The cases stand on both sides of each edge. On 30.6. at 18:00 the June row still wins, and
    // on 1.7. the euro period returns although it began earlier.
    struct Case {
        QDateTime datum;
        const char *domaca, *iskaz, *oper;
        double tecaj;
    } cases[] = {
        {dt(2023, 5, 31), "EUR", "HRK", "*", 7.5345},
        {dt(2023, 6, 1), "HRK", "EUR", "/", 2},
        {dt(2023, 6, 30, 18, 0), "HRK", "EUR", "/", 2},
        {dt(2023, 7, 1), "EUR", "HRK", "*", 7.5345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(OznakaDomaceValute(conn, c.datum), c.domaca);
        // Period and display span are the same days in the June row, and the neighbouring days lie
        // within the euro row's span as well, so both ways of choosing must agree.
        for (const bool poRazdoblju : {true, false}) {
            EXPECT_EQ(OznakaValuteIskaza(conn, poRazdoblju, c.datum), c.iskaz) << poRazdoblju;
            EXPECT_EQ(OperatorPretvaranjaIskaza(conn, poRazdoblju, c.datum), c.oper) << poRazdoblju;
            EXPECT_DOUBLE_EQ(TecajValuteIskaza(conn, poRazdoblju, c.datum), c.tecaj) << poRazdoblju;
        }
    }
    // 10 in June's kuna is 10 / 2 = 5 euro.
    EXPECT_NEAR(PretvoriIznosUValutuIskaza(conn, true, 10.0, dt(2023, 6, 15)), 5.0, 1e-12);
}

// A range that begins before the first period names the day that has no home currency.
TEST_F(ValutaZaDatum, ARangeOutsideEveryPeriodNamesTheDayWithoutACurrency) {
    testsupport::ScriptedDialogs dialogs;
    // 1.5.1994. lies before the first period, which begins on 30.5.1994., while 1.6.1994. is
    // already inside it. A day without a currency does not count as equal to a day with one.
    EXPECT_FALSE(RazdobljeUKunama(conn, dt(1994, 5, 1), dt(1994, 6, 1)));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QString::fromUtf8("POZOR!\r\n\r\n"
                                                         "U traženom periodu datuma valuta nije ista.\r\n"
                                                         "- na datum 01.05.1994. nije upisana domaća valuta "
                                                         "(tečajevi valuta)\r\n"
                                                         "- na datum 01.06.1994. valuta je Kuna\r\n\r\n"
                                                         "Podesite datume da budu u periodu iste valute:\r\n"
                                                         "- za Kune do datuma 31.12.2022.\r\n"
                                                         "- za Eure od datuma 01.01.2023.\r\n"));
}

TEST_F(ValutaZaDatum, RegisterLookups) {
    // The shipped dollar of the invoicing currencies; the Australian dollar does not ship.
    const QString id = funkcijetest::valutaFakturiranja("USD", QString::fromUtf8("Američki dolar"));
    // IDs are returned in braces and capitals, whatever form the helper gave.
    const QString braced = '{' + id.toUpper() + '}';
    EXPECT_EQ(DohvatiIDValute(conn, "USD"), braced);
    EXPECT_EQ(DohvatiIDValute(conn, "usd"), braced); // codes compare without regard to case
    EXPECT_EQ(DohvatiIDValute(conn, "AUD"), "");
    // A second row of the dollar's code, written with a blank and in small letters: each spelling
    // finds its own row, every time.
    const QString drugi =
        testsupport::connOwner()
            .ExecuteScalar(QString::fromUtf8("INSERT INTO FakturiranjeValute (Naziv, "
                                             "TroslovnaOznaka) VALUES ('Dolar (stari)', "
                                             "'usd ') RETURNING '{' || upper(ID::text) || '}'"))
            .toString();
    // Blanks around the asked code are ignored. When two rows match apart from case, the one with
    // the same letters wins: USD finds the shipped row and usd the new one, although usd found the
    // shipped row while it was alone.
    const struct {
        const char* kod;
        QString id;
    } kodovi[] = {{"USD", braced}, {" USD", braced}, {"usd", drugi}, {" usd ", drugi}};
    // The second round repeats the same questions, so an answer that depended on the order of rows
    // or on the previous lookup would show up.
    for (int ponovo = 0; ponovo < 2; ++ponovo)
        for (const auto& k : kodovi)
            EXPECT_EQ(DohvatiIDValute(conn, k.kod), k.id) << k.kod;
    // The extra row is removed so that the register again has a single dollar for the checks below
    // and for later tests.
    testsupport::connOwner().Execute("DELETE FROM FakturiranjeValute WHERE ID = '" + drugi.mid(1, 36) + "'");
    // The two routines get IDs from different sources: this one an invoicing currency, the next
    // one a home currency. A text that is no GUID gives an empty code.
    EXPECT_EQ(DohvatiTroslovnuOznakuValute(conn, braced), "USD");
    EXPECT_EQ(TroslovnaOznakaValute(conn, '{' + euro + '}'), "EUR");
    EXPECT_EQ(TroslovnaOznakaValute(conn, "nije GUID"), "");

    // An empty argument must be answered without asking the database. The counter proves it, since
    // an empty result alone could also come from a query that found nothing.
    int statements = 0;
    conn.OnWillExecute = [&statements](const QString&) { ++statements; };
    EXPECT_EQ(DohvatiIDValute(conn, ""), "");
    EXPECT_EQ(DohvatiTroslovnuOznakuValute(conn, ""), "");
    EXPECT_EQ(TroslovnaOznakaValute(conn, ""), "");
    // The hook holds a reference to the local counter, so it is taken off before the test ends.
    conn.OnWillExecute = nullptr;
    EXPECT_EQ(statements, 0);
}

TEST_F(ValutaZaDatum, DatabaseErrorReadsAsNoRow) {
    // Without its table each query on the exchange rates fails, which stands in for a database
    // error.
    testsupport::vlasnikVeze(conn).Execute("ALTER TABLE ValuteTecajevi RENAME TO ValuteTecajeviPrivremeno");
    // Both results are kept in variables so that the table has its name back before they are
    // compared.
    const QString oznaka = OznakaDomaceValute(conn, dt(2023, 1, 1));
    const double tecaj = TecajValuteIskaza(conn, true, dt(2023, 1, 1));
    testsupport::vlasnikVeze(conn).Execute("ALTER TABLE ValuteTecajeviPrivremeno RENAME TO ValuteTecajevi");
    // These are the same values as for a day outside the periods, so a caller cannot tell a failed
    // query from a missing currency by the result.
    EXPECT_EQ(oznaka, "");
    EXPECT_EQ(tecaj, 0.0);
}

} // namespace
