/*
 * Builds the sales statistics page: turnover grouped by month, week, day, hour, employee, shift or
 * hour interval, optionally beside a second period. ProvjeriStatistiku vets the input and has to
 * pass before UpitStatistike builds the SQL, because the interval loop relies on its limits.
 * IspisiStatistiku fetches each period once through tockePerioda and uses the same points for the
 * chart and the tables, so both show the same figures. The kind of statistic, vrsta, steers the
 * date column, grouping, titles and column heading.
 */
#include "sales/izvjestaji/StatistikaProdaje.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"

namespace sales::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// Indexed in SQL by the month number. PostgreSQL arrays start at 1, so the order must be January
// to December without gaps; the outer parentheses allow a subscript to follow the constructor.
const char* const kMjeseci = "(ARRAY['siječanj','veljača','ožujak','travanj','svibanj','lipanj','srpanj',"
                             "'kolovoz','rujan','listopad','studeni','prosinac'])";
// Monday comes first because isodow counts Monday as 1 and Sunday as 7.
const char* const kDani = "(ARRAY['ponedjeljak','utorak','srijeda','četvrtak','petak','subota','nedjelja'])";

// Text that is empty or not a whole number gives the fallback, so callers choose one that suits
// them: a value out of range for checking, a usable default for building the query.
int broj(const QString& t, int inace) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : inace;
}

// Decides which column the period filter uses. Months, weeks and days go by z.Datum; the other
// kinds go by z.FisDatumVrijemeIzdavanja, whose time of day the hour and interval groupings need.
bool poVremenuIzdavanja(VrstaStatistike v) {
    return v != VrstaStatistike::Mjeseci && v != VrstaStatistike::Tjedni && v != VrstaStatistike::Dani;
}

// Gives a quoted uuid literal without braces. An empty id would become a literal the server
// rejects, so optional filters test for empty before calling this; radnaOrganizacijaID is used
// without such a test and must be set.
QString guid(const QString& id) {
    QString s = id;
    s.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return rtl::QuotedStr(s) + QStringLiteral("::uuid");
}

// Heading and alignment of a table's first column. The heading points to a string literal, so
// nothing is owned, and it is read as Latin-1 later, so it has to stay within that set.
struct Kolona {
    const char* naslov;
    bool lijevo;
};

// A new kind of statistic needs a case here and also in UpitStatistike, NaslovStatistike and
// osXGrafikona; kinds not handled fall through to an empty heading.
Kolona kolona(VrstaStatistike v) {
    switch (v) {
    case VrstaStatistike::Mjeseci:
        return {"Mjesec", true};
    case VrstaStatistike::Tjedni:
        return {"Tjedan", true};
    case VrstaStatistike::Dani:
        return {"Dan", true};
    case VrstaStatistike::Sati:
    case VrstaStatistike::ProsjekSati:
        return {"Sat", false};
    case VrstaStatistike::Djelatnici:
        return {"Djelatnik", true};
    case VrstaStatistike::Smjene:
        return {"Smjena", false};
    case VrstaStatistike::Interval:
        return {"Interval sati", false};
    }
    return {"", true};
}

} // namespace

// Returns the first problem as a message for the user, or an empty string when the input is
// acceptable. The note in napomena is only advice: it does not make the check fail, the pointer
// may be null, and the text is left untouched when there is nothing to say.
QString ProvjeriStatistiku(const ParametriStatistike& p, QString* napomena) {
    if (!p.od.isValid() || !p.do_.isValid() || p.od > p.do_)
        return QStringLiteral("Neispravno upisan datum.");
    if (p.usporedba &&
        (!p.usporedbaOd.isValid() || !p.usporedbaDo.isValid() || p.usporedbaOd > p.usporedbaDo))
        return QStringLiteral("Neispravno upisan usporedni datum.");
    // The average divides by the number of days with sales, so over a single day it would merely
    // repeat that day's hourly totals.
    if (p.vrsta == VrstaStatistike::ProsjekSati) {
        if (p.od == p.do_)
            return QStringLiteral("Ako ste izabrali Dnevni prosjek po satima, datumi moraju biti različiti.");
        if (p.usporedba && p.usporedbaOd == p.usporedbaDo)
            return QStringLiteral(
                "Ako ste izabrali Dnevni prosjek po satima, usporedni datumi moraju biti različiti.");
    }
    // The fallbacks -1 and 0 lie outside the permitted ranges, so unreadable text is refused by
    // the same tests as a wrong number. These tests run for every kind of statistic, not just the
    // interval one.
    const int sat = broj(p.pocetniSat, -1), n = broj(p.brojSati, 0);
    if (sat < 0 || sat > 23)
        return QStringLiteral("Početni sat mora biti između 0 i 23 sata.");
    if (n < 1 || n > 24)
        return QStringLiteral("Interval sati mora biti između 1 i 24 sata.");
    // Start 20 with length 4 makes 24 and passes; length 5 makes 25 and is refused. This
    // guarantees that at least one whole interval fits into the day, without which the CASE built
    // in UpitStatistike would have no branch.
    if (sat + n > 24)
        return QStringLiteral("Interval sati zbrojen s početnim satom ne može biti veći 24 sata.");
    if (p.vrsta == VrstaStatistike::Mjeseci) {
        // The year is compared too, so March 2023 to March 2024 does not count as a single month.
        const auto istiMjesec = [](const QDate& a, const QDate& b) {
            return a.year() == b.year() && a.month() == b.month();
        };
        if (istiMjesec(p.od, p.do_))
            return QStringLiteral(
                "Za pregled po mjesecima izaberite period od najmanje 2 mjeseca ili izaberite "
                "drugi period u Vrsti statistike.");
        if (p.usporedba) {
            if (istiMjesec(p.usporedbaOd, p.usporedbaDo))
                return QStringLiteral("Za usporedbu po mjesecima izaberite period od najmanje 2 mjeseca ili "
                                      "izaberite drugi period u Vrsti statistike.");
            // Only month numbers are compared here, so January to March 2024 against January to
            // March 2023 raises no note, while a comparison starting in February does.
            if (napomena && (p.od.month() != p.usporedbaOd.month() || p.do_.month() != p.usporedbaDo.month()))
                *napomena =
                    QStringLiteral("Za usporedbu po mjesecima bilo bi smisleno\r\nizabrati iste početne i "
                                   "završne mjesece oba perioda.");
        }
    }
    return QString();
}

// Builds one grouped query for the given dates. The period comes in as arguments instead of being
// read from p, so the same parameters serve both the main and the comparison period. Each row has
// a label strPodatak, a key Podatak and the sum Ukupno.
QString UpitStatistike(const ParametriStatistike& p, const QDate& od, const QDate& do_) {
    // The module name picks the table family; headers and lines must come from the same one, hence
    // the shared prefix.
    const QString t = p.modul == QLatin1String("POS blagajna") ? QStringLiteral("POSBlagajna")
                                                               : QStringLiteral("Fakturiranje");
    const QString z = t + QStringLiteral("Zaglavlja"), s = t + QStringLiteral("Stavke");
    const QString fis = QStringLiteral("z.FisDatumVrijemeIzdavanja");
    QString od_ = DatumSql(od), do__ = DatumSql(do_);
    // A NULL in the exclusion flag is treated as 0, so only document types explicitly marked are
    // left out.
    QString where = QStringLiteral("z.RadnaOrganizacijaID = ") + guid(p.radnaOrganizacijaID) +
                    QStringLiteral(" AND isnull(d.ProdajaNeUlaziUAnalizuProdaje, 0) = 0");
    // For the column with a time, the end is the following midnight, exclusive; comparing with the
    // last day itself would lose everything sold on it after 00:00. Rows without that time are
    // dropped.
    if (poVremenuIzdavanja(p.vrsta))
        where += QStringLiteral(" AND ") + fis + QStringLiteral(" IS NOT NULL AND ") + fis +
                 QStringLiteral(" >= ") + od_ + QStringLiteral(" AND ") + fis + QStringLiteral(" < ") +
                 DatumSql(do_.addDays(1));
    else
        where += QStringLiteral(" AND z.Datum >= ") + od_ + QStringLiteral(" AND z.Datum <= ") + do__;
    if (!p.poslovnaJedinicaID.isEmpty())
        where += QStringLiteral(" AND z.PoslovnaJedinicaID = ") + guid(p.poslovnaJedinicaID);
    // The narrowest choice wins: a single document type, else the two invoice classes, else every
    // output type. IspisiStatistiku tests in the same order when it prints the document parameter,
    // so the two need to change together.
    if (!p.dokumentID.isEmpty())
        where += QStringLiteral(" AND z.DokumentFakturiranjaID = ") + guid(p.dokumentID);
    else if (p.racuni)
        where += QStringLiteral(" AND k.Naziv IN ('Računi', 'Gotovinski računi')");
    else
        where += QStringLiteral(" AND d.Izlazni = 1");
    if (!p.klasifikatorOd.isEmpty() || !p.klasifikatorDo.isEmpty())
        where += QStringLiteral(" AND kl.Oznaka >= ") + rtl::QuotedStr(p.klasifikatorOd) +
                 QStringLiteral(" AND kl.Oznaka <= ") + rtl::QuotedStr(p.klasifikatorDo);
    if (!p.djelatnikID.isEmpty())
        where += QStringLiteral(" AND z.FakturiraID = ") + guid(p.djelatnikID);
    if (!p.smjenaID.isEmpty())
        where += QStringLiteral(" AND z.PosBlagajnaSmjenaID = ") + guid(p.smjenaID);

    // Kept as a separate string because the daily average repeats it in a subquery. The classifier
    // is left joined, so goods without one still count as long as no classifier range is set.
    const QString from =
        QStringLiteral(" FROM ") + z +
        QStringLiteral(" z JOIN FakturiranjeDokumenti d ON d.ID = "
                       "z.DokumentFakturiranjaID JOIN "
                       "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
                       "JOIN ") +
        s +
        QStringLiteral(" s ON s.ZaglavljeID = z.ID JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT "
                       "JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID");
    const QString mjesec = QStringLiteral("CAST(date_part('month', z.Datum) AS integer)");
    const QString sat = QStringLiteral("CAST(date_part('hour', ") + fis + QStringLiteral(") AS integer)");
    const QString zbroj = QStringLiteral("sum(isnull(s.IzlazniIznos, 0))");
    // Each case fills in the label, the sort key and the grouping. The grouping must cover every
    // non-aggregated expression of the label and key, or PostgreSQL refuses the query. The sort
    // names an output column: the key by default, the label for employees and shifts.
    QString oznaka, kljuc, grupa, red = QStringLiteral("Podatak"), dodatniJoin, dodatniWhere;
    switch (p.vrsta) {
    case VrstaStatistike::Mjeseci:
        oznaka = QString::fromUtf8(kMjeseci) + QStringLiteral("[") + mjesec + QStringLiteral("]");
        kljuc = mjesec;
        grupa = mjesec;
        break;
    case VrstaStatistike::Tjedni: {
        // Weeks begin on Monday; week 1 of a year or a month holds its first day.
        const QString prviMjeseca =
            QStringLiteral("CAST(date_part('isodow', date_trunc('month', z.Datum)) AS integer)");
        const QString prviGodine =
            QStringLiteral("CAST(date_part('isodow', date_trunc('year', z.Datum)) AS integer)");
        // Adding the first day's weekday shifts the count so that integer division steps on
        // Mondays. March 2024 began on a Friday (5): the 3rd gives (3 + 5 - 2) / 7 + 1 = 1, and
        // Monday the 4th gives 7 / 7 + 1 = 2. The casts to integer are needed, since date_part
        // returns a double and the division would keep its fraction.
        const QString w = QStringLiteral("((CAST(date_part('day', z.Datum) AS integer) + ") + prviMjeseca +
                          QStringLiteral(" - 2) / 7 + 1)");
        oznaka = QString::fromUtf8(kMjeseci) + QStringLiteral("[") + mjesec +
                 QStringLiteral("] || ' - ' || ") + w + QStringLiteral(" || '. tjedan'");
        // The same calculation over the day of the year, used for sorting. 4 March 2024 is day 64
        // of a year that began on a Monday, so (64 + 1 - 2) / 7 + 1 = 10.
        kljuc = QStringLiteral("((CAST(date_part('doy', z.Datum) AS integer) + ") + prviGodine +
                QStringLiteral(" - 2) / 7 + 1)");
        // A week that crosses a month's end becomes two rows with one key: 29 February 2024 is in
        // week 5 of its month and 1 March in week 1, yet both have key 9.
        grupa = w + QStringLiteral(", ") + oznaka + QStringLiteral(", ") + kljuc;
        break;
    }
    case VrstaStatistike::Dani: {
        const QString dan = QStringLiteral("CAST(date_part('day', z.Datum) AS integer)");
        // Friday 1 March 2024 is labelled petak, 1.3.
        oznaka = QString::fromUtf8(kDani) +
                 QStringLiteral("[CAST(date_part('isodow', z.Datum) AS integer)] || ', ' || ") + dan +
                 QStringLiteral(" || '.' || ") + mjesec + QStringLiteral(" || '.'");
        kljuc = dan;
        grupa = dan + QStringLiteral(", ") + oznaka;
        break;
    }
    case VrstaStatistike::Sati:
    case VrstaStatistike::ProsjekSati:
        // Hour 9 is labelled 9-10 and has the key 09. The key is text, so the padding to two
        // digits is what places 09 before 10.
        oznaka = sat + QStringLiteral(" || '-' || (") + sat + QStringLiteral(" + 1)");
        kljuc = QStringLiteral("lpad(CAST(") + sat + QStringLiteral(" AS text), 2, '0')");
        grupa = oznaka + QStringLiteral(", ") + kljuc;
        break;
    case VrstaStatistike::Djelatnici:
        oznaka = QStringLiteral("isnull(dj.Ime, '')");
        // The window function runs after grouping, so it numbers the finished rows 1, 2, 3 in name
        // order. Grouping is by name: employees with the same name share a row, and sales without
        // a matching employee gather under the empty name.
        kljuc = QStringLiteral("row_number() OVER (ORDER BY isnull(dj.Ime, ''))");
        grupa = oznaka;
        red = QStringLiteral("strPodatak");
        dodatniJoin = QStringLiteral(" LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID");
        break;
    case VrstaStatistike::Smjene:
        // The left join keeps documents without a shift; their shift name is shown as empty.
        oznaka = QStringLiteral("isnull(sm.Naziv, '')");
        kljuc = QStringLiteral("sm.Oznaka");
        grupa = QStringLiteral("sm.Oznaka, sm.Naziv");
        red = QStringLiteral("strPodatak");
        dodatniJoin = QStringLiteral(" LEFT JOIN POSBlagajnaSmjene sm ON sm.ID = z.PosBlagajnaSmjenaID");
        break;
    case VrstaStatistike::Interval: {
        // Relies on the limits ProvjeriStatistiku enforces: with a length of 0 the loop below
        // would never advance.
        const int s0 = broj(p.pocetniSat, 0), n = broj(p.brojSati, 8);
        const QString vrijeme = QStringLiteral("CAST(") + fis + QStringLiteral(" AS time)");
        QString l = QStringLiteral("CASE"), k = QStringLiteral("CASE");
        int h = s0;
        // Builds matching branches for label and key, whole intervals only. Start 8 with length 8
        // gives 8-16 (key 16) and 16-24 (key 24). Start 7 with length 5 gives 7-12, 12-17 and
        // 17-22, and stops because 22 + 5 - 1 exceeds 23.
        for (; h + n - 1 <= 23; h += n) {
            const QString uvjet =
                QStringLiteral(" WHEN ") + vrijeme +
                QStringLiteral(" BETWEEN '%1:00:00.000' AND '%2:59:59.999'").arg(h).arg(h + n - 1);
            l += uvjet + QStringLiteral(" THEN '%1-%2'").arg(h).arg(h + n);
            k += uvjet + QStringLiteral(" THEN %1").arg(h + n);
        }
        oznaka = l + QStringLiteral(" END");
        kljuc = k + QStringLiteral(" END");
        grupa = oznaka + QStringLiteral(", ") + kljuc;
        // After the loop h is the first hour not covered, so h - 1 closes the last interval. For
        // start 7 and length 5 the filter runs from 7:00 to 21:59:59.999, matching the branches of
        // the CASE.
        if (s0 > 0)
            dodatniWhere = QStringLiteral(" AND ") + vrijeme +
                           QStringLiteral(" BETWEEN '%1:00:00.000' AND '%2:59:59.999'").arg(s0).arg(h - 1);
        break;
    }
    }
    // The divisor counts the days that have at least one matching line, not the calendar days of
    // the period. With sales on 3 days and 600 in the hour 9-10, that hour shows 200, even if all
    // of it was sold on one day. The subquery reuses the same joins and filters so that both sides
    // speak of the same documents.
    QString ukupno = zbroj;
    if (p.vrsta == VrstaStatistike::ProsjekSati)
        ukupno += QStringLiteral(" / (SELECT count(*) FROM (SELECT to_char(") + fis +
                  QStringLiteral(", 'DD.MM.YYYY')") + from + QStringLiteral(" WHERE ") + where +
                  QStringLiteral(" GROUP BY to_char(") + fis + QStringLiteral(", 'DD.MM.YYYY')) dani)");
    // The extra join must sit between the base joins and WHERE, and both extra parts stay empty
    // for kinds that do not set them. The cast keeps four decimals, which are rounded to two only
    // on the page.
    return QStringLiteral("SELECT ") + oznaka + QStringLiteral(" AS strPodatak, ") + kljuc +
           QStringLiteral(" AS Podatak, CAST(") + ukupno + QStringLiteral(" AS numeric(19, 4)) AS Ukupno") +
           from + dodatniJoin + QStringLiteral(" WHERE ") + where + dodatniWhere +
           QStringLiteral(" GROUP BY ") + grupa + QStringLiteral(" ORDER BY ") + red;
}

// The interval title uses the typed texts, trimmed, instead of parsed numbers, so it shows the
// user's entry as it stands.
QString NaslovStatistike(const ParametriStatistike& p) {
    switch (p.vrsta) {
    case VrstaStatistike::Mjeseci:
        return QStringLiteral("Ukupan promet po mjesecima");
    case VrstaStatistike::Tjedni:
        return QStringLiteral("Ukupan promet po tjednima");
    case VrstaStatistike::Dani:
        return QStringLiteral("Ukupan promet po danima");
    case VrstaStatistike::Sati:
        return QStringLiteral("Ukupan promet po satima");
    case VrstaStatistike::ProsjekSati:
        return QStringLiteral("Dnevni prosjek po satima");
    case VrstaStatistike::Djelatnici:
        return QStringLiteral("Ukupan promet po djelatnicima");
    case VrstaStatistike::Smjene:
        return QStringLiteral("Ukupan promet po smjenama");
    case VrstaStatistike::Interval:
        return QStringLiteral("Ukupan promet u intervalu od ") + p.brojSati.trimmed() +
               QStringLiteral(" sati, počev od ") + p.pocetniSat.trimmed() + QStringLiteral(" sati");
    }
    return {};
}

QString osXGrafikona(VrstaStatistike v) {
    switch (v) {
    case VrstaStatistike::Sati:
    case VrstaStatistike::ProsjekSati:
        return QStringLiteral("Prodaja po satima");
    case VrstaStatistike::Djelatnici:
        return QStringLiteral("Prodaja po djelatnicima");
    case VrstaStatistike::Smjene:
        return QStringLiteral("Prodaja po smjenama");
    case VrstaStatistike::Interval:
        return QStringLiteral("Prodaja po vremenskom intervalu");
    case VrstaStatistike::Dani:
        return QStringLiteral("Prodaja po danima");
    case VrstaStatistike::Tjedni:
        return QStringLiteral("Prodaja po tjednima");
    case VrstaStatistike::Mjeseci:
        return QStringLiteral("Prodaja po mjesecima");
    }
    return {};
}

IzgledGrafikona IzgledStatistike(const ParametriStatistike& p) {
    IzgledGrafikona izgled;
    // The chart title is rich text, so the periods are set on their own lines with break elements;
    // the comparison period adds a third line.
    izgled.naslov = NaslovStatistike(p) + QStringLiteral("<br>u periodu ") + Datum(p.od) +
                    QStringLiteral(" - ") + Datum(p.do_);
    if (p.usporedba)
        izgled.naslov += QStringLiteral("<br>i periodu ") + Datum(p.usporedbaOd) + QStringLiteral(" - ") +
                         Datum(p.usporedbaDo);
    izgled.osX = osXGrafikona(p.vrsta);
    izgled.osY = QStringLiteral("Ukupan iznos prodaje");
    // A legend is needed only to tell two periods apart; one series is already explained by the
    // title.
    izgled.legenda = p.usporedba;
    izgled.vrsta = p.vrstaGrafikona;
    return izgled;
}

namespace {

// Runs the query for one period and returns its rows in the server's order, which is also the
// order of the chart and the table. A period without sales gives an empty list.
QList<TockaGrafikona> tockePerioda(ado::TADOConnection& conn, const ParametriStatistike& p, const QDate& od,
                                   const QDate& do_) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Ten minutes, set before Open so that it applies to this query; grouping a long period may
    // take a while.
    q.CommandTimeout = 600;
    q.SQL.SetText(UpitStatistike(p, od, do_));
    q.Open();
    QList<TockaGrafikona> t;
    // The sum is read twice: as a floating-point number for drawing, and as Currency so that the
    // table adds money without binary rounding errors.
    for (q.First(); !q.Eof(); q.Next())
        t.append({q.FieldByName(QStringLiteral("strPodatak")).AsString(),
                  q.FieldByName(QStringLiteral("Podatak")).AsFloat(),
                  q.FieldByName(QStringLiteral("Ukupno")).AsFloat(),
                  q.FieldByName(QStringLiteral("Ukupno")).AsCurrency()});
    return t;
}

// One period's table in a cell of the outer row.
void tablicaPerioda(const ParametriStatistike& p, const QList<TockaGrafikona>& tocke, const QDate& od,
                    const QDate& do_, bool usporedna) {
    const Kolona k = kolona(p.vrsta);
    const bool lijevo = usporedna ? p.vrsta == VrstaStatistike::Djelatnici : k.lijevo;
    RepWrite(QStringLiteral("<td align=\"center\" valign=\"top\">"));
    RepWrite(QStringLiteral("<table style=\"width: 45%\" cellspacing=\"0\" cellpadding=\"0\">"));
    RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">"));
    RepWrite(QStringLiteral("<tr><td class=\"okvirT\" colspan=\"2\" align=\"left\">Za period<br>") +
             Datum(od) + QStringLiteral(" - ") + Datum(do_) + QStringLiteral("</td></tr>"));
    RepWrite(
        QStringLiteral("<tr><td class=\"okvirTRB\" align=\"%1\">%2</td><td class=\"okvirTB\" "
                       "align=\"right\">Ukupno</td></tr>")
            .arg(lijevo ? QStringLiteral("left") : QStringLiteral("right"), QString::fromLatin1(k.naslov)));
    RepWrite(QStringLiteral("</thead>"));
    // The total adds the unrounded amounts and is rounded once for display. Three rows of 1.004
    // each show 1.00, while the total of 3.012 shows 3.01. With no rows, just the total line is
    // written, with zero.
    rtl::Currency ukupno;
    for (const TockaGrafikona& t : tocke) {
        const rtl::Currency iznos = t.iznos;
        ukupno = ukupno + iznos;
        RepWrite(QStringLiteral("<tr><td class=\"okvirT\" align=\"%1\">%2</td><td class=\"okvirT\" "
                                "align=\"right\">%3</td></tr>")
                     .arg(lijevo ? QStringLiteral("left") : QStringLiteral("right"), HtmlTekst(t.oznaka),
                          Iznos(iznos)));
        framework::izvjestaj::RepStep();
    }
    RepWrite(
        QStringLiteral("<tr><td class=\"okvirT\" align=\"right\"><b>UKUPNO:</b></td><td class=\"okvirT\" "
                       "align=\"right\"><b>") +
        Iznos(ukupno) + QStringLiteral("</b></td></tr>"));
    RepWrite(QStringLiteral("</table>"));
    RepWrite(QStringLiteral("</td>"));
}

} // namespace

// The order is fixed: head, parameter rows, closing of their table, company header, then data,
// chart and tables. The data is fetched after the header is written, so a failing query surfaces
// with the page already started, and PrikaziStranicu then closes the report.
void IspisiStatistiku(ado::TADOConnection& conn, const ParametriStatistike& p, const QString& valuta) {
    GlavaStranice(p.modul + QStringLiteral(" - Statistika prodaje po periodima izdavanja računa"));
    if (!p.poslovnaJedinicaID.isEmpty())
        Parametar(QStringLiteral("Poslovna jedinica:"), p.poslovnaJedinica);
    Parametar(QStringLiteral("Dokument:"), !p.dokumentID.isEmpty() ? p.dokument
                                           : p.racuni ? QStringLiteral("Klase Računi i Gotovinski računi")
                                                      : QStringLiteral("Svi izlazni dokumenti"));
    Parametar(QStringLiteral("Od datuma:"), Datum(p.od));
    Parametar(QStringLiteral("Do datuma:"), Datum(p.do_));
    Parametar(QStringLiteral("Valuta:"), valuta);
    if (!p.klasifikatorOd.isEmpty() || !p.klasifikatorDo.isEmpty()) {
        // A range with equal ends is printed as a single classifier row instead of a from and a to
        // row.
        if (p.klasifikatorOd != p.klasifikatorDo) {
            Parametar(QStringLiteral("Od klasifikatora:"),
                      p.klasifikatorOd + QStringLiteral(" ") + p.klasifikatorOdNaziv);
            Parametar(QStringLiteral("Do klasifikatora:"),
                      p.klasifikatorDo + QStringLiteral(" ") + p.klasifikatorDoNaziv);
        } else {
            Parametar(QStringLiteral("Za klasifikator:"),
                      p.klasifikatorOd + QStringLiteral(" ") + p.klasifikatorOdNaziv);
        }
    }
    if (!p.djelatnikID.isEmpty())
        Parametar(QStringLiteral("Djelatnik:"), p.djelatnik);
    if (!p.smjenaID.isEmpty())
        Parametar(QStringLiteral("Smjena:"), p.smjena);
    framework::izvjestaj::RepAppend(QStringLiteral("</table><br>"));
    framework::izvjestaj::RepHeader(p.modul, QStringLiteral("Statistika izdavanja računa"));
    // Declared outside the callback, which fills it by reference, because the chart and the tables
    // read it after the progress window has closed.
    QList<SerijaGrafikona> serije;
    DohvatiUzNapredak(QStringLiteral("Statistika prodaje po periodima izdavanja računa"), [&] {
        serije = QList<SerijaGrafikona>{
            {Datum(p.od) + QStringLiteral(" - ") + Datum(p.do_), tockePerioda(conn, p, p.od, p.do_)}};
        // The second series exists only under this condition, and the second table below is
        // written under the same one, so index 1 is never read without it.
        if (p.usporedba)
            serije.append({Datum(p.usporedbaOd) + QStringLiteral(" - ") + Datum(p.usporedbaDo),
                           tockePerioda(conn, p, p.usporedbaOd, p.usporedbaDo)});
    });
    // The chart beside the report file, under the one name the page refers to.
    GrafikonNaStranici(QStringLiteral("chart1.png"), IzgledStatistike(p), serije,
                       QStringLiteral("width=\"100%\""));
    RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\" cellpadding=\"0\">"));
    RepWrite(QStringLiteral("<tr>"));
    // The tables stand in cells of one outer row, so the two periods appear side by side and can
    // be compared line by line.
    tablicaPerioda(p, serije[0].tocke, p.od, p.do_, false);
    if (p.usporedba)
        tablicaPerioda(p, serije[1].tocke, p.usporedbaOd, p.usporedbaDo, true);
    RepWrite(QStringLiteral("</tr>"));
    RepWrite(QStringLiteral("</table>"));
    KrajStranice();
}

bool PrikaziStatistiku(QWidget* forma, ado::TADOConnection& conn, const ParametriStatistike& p) {
    return PrikaziStranicu(forma, 100, [&] {
        // The currency mark is looked up for the last day of the main period. The lookup happens
        // inside the callback, so if it fails, the report already begun is closed as well.
        IspisiStatistiku(conn, p, funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0))));
    });
}

} // namespace sales::izvjestaji
