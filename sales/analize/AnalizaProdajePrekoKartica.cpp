/*
 * Builds a single SQL statement from the parameters, runs it and writes the result as an HTML
 * table through the report writer. The query computes the commission and net amount of each
 * invoice, and the print routine adds them up while it walks the rows once. Subtotals depend on
 * the query's sort order, because a new card is recognised only by its name differing from the row
 * before. The report must be opened with RepBegin before anything is written, and it ends with
 * either RepEnd or, after an exception, RepClose.
 */
#include "sales/analize/AnalizaProdajePrekoKartica.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QDateTime>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using rtl::Currency;

// Both the period and the sort inside a unit use the date column picked here, so the rows come out
// in order of the same date that selected them.
QString UpitAnalizeKartica(const ParametriKartica& p) {
    const QString datum = p.poDatumuValute ? QStringLiteral("FakturiranjeZaglavlja.Valuta")
                                           : QStringLiteral("FakturiranjeZaglavlja.Datum");
    // The rounded commission is kept as one expression because the query needs it twice, as a
    // column and subtracted from the card amount. Commission and net therefore add up to the card
    // amount to the cent: 133.33 at 2.5 % gives 3.33325, rounded to 3.33, and a net of 130.00. A
    // missing amount or rate counts as 0.
    const QString provizija = QStringLiteral(
        "ROUND((COALESCE(FakturiranjeZaglavlja.Kartice, 0) / 100) * COALESCE(FakturiranjeKartice.Provizija, "
        "0), 2)");
    reports::SqlIzvjestaja s;
    // Plus binds tighter than the stream operator, so each stream step receives one finished piece
    // of SQL. The joins are inner joins, so an invoice without a card drops out, and the document
    // class is matched by its name as text, so renaming that class in the database would empty the
    // report.
    s << QStringLiteral(
             "SELECT COALESCE(FakturiranjeKartice.Naziv, '') AS NazivKartice, "
             "FakturiranjePoslovneJedinice.Naziv "
             "AS PoslovnaJedinica, FakturiranjeZaglavlja.Datum, FakturiranjeZaglavlja.Broj, "
             "FakturiranjeZaglavlja.Valuta AS DatumValute, COALESCE(FakturiranjeZaglavlja.Kartice, 0) AS "
             "KarticaIznos, COALESCE(FakturiranjeKartice.Provizija, 0) AS ProvizijaPosto, ") +
             provizija + QStringLiteral(" AS ProvizijaIznos, COALESCE(FakturiranjeZaglavlja.Kartice, 0) - ") +
             provizija + QStringLiteral(" AS KarticaNeto")
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral("JOIN FakturiranjePoslovneJedinice ON FakturiranjeZaglavlja.PoslovnaJedinicaID = "
                        "FakturiranjePoslovneJedinice.ID")
      << QStringLiteral(
             "JOIN FakturiranjeKartice ON FakturiranjeZaglavlja.KarticaID = FakturiranjeKartice.ID")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeZaglavlja.DokumentFakturiranjaID = "
                        "FakturiranjeDokumenti.ID")
      << QStringLiteral("JOIN FakturiranjeKlaseDokumenata ON FakturiranjeDokumenti.KlasaID = "
                        "FakturiranjeKlaseDokumenata.ID")
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND (FakturiranjeKlaseDokumenata.Naziv = 'Gotovinski računi')");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.KarticaID"), p.KarticaID);
    // The upper bound is the day after the last day, compared with "less than", so an invoice of
    // the last day counts even if its date carries a time. For January the condition is from 1
    // January and before 1 February.
    s << QStringLiteral("AND ") + datum + QStringLiteral(" >= ") + reports::DatumSql(p.od) +
             QStringLiteral(" AND ") + datum + QStringLiteral(" < ") + reports::DatumSql(p.do_.addDays(1))
      << QStringLiteral("ORDER BY FakturiranjeKartice.Naziv, FakturiranjePoslovneJedinice.Naziv, ") + datum +
             QStringLiteral(", FakturiranjeZaglavlja.Broj");
    return s.tekst();
}

// The query runs before the report is opened, so a database error at that point leaves no report
// to close.
void IspisiAnalizuKartica(ado::TADOConnection& conn, QWidget* forma, const ParametriKartica& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitAnalizeKartica(p));
    q.Open();
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    // From here on the report is open, and each failure while writing has to pass through the
    // handler below.
    try {
        reports::GlavaStranice(QStringLiteral("Prodaja - Analiza prodaje preko kartica"));
        if (!p.PoslovnaJedinicaID.isEmpty())
            reports::Parametar(QStringLiteral("Poslovna jedinica:"), HtmlTekst(p.PoslovnaJedinica));
        // An empty card key stands for all cards; the same test decides on the grand total at the
        // end.
        reports::Parametar(QStringLiteral("Kartica:"),
                           p.KarticaID.isEmpty() ? QStringLiteral("Sve kartice") : HtmlTekst(p.Kartica));
        reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
        reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
        // The currency label is asked for as of the last day of the period, so a period that ends
        // after a change of currency is labelled with the later one.
        reports::KrajParametara(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0))));
        framework::izvjestaj::RepHeader(
            QStringLiteral("Prodaja"),
            p.poDatumuValute ? QStringLiteral("Analiza prodaje preko kartica (po datumu valute)")
                             : QStringLiteral("Analiza prodaje preko kartica (po datumu knjiženja)"));
        RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">"));
        QString h = QStringLiteral(
            "  <tr><td class=\"okvirTB\" style=\"text-align: left\"><b>Poslovna jedinica</b></td>");
        // These labels go out as markup without escaping because some hold a line break, and they
        // are read as UTF-8 for the Croatian letters. Their order must match the cells written for
        // each row below.
        for (const char* n : {"Datum", "Broj", "Rok<br>plaćanja", "Iznos", "Provizija<br>posto",
                              "Provizija<br>iznos", "Neto iznos"})
            h += QStringLiteral("<td class=\"okvirTB\" style=\"text-align: right\"><b>") +
                 QString::fromUtf8(n) + QStringLiteral("</b></td>");
        RepWrite(h + QStringLiteral("</tr>"));
        RepWrite(QStringLiteral("</thead>"));
        RepWrite(QStringLiteral("<tbody>"));
        // Writes a total row. The label spans unit, date, number and due date, and the rate cell
        // stays blank because percentages cannot be summed, which gives 4 + 4 = 8 columns like the
        // header. The label is inserted as it is, so callers escape the card name first.
        const auto zbroj = [](const QString& klasa, const QString& oznakaHtml, Currency iznos,
                              Currency provizija, Currency neto) {
            const QString c = QStringLiteral("<td class=\"%1\" style=\"text-align: right\"><b>").arg(klasa);
            RepWrite(QStringLiteral("  <tr><td class=\"%1\" colspan=\"4\" style=\"text-align: right\"><b>")
                         .arg(klasa) +
                     oznakaHtml + QStringLiteral("</b></td>") + c + reports::Iznos(iznos) +
                     QStringLiteral("</b></td>") + QStringLiteral("<td class=\"%1\">&nbsp;</td>").arg(klasa) +
                     c + reports::Iznos(provizija) + QStringLiteral("</b></td>") + c + reports::Iznos(neto) +
                     QStringLiteral("</b></td></tr>"));
        };
        const auto f = [&](const char* ime) -> ado::TField& {
            return q.FieldByName(QString::fromLatin1(ime));
        };
        QString kartica;
        // The flag is needed besides the name: a card without a name yields an empty text, equal
        // to the initial value of kartica, and its heading would otherwise be skipped.
        bool prvi = true;
        // The first three sums belong to the current card and the last three to the whole report.
        // With 100 and 50 on one card and 30 on the next, ki ends at 150 and then 30, while si
        // reaches 180.
        Currency ki, kp, kn, si, sp, sn;
        for (q.First(); !q.Eof(); q.Next()) {
            framework::izvjestaj::RepStep();
            const QString k = f("NazivKartice").AsString();
            // A change of name closes the previous card with its total and opens the next one. Two
            // cards with the same name therefore share one group.
            if (prvi || k != kartica) {
                if (!prvi)
                    zbroj(QStringLiteral("okvirT"), QStringLiteral("UKUPNO ZA ") + HtmlTekst(kartica) + ':',
                          ki, kp, kn);
                RepWrite(QStringLiteral(
                             "  <tr><td class=\"okvirB\" colspan=\"8\" style=\"text-align: left\"><b>") +
                         HtmlTekst(k) + QStringLiteral("</b></td></tr>"));
                // Only the card sums restart; the report sums run on.
                ki = kp = kn = Currency();
            }
            prvi = false;
            kartica = k;
            const Currency iznos = f("KarticaIznos").AsCurrency(),
                           provizija = f("ProvizijaIznos").AsCurrency(), neto = f("KarticaNeto").AsCurrency();
            QString r = QStringLiteral("  <tr><td class=\"cell\" style=\"text-align: left\">") +
                        HtmlTekst(f("PoslovnaJedinica").AsString()) + QStringLiteral("</td>");
            for (const QString& t : {reports::DatumTekst(f("Datum").AsDate()), f("Broj").AsString(),
                                     reports::DatumTekst(f("DatumValute").AsDate()), reports::Iznos(iznos),
                                     reports::Iznos(f("ProvizijaPosto").AsCurrency()),
                                     reports::Iznos(provizija), reports::Iznos(neto)})
                r += QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") + t +
                     QStringLiteral("</td>");
            RepWrite(r + QStringLiteral("</tr>"));
            ki += iznos;
            kp += provizija;
            kn += neto;
            si += iznos;
            sp += provizija;
            sn += neto;
        }
        // The loop closes a card only when the next one begins, so the last card gets its total
        // here. With no rows at all there is nothing to close.
        if (!prvi)
            zbroj(QStringLiteral("okvirT"), QStringLiteral("UKUPNO ZA ") + HtmlTekst(kartica) + ':', ki, kp,
                  kn);
        // With one chosen card this row would only repeat the card's total.
        if (p.KarticaID.isEmpty())
            zbroj(QStringLiteral("okvirTB"), QStringLiteral("U K U P N O:"), si, sp, sn);
        RepWrite(QStringLiteral("</tbody>"));
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (...) {
        // The report is closed before the exception travels on to the caller.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
