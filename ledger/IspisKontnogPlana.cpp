/*
 * Builds the chart-of-accounts report by one query over the ledger's chart table and streams the
 * rows out as an HTML table. The query runs first, so an empty result returns before any report
 * call is made. Otherwise the report is begun with the record count, the range's heading block is
 * appended, the page header is written, and then the table. One column list drives both the
 * headings and the cells.
 */
#include "ledger/IspisKontnogPlana.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"

#include <utility>
#include <vector>

namespace ledger {

int NapisiKontniPlan(ado::TADOConnection& conn, const Knjiga& knjiga, const StupciKontnogPlana& stupci,
                     bool raspon, const QString& od, const QString& do_, const QString& modulIspisa) {
    // A table name cannot be a bound parameter, so it is joined into the text from the ledger's
    // constants; the account numbers are bound.
    const QString p = QString::fromLatin1(knjiga.kontniPlan);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The left joins keep accounts that have no kind, type or description. The aliases separate
    // the two Oznaka columns and the two Naziv columns. The range is inclusive and textual: from
    // 10 to 12 takes 10, 100, 11 and 12 but not 120, which sorts after 12.
    q.SQL.SetText(
        "SELECT " + p + ".Konto, " + p + ".Naziv, " + p +
        ".PDVPozicija, VrsteKonta.Oznaka AS VrstaKontaOznaka, TipoviKonta.Oznaka AS TipKontaOznaka, "
        "OpisiKonta.Naziv AS OpisKontaNaziv FROM " +
        p + " LEFT JOIN VrsteKonta ON " + p + ".VrstaKontaID = VrsteKonta.ID LEFT JOIN TipoviKonta ON " + p +
        ".TipKontaID = TipoviKonta.ID LEFT JOIN OpisiKonta ON " + p + ".OpisKontaID = OpisiKonta.ID " +
        (raspon ? "WHERE " + p + ".Konto::text BETWEEN :OD AND :DO " : QString()) + "ORDER BY " + p +
        ".Konto::text");
    // The two parameters exist in the statement only when the range clause was added.
    if (raspon) {
        q.Parameters.ParamByName("OD").SetValue(od);
        q.Parameters.ParamByName("DO").SetValue(do_);
    }
    q.Open();
    if (q.IsEmpty())
        return 0;
    // A module name given by the caller takes precedence over the ledger's own.
    const QString modul = modulIspisa.isEmpty() ? QString::fromUtf8(knjiga.modul) : modulIspisa;
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    framework::izvjestaj::RepPocetakHTML(modul + " - Pregled kontnog plana");
    framework::izvjestaj::RepClear();
    if (raspon) {
        // Looks the name up separately, because a bound of the range need not be an account among
        // the rows.
        auto naziv = [&](const QString& konto) {
            return framework::Skalar(conn, "SELECT Naziv FROM " + p + " WHERE Konto = CAST(:K AS citext)",
                                     {{"K", konto}})
                .toString();
        };
        framework::izvjestaj::RepAppend("<table cellspacing=\"0\" cellpadding=\"0\">");
        auto redak = [](const char* natpis, const QString& konto, const QString& ime) {
            framework::izvjestaj::RepAppend(
                QStringLiteral("<tr><td><b>") + QString::fromUtf8(natpis) + "</b></td><td>" +
                framework::izvjestaj::HtmlTekst(konto + " " + ime) + "</td></tr>");
        };
        // A range of one account gets a single line instead of the same account twice.
        if (od == do_)
            redak("Konto:", od, naziv(od));
        else {
            redak("Od konta:", od, naziv(od));
            redak("Do konta:", do_, naziv(do_));
        }
        framework::izvjestaj::RepAppend("</table>");
    }
    framework::izvjestaj::RepHeader(modul, "Pregled kontnog plana");
    // Each entry holds the tick, the printed heading and the query's field name. Headings and
    // cells both walk this list, so skipping an unticked column keeps them aligned.
    const std::vector<std::pair<bool, std::pair<const char*, const char*>>> kolone = {
        {stupci.Konto, {"KONTO", "Konto"}},
        {stupci.Naziv, {"NAZIV KONTA", "Naziv"}},
        {stupci.Vrsta, {"VRSTA", "VrstaKontaOznaka"}},
        {stupci.Tip, {"TIP", "TipKontaOznaka"}},
        {stupci.PDVPozicija, {"PDV pozicija", "PDVPozicija"}},
        {stupci.Opis, {"OPIS", "OpisKontaNaziv"}}};
    framework::izvjestaj::RepWrite("<table cellspacing=\"0\" style=\"width: 100%\">");
    framework::izvjestaj::RepWrite(" <thead style=\"display: table-header-group\">");
    framework::izvjestaj::RepWrite("  <tr>");
    for (const auto& [da, k] : kolone)
        if (da)
            framework::izvjestaj::RepWrite("   <th class=\"okvirTRB\"  style=\"text-align: left\">" +
                                           QString::fromUtf8(k.first) + "</th>");
    framework::izvjestaj::RepWrite("  </tr>");
    framework::izvjestaj::RepWrite(" </thead>");
    int n = 0;
    for (; !q.Eof(); q.Next()) {
        framework::izvjestaj::RepWrite("  <tr>");
        // The trailing non-breaking space keeps a cell from being empty when the field has no
        // text.
        for (const auto& [da, k] : kolone)
            if (da)
                framework::izvjestaj::RepWrite(
                    "   <td class=\"okvirB\"  style=\"text-align: left\">" +
                    framework::izvjestaj::HtmlTekst(q.FieldByName(k.second).AsString()) + "&nbsp;</td>");
        framework::izvjestaj::RepWrite("  </tr>");
        // One step per row, matching the record count given at the beginning.
        framework::izvjestaj::RepStep();
        ++n;
    }
    framework::izvjestaj::RepWrite("</table>");
    framework::izvjestaj::RepWrite("</body>");
    framework::izvjestaj::RepWrite("</html>");
    return n;
}

} // namespace ledger
