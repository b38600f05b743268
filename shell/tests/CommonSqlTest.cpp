/*
 * Checks the helpers that turn values into SQL literals and into text for display. Texts, numbers
 * and dates are first compared with exact expected literals. Some then go through the test
 * database, to prove that the server reads back the value that was put in. The rest covers
 * rounding, for floating point and for Currency, and the formatting built on it. Bad numbers must
 * throw, whereas bad dates give an empty or null result, so callers have to handle the two
 * differently.
 */
#include "shell/CommonSql.h"

#include "platform/rtl/Errors.h"
#include "testsupport/TestDatabase.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using rtl::Currency;

using namespace shell;

namespace {

// The tables keep expected texts as UTF-8 bytes, so they are decoded here before comparison with a
// QString.
QString u8CommonSql(const char* s) {
    return QString::fromUtf8(s);
}

// A quote is doubled in every form. A backslash also switches the literal to the E'' form and is
// doubled: a\b becomes E'a\\b'. Without backslashes the plain form is kept.
TEST(QuotedStr, DoublesQuotesAndEscapesBackslashes) {
    struct Case {
        QString in;
        const char* out;
    } cases[] = {{"x", "'x'"},
                 {"", "''"},
                 {"O'Brien", "'O''Brien'"},
                 {"''", "''''''"},
                 {"a\\b", "E'a\\\\b'"},
                 {"\\'; DROP TABLE Moduli; --", "E'\\\\''; DROP TABLE Moduli; --'"},
                 {QString("a") + QChar(0) + "b", "'ab'"},
                 {u8CommonSql("Šđčćž €"), "'Šđčćž €'"}};
    for (const auto& c : cases)
        EXPECT_EQ(QuotedStr(c.in), u8CommonSql(c.out)) << c.in.toStdString();
}

// Random texts with quotes, backslashes, control characters and characters from every
// Unicode plane go through QuotedStr into a real statement and come back unchanged (NUL
// characters are dropped, as PostgreSQL text cannot hold them).
TEST(QuotedStr, EveryTextComesBackFromTheServerUnchanged) {
    auto& conn = testsupport::connMain();
    // The setting decides whether a backslash in a plain literal is an escape. The E'' form reads
    // the same either way, so the result must not depend on it.
    for (const char* scs : {"on", "off"}) {
        conn.Execute(QString("SET standard_conforming_strings = %1").arg(scs));
        // The fixed seed is set anew for each setting, so both runs see the same texts and a
        // failing round can be repeated.
        QRandomGenerator rng(20240305);
        const char32_t specials[] = {'\'', '\\',   '"',    ';',    '-',    '\n',    '\r',
                                     '\t', 0,      1,      0x1b,   0x7f,   'E',     '$',
                                     0xA0, 0x0160, 0x2028, 0xFEFF, 0xFFFD, 0x1F600, 0x10FFFF};
        for (int round = 0; round < 300; ++round) {
            QString text;
            // The upper bound is exclusive: lengths run from 0 to 39, so empty texts are tried
            // too.
            const int len = rng.bounded(0, 40);
            for (int i = 0; i < len; ++i) {
                char32_t cp;
                switch (rng.bounded(4)) {
                case 0:
                    cp = specials[rng.bounded(static_cast<int>(std::size(specials)))];
                    break;
                case 1:
                    cp = rng.bounded(0x20, 0x7f);
                    break;
                case 2:
                    // The range stops at 0xD7FF and the last case starts at 0xE000, which leaves
                    // out the surrogates. They are not characters on their own and could not come
                    // back unchanged.
                    cp = rng.bounded(0, 0xD800);
                    break;
                default:
                    cp = rng.bounded(0xE000, 0x110000);
                    break;
                }
                // Code points above 0xFFFF take two QChars here, so the text may be longer than
                // len.
                text += QString::fromUcs4(&cp, 1);
            }
            QString expected = text;
            expected.remove(QChar(0));
            const QVariant back = conn.ExecuteScalar("SELECT " + QuotedStr(text) + "::text");
            ASSERT_EQ(back.toString(), expected)
                << "standard_conforming_strings=" << scs << " round " << round;
        }
    }
    // The connection is shared with other tests, so the setting is put back to what the rest of
    // the file expects.
    conn.Execute("SET standard_conforming_strings = on");
}

// The flag turns an empty number into 0 but leaves an empty text null. Decimal commas become
// points and negative numbers get brackets. The "b" type is case-sensitive: "True" gives 1 and
// "true" gives 0.
TEST(SqlLiterals, ByTypeLetter) {
    struct Case {
        const char* value;
        const char* type;
        bool zero;
        const char* out;
    } cases[] = {
        {"", "n", false, "null"},     {"", "n", true, "0"},       {"", "c", true, "null"},
        {"12,5", "n", false, "12.5"}, {"-3", "n", false, "(-3)"}, {"True", "b", false, "1"},
        {"true", "b", false, "0"},    {"x", "c", false, "'x'"},   {"O'Brien", "c", false, "'O''Brien'"},
        {"x", "d", false, "null"}};
    for (const auto& c : cases)
        EXPECT_EQ(SQLVrijednostPoTipu(c.value, c.type, c.zero), u8CommonSql(c.out))
            << c.value << " " << c.type;
    // Numbers go into the statement without quotes, so anything but digits with one comma and a
    // leading minus must throw. Otherwise "1 OR 1=1" would become part of the condition.
    for (const char* bad : {"1,2,3", "1 OR 1=1", "--1", "1e5", "abc", "-", "12,5;"})
        EXPECT_THROW(SQLVrijednostPoTipu(bad, "n", false), rtl::EConvertError) << bad;
}

TEST(SqlLiterals, Numbers) {
    // Points are taken as thousands separators and dropped, then the comma becomes the decimal
    // point.
    EXPECT_EQ(BrojZaSQL(u"1.234.567,891"), "1234567.891");
    EXPECT_EQ(BrojZaSQL(u"-12,50"), "(-12.50)");
    EXPECT_EQ(BrojZaSQL(u"7"), "7");
    for (const char16_t* bad : {u"", u"1,2,3", u"12a", u"0 OR 1=1", u"--5", u"..."})
        EXPECT_THROW(BrojZaSQL(bad), rtl::EConvertError) << QString::fromUtf16(bad).toStdString();
    // With nothing left after removing the points the result is "0", whereas BrojZaSQL throws for
    // the same text.
    EXPECT_EQ(UkloniTocke("..."), "0");
    EXPECT_EQ(UkloniTocke("1.234.567"), "1234567");
}

TEST(SqlLiterals, Dates) {
    const QDate d(2024, 3, 5);
    const QDateTime dt(d, QTime(9, 7, 3, 45));
    // The flag picks the form: false gives month, day, year without padding, so 5 March is
    // 3.5.2024; true gives eight digits, year first.
    EXPECT_EQ(SQLDatum(d, false), "'3.5.2024'");
    EXPECT_EQ(SQLDatum(d, true), "'20240305'");
    EXPECT_EQ(SQLDatum(dt, true), "'20240305'");
    // The year is padded to four digits. Without that the literal would have seven digits and be
    // misread.
    EXPECT_EQ(SQLDatum(QDate(812, 1, 2), true), "'08120102'");
    EXPECT_EQ(SQLDatum(QDate(), true), "");
    EXPECT_EQ(SQLDatumIzTeksta("05.03.2024", false), "'3.5.2024'");
    EXPECT_EQ(SQLDatumIzTeksta("5.3.2024.", true), "'20240305'");
    // A date that does not exist gives an empty text, without quotes and without null, so the
    // caller must test for it before building a statement.
    EXPECT_EQ(SQLDatumIzTeksta("30.02.2024", true), "");
    EXPECT_EQ(SQLDatumIzTeksta("  .  .    ", true), "");
    // With no time text given, the value's own time is used. Hours, minutes and seconds are not
    // padded but milliseconds are, as 45 ms must read .045 and not .45.
    EXPECT_EQ(SQLDatumVrijeme(dt, ""), "'3.5.2024 9:7:3.045'");
    EXPECT_EQ(SQLDatumVrijeme(dt, "10:00"), "'3.5.2024 10:00'");
    // The time text is passed on unchecked apart from its quotes, which are doubled so that it
    // cannot end the literal.
    EXPECT_EQ(SQLDatumVrijeme(dt, "10:00'"), "'3.5.2024 10:00'''");
    // Midnight on 30 December 1899 stands for no date and becomes null, just like an invalid
    // value.
    EXPECT_EQ(SQLDatumVrijeme(QDateTime(QDate(1899, 12, 30), QTime(0, 0)), ""), "null");
    EXPECT_EQ(SQLDatumVrijeme(QDateTime(), "10:00"), "null");
    EXPECT_EQ(SQLVrijednost(QVariant(), true), "");
    EXPECT_EQ(SQLVrijednost(QVariant(d), false), "'3.5.2024'");
    EXPECT_EQ(SQLVrijednost(QVariant(dt), true), "'20240305'");
    EXPECT_EQ(SQLVrijednost(QVariant(QString("05.03.2024")), true), "'20240305'");
    EXPECT_EQ(SQLVrijednost(QVariant(QByteArray("5.3.2024")), false), "'3.5.2024'");
    EXPECT_EQ(SQLVrijednost(QVariant(QString("nije datum")), true), "");
    // Dates are accepted as date, date with time, text or bytes. Other types, such as a whole
    // number, give an empty text.
    EXPECT_EQ(SQLVrijednost(QVariant(42), true), "");
    // An empty time text gives the month-first form with the value's own time. Any other text
    // gives the day-first date, and "x" adds no time to it.
    EXPECT_EQ(DatumVrijemeTekstDMY(dt, ""), "3.5.2024 9:7:3.045");
    EXPECT_EQ(DatumVrijemeTekstDMY(dt, "x"), "5.3.2024");
    EXPECT_EQ(DatumVrijemeTekstDMY(dt, "23:59:59"), "5.3.2024 23:59:59");
    EXPECT_EQ(DatumVrijemeTekstDMY(QDateTime(), "x"), "");
}

// The server reads the literals as the dates and times they were built from. The
// month-first form needs the month-day-year date order, which every connection sets.
TEST(SqlLiterals, TheServerReadsTheDateLiteralsBack) {
    auto& conn = testsupport::connMain();
    // The next checks would mean little under another date order, where 3.5.2024 could be read as
    // 3 May.
    ASSERT_EQ(conn.ExecuteScalar("SHOW datestyle").toString(), "ISO, MDY");
    const QDateTime dt(QDate(2024, 3, 5), QTime(9, 7, 3, 45));
    EXPECT_EQ(conn.ExecuteScalar("SELECT " + SQLDatum(dt.date(), false) + "::date").toDate(), dt.date());
    EXPECT_EQ(conn.ExecuteScalar("SELECT " + SQLDatum(dt.date(), true) + "::date").toDate(), dt.date());
    // The server formats the value itself, so the milliseconds are compared as it stored them and
    // no client conversion gets in between.
    EXPECT_EQ(conn.ExecuteScalar("SELECT to_char(" + SQLDatumVrijeme(dt, "") +
                                 "::timestamp, 'YYYY-MM-DD HH24:MI:SS.MS')")
                  .toString(),
              "2024-03-05 09:07:03.045");
    EXPECT_EQ(conn.ExecuteScalar("SELECT (" + BrojZaSQL(u"1.234.567,891") + " = 1234567.891)::int").toInt(),
              1);
    // A negative number after a minus sign stays a number, not the start of a comment.
    EXPECT_EQ(conn.ExecuteScalar("SELECT 10-" + BrojZaSQL(u"-5")).toInt(), 15);
    EXPECT_EQ(conn.ExecuteScalar("SELECT 10-" + SQLVrijednostPoTipu("-5", "n", false)).toInt(), 15);
}

// Values such as 1.005 have no exact binary form, yet must round as the written decimal does, to
// 1.01. A negative count rounds left of the point: 25 at -1 gives 30. Currency counts
// ten-thousandths, so raw 23450 is 2.345 and must round to 2.35 in both forms.
TEST(ZaokruziNa, HalvesAwayFromZero) {
    struct Case {
        int n;
        long double in;
        long double out;
    } cases[] = {{2, 2.345L, 2.35L},    {2, -2.345L, -2.35L},   {0, 0.5L, 1},        {0, -0.5L, -1},
                 {0, 1.5L, 2},          {0, 2.5L, 3},           {2, 0, 0},           {2, 1.005L, 1.01L},
                 {2, 2.344999L, 2.34L}, {-1, 25, 30},           {-2, 1234.5L, 1200}, {-1, -15, -20},
                 {3, 1.0005L, 1.001L},  {4, 0.00005L, 0.0001L}, {8, 1.5L, 1.5L}};
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(ZaokruziNa(c.n, c.in)), static_cast<double>(c.out), 1e-12)
            << c.n << " " << static_cast<double>(c.in);
    // A zero with its sign bit set could later be shown with a minus, so the sign is checked apart
    // from the value.
    EXPECT_FALSE(std::signbit(ZaokruziNa(2, 0.0L)));
    // A number of decimals beyond the supported range is an error by the caller and throws; it is
    // not clamped.
    EXPECT_THROW(ZaokruziNa(21, 1.0L), std::invalid_argument);
    EXPECT_THROW(ZaokruziNa(-21, 1.0L), std::invalid_argument);
    // the amount form agrees with the float form
    for (int64_t raw : {23450LL, -23450LL, 5000LL, -5000LL, 14999LL, 10050LL, 0LL})
        for (int n : {0, 1, 2, 3})
            EXPECT_EQ(ZaokruziNa(n, Currency::fromRaw(raw)),
                      Currency::fromDouble(
                          static_cast<double>(ZaokruziNa(n, static_cast<long double>(raw) / 10000))))
                << raw << " " << n;
    EXPECT_EQ(Manji(2.0L, 1.0L), 1.0L);
    EXPECT_EQ(Manji(Currency::fromInt(1), Currency::fromInt(2)), Currency::fromInt(1));
}

TEST(Formatiraj, AmountsQuantitiesAndWholeNumbers) {
    EXPECT_EQ(FormatirajIznos(1234567.5L, 2), "1.234.567,50");
    EXPECT_EQ(FormatirajIznos(1234567.5L, 0), "1.234.568");
    // Together with the line above this rules out rounding halves to even, which would give
    // 1.234.568 for both.
    EXPECT_EQ(FormatirajIznos(1234568.5L, 0), "1.234.569");
    EXPECT_EQ(FormatirajIznos(-1234.5L, 1), "-1.234,5");
    EXPECT_EQ(FormatirajIznos(2.345L, 2), "2,35");
    EXPECT_EQ(FormatirajIznos(-2.345L, 2), "-2,35");
    EXPECT_EQ(FormatirajIznos(0.0L, 2), "0,00");
    // The sign is decided after rounding, so a small negative amount does not show as "-0,00".
    EXPECT_EQ(FormatirajIznos(-0.004L, 2), "0,00");
    EXPECT_EQ(FormatirajIznos(1234.5L, -1), "1.230");
    // The raw value divided by 10000 is 1234567.5, the same amount as in the first check.
    EXPECT_EQ(FormatirajIznos(Currency::fromRaw(12345675000), 2), "1.234.567,50");
    EXPECT_EQ(FormatirajIznos(Currency::fromRaw(23450), 2), "2,35");
    EXPECT_EQ(FormatirajIznos(Currency::fromRaw(-12345000), 1), "-1.234,5");
    EXPECT_EQ(FormatirajIznos2(1234567.5L, 2), "1.234.567,50");
    // Zero becomes a non-breaking space for HTML, so the cell looks blank but is not empty.
    EXPECT_EQ(FormatirajIznosNbsp(0.0L, 2), "&nbsp;");
    EXPECT_EQ(FormatirajIznosNbsp(Currency(), 2), "&nbsp;");
    EXPECT_EQ(FormatirajIznosNbsp(1.5L, 2), "1,50");
    EXPECT_EQ(FormatirajIznosNbsp2(0.0L, 2), "&nbsp;");
    EXPECT_EQ(FormatirajIznosNbsp2(2.345L, 2), "2,35");
    // Whole quantities lose their decimals, while others show the full number asked for: 2.5 at 3
    // gives "2,500".
    EXPECT_EQ(FormatirajKolicinu(3.0L, 3), "3");
    EXPECT_EQ(FormatirajKolicinu(2.5L, 3), "2,500");
    EXPECT_EQ(FormatirajKolicinu(1234.0L, 3), "1.234");
    EXPECT_EQ(FormatirajKolicinu(Currency::fromInt(3), 3), "3");
    EXPECT_EQ(FormatirajKolicinu(Currency::fromRaw(25000), 3), "2,500");
    EXPECT_EQ(FormatirajIznos4(1234.56785L), "1.234,5679");
    EXPECT_EQ(FormatirajIznos4(Currency::fromRaw(-12345678)), "-1.234,5678");
    // Decimals are cut off, not rounded, so 1234.99 stays 1.234 and negative numbers move towards
    // zero.
    EXPECT_EQ(FormatirajCijeliBroj(-1234.99L), "-1.234");
    EXPECT_EQ(FormatirajCijeliBroj(Currency::fromRaw(12349999)), "1.234");
}

// Texts are parsed with or without thousands points and come out with two decimals. Empty and zero
// texts give a non-breaking space, but text that is no number throws, so it is not mistaken for
// zero.
TEST(Formatiraj, AmountTexts) {
    EXPECT_EQ(FormatirajTekstIznosa("1.234,56"), "1.234,56");
    EXPECT_EQ(FormatirajTekstIznosa("1234,5"), "1.234,50");
    EXPECT_EQ(FormatirajTekstIznosa("-1.234,56"), "-1.234,56");
    EXPECT_EQ(FormatirajTekstIznosa(""), "&nbsp;");
    EXPECT_EQ(FormatirajTekstIznosa("0,00"), "&nbsp;");
    EXPECT_THROW(FormatirajTekstIznosa("abc"), rtl::EConvertError);
}

} // namespace
