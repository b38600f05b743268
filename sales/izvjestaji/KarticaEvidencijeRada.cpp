/*
 * Lists log-in and log-out records as an HTML page with worked time per record and totals per
 * employee. PrikaziKarticu opens the report and calls IspisiKarticu, which runs the query from
 * UpitKartice and walks its rows once, adding up minutes and writing a total when the name
 * changes. That single pass depends on the query's order by name. Time stays in whole minutes
 * throughout and becomes text only in SatiIMinute.
 */
#include "sales/izvjestaji/KarticaEvidencijeRada.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"

namespace sales::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Hours are not wrapped at 24, so totals may exceed a day: 125 gives 02:05 and 1500 gives 25:00.
// Two digits are a minimum width, not a limit.
QString SatiIMinute(qint64 minute) {
    return QStringLiteral("%1:%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

QString UpitKartice(const ParametriKartice& p) {
    // The upper bound is midnight after the last day, exclusive, so log-outs at any time on that
    // day count: for 1 to 31 March the test is Odjava before 1 April. A record must both begin and
    // end within the range, and one without a log-out fails the comparison because it yields NULL.
    QString w = QStringLiteral("e.Prijava >= ") + DatumSql(p.od) + QStringLiteral(" AND e.Odjava < ") +
                DatumSql(p.do_.addDays(1));
    if (!p.djelatnikID.isEmpty()) {
        QString id = p.djelatnikID;
        id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        w += QStringLiteral(" AND e.DjelatnikID = ") + rtl::QuotedStr(id) + QStringLiteral("::uuid");
    }
    // Whole minutes between the two times, the remainder dropped.
    return QStringLiteral(
               "SELECT isnull(dj.Naziv, '') AS Naziv, e.Prijava, e.Odjava, CAST(floor(abs(extract(epoch "
               "FROM e.Odjava - e.Prijava)) / 60) AS bigint) AS Minuta FROM "
               "FakturiranjePrijavaOdjavaDjelatnika e LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = "
               "e.DjelatnikID WHERE ") +
           w + QStringLiteral(" ORDER BY dj.Naziv, e.Prijava, e.Odjava");
}

void IspisiKarticu(ado::TADOConnection& conn, const ParametriKartice& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitKartice(p));
    // Opened before anything is written, so a failing query leaves no half-written page body.
    q.Open();
    const QString naslov = p.modul + QStringLiteral(" Kartica evidencija rada ");
    GlavaStranice(naslov);
    Parametar(QStringLiteral("Od datuma:"), Datum(p.od));
    Parametar(QStringLiteral("Do datuma:"), Datum(p.do_));
    if (!p.djelatnikID.isEmpty())
        Parametar(QStringLiteral("Djelatnik:"), p.djelatnik);
    // Closes the parameter table that GlavaStranice opened in the collected header text; this has
    // to come before RepHeader.
    framework::izvjestaj::RepAppend(QStringLiteral("</table><div>&nbsp;</div>"));
    framework::izvjestaj::RepHeader(p.modul, QStringLiteral(" Kartica evidencija rada "));
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\" cellpadding=\"0\">"));
    // With all employees listed, a name column is added and totals break on the name. With one
    // chosen, both are left out, and the header cells, rows and total row have to agree on that.
    const bool svi = p.djelatnikID.isEmpty();
    const auto zaglavlje = [](const QString& t, bool desno) {
        return QStringLiteral("<td class=\"okvirTB\" align=\"%1\"><b>%2</b></td>")
            .arg(desno ? QStringLiteral("right") : QStringLiteral("left"), t);
    };
    QString glava = QStringLiteral("<tr>");
    if (p.samoUkupno)
        glava +=
            zaglavlje(QStringLiteral("Djelatnik"), false) + zaglavlje(QStringLiteral("Ukupno sati"), true);
    else
        glava += (svi ? zaglavlje(QStringLiteral("Djelatnik"), false) : QString()) +
                 zaglavlje(QStringLiteral("Prijava"), false) + zaglavlje(QStringLiteral("Odjava"), false) +
                 zaglavlje(QStringLiteral("Sati"), true);
    RepWrite(glava + QStringLiteral("</tr>"));
    // Writes one total in the shape of the current mode: a full row of name and time when only
    // totals are wanted, otherwise a closing line under the detail rows.
    const auto ukupnoRed = [&](const QString& naziv, qint64 minute) {
        if (p.samoUkupno)
            RepWrite(QStringLiteral("<tr><td class=\"cell\" align=\"left\">") + HtmlTekst(naziv) +
                     QStringLiteral("</td><td class=\"cell\" align=\"right\">") + SatiIMinute(minute) +
                     QStringLiteral("</td></tr>"));
        else
            RepWrite(
                QStringLiteral("<tr><td colspan=\"%1\"></td><td class=\"cell\" align=\"right\">Ukupno sati: "
                               "&nbsp;%2</td><td></td></tr>")
                    .arg(svi ? 3 : 2)
                    .arg(SatiIMinute(minute)));
    };
    QString naziv;
    qint64 minute = 0;
    bool prvi = true;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString n = q.FieldByName(QStringLiteral("Naziv")).AsString();
        // A changed name ends the previous run, so its total is written with the old name before
        // the counter restarts. The prvi flag prevents a total ahead of the first record.
        if (!prvi && n != naziv && svi) {
            ukupnoRed(naziv, minute);
            minute = 0;
        }
        prvi = false;
        naziv = n;
        const qint64 m = q.FieldByName(QStringLiteral("Minuta")).AsInteger();
        // Added in totals-only mode too, where just the detail row is skipped. Records of 190 and
        // 75 minutes make 265, shown as 04:25.
        minute += m;
        if (!p.samoUkupno)
            RepWrite(QStringLiteral("<tr>") +
                     (svi ? QStringLiteral("<td class=\"cell\" align=\"left\">") + HtmlTekst(n) +
                                QStringLiteral("</td>")
                          : QString()) +
                     QStringLiteral("<td class=\"cell\" align=\"left\">") +
                     q.FieldByName(QStringLiteral("Prijava"))
                         .AsDateTime()
                         .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
                     QStringLiteral("</td><td class=\"cell\" align=\"left\">") +
                     q.FieldByName(QStringLiteral("Odjava"))
                         .AsDateTime()
                         .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
                     QStringLiteral("</td><td class=\"cell\" align=\"right\">") + SatiIMinute(m) +
                     QStringLiteral("</td></tr>"));
    }
    // The last run (or, with no record, one total row of 00:00).
    ukupnoRed(naziv, minute);
    RepWrite(QStringLiteral("</table>"));
    KrajStranice();
}

// A period without records still produces a page, since the closing total row is written
// regardless.
bool PrikaziKarticu(QWidget* forma, ado::TADOConnection& conn, const ParametriKartice& p) {
    return PrikaziStranicu(forma, 100, [&] { IspisiKarticu(conn, p); });
}

} // namespace sales::izvjestaji
