/*
 * Builds a voucher's print as HTML and hands it to the report viewer. The body comes from two
 * queries on the caller's connection, one for the heading and one for the items, and grows as a
 * single string. An empty body is the sign that the voucher was not found. The body is built
 * before a report is begun, so a voucher that is not there ends the print before the report writer
 * is touched.
 */
#include "ledger/knjizenje/IspisTemeljnice.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

namespace ledger::knjizenje {

namespace {
// A NULL amount is printed as a default Currency with two decimals instead of leaving the cell
// blank.
QString iznosIspisa(const ado::TField& f) {
    return shell::FormatirajIznos(f.IsNull() ? rtl::Currency{} : f.AsCurrency(), 2);
}
} // namespace

// Only a missing heading row gives the empty result. A voucher without items still gives the
// heading, the column titles and a totals row.
QString TijeloIspisaTemeljnice(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery z(nullptr, QStringLiteral("qIspisZaglavlja"));
    z.SetConnection(&conn);
    // The date is turned into text by the database, so the print does not depend on the
    // workstation's date format. The LEFT JOIN keeps the heading when the voucher has no document
    // kind; its name is then blank.
    z.SQL.SetText(QStringLiteral("SELECT to_char(z.Datum, 'DD.MM.YYYY') AS Datum, z.Broj, d.Naziv FROM "
                                 "FinancijskoZaglavlja z LEFT JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
                                 "z.DokumentKnjizenjaID WHERE z.ID = CAST(:id AS uuid)"));
    z.Parameters.ParamByName("id").SetValue(zaglavljeID);
    z.Open();
    if (z.IsEmpty())
        return {};
    // The spacing is markup and is joined on outside HtmlTekst, which would escape its ampersands
    // and print them as text.
    const QString nbsp = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    QString h =
        QStringLiteral("<p><b>Datum: ") + framework::izvjestaj::HtmlTekst(z.FieldByName("Datum").AsString()) +
        nbsp + QStringLiteral(" Broj: ") + framework::izvjestaj::HtmlTekst(z.FieldByName("Broj").AsString()) +
        nbsp + QStringLiteral(" Dokument: ") +
        framework::izvjestaj::HtmlTekst(z.FieldByName("Naziv").AsString()) +
        QStringLiteral("</b></p>\r\n<table class=\"table\" cellspacing=\"0\"><tr>");
    // The six titles stand in the order in which the loop below writes its cells: four texts, then
    // debit and credit. A column added here needs its cell there and a wider colspan in the totals
    // row.
    for (const char* naslov :
         {"Konto", "Naziv konta", "Posl. part. / Mje. troška / prof. centar", "Opis", "Dugovni", "Potražni"})
        h += QStringLiteral("<td class=\"header\">") + QString::fromUtf8(naslov) + QStringLiteral("</td>");
    h += QStringLiteral("</tr>\r\n");
    ado::TADOQuery s(nullptr, QStringLiteral("qIspisStavki"));
    s.SetConnection(&conn);
    // SUM with an empty OVER () puts the totals of the whole voucher on every row, so items and
    // totals come from the same read. The names are wrapped in COALESCE because || with a NULL
    // gives NULL: an item with a partner but no cost centre would otherwise lose the partner's
    // name too.
    s.SQL.SetText(QStringLiteral(
        "SELECT k.Konto, k.Naziv, COALESCE(p.Naziv1, '') || COALESCE(m.Naziv, '') AS Partner, s.Opis, "
        "COALESCE(s.Dugovni, 0) AS Dugovni, COALESCE(s.Potrazni, 0) AS Potrazni, SUM(COALESCE(s.Dugovni, 0)) "
        "OVER () "
        "AS UkupnoDugovni, SUM(COALESCE(s.Potrazni, 0)) OVER () AS UkupnoPotrazni FROM FinancijskoStavke s "
        "LEFT "
        "JOIN KontniPlan k ON k.ID = s.KontoID LEFT JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID "
        "LEFT "
        "JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID WHERE s.ZaglavljeID = CAST(:id AS uuid) ORDER BY "
        "s.RedniBroj"));
    s.Parameters.ParamByName("id").SetValue(zaglavljeID);
    s.Open();
    // The totals start as formatted zeros, because a voucher without items never enters the loop
    // that sets them.
    QString dug = shell::FormatirajIznos(rtl::Currency{}, 2), pot = dug;
    for (; !s.Eof(); s.Next()) {
        h += QStringLiteral("<tr>");
        for (const char* polje : {"Konto", "Naziv", "Partner", "Opis"})
            h += QStringLiteral("<td class=\"cell\">") +
                 framework::izvjestaj::HtmlTekst(s.FieldByName(QLatin1String(polje)).AsString()) +
                 QStringLiteral("</td>");
        for (const char* polje : {"Dugovni", "Potrazni"})
            h += QStringLiteral("<td class=\"cell\" align=\"right\">") +
                 iznosIspisa(s.FieldByName(QLatin1String(polje))) + QStringLiteral("</td>");
        h += QStringLiteral("</tr>\r\n");
        // Each row carries the same totals, so overwriting them is enough. With debits of 100.00
        // and 50.00 both rows hold 150.00; adding them up here would give 300.00.
        dug = iznosIspisa(s.FieldByName("UkupnoDugovni"));
        pot = iznosIspisa(s.FieldByName("UkupnoPotrazni"));
    }
    // The empty cell spans the four text columns, so the two sums fall under the fifth and sixth,
    // debit and credit.
    h += QStringLiteral("<tr><td class=\"sum\" colspan=\"4\">&nbsp;</td><td class=\"sum\" align=\"right\">") +
         dug + QStringLiteral("</td><td class=\"sum\" align=\"right\">") + pot +
         QStringLiteral("</td></tr>\r\n</table>\r\n");
    return h;
}

bool IspisiTemeljnicu(QWidget* forma, ado::TADOConnection& conn, const QString& zaglavljeID,
                      const QString& nazivSubjekta) {
    const QString tijelo = TijeloIspisaTemeljnice(conn, zaglavljeID);
    if (tijelo.isEmpty())
        return false;
    // The calls pass no report object between them, so what they write builds up in the report
    // writer and their order is the order of the page: opening, entity, header, body, closing
    // tags.
    framework::izvjestaj::RepBegin(0, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Financijsko knjigovodstvo - Temeljnica"));
    framework::izvjestaj::RepClear();
    framework::izvjestaj::RepAppend(QStringLiteral("<table><tr><td><b>Poslovni subjekt:</b></td><td>") +
                                    framework::izvjestaj::HtmlTekst(nazivSubjekta) +
                                    QStringLiteral("</td></tr></table>"));
    framework::izvjestaj::RepHeader(QStringLiteral("Financijsko knjigovodstvo"),
                                    QStringLiteral("Temeljnica"));
    framework::izvjestaj::RepWrite(tijelo, false);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    // False stands both for a voucher not found and for a report that RepEnd did not return; the
    // caller cannot tell them apart.
    return framework::izvjestaj::RepEnd(forma, false) != nullptr;
}

} // namespace ledger::knjizenje
