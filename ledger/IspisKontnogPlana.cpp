#include "ledger/IspisKontnogPlana.h"

#include "framework/Upit.h"
#include "framework/report/ReportWriter.h"
#include "platform/ado/TADOQuery.h"

#include <utility>
#include <vector>

namespace ledger {

int NapisiKontniPlan(ado::TADOConnection& conn, const Knjiga& knjiga, const StupciKontnogPlana& stupci,
                     bool raspon, const QString& od, const QString& do_) {
    const QString p = QString::fromLatin1(knjiga.kontniPlan);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT " + p + ".Konto, " + p + ".Naziv, " + p +
        ".PDVPozicija, VrsteKonta.Oznaka AS VrstaKontaOznaka, TipoviKonta.Oznaka AS TipKontaOznaka, "
        "OpisiKonta.Naziv AS OpisKontaNaziv FROM " +
        p + " LEFT JOIN VrsteKonta ON " + p + ".VrstaKontaID = VrsteKonta.ID LEFT JOIN TipoviKonta ON " + p +
        ".TipKontaID = TipoviKonta.ID LEFT JOIN OpisiKonta ON " + p + ".OpisKontaID = OpisiKonta.ID " +
        (raspon ? "WHERE " + p + ".Konto::text BETWEEN :OD AND :DO " : QString()) + "ORDER BY " + p +
        ".Konto::text");
    if (raspon) {
        q.Parameters.ParamByName("OD").SetValue(od);
        q.Parameters.ParamByName("DO").SetValue(do_);
    }
    q.Open();
    if (q.IsEmpty())
        return 0;
    const QString modul = QString::fromUtf8(knjiga.modul);
    framework::RepBegin(q.RecordCount(), false);
    framework::RepPocetakHTML(modul + " - Pregled kontnog plana");
    framework::RepClear();
    if (raspon) {
        auto naziv = [&](const QString& konto) {
            return framework::Skalar(conn, "SELECT Naziv FROM " + p + " WHERE Konto = CAST(:K AS citext)",
                                     {{"K", konto}})
                .toString();
        };
        framework::RepAppend("<table cellspacing=\"0\" cellpadding=\"0\">");
        auto redak = [](const char* natpis, const QString& konto, const QString& ime) {
            framework::RepAppend(QStringLiteral("<tr><td><b>") + QString::fromUtf8(natpis) + "</b></td><td>" +
                                 framework::HtmlTekst(konto + " " + ime) + "</td></tr>");
        };
        if (od == do_)
            redak("Konto:", od, naziv(od));
        else {
            redak("Od konta:", od, naziv(od));
            redak("Do konta:", do_, naziv(do_));
        }
        framework::RepAppend("</table>");
    }
    framework::RepHeader(modul, "Pregled kontnog plana");
    const std::vector<std::pair<bool, std::pair<const char*, const char*>>> kolone = {
        {stupci.Konto, {"KONTO", "Konto"}},
        {stupci.Naziv, {"NAZIV KONTA", "Naziv"}},
        {stupci.Vrsta, {"VRSTA", "VrstaKontaOznaka"}},
        {stupci.Tip, {"TIP", "TipKontaOznaka"}},
        {stupci.PDVPozicija, {"PDV pozicija", "PDVPozicija"}},
        {stupci.Opis, {"OPIS", "OpisKontaNaziv"}}};
    framework::RepWrite("<table cellspacing=\"0\" style=\"width: 100%\">");
    framework::RepWrite(" <thead style=\"display: table-header-group\">");
    framework::RepWrite("  <tr>");
    for (const auto& [da, k] : kolone)
        if (da)
            framework::RepWrite("   <th class=\"okvirTRB\"  style=\"text-align: left\">" +
                                QString::fromUtf8(k.first) + "</th>");
    framework::RepWrite("  </tr>");
    framework::RepWrite(" </thead>");
    int n = 0;
    for (; !q.Eof(); q.Next()) {
        framework::RepWrite("  <tr>");
        for (const auto& [da, k] : kolone)
            if (da)
                framework::RepWrite("   <td class=\"okvirB\"  style=\"text-align: left\">" +
                                    framework::HtmlTekst(q.FieldByName(k.second).AsString()) + "&nbsp;</td>");
        framework::RepWrite("  </tr>");
        framework::RepStep();
        ++n;
    }
    framework::RepWrite("</table>");
    framework::RepWrite("</body>");
    framework::RepWrite("</html>");
    return n;
}

} // namespace ledger
