// The background checks' request of web orders, their count and the tip report line.
#include "pos/prodaja/PozadinskeProvjere.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

TEST(PozadinskeProvjere, WebOrderRequestSpansADayEachWayMonthFirst) {
    // The single-digit day, month, hour, minute and second make the expected strings also prove
    // zero padding; the date part is month, day, year with a dot after the year.
    const QDateTime sada(QDate(2026, 3, 1), QTime(7, 5, 9));
    const QMap<QString, QString> p = pos::prodaja::ParametriWebNarudzbi(sada);
    EXPECT_EQ(p.value("narudzbaPreuzeta"), "False");
    EXPECT_EQ(p.value("narudzbaOdbijena"), "False");
    // A day before 1 March 2026 is 28 February (not a leap year).
    EXPECT_EQ(p.value("startdate"), "02.28.2026. 07:05:09");
    EXPECT_EQ(p.value("enddate"), "03.02.2026. 07:05:09");
    EXPECT_EQ(p.size(), 4);
}

TEST(PozadinskeProvjere, CancelNoticeIsACompactArrayOfOneNotice) {
    const QMap<QString, QString> p =
        pos::prodaja::ParametriObavijestiPonistenja("{1A2B}", QDateTime(QDate(2026, 12, 18), QTime(4, 5, 6)));
    ASSERT_EQ(p.keys(), QStringList{"data"});
    // The texts are compared whole, so key order and the missing spaces count too. The date is day
    // first here, unlike in the web order request, and the ID keeps its braces.
    EXPECT_EQ(p.value("data"),
              QString::fromUtf8(
                  R"([{"Datum":"18.12.2026. 04:05:06","Naslov":"Poništenje unosa","ROID":"{1A2B}"}])"));
}

TEST(PozadinskeProvjere, WebOrdersAreTheNonEmptyObjectsOfEveryArray) {
    const struct {
        const char* json;
        int narudzbi;
    } slucajevi[] = {
        {R"({})", 0},
        {R"({"status":"OK","narudzbe":[]})", 0},
        {R"({"narudzbe":[{"id":1},{"id":2}]})", 2},
        // empty objects, plain values and nested objects outside arrays do not count
        {R"({"a":[{},{"id":1},3,"x"],"b":{"id":9},"c":[{"id":2}]})", 2},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.json);
        // Text that does not parse gives an empty object here, so a mistyped case would count as 0
        // orders instead of reporting bad JSON.
        EXPECT_EQ(pos::prodaja::BrojWebNarudzbi(QJsonDocument::fromJson(c.json).object()), c.narudzbi);
    }
}

TEST(PozadinskeProvjere, TipBlockListsOnlyAmountsThatAreNotZero) {
    // Only the card amount is set before the first comparison, so the other amounts must start at
    // zero for their lines to be left out.
    pos::prodaja::NagradaRacuna n;
    n.broj = "17";
    n.fisDatumVrijeme = "05.01.2026 10:15:00";
    n.kartice = 5;
    EXPECT_EQ(pos::prodaja::BlokNagrade(n), QString::fromUtf8("Na računu: 17/05.01.2026 10:15:00\r\n") +
                                                QString(57, '-') + "\r\nKartice: 5,00");
    // Cash is set after cards but printed before them: the block has its own fixed order. The
    // amount in `cek` appears as "Transakcijski".
    n.gotovina = 2.5;
    n.cek = 1;
    n.ostalo = 0.4;
    EXPECT_EQ(pos::prodaja::BlokNagrade(n),
              QString::fromUtf8("Na računu: 17/05.01.2026 10:15:00\r\n") + QString(57, '-') +
                  "\r\nGotovina: 2,50\r\nKartice: 5,00\r\nTransakcijski: 1,00\r\nOstalo: 0,40");
}

TEST(PozadinskeProvjere, ACheckWithoutItsServiceIsLoggedOncePerRun) {
    // This holds only while the name has not been reported earlier in the same run, so other tests
    // must not use these names.
    EXPECT_TRUE(pos::prodaja::ZapisiProvjeruBezUsluge("Test provjera", "nema usluge"));
    EXPECT_FALSE(pos::prodaja::ZapisiProvjeruBezUsluge("Test provjera", "nema usluge"));
    // The same message under another check's name is logged again, so the message alone does not
    // decide what counts as a repeat.
    EXPECT_TRUE(pos::prodaja::ZapisiProvjeruBezUsluge("Druga provjera", "nema usluge"));
}

} // namespace
