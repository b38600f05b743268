// Payroll and date routines: hand-worked dates and a small payroll, on the test database.
#include "funkcije/PlaceDatumi.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// Compares date arithmetic, holidays, payroll codes, average surtax, years of service and period
// checks with results worked out by hand. The plain date tests need no database and stand outside
// this fixture; the others use it for the connection, the scripted dialogs and the payroll rights
// granted before each test. SetUp deletes no rows, so a test works on records it has just
// inserted, or first clears the rows it is about to replace. Code lists and surtax rates are
// written through the owner's connection, employees and payrolls through the ordinary one.
class PlaceDatumi : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;

    // The employees' records are a payroll clerk's to read and write.
    void SetUp() override {
        // The names of the rights are plain ASCII, so fromLatin1 loses nothing; the module's name
        // has a letter outside Latin-1 and needs the wide literal.
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModula(QStringLiteral("Plaće"), QString::fromLatin1(o));
    }

    QString id(const QString& sql) { return "{" + conn.ExecuteScalar(sql).toString().toUpper() + "}"; }
    // Takes the braced form that id() returns: the 36 characters after the opening brace are put
    // in SQL quotes.
    static QString g(const QString& id) { return "'" + id.mid(1, 36) + "'"; }
};

} // namespace

TEST(Datumi, DesignationDifferenceAndPeriodAdded) {
    // Two digits of the year and three of the day in the year, both padded with zeros: 5 February
    // is day 31 + 5 = 36, and 31 December of a leap year is day 366.
    EXPECT_EQ(DajOznakuIzvjescaIzDatuma(QDate(2025, 1, 1)), "25001");
    EXPECT_EQ(DajOznakuIzvjescaIzDatuma(QDate(2024, 2, 5)), "24036");
    EXPECT_EQ(DajOznakuIzvjescaIzDatuma(QDate(2008, 12, 31)), "08366");

    // The flag selects one of two ways of counting, which differ when the day of the month has to
    // be borrowed. Without it the missing days come from the month before the end date: from
    // 31.3.2020 to 15.3.2021 it is 15 - 31 + 28 = 12. With it whole months are added to the start
    // first and the remaining days counted: 29.2.2024 + 11 months = 29.1.2025, and 30 days remain
    // to 28.2.2025.
    const struct {
        bool sql;
        QDate od, doD;
        QString razlika;
    } razlike[] = {
        {false, {2020, 3, 31}, {2021, 3, 15}, "0, 11, 12"},
        {false, {2020, 1, 15}, {2023, 4, 20}, "3, 3, 5"},
        {false, {2023, 12, 20}, {2024, 1, 5}, "0, 0, 16"}, // December counts 31
        {false, {2024, 1, 15}, {2024, 3, 1}, "0, 1, 15"},  // February of a leap year
        {true,
         {2020, 3, 31},
         {2021, 3, 15},
         "0, 11, 15"}, // from 31.3.2020 + 11 months = 29.2.2021 -> 15 days
        {true, {2020, 1, 15}, {2023, 4, 20}, "3, 3, 5"},
        {true, {2023, 1, 31}, {2023, 3, 1}, "0, 1, 1"}, // 31.1. + 1 month = 28.2.
        {true, {2024, 2, 29}, {2025, 2, 28}, "0, 11, 30"},
        {true, {2024, 5, 1}, {2024, 5, 1}, "0, 0, 0"},
    };
    for (const auto& r : razlike)
        EXPECT_EQ(IzracunajRazlikuDatuma(r.sql, r.od, r.doD), r.razlika)
            << r.od.toString().toStdString() << " " << r.doD.toString().toStdString();
    // An invalid date gives the zeros without blanks, unlike the "0, 0, 0" of two equal dates, so
    // the two answers differ as text.
    EXPECT_EQ(IzracunajRazlikuDatuma(false, QDate(), QDate(2024, 1, 1)), "0,0,0");

    // A day missing from the target month runs over into the next one: 31 January + 1 month is "31
    // February", which is 3 March in 2023 and 2 March in 2024. Months above twelve carry into
    // years: 14 months and 1 year from May 2023 reach July 2025. With prvi set, 25 December + 2
    // months and 10 days gives 1 February, not the 1 March that adding the days to 25 February
    // first would lead to.
    const struct {
        int dana, mjeseci, godina;
        QDate datum;
        bool prvi;
        QDate rezultat;
    } razdoblja[] = {
        {0, 1, 0, {2023, 1, 31}, false, {2023, 3, 3}},    {0, 1, 0, {2024, 1, 31}, false, {2024, 3, 2}},
        {50, 0, 0, {2023, 1, 10}, false, {2023, 3, 1}},   {50, 0, 0, {2024, 1, 10}, false, {2024, 2, 29}},
        {60, 0, 0, {2023, 11, 15}, false, {2024, 1, 14}}, {0, 14, 1, {2023, 5, 20}, false, {2025, 7, 20}},
        {10, 2, 0, {2023, 12, 25}, true, {2024, 2, 1}},   {0, -1, 0, {2024, 1, 10}, false, {2023, 12, 10}},
    };
    for (const auto& r : razdoblja)
        EXPECT_EQ(DodajRazdobljeDatumu(r.dana, r.mjeseci, r.godina, r.datum, r.prvi), r.rezultat)
            << r.datum.toString().toStdString();
    // Negative days are not subtracted, which would give 1 December 2023; the answer is today's
    // date. Negative months do count, as the last row of the table shows.
    EXPECT_EQ(DodajRazdobljeDatumu(-40, 0, 0, QDate(2024, 1, 10), false), QDate::currentDate());
}

// Croatia's public holidays from the holidays act (since 2020, and the days before it), the
// movable ones from the church calendar of each year, and the working days they leave a month.
TEST(Datumi, PublicHolidaysAndTheWorkingDaysOfAMonth) {
    // Easter Sunday as the church calendar gives it.
    const struct {
        // The years reach towards both ends of the range: 25 April is the latest date Easter can
        // have, and 23 March is one day after the earliest.
        int godina;
        QDate uskrs;
    } uskrsi[] = {{2008, {2008, 3, 23}}, {2011, {2011, 4, 24}}, {2019, {2019, 4, 21}}, {2024, {2024, 3, 31}},
                  {2025, {2025, 4, 20}}, {2026, {2026, 4, 5}},  {2027, {2027, 3, 28}}, {2038, {2038, 4, 25}}};
    for (const auto& u : uskrsi)
        EXPECT_EQ(Uskrs(u.godina), u.uskrs) << u.godina;
    // Days whose status changed in 2020 appear on both sides of the change: 25 June and 8 October
    // are holidays in 2019 but not in 2026, 30 May and 18 November the reverse. Corpus Christi is
    // 60 days after Easter Sunday, so 5 April 2026 leads to 4 June and 21 April 2019 to 20 June.
    const struct {
        QDate dan;
        bool blagdan;
    } dani[] = {
        {{2026, 1, 1}, true},   {{2026, 1, 6}, true},   {{2026, 1, 7}, false},   {{2026, 4, 5}, true},
        {{2026, 4, 6}, true},   {{2026, 4, 7}, false},  {{2026, 5, 1}, true},    {{2026, 5, 30}, true},
        {{2026, 6, 4}, true},   {{2026, 6, 22}, true},  {{2026, 6, 25}, false},  {{2026, 8, 5}, true},
        {{2026, 8, 15}, true},  {{2026, 10, 8}, false}, {{2026, 11, 1}, true},   {{2026, 11, 18}, true},
        {{2026, 12, 25}, true}, {{2026, 12, 26}, true}, {{2026, 12, 24}, false}, {{2019, 6, 25}, true},
        {{2019, 10, 8}, true},  {{2019, 5, 30}, false}, {{2019, 11, 18}, false}, {{2019, 6, 20}, true},
        {{2025, 6, 19}, true},  {{2025, 4, 21}, true}};
    for (const auto& d : dani)
        EXPECT_EQ(DrzavniBlagdan(d.dan), d.blagdan) << d.dan.toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(RadniDan(QDate(2026, 1, 3))); // a Saturday
    EXPECT_TRUE(RadniDan(QDate(2026, 1, 2)));
    // January 2026: 22 weekdays less 1 and 6 January; April: 22 less Easter Monday; June: 22
    // less Corpus Christi (Thursday 4th) and Anti-Fascist Struggle Day (Monday 22nd); December:
    // 23 less Christmas (St Stephen's Day is a Saturday); October 2019: 23 less Independence Day;
    // February has none.
    const struct {
        int godina, mjesec, radnih;
    } mjeseci[] = {{2026, 1, 20}, {2026, 2, 20},  {2026, 4, 21},
                   {2026, 6, 20}, {2026, 12, 22}, {2019, 10, 22}};
    for (const auto& m : mjeseci)
        EXPECT_EQ(RadniDaniMjeseca(m.godina, m.mjesec), m.radnih) << m.godina << "-" << m.mjesec;
}

TEST_F(PlaceDatumi, PaymentTypeCodesAndProtectedPay) {
    const QString z = id("INSERT INTO PlacaZaglavlja (Datum) VALUES ('2025-01-31') RETURNING ID");
    // Makes an earning kind, tied to a new personal income code or, for an empty code, to NULL.
    // The second argument marks the pay as protected from enforcement.
    auto vrsta = [&](const QString& oznaka, int zasticeno) {
        const QString n = oznaka.isEmpty() ? QString()
                                           // The kinds are the administration's code list.
                                           : "{" +
                                                 testsupport::connOwner()
                                                     .ExecuteScalar("INSERT INTO NaloziVrsteOsobnihPrimanja "
                                                                    "(Oznaka) VALUES ('" +
                                                                    oznaka + "') RETURNING ID")
                                                     .toString()
                                                     .toUpper() +
                                                 "}";
        return id("INSERT INTO PlacaVrsteZarada (NaloziVrstaOsobnogPrimanjaID, ZasticenoOdOvrhe) VALUES (" +
                  (n.isEmpty() ? QString("NULL") : g(n)) + ", " + QString::number(zasticeno) +
                  ") RETURNING ID");
    };
    const QString v120 = vrsta("120", 0), v110 = vrsta("110", 1), v100 = vrsta("100", 1),
                  v130 = vrsta("130", 1);
    // Replaces all payroll lines with one line per listed kind, so each expectation sees only its
    // own mix. Repeating a kind gives two lines of it.
    auto stavke = [&](const QStringList& vrste, const QString& neto = "100") {
        conn.Execute("DELETE FROM PlacaStavke");
        for (const QString& v : vrste)
            conn.Execute("INSERT INTO PlacaStavke (ZaglavljeID, VrstaZaradeID, NetoPlaca) VALUES (" + g(z) +
                         ", " + g(v) + ", " + neto + ")");
    };
    // A payroll without lines gives an empty code, not the default passed in.
    EXPECT_EQ(DajOznakuVrsteOsobnogPrimanja(conn, z, "999"), "");
    stavke({v120, v100});
    // Two different codes give the default. The "first" code is the lowest one, not the first
    // inserted: 120 goes in before 100.
    EXPECT_EQ(DajOznakuVrsteOsobnogPrimanja(conn, z, "999"), "999");
    EXPECT_EQ(DajPrvuOznakuVrsteOsobnogPrimanja(conn, z), "100");
    stavke({v120, v110});
    // The pair 110 and 120 is an exception to the default and is reported as 110, whereas 120 with
    // 130 below falls back to 999.
    EXPECT_EQ(DajOznakuVrsteOsobnogPrimanja(conn, z, "999"), "110");
    stavke({v120, v120});
    EXPECT_EQ(DajOznakuVrsteOsobnogPrimanja(conn, z, "999"), "120");
    stavke({v120, v130});
    EXPECT_EQ(DajOznakuVrsteOsobnogPrimanja(conn, z, "999"), "999");
    EXPECT_EQ(DajPrvuOznakuVrsteOsobnogPrimanja(conn, z), "120");

    stavke({v120, v110, v130}, "1234.5678");
    // Only the kinds 110 and 130 are marked as protected: 2 x 1234.5678 = 2469.1356. The line of
    // kind 120 is left out.
    EXPECT_EQ(DajNetoPlacuZasticenuOdOvrhe(conn, z).toSqlString(), "2469.1356");
    EXPECT_EQ(DajNetoPlacuZasticenuOdOvrhe(conn, "").raw(), 0);
}

TEST_F(PlaceDatumi, AverageSurtaxOverAPeriod) {
    // The ID is fixed, so rates from an earlier run would still be there; they are deleted before
    // the four new ones go in. In the calls below the flag chooses weighting by days or by months,
    // and the number after the dates is the count of decimals.
    const QString o = "{0B0B0B0B-0000-4000-8000-000000000001}";
    // The municipality's surtax rates, beside the shipped ones, are the administrator's rows.
    testsupport::connOwner().Execute(
        "DELETE FROM OpcinePrirez WHERE OpcinaID = " + g(o) +
        "; INSERT INTO OpcinePrirez (OpcinaID, VaziOdDatuma, PrirezPostotak) VALUES"
        " (" +
        g(o) + ", '2023-01-01', 10), (" + g(o) + ", '2024-01-01', 12), (" + g(o) + ", '2024-04-01', 15), (" +
        g(o) + ", '2025-01-01', 18)");
    // 2024: 12 % for 91 days (Jan-Mar), 15 % for 275 days: (12*91 + 15*275) / 366 = 5217 / 366 = 14.2541
    EXPECT_DOUBLE_EQ(
        PlaceDajProsjecanKFCPrirezaZaOpcinu(conn, o, true, QDate(2024, 1, 1), QDate(2024, 12, 31), 4),
        14.2541);
    // by months: (12*3 + 15*9) / 12 = 14.25
    EXPECT_DOUBLE_EQ(
        PlaceDajProsjecanKFCPrirezaZaOpcinu(conn, o, false, QDate(2024, 1, 1), QDate(2024, 12, 31), 4),
        14.25);
    // The rate valid before the period counts from the period's first day: 15.3.-15.4.2024,
    // 12 % for 17 days, 15 % for 15 days: (204 + 225) / 32 = 13.40625
    EXPECT_DOUBLE_EQ(
        PlaceDajProsjecanKFCPrirezaZaOpcinu(conn, o, true, QDate(2024, 3, 15), QDate(2024, 4, 15), 2), 13.41);
    // The whole period lies before the first rate of 2023, so the average is 0 and no message is
    // shown.
    EXPECT_DOUBLE_EQ(
        PlaceDajProsjecanKFCPrirezaZaOpcinu(conn, o, true, QDate(2022, 1, 1), QDate(2022, 6, 30), 2), 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Diagnostics: the statement is on the clipboard under its name, the user is told, and the
    // answer is the same.
    QGuiApplication::clipboard()->clear();
    // The answer has to be queued before the call that opens the message. The check that no dialog
    // was shown stands above for the same reason, and no pending answer afterwards proves that
    // this message did appear.
    dialogs.answer(QMessageBox::Ok, "SQL.Text za PlaceDajProsjecanKFCPrirezaZaOpcinu je u Clipboardu...");
    EXPECT_DOUBLE_EQ(
        PlaceDajProsjecanKFCPrirezaZaOpcinu(conn, o, false, QDate(2024, 1, 1), QDate(2024, 12, 31), 4, true),
        14.25);
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    // The clipboard was cleared before the call, so this text can only come from it. The name is
    // written as an SQL comment, which leaves the copied statement runnable.
    const QString sql = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(sql.startsWith("-- PlaceDajProsjecanKFCPrirezaZaOpcinu\r\n")) << sql.left(60).toStdString();
    EXPECT_TRUE(sql.contains("OpcinePrirez"));
}

TEST_F(PlaceDatumi, YearsOfService) {
    auto djelatnik = [&](int g, int m, int d) {
        return id("INSERT INTO KadrovskaDjelatnici (StazGodina, StazMjeseci, StazDana) VALUES (" +
                  QString::number(g) + ", " + QString::number(m) + ", " + QString::number(d) +
                  ") RETURNING ID");
    };
    const QDate dan(2025, 6, 30);
    // 40 days become 1 month and 10 days, and 11 + 1 months make a full year.
    EXPECT_EQ(IzracunajGodineRadnogStaza(conn, djelatnik(0, 11, 40), dan), 1);
    // Days carry over only above 30: 360 days are 11 months and 30 days, still no year, while 361
    // are 12 months and 1 day.
    EXPECT_EQ(IzracunajGodineRadnogStaza(conn, djelatnik(0, 0, 360), dan), 0);
    EXPECT_EQ(IzracunajGodineRadnogStaza(conn, djelatnik(0, 0, 361), dan), 1);

    const QString d = djelatnik(2, 6, 0);
    // NULL in NeUlaziURadniStaz counts as service, only 1 excludes the row. The reversed last row
    // must be ignored: taking its minus one year into the sum would give 11 instead of 12.
    conn.Execute("INSERT INTO KadrovskaDjelatniciRadnaMjesta (DjelatnikID, OdDatuma, DoDatuma, "
                 "NeUlaziURadniStaz, PrimaPlacu) VALUES"
                 " (" +
                 g(d) +
                 ", '2015-01-01', '2020-06-30', 0, 1)," // 5 y 5 m 29 d
                 " (" +
                 g(d) +
                 ", '2020-07-01', '2021-01-01', 1, 1)," // not counted
                 " (" +
                 g(d) +
                 ", '2021-01-15', NULL, NULL, 1)," // to the date: 4 y 5 m 15 d
                 " (" +
                 g(d) +
                 ", '2025-05-01', '2025-12-31', 0, 1)," // ends after the date
                 " (" +
                 g(d) + ", '2019-01-01', '2018-01-01', 0, 1)"); // ends before it starts
    // 2 y 6 m + 5 y 5 m 29 d + 4 y 5 m 15 d = 11 y 16 m 44 d -> 11 y 17 m 14 d -> 12 y 5 m 14 d
    EXPECT_EQ(IzracunajGodineRadnogStaza(conn, d, dan), 12);
    // The sum is 7 y 11 m 29 d and is cut to whole years, not rounded. The excluded half year
    // would have made it 8, and the open-ended job starts one day after this date.
    EXPECT_EQ(IzracunajGodineRadnogStaza(conn, d, QDate(2021, 1, 14)), 7); // 2 y 6 m + 5 y 5 m 29 d
}

TEST_F(PlaceDatumi, PeriodRowsAreCheckedInOrder) {
    const QString dj = id("INSERT INTO KadrovskaDjelatnici (StazGodina) VALUES (0) RETURNING ID");
    // An empty end date is stored as NULL, which means that the period is still running.
    auto period = [&](const QString& od, const QString& doD) {
        return id("INSERT INTO KadrovskaDjelatniciRadnaMjesta (DjelatnikID, OdDatuma, DoDatuma, PrimaPlacu) "
                  "VALUES (" +
                  g(dj) + ", '" + od + "', " + (doD.isEmpty() ? QString("NULL") : "'" + doD + "'") +
                  ", 1) RETURNING ID");
    };
    // The employee's ID goes in without braces and in lower case, while the row's own ID, needed
    // for an edit, keeps its braces. Both forms have to be accepted.
    auto provjeri = [&](const QString& mod, const QString& id, const QDate& od, const QDate& doD) {
        return ProvjeriPeriodeDatuma(conn, mod, "KadrovskaDjelatniciRadnaMjesta", id, dj.mid(1, 36).toLower(),
                                     "DjelatnikID", od, doD);
    };
    // This is the only period the test stores. The candidates are passed as arguments, so each
    // call is judged against this one row.
    const QString p1 = period("2024-01-01", "");
    EXPECT_EQ(provjeri("insert", "", QDate(2024, 3, 1), QDate()),
              QString::fromUtf8("- Prvo upišite \"Do datuma\" prethodne stavke.\r\n"));
    EXPECT_EQ(provjeri("insert", "", QDate(), QDate()),
              QString::fromUtf8("- \"Od datuma\" ne može biti prazan.\r\n"));
    // The row's own dates are judged before its neighbours: the earlier period is still open here
    // too, but the reversed dates are what gets reported.
    EXPECT_EQ(provjeri("insert", "", QDate(2024, 3, 1), QDate(2024, 2, 1)),
              QString::fromUtf8("- \"Od datuma\" ne može biti veći od \"Do datuma\".\r\n"));
    EXPECT_EQ(provjeri("insert", "", QDate(2024, 1, 1), QDate(2024, 2, 1)),
              QString::fromUtf8("- Upisani \"Od datuma\" već postoji.\r\n"));
    EXPECT_EQ(provjeri("edit", p1, QDate(2024, 1, 1), QDate(2024, 2, 29)), ""); // the row itself is left out

    // With the earlier period closed on 31 March, a start on 1 March falls inside it, and 1 April
    // is the first day accepted.
    conn.Execute("UPDATE KadrovskaDjelatniciRadnaMjesta SET DoDatuma = '2024-03-31' WHERE ID = " + g(p1));
    EXPECT_EQ(provjeri("insert", "", QDate(2024, 3, 1), QDate()),
              QString::fromUtf8("- \"Od datuma\" mora biti veći od \"Do datuma\" prethodne stavke.\r\n"));
    EXPECT_EQ(provjeri("insert", "", QDate(2024, 4, 1), QDate()), "");
    // Only the newest period may stay open, so one placed before January 2024 needs an end date.
    EXPECT_EQ(provjeri("insert", "", QDate(2023, 6, 1), QDate()),
              QString::fromUtf8("- \"Do datuma\" ne može biti prazan jer postoje noviji periodi.\r\n"));
    // An end on 15 January runs into the period that starts on 1 January; 31 December, the day
    // before it, is accepted.
    EXPECT_EQ(provjeri("insert", "", QDate(2023, 6, 1), QDate(2024, 1, 15)),
              QString::fromUtf8("- Datumi se ne mogu preklapati.\r\n"));
    EXPECT_EQ(provjeri("insert", "", QDate(2023, 6, 1), QDate(2023, 12, 31)), "");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}
