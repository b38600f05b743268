/*
 * Composes a voucher as an HTML table and shows it in the report viewer. One query reads the
 * heading, a second reads the items, and a single pass over the items writes the rows and adds up
 * both totals. The page around the table is written by a separate function, which takes an empty
 * table text as the sign that the voucher was not found and then begins no report.
 */
#include "crafts/IspisTemeljnice.h"

#include "crafts/Pomocne.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

namespace crafts {

namespace {

// A null amount prints as zero with two decimals, the same as a stored 0.
QString iznosIspisa(const ado::TField& f) {
    return shell::FormatirajIznos(f.IsNull() ? rtl::Currency{} : f.AsCurrency(), 2);
}

} // namespace

QString TijeloIspisaTemeljnice(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery z(nullptr, QStringLiteral("qIspisZaglavlja"));
    z.SetConnection(&conn);
    // The date is formatted by the database, so it is read below as plain text.
    z.SQL.SetText(QStringLiteral("SELECT to_char(z.Datum, 'DD.MM.YYYY') AS Datum, z.Broj, d.Naziv FROM "
                                 "ObrtniciZaglavlja z JOIN ObrtniciDokumentiKnjizenja d ON d.ID = "
                                 "z.DokumentKnjizenjaID WHERE z.ID = CAST(:id AS uuid)"));
    z.Parameters.ParamByName("id").SetValue(Kljuc(zaglavljeID));
    z.Open();
    // The heading needs a current row to read from; the empty text returned here makes
    // IspisiTemeljnicu return false.
    if (z.IsEmpty())
        return {};
    const QString nbsp = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    QString h =
        QStringLiteral(
            "<table class=\"table\" cellspacing=\"0\">\r\n<tr><td colspan=\"8\">&nbsp;</td></tr>\r\n"
            "<tr><td class=\"header\" colspan=\"8\">Datum: ") +
        framework::izvjestaj::HtmlTekst(z.FieldByName("Datum").AsString()) + nbsp +
        QStringLiteral(" Broj: ") + framework::izvjestaj::HtmlTekst(z.FieldByName("Broj").AsString()) + nbsp +
        QStringLiteral(" Dokument: ") + framework::izvjestaj::HtmlTekst(z.FieldByName("Naziv").AsString()) +
        QStringLiteral("</td></tr>\r\n<tr>");
    for (const char* naslov : {"Konto", "Naziv konta", "Posl. part.  / Mje. troška", "Opis"})
        h += QStringLiteral("<td class=\"header\">") +
             framework::izvjestaj::HtmlTekst(QString::fromUtf8(naslov)) + QStringLiteral("</td>");
    for (const char* naslov : {"Dugovni", "Potražni"})
        h += QStringLiteral("<td class=\"header\" align=\"right\">") + QString::fromUtf8(naslov) +
             QStringLiteral("</td>");
    h += QStringLiteral("</tr>\r\n");
    ado::TADOQuery s(nullptr, QStringLiteral("qIspisStavki"));
    s.SetConnection(&conn);
    // COALESCE on each name matters because in SQL a null operand would make the whole joined text
    // null: an item with a partner but no profit centre still prints the partner. The LEFT JOINs
    // keep items that have neither.
    s.SQL.SetText(QStringLiteral(
        "SELECT k.Konto, k.Naziv, COALESCE(p.Naziv1::text, '') || COALESCE(m.Naziv::text, '') AS Partner, "
        "COALESCE(s.Opis::text, '') AS Opis, COALESCE(s.Dugovni, 0) AS Dugovni, COALESCE(s.Potrazni, 0) AS "
        "Potrazni FROM ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
        "ObrtniciDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN ObrtniciKontniPlan k ON k.ID = "
        "s.KontoID LEFT JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT JOIN MjestaTroska m ON "
        "m.ID = s.MjestoTroskaID WHERE s.ZaglavljeID = CAST(:id AS uuid) ORDER BY s.RedniBroj"));
    s.Parameters.ParamByName("id").SetValue(Kljuc(zaglavljeID));
    s.Open();
    // Without items the loop is skipped and the totals row still prints, with both sums at zero.
    rtl::Currency dug, pot;
    for (; !s.Eof(); s.Next()) {
        h += QStringLiteral("<tr>");
        // The fields must stay in the order of the column headings written above, since nothing
        // else ties a cell to its heading.
        for (const char* polje : {"Konto", "Naziv", "Partner", "Opis"})
            h += QStringLiteral("<td class=\"cell\">") +
                 framework::izvjestaj::HtmlTekst(s.FieldByName(QLatin1String(polje)).AsString()) +
                 QStringLiteral("</td>");
        for (const char* polje : {"Dugovni", "Potrazni"})
            h += QStringLiteral("<td class=\"cell\" align=\"right\">") +
                 iznosIspisa(s.FieldByName(QLatin1String(polje))) + QStringLiteral("</td>");
        h += QStringLiteral("</tr>\r\n");
        // Debits of 100.00 and 25.50 leave 125.50 in dug after the second row.
        dug = dug + s.FieldByName("Dugovni").AsCurrency();
        pot = pot + s.FieldByName("Potrazni").AsCurrency();
    }
    // The blank cell spans the four text columns, so that the sums fall under the debit and credit
    // headings.
    h += QStringLiteral("<tr><td class=\"sum\" colspan=\"4\">&nbsp;</td><td class=\"sum\" align=\"right\">") +
         shell::FormatirajIznos(dug, 2) + QStringLiteral("</td><td class=\"sum\" align=\"right\">") +
         shell::FormatirajIznos(pot, 2) + QStringLiteral("</td></tr>\r\n</table>\r\n");
    return h;
}

bool IspisiTemeljnicu(QWidget* forma, ado::TADOConnection& conn, const QString& zaglavljeID,
                      const QString& nazivSubjekta) {
    // The table is built before RepBegin, so a missing voucher leaves no report begun and not
    // ended.
    const QString tijelo = TijeloIspisaTemeljnice(conn, zaglavljeID);
    if (tijelo.isEmpty())
        return false;
    framework::izvjestaj::RepBegin(0, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Knjigovodstvo obrtnika - Temeljnica"));
    framework::izvjestaj::RepWrite(
        QStringLiteral("<p class=\"naslov\">KNJIGOVODSTVO OBRTNIKA - TEMELJNICA</p>"));
    // The entity's name is plain text and has to be escaped here, whereas tijelo is finished HTML
    // and goes in as it is.
    framework::izvjestaj::RepWrite(QStringLiteral("<table><tr><td><b>Poslovni subjekt:</b></td><td>") +
                                   framework::izvjestaj::HtmlTekst(nazivSubjekta) +
                                   QStringLiteral("</td></tr></table>"));
    framework::izvjestaj::RepWrite(tijelo, false);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    // The result tells whether RepEnd returned something, not merely that the voucher existed.
    return framework::izvjestaj::RepEnd(forma, false) != nullptr;
}

} // namespace crafts
