/*
 * Prints one voucher as an HTML report from a single query whose rows each carry the header data
 * and one item. The report calls depend on their order: RepBegin with the row count, the page
 * head, the RepWrite pieces from the opening of the table to the closing html tag, then RepEnd.
 * Once RepBegin has run, an early exit goes through RepClose. Both totals are added up while the
 * rows are written, from the same fields that are printed.
 */
#include "ledger/neprofitno/IspisTemeljnice.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/izvjestaji/Izvjestaj.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace ledger::neprofitno {

namespace {

// A null amount prints as zero, in the same Iznos format as the totals.
QString iznosIspisa(const ado::TField& f) {
    return izvjestaji::Iznos(f.IsNull() ? rtl::Currency{} : f.AsCurrency());
}

// Takes the ID by value because remove() changes the string it is called on; the caller's ID keeps
// its braces.
QString kljucTemeljnice(QString id) {
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

} // namespace

bool IspisiTemeljnicu(QWidget* forma, ado::TADOConnection& conn, const QString& zaglavljeID,
                      const QString& nazivSubjekta) {
    ado::TADOQuery s(nullptr, QStringLiteral("qIspis"));
    s.SetConnection(&conn);
    // The items are an inner join, so a voucher without items gives no rows either. Account,
    // partner and profit centre are left joins, which keeps an item that lacks them in the print
    // with blank cells. In SQL a text joined to NULL is NULL, so without COALESCE an item with a
    // partner but no profit centre would lose its partner.
    s.SQL.SetText(QStringLiteral(
        "SELECT z.Broj, z.Datum, d.Naziv AS Dokument, k.Konto, k.Naziv AS "
        "NazivKonta, COALESCE(p.Naziv1::text, '') || COALESCE(m.Naziv::text, '') AS Partner, "
        "COALESCE(s.Opis::text, '') AS Opis, COALESCE(s.Dugovni, 0) AS Dugovni, COALESCE(s.Potrazni, 0) AS "
        "Potrazni FROM NeprofitnoZaglavlja z JOIN NeprofitnoStavke s ON s.ZaglavljeID = z.ID JOIN "
        "NeprofitnoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID LEFT JOIN NeprofitnoKontniPlan k ON "
        "k.ID = s.KontoID LEFT JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT JOIN MjestaTroska "
        "m "
        "ON m.ID = s.MjestoTroskaID WHERE z.ID = CAST(:id AS uuid) ORDER BY s.RedniBroj"));
    s.Parameters.ParamByName("id").SetValue(kljucTemeljnice(zaglavljeID));
    s.Open();
    // Leaves before RepBegin, so there is no started report to close.
    if (s.IsEmpty())
        return false;
    framework::izvjestaj::RepBegin(s.RecordCount(), false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Neprofitno knjigovodstvo - Temeljnica"));
    framework::izvjestaj::RepClear();
    framework::izvjestaj::RepAppend(
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>Neprofitna "
                       "organizacija:</b></td><td>") +
        framework::izvjestaj::HtmlTekst(nazivSubjekta) + QStringLiteral("</td></tr></table>"));
    framework::izvjestaj::RepHeader(QStringLiteral("Neprofitno knjigovodstvo"), QStringLiteral("Temeljnica"));
    const QString nbsp = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    framework::izvjestaj::RepWrite(
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%\">"));
    framework::izvjestaj::RepWrite(QStringLiteral("<tr><td colspan=\"8\">&nbsp;</td></tr>"));
    // The header values are read from the first row, before the loop moves on; each row of the
    // join repeats them.
    framework::izvjestaj::RepWrite(QStringLiteral("<tr><td class=\"cell\" colspan=\"8\"><b>Datum: ") +
                                   izvjestaji::DatumTekst(s.FieldByName("Datum").AsDateTime().date()) + nbsp +
                                   QStringLiteral(" Broj: ") +
                                   framework::izvjestaj::HtmlTekst(s.FieldByName("Broj").AsString()) + nbsp +
                                   QStringLiteral(" Dokument: ") +
                                   framework::izvjestaj::HtmlTekst(s.FieldByName("Dokument").AsString()) +
                                   QStringLiteral("</b></td></tr>"));
    QString glava = QStringLiteral("<tr>");
    for (const char* naslov : {"Konto", "Naziv konta", "Posl. part.  / Mje. troška", "Opis"})
        glava += QStringLiteral("<th class=\"cell\" align=\"left\">") + QString::fromUtf8(naslov) +
                 QStringLiteral("</th>");
    for (const char* naslov : {"Dugovni", "Potražni"})
        glava += QStringLiteral("<th class=\"cell\" align=\"right\">") + QString::fromUtf8(naslov) +
                 QStringLiteral("</th>");
    framework::izvjestaj::RepWrite(glava + QStringLiteral("</tr>"));
    rtl::Currency dug, pot;
    for (; !s.Eof(); s.Next()) {
        // One step per item, matching the row count given to RepBegin.
        if (!framework::izvjestaj::RepStep()) {
            framework::izvjestaj::RepClose(forma, false);
            return false;
        }
        QString red = QStringLiteral("<tr>");
        // The names are the aliases of the SELECT, in the order of the headings above; a column
        // moved here has to move there too.
        for (const char* polje : {"Konto", "NazivKonta", "Partner", "Opis"})
            red += QStringLiteral("<td class=\"cell\">") +
                   framework::izvjestaj::HtmlTekst(s.FieldByName(QLatin1String(polje)).AsString()) +
                   QStringLiteral("</td>");
        for (const char* polje : {"Dugovni", "Potrazni"})
            red += QStringLiteral("<td class=\"cell\" align=\"right\" style=\"white-space: nowrap\">") +
                   iznosIspisa(s.FieldByName(QLatin1String(polje))) + QStringLiteral("</td>");
        framework::izvjestaj::RepWrite(red + QStringLiteral("</tr>"));
        // Sums the Currency values, not the printed text: items of 100.00 debit, 60.00 credit and
        // 40.00 credit leave 100.00 in both dug and pot.
        dug = dug + s.FieldByName("Dugovni").AsCurrency();
        pot = pot + s.FieldByName("Potrazni").AsCurrency();
    }
    // The blank cell spans the four text columns, which puts the sums under the debit and credit
    // columns.
    framework::izvjestaj::RepWrite(
        QStringLiteral("<tr><td class=\"sum\" colspan=\"4\">&nbsp;</td><td class=\"sum\" "
                       "align=\"right\"><b>") +
        izvjestaji::Iznos(dug) + QStringLiteral("</b></td><td class=\"sum\" align=\"right\"><b>") +
        izvjestaji::Iznos(pot) + QStringLiteral("</b></td></tr>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</table>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    return framework::izvjestaj::RepEnd(forma, false) != nullptr;
}

} // namespace ledger::neprofitno
