/*
 * Does the date arithmetic behind payroll and period checks, partly in memory and partly in SQL.
 * The calendar part builds up in steps: Uskrs feeds DrzavniBlagdan, which RadniDan combines with
 * the weekday and RadniDaniMjeseca counts over a month. The payroll part reads marks, protected
 * pay, average rates and years of service from the database, while ProvjeriPeriodeDatuma tests a
 * new period against the stored ones. Nothing is cached, so each call queries again.
 */
#include "funkcije/PlaceDatumi.h"

#include "framework/Poruke.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QClipboard>
#include <QGuiApplication>
#include <exception>

namespace funkcije {

namespace {

bool Prijestupna(int g) {
    return (g % 4 == 0 && g % 100 != 0) || g % 400 == 0;
}

// A month outside 1 to 12 falls into the default and gets 31 days, so callers must bring the month
// into range first.
int DanaUMjesecu(int m, int g) {
    switch (m) {
    case 2:
        return Prijestupna(g) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// 30 December 1899 is day zero of the Delphi and OLE date type, so a date stored as 0 counts as
// not entered.
bool PrazanDatum(const QDate& d) {
    return !d.isValid() || d == QDate(1899, 12, 30);
}

// Counts month boundaries and ignores the day: 31 January to 1 February is 1.
int MjeseciIzmedju(const QDate& a, const QDate& b) {
    return (b.year() - a.year()) * 12 + b.month() - a.month();
}

struct Razlika {
    int g = 0, m = 0, d = 0;
};

// Splits the distance into years, months and days in two ways. With SQL set it moves od forward by
// whole years, then months, and counts the days that are left; otherwise it subtracts the fields
// and borrows. From 15 March 2020 to 10 January 2023 both give 2, 9 and 26. An invalid date gives
// zeros.
Razlika RazlikaDatuma(bool SQL, const QDate& od, const QDate& doD) {
    Razlika r;
    if (!od.isValid() || !doD.isValid())
        return r;
    if (SQL) {
        // DATEDIFF counts the boundaries crossed; DATEADD keeps the day, clamped to the month.
        r.g = doD.year() - od.year();
        if (od.month() > doD.month() || (od.month() == doD.month() && od.day() > doD.day()))
            --r.g;
        const QDate d1 = od.addYears(r.g);
        r.m = MjeseciIzmedju(d1, doD);
        if (od.day() > doD.day())
            --r.m;
        // addMonths clamps to the last day of a shorter month. From 31 January to 1 March 2023, d2
        // is 28 February, so the result is 1 month and 1 day.
        const QDate d2 = d1.addMonths(r.m);
        r.d = static_cast<int>(d2.daysTo(doD));
        return r;
    }
    r.g = doD.year() - od.year();
    if (doD.month() < od.month())
        --r.g;
    r.m = doD.month() - od.month();
    if (r.m < 0)
        r.m += 12;
    if (doD.day() < od.day()) {
        --r.m;
        // With equal months r.m was 0 and has just become -1, so a year is turned into 11 full
        // months.
        if (doD.month() == od.month()) {
            --r.g;
            r.m = 11;
        }
    }
    r.d = doD.day() - od.day();
    if (r.d < 0) {
        const int prethodni = doD.month() == 1 ? 12 : doD.month() - 1;
        r.d += DanaUMjesecu(prethodni, doD.year());
    }
    return r;
}

// Adds one mark per payroll line, duplicates included, to the caller's list. A line without a mark
// gives an empty string, and those sort first. An error empties the list, so callers see it as a
// payroll without lines.
void Oznake(ado::TADOConnection& conn, const QString& ZaglavljeID, QStringList& oznake) {
    const QString z = KljucLiteral(ZaglavljeID);
    if (z.isEmpty())
        return;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT ISNULL(n.Oznaka, '')::text AS Oznaka FROM PlacaStavke s LEFT JOIN PlacaVrsteZarada v ON "
        "v.ID = s.VrstaZaradeID LEFT JOIN NaloziVrsteOsobnihPrimanja n ON n.ID = "
        "v.NaloziVrstaOsobnogPrimanjaID WHERE s.ZaglavljeID = " +
        z + " ORDER BY n.Oznaka NULLS FIRST");
    try {
        q.Open();
        for (; !q.Eof(); q.Next())
            oznake << q.FieldByName("Oznaka").AsString();
    } catch (const std::exception&) {
        oznake.clear();
    }
}

} // namespace

// Two digits of the year and three of the day in the year: 5 February 2024 is day 36 and gives
// "24036". The zero padding keeps the length at five.
QString DajOznakuIzvjescaIzDatuma(const QDate& Datum) {
    if (!Datum.isValid())
        return {};
    return QString::number(Datum.year() % 100).rightJustified(2, '0') +
           QString::number(Datum.dayOfYear()).rightJustified(3, '0');
}

QString DajOznakuVrsteOsobnogPrimanja(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                      const QString& Pretpostavljena) {
    QStringList o;
    Oznake(conn, ZaglavljeID, o);
    if (o.isEmpty())
        return {};
    // The order of the tests decides: "100" on any line gives the default even if "110" is also
    // present. After that "110" wins over other marks, and a different mark is returned only when
    // all lines share it.
    if (o.contains("100"))
        return Pretpostavljena;
    if (o.contains("110"))
        return "110";
    if (o.count(o.first()) == o.size())
        return o.first();
    return Pretpostavljena;
}

// Since empty marks sort first, a single line without a mark makes the result empty.
QString DajPrvuOznakuVrsteOsobnogPrimanja(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    QStringList o;
    Oznake(conn, ZaglavljeID, o);
    return o.isEmpty() ? QString() : o.first();
}

rtl::Currency DajNetoPlacuZasticenuOdOvrhe(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    try {
        return rtl::Currency::parse(
                   conn.ExecuteScalar("SELECT ISNULL(SUM(s.NetoPlaca), 0)::text FROM PlacaStavke s "
                                      "JOIN PlacaVrsteZarada v ON v.ID = s.VrstaZaradeID WHERE "
                                      "v.ZasticenoOdOvrhe = 1 AND s.ZaglavljeID = " +
                                      NullIli(KljucLiteral(ZaglavljeID)))
                       .toString())
            .value_or(rtl::Currency());
    } catch (const std::exception&) {
        return {};
    }
}

// Averages the municipality's rates over the period, weighting each by the time it was in force,
// in days or in calendar months. Invalid dates or a number of decimals outside 0 to 10 give 0
// without a query.
double PlaceDajProsjecanKFCPrirezaZaOpcinu(ado::TADOConnection& conn, const QString& OpcinaID, bool PoDanima,
                                           const QDate& Od, const QDate& Do, int Decimale,
                                           bool Dijagnostika) {
    if (!Od.isValid() || !Do.isValid() || Decimale < 0 || Decimale > 10)
        return 0;
    const QString opcina = NullIli(KljucLiteral(OpcinaID));
    const QString od = "'" + Od.toString("yyyy-MM-dd") + "'::date",
                  doD = "'" + Do.toString("yyyy-MM-dd") + "'::date";
    const QString duljina = PoDanima ? QString("(kraj + 1 - poc)")
                                     : QString("((extract(year FROM kraj) - extract(year FROM poc)) * 12 + "
                                               "extract(month FROM kraj) - extract(month FROM poc) + 1)");
    // r takes the rate changes within the period plus the last one before it, which is still in
    // force at the start. t cuts each rate to the period and ends it the day before the next one.
    // For the year 2023 with 10 from 2020 and 12 from 1 October, the months are 9 and 3, so the
    // result is (90 + 36) / 12 = 10.5. Time before the first known rate carries no weight, and no
    // rates at all give 0.
    const QString sql =
        "WITH r AS (SELECT VaziOdDatuma::date AS od, PrirezPostotak AS p FROM OpcinePrirez WHERE OpcinaID "
        "= " +
        opcina + " AND VaziOdDatuma::date BETWEEN " + od + " AND " + doD +
        " UNION ALL (SELECT VaziOdDatuma::date, PrirezPostotak FROM OpcinePrirez WHERE OpcinaID = " + opcina +
        " AND VaziOdDatuma::date < " + od +
        " ORDER BY VaziOdDatuma DESC LIMIT 1)), t AS (SELECT ISNULL(p, 0) AS p, greatest(od, " + od +
        ") AS poc, coalesce(lead(od) OVER (ORDER BY od) - 1, " + doD + ") AS kraj FROM r), d AS (SELECT p, " +
        duljina +
        "::numeric AS n FROM t) SELECT CASE WHEN ISNULL(SUM(n), 0) = 0 THEN 0 ELSE round(SUM(p * n) / "
        "SUM(n), " +
        QString::number(Decimale) + ") END FROM d";
    // The text is copied before the query runs, so it is at hand even when the query fails.
    if (Dijagnostika) {
        if (QClipboard* c = QGuiApplication::clipboard())
            c->setText("-- PlaceDajProsjecanKFCPrirezaZaOpcinu\r\n" + sql);
        framework::ShowMessage(
            QStringLiteral("SQL.Text za PlaceDajProsjecanKFCPrirezaZaOpcinu je u Clipboardu..."));
    }
    try {
        return conn.ExecuteScalar(sql).toDouble();
    } catch (const std::exception& e) {
        PorukaGreske("Greška pri izračunu prosječnog prireza za općinu.\r\n\r\n" + TekstGreske(e));
        return 0;
    }
}

int IzracunajGodineRadnogStaza(ado::TADOConnection& conn, const QString& DjelatnikID, const QDate& Datum) {
    const QString d = KljucLiteral(DjelatnikID);
    if (d.isEmpty() || !Datum.isValid())
        return 0;
    // The database counts them, as the payroll's line calculation does.
    try {
        return conn
            .ExecuteScalar("SELECT PlacaGodineRadnogStaza(" + d + ", " + DatumLiteral(Datum) + "::date)")
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

// Returns the first objection as text for the user, or an empty string when the period may be
// saved. The checks that need no database come first.
QString ProvjeriPeriodeDatuma(ado::TADOConnection& conn, const QString& Mod, const QString& Tablica,
                              const QString& ID, const QString& RoditeljVrijednost,
                              const QString& RoditeljKolona, const QDate& Od, const QDate& Do) {
    if (PrazanDatum(Od))
        return "- \"Od datuma\" ne može biti prazan.\r\n";
    const bool bezDo = PrazanDatum(Do);
    if (!bezDo && Do < Od)
        return "- \"Od datuma\" ne može biti veći od \"Do datuma\".\r\n";
    // Table and column names go into the SQL as identifiers and cannot be quoted like values, so
    // they must pass JeNaziv before the text is built.
    if (!JeNaziv(Tablica) || !JeNaziv(RoditeljKolona))
        return "- Neispravan naziv tablice.\r\n";
    QString ostali =
        "FROM " + Tablica + " WHERE " + RoditeljKolona + " = " + rtl::QuotedStr(RoditeljVrijednost);
    // The row being edited is left out, or its own stored dates would count as a duplicate and an
    // overlap. A key that is not a GUID is compared as text.
    if (Mod == "edit") {
        const QString id = ID.isEmpty() ? QString("00000000-0000-0000-0000-000000000000") : ID;
        ostali += JeGuid(id) ? " AND ID <> " + KljucLiteral(id) : " AND ID::text <> " + rtl::QuotedStr(id);
    }
    const QString od = DatumLiteral(Od);
    try {
        if (!conn.ExecuteScalar("SELECT 1 " + ostali + " AND OdDatuma = " + od + " LIMIT 1").isNull())
            return "- Upisani \"Od datuma\" već postoji.\r\n";
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // Only the period with the latest start is read. A new period after it needs that one
        // closed, with an end before Od.
        q.SQL.SetText("SELECT OdDatuma, DoDatuma " + ostali + " ORDER BY OdDatuma DESC LIMIT 1");
        q.Open();
        if (!q.Eof()) {
            const QDate zOd = q.FieldByName("OdDatuma").AsVariant().toDate();
            const QVariant zDo = q.FieldByName("DoDatuma").AsVariant();
            if (bezDo && zOd > Od)
                return "- \"Do datuma\" ne može biti prazan jer postoje noviji periodi.\r\n";
            if (zOd < Od && zDo.isNull())
                return "- Prvo upišite \"Do datuma\" prethodne stavke.\r\n";
            if (zOd < Od && zDo.toDate() >= Od)
                return "- \"Od datuma\" mora biti veći od \"Do datuma\" prethodne stavke.\r\n";
        }
        // Two periods overlap when each starts no later than the other ends. A new 1 to 31 March
        // clashes with a stored 20 March to 10 April, which the checks above let through. A period
        // without an end skips this, since by now it is known to start after the latest one has
        // ended.
        if (!bezDo && !conn.ExecuteScalar("SELECT 1 " + ostali + " AND OdDatuma <= " + DatumLiteral(Do) +
                                          " AND (DoDatuma IS NULL OR DoDatuma >= " + od + ") LIMIT 1")
                           .isNull())
            return "- Datumi se ne mogu preklapati.\r\n";
    } catch (const std::exception& e) {
        PorukaGreske("Greška u provjeri perioda.\r\n\r\n" + TekstGreske(e));
        return "- Greška u provjeri perioda.\r\n";
    }
    return {};
}

QString IzracunajRazlikuDatuma(bool SQL, const QDate& Od, const QDate& Do) {
    if (!Od.isValid() || !Do.isValid())
        return "0,0,0";
    const Razlika r = RazlikaDatuma(SQL, Od, Do);
    return QString::number(r.g) + ", " + QString::number(r.m) + ", " + QString::number(r.d);
}

QDate DodajRazdobljeDatumu(int Dana, int Mjeseci, int Godina, const QDate& Datum, bool PrviUMjesecu) {
    if (!Datum.isValid())
        return QDate::currentDate();
    int g = Datum.year() + Godina;
    int m = Datum.month() + Mjeseci;
    // Division and remainder truncate towards zero in C++, so going back needs the correction
    // below. March 2024 minus 5 months gives m = -2, which becomes 10 with the year lowered to
    // 2023.
    g += (m - 1) / 12;
    m = (m - 1) % 12 + 1;
    if (m < 1) {
        m += 12;
        --g;
    }
    // With this flag Dana is ignored; only the months and years move the result.
    if (PrviUMjesecu)
        return QDate(g, m, 1);
    int d = Datum.day() + Dana;
    // Surplus days run into the following months and are not clamped: 31 January 2024 plus one
    // month is day 31 of February, which becomes 2 March.
    while (d > DanaUMjesecu(m, g)) {
        d -= DanaUMjesecu(m, g);
        if (++m > 12) {
            m = 1;
            ++g;
        }
    }
    const QDate r(g, m, d);
    return r.isValid() ? r : QDate::currentDate();
}

QDate Uskrs(int Godina) {
    // The anonymous Gregorian computus.
    const int a = Godina % 19, b = Godina / 100, c = Godina % 100;
    const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    // For 2024 h is 4, l is 5 and m is 0; the sum 4 + 5 + 114 = 123 then gives month 3 and day 31,
    // so 31 March.
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int mjesec = (h + l - 7 * m + 114) / 31;
    const int dan = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(Godina, mjesec, dan);
}

bool DrzavniBlagdan(const QDate& Datum) {
    if (!Datum.isValid())
        return false;
    struct Dan {
        int mjesec, dan;
    };
    // From 2020 on, 30 May and 18 November are in the list, and 25 June and 8 October are not.
    // Every earlier year uses the second list.
    static constexpr Dan kOd2020[] = {{1, 1},  {1, 6},  {5, 1},   {5, 30},  {6, 22}, {8, 5},
                                      {8, 15}, {11, 1}, {11, 18}, {12, 25}, {12, 26}};
    static constexpr Dan kDo2019[] = {{1, 1},  {1, 6},  {5, 1},  {6, 22},  {6, 25}, {8, 5},
                                      {8, 15}, {10, 8}, {11, 1}, {12, 25}, {12, 26}};
    const auto je = [&Datum](const auto& dani) {
        for (const Dan& d : dani)
            if (Datum.month() == d.mjesec && Datum.day() == d.dan)
                return true;
        return false;
    };
    if (Datum.year() >= 2020 ? je(kOd2020) : je(kDo2019))
        return true;
    const QDate uskrs = Uskrs(Datum.year());
    // The movable days are Easter, Easter Monday and Corpus Christi, 60 days after Easter: 31
    // March 2024 leads to 30 May.
    return Datum == uskrs || Datum == uskrs.addDays(1) || Datum == uskrs.addDays(60);
}

bool RadniDan(const QDate& Datum) {
    return Datum.isValid() && Datum.dayOfWeek() <= 5 && !DrzavniBlagdan(Datum);
}

// Walks the month day by day, so a date that is a holiday twice over is left out once. May 2024
// has 23 weekdays; 1 and 30 May fall on two of them, which leaves 21. An invalid month never
// enters the loop and gives 0.
int RadniDaniMjeseca(int Godina, int Mjesec) {
    const QDate prvi(Godina, Mjesec, 1);
    int n = 0;
    for (QDate d = prvi; d.isValid() && d.month() == prvi.month(); d = d.addDays(1))
        n += RadniDan(d) ? 1 : 0;
    return n;
}

} // namespace funkcije
