/*
 * Builds and prints a report of card payments over a period, one table row per date and card name.
 * UpitKnjigePoKarticama turns the parameters into one SELECT that brings the day and period totals
 * along with each row, so the printing loop adds nothing up itself. IspisiKnjiguPoKarticama opens
 * that query behind a fetch window, then writes the page through the shared report writer in a
 * fixed order: RepBegin, parameter block, header, table, and RepEnd or, after an error, RepClose.
 */
#include "sales/analize/KnjigaPrometaPoKarticama.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"

#include <QDateTime>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Grouping comes first and the OVER sums then run on the grouped rows. If one day has card A with
// 100 and card B with 50, both rows carry UkupnoDana 150 and RedovaDana 2, with RedDana 1 and 2.
// If the only other day has 30, every row carries UkupnoRazdoblja 180.
QString UpitKnjigePoKarticama(const ParametriKnjigePoKarticama& p) {
    // The header table is one of two fixed names, never a text from outside.
    const QString z = p.prefiksTablice == QLatin1String("POSBlagajna")
                          ? QStringLiteral("POSBlagajnaZaglavlja")
                          : QStringLiteral("FakturiranjeZaglavlja");
    reports::SqlIzvjestaja s;
    // RedDana is numbered by card name, the same order as the final ORDER BY. The printing loop
    // depends on that match: row 1 must arrive first and row RedovaDana last within its date. The
    // inner joins drop header rows that have no matching card or document kind.
    s << QStringLiteral("SELECT z.Datum, FakturiranjeKartice.Naziv, SUM(z.Kartice) AS Kartice,")
      << QStringLiteral("  SUM(SUM(z.Kartice)) OVER (PARTITION BY z.Datum) AS UkupnoDana,")
      << QStringLiteral("  SUM(SUM(z.Kartice)) OVER () AS UkupnoRazdoblja,")
      << QStringLiteral(
             "  ROW_NUMBER() OVER (PARTITION BY z.Datum ORDER BY FakturiranjeKartice.Naziv) AS RedDana,")
      << QStringLiteral("  COUNT(*) OVER (PARTITION BY z.Datum) AS RedovaDana")
      << QStringLiteral("FROM ") + z + QStringLiteral(" z")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = z.DokumentFakturiranjaID")
      << QStringLiteral("JOIN FakturiranjeKartice ON FakturiranjeKartice.ID = z.KarticaID")
      << QStringLiteral("WHERE z.RadnaOrganizacijaID = ") + reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND z.Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND z.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    s.Uvjet(QStringLiteral("z.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    // A chosen document kind is taken whether or not it is an output kind; the Izlazni test
    // applies only when none is chosen.
    if (!p.DokumentID.isEmpty())
        s.Uvjet(QStringLiteral("z.DokumentFakturiranjaID"), p.DokumentID);
    else
        s << QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    s.Uvjet(QStringLiteral("FakturiranjeDokumenti.KlasaID"), p.KlasaID);
    s.Uvjet(QStringLiteral("FakturiranjeKartice.ID"), p.KarticaID);
    // Cards are grouped by name and not by ID, so two card records with the same name on one date
    // merge into one row.
    s << QStringLiteral("GROUP BY z.Datum, FakturiranjeKartice.Naziv")
      << QStringLiteral("ORDER BY z.Datum, FakturiranjeKartice.Naziv");
    return s.tekst();
}

void IspisiKnjiguPoKarticama(ado::TADOConnection& conn, QWidget* forma, const ParametriKnjigePoKarticama& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitKnjigePoKarticama(p));
    {
        // The inner block ends the fetch window's life before the report begins, so the two
        // progress windows are not up together. A database error in Otvori shows the message and
        // aborts, and nothing below runs.
        ProzorDohvata prozor(forma, QStringLiteral("Knjiga prometa po karticama"),
                             QStringLiteral("Dohvat podataka..."));
        prozor.Otvori(q, QStringLiteral("Greška u dohvatu podataka."));
    }
    // The query must already be open here, because its record count sets the length of the
    // progress. The call stands before the try, so RepClose answers only for failures after the
    // report has begun.
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" - Knjiga prometa po karticama"));
        if (!p.PoslovnaJedinicaID.isEmpty())
            framework::izvjestaj::RepAppend(
                QStringLiteral(" <tr><td style=\"white-space: nowrap\"><b>Poslovna jedinica:</b></td><td>") +
                HtmlTekst(p.PoslovnaJedinica) + QStringLiteral("</td></tr>"));
        if (!p.KlasaID.isEmpty())
            reports::Parametar(QStringLiteral("Klasa dokumenta:"), HtmlTekst(p.Klasa));
        if (!p.DokumentID.isEmpty())
            reports::Parametar(QStringLiteral("Dokument:"), HtmlTekst(p.Dokument));
        reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
        reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
        // The currency label is looked up for the last day of the period, so one label covers the
        // whole page even when the period is long.
        reports::KrajParametara(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0))));
        framework::izvjestaj::RepHeader(p.modul, QStringLiteral("Knjiga prometa po karticama"));
        RepWrite(QStringLiteral("<div><br><br></div>"));
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        const QString rub = QStringLiteral("border-right: 1px solid gray; border-bottom: 1px solid gray");
        // The table-header-group display lets the column titles repeat on each printed page.
        RepWrite(
            QStringLiteral(" <thead style=\"display: table-header-group\"><tr><td class=\"cell\" style=\"") +
            rub + QStringLiteral("\">Datum</td><td class=\"cell\" style=\"") + rub +
            QStringLiteral("\">Kartica</td><td class=\"cell\" style=\"text-align: right; ") + rub +
            QStringLiteral("\">Iznos</td></tr></thead>"));
        // With a single card chosen, each day's subtotal would only repeat its one row, so the
        // subtotal is left out.
        const bool sveKartice = p.KarticaID.isEmpty();
        rtl::Currency ukupno;
        for (q.First(); !q.Eof(); q.Next()) {
            // The date is printed on the first row of its day only; later rows get a blank cell.
            const bool prvi = q.FieldByName(QStringLiteral("RedDana")).AsInteger() == 1;
            RepWrite(QStringLiteral("  <tr><td class=\"cell\">") +
                     (prvi ? reports::DatumTekst(q.FieldByName(QStringLiteral("Datum")).AsDate())
                           : QStringLiteral("&nbsp;")) +
                     QStringLiteral("</td><td class=\"cell\">") +
                     HtmlTekst(q.FieldByName(QStringLiteral("Naziv")).AsString()) +
                     QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") +
                     reports::Iznos(q.FieldByName(QStringLiteral("Kartice")).AsCurrency()) +
                     QStringLiteral("</td></tr>"));
            // Assigned and not added, because each row already holds the whole period's total.
            // With no rows the loop is skipped and the closing total line still prints the
            // starting value.
            ukupno = q.FieldByName(QStringLiteral("UkupnoRazdoblja")).AsCurrency();
            if (sveKartice && q.FieldByName(QStringLiteral("RedDana")).AsInteger() ==
                                  q.FieldByName(QStringLiteral("RedovaDana")).AsInteger()) {
                RepWrite(QStringLiteral(
                             "  <tr><td class=\"sum\" colspan=\"2\" style=\"text-align: right\">Ukupno za "
                             "datum:</td><td class=\"sum\" style=\"text-align: right\">") +
                         reports::Iznos(q.FieldByName(QStringLiteral("UkupnoDana")).AsCurrency()) +
                         QStringLiteral("</td></tr>"));
                RepWrite(QStringLiteral("  <tr><td colspan=\"3\">&nbsp;</td></tr>"));
            }
            // One step per query row, matching the count given to RepBegin; subtotal and spacer
            // lines are not steps.
            framework::izvjestaj::RepStep();
        }
        RepWrite(QStringLiteral("  <tr><td class=\"sum\" colspan=\"2\" style=\"text-align: right\">UKUPNO ZA "
                                "PERIOD:</td><td class=\"sum\" style=\"text-align: right\">") +
                 reports::Iznos(ukupno) + QStringLiteral("</td></tr>"));
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (...) {
        // Closes the begun report on any exception, then passes the same exception on to the
        // caller.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
