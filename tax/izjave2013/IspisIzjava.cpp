/*
 * Builds the printed page of an EU statement as a run of HTML fragments sent to the report writer.
 * The wording and box numbers that differ between statements arrive as data, so one routine serves
 * both ZP and PDV-S, and the boxes about the filer are drawn by a routine of their own. Fragments
 * must be written in document order, because tables opened by one call are closed by a later one.
 * The column totals are summed while the lines are written, so the totals row can only follow
 * them.
 */
#include "tax/izjave2013/IspisIzjava.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "shell/CommonSql.h"

namespace tax::izjave2013 {

// The rows must fill the same number of columns. With VAT numbers the rows of boxes (3) and (6)
// gain an HR cell, which makes six columns, so the values of boxes (4) and (5) are widened to two
// by spoj; with OIBs there are five and nothing is widened. The argument rub goes inside an
// opening tag, so it is either empty or an attribute with its leading space.
void UpisiOkvireObveznika(const MaticniPodaciPDV& p, bool pdvBroj, const QString& rub) {
    using framework::izvjestaj::HtmlTekst;
    using framework::izvjestaj::RepWrite;
    // The VAT identification numbers carry the country code in a cell of their own; the OIBs none.
    const QString broj3 =
        pdvBroj ? QStringLiteral("PDV identifikacijski broj (3)") : QStringLiteral("OIB (3)");
    const QString broj6 = pdvBroj ? QStringLiteral("PDV identifikacijski broj<br>poreznog zastupnika (6)")
                                  : QStringLiteral("OIB<br>poreznog zastupnika (6)");
    const QString hr = pdvBroj ? QStringLiteral("<td class=\"okvirTRB\" width=\"5%\">HR</td>") : QString();
    const QString hr6 = pdvBroj ? QStringLiteral("<td class=\"okvirRB\">HR</td>") : QString();
    const QString spoj = pdvBroj ? QStringLiteral(" colspan=\"2\"") : QString();
    // The supplement is appended without a separator, so it has to bring its own; a missing house
    // number leaves no stray space.
    const QString adresa =
        p.adresaUlica + (p.adresaBroj.isEmpty() ? QString() : " " + p.adresaBroj) + p.adresaDodatak;
    RepWrite(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"));
    RepWrite("<tr><td class=\"okvirLTRB\"" + rub +
             " width=\"20%\">POREZNA UPRAVA<br>PODRUČNI URED (1)</td><td class=\"okvirTRB\" width=\"20%\">" +
             HtmlTekst(p.poreznaUprava) + "&nbsp;</td><td width=\"15%\">&nbsp;</td><td class=\"okvirLTRB\"" +
             rub + ">" + broj3 + "</td>" + hr + "<td class=\"okvirTRB\" width=\"20%\">" + HtmlTekst(p.oib) +
             "</td></tr>");
    RepWrite(
        "<tr><td class=\"okvirLRB\">ISPOSTAVA (2)</td><td class=\"okvirRB\">" + HtmlTekst(p.ispostavaNaziv) +
        "&nbsp;</td><td>&nbsp;</td><td class=\"okvirLRB\">Porezni obveznik<br>(naziv/ime i prezime) (4)</td>"
        "<td class=\"okvirRB\"" +
        spoj + ">" + HtmlTekst(p.naziv) + "&nbsp;</td></tr>");
    RepWrite("<tr><td></td><td></td><td></td><td class=\"okvirLRB\">Adresa<br>(mjesto, ulica i broj) (5)</td>"
             "<td class=\"okvirRB\"" +
             spoj + ">" + HtmlTekst(adresa) + "<br>" + HtmlTekst(p.mjesto) + "&nbsp;</td></tr>");
    RepWrite("<tr><td></td><td></td><td></td><td class=\"okvirLRB\">" + broj6 + "</td>" + hr6 +
             "<td class=\"okvirRB\">" + HtmlTekst(p.vodiServis ? p.servisOIB : QString()) +
             "&nbsp;</td></tr>");
    RepWrite("</table>");
}

// Expects one header more in stupci than there are totals, three entries in potpis, and no line
// with more amounts than ukupno has. Titles and headers go in as markup, since the headers carry
// line breaks; the texts of the lines and of the filer pass through HtmlTekst.
void UpisiHtmlIzjaveEU(const IspisIzjaveEU& i, const MaticniPodaciPDV& p, const QDate& do_) {
    using framework::izvjestaj::HtmlTekst;
    using framework::izvjestaj::RepWrite;
    const QString rub =
        i.lijeviRub ? QStringLiteral(" style=\"border-left: 1px solid darkgray;\"") : QString();
    const QString tablica = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">");
    framework::izvjestaj::RepPocetakHTML(i.naslov);
    RepWrite(tablica + "<tr><td align=\"right\" style=\"font-weight: bold; font-size: 4mm\">" + i.oznaka +
             "</td></tr></table>");
    UpisiOkvireObveznika(p, true, rub);
    RepWrite("<div>&nbsp;</div>");
    // Only the month and year of do_ are printed: a period ending on 31 July 2013 reads as month 7
    // of 2013.
    RepWrite(tablica + "<tr><td align=\"center\" style=\"font-weight: bold; font-size: 4mm\">" + i.prijava +
             "</td></tr><tr><td align=\"center\" style=\"font-weight: bold; font-size: 3mm\">" + i.podnaslov +
             "</td></tr><tr><td align=\"center\" style=\"font-weight: bold; font-size: 3mm\">za mjesec " +
             QString::number(do_.month()) + ". godine " + QString::number(do_.year()) +
             ".</td></tr><tr><td align=\"center\">(7)</td></tr></table>");
    RepWrite(tablica);
    QString glava = "<thead style=\"display: table-header-group\"><tr><td class=\"okvirLTRB\"" + rub +
                    " align=\"right\">Red. br.<br>(8)</td><td class=\"okvirTRB\">Kod države<br>(9)</td>";
    // The first supplied header belongs to the VAT number and stays left-aligned; the amount
    // headers after it align right like their cells.
    for (int k = 0; k < i.stupci.size(); ++k)
        glava += QStringLiteral("<td class=\"okvirTRB\"") + (k > 0 ? " align=\"right\"" : "") + ">" +
                 i.stupci[k] + "</td>";
    RepWrite(glava + "</tr></thead>");
    std::vector<rtl::Currency> ukupno(i.ukupno.size());
    int rb = 0;
    for (const RedakIspisaEU& r : i.redovi) {
        framework::izvjestaj::RepStep();
        QString red = "<tr><td class=\"okvirLRB\"" + rub + " align=\"right\">" + QString::number(++rb) +
                      ". </td><td class=\"okvirRB\">" + HtmlTekst(r.kod) +
                      "&nbsp;</td><td class=\"okvirRB\">" + HtmlTekst(r.broj) + "&nbsp;</td>";
        // Position k ties an amount to its column and its total, so callers must list the amounts
        // in the order of the headers.
        for (size_t k = 0; k < r.iznosi.size(); ++k) {
            red +=
                "<td class=\"okvirRB\" align=\"right\">" + shell::FormatirajIznos(r.iznosi[k], 2) + "</td>";
            ukupno[k] += r.iznosi[k];
        }
        RepWrite(red + "</tr>");
    }
    // The label spans ordinal, country code and number, so the totals land under the amounts: 3 +
    // 2 columns for PDV-S, 3 + 4 for ZP.
    QString zbroj = "<tr><td class=\"okvirLRB\"" + rub + " colspan=\"3\">Ukupna vrijednost:</td>";
    for (size_t k = 0; k < ukupno.size(); ++k)
        zbroj += "<td class=\"okvirRB\" align=\"right\">" + shell::FormatirajIznos(ukupno[k], 2) + "<br>(" +
                 QString::number(i.ukupno[k]) + ")</td>";
    RepWrite(zbroj + "</tr>");
    RepWrite("</table>");
    RepWrite("<div>&nbsp;</div>");
    RepWrite(tablica + "<tr><td colspan=\"2\"" + rub +
             ">Potvrđujem istinitost navedenih podataka</td><td>&nbsp;</td><td" + rub + ">Potpis<br>(" +
             QString::number(i.potpis[1]) + ")</td><td class=\"okvirLTRB\">&nbsp;</td></tr>");
    RepWrite("<tr><td width=\"25%\">Obračun sastavio<br>(ime i prezime) (" + QString::number(i.potpis[0]) +
             ")</td><td width=\"25%\">" + HtmlTekst(p.kontaktIme + " " + p.kontaktPrezime) +
             "</td><td width=\"10%\">&nbsp;</td><td>Broj telefona/fax/e-mail (" +
             QString::number(i.potpis[2]) + ")</td><td>" + HtmlTekst(p.kontaktTelefon) +
             "</td></tr></table>");
    RepWrite("</body>");
    RepWrite("</html>");
}

} // namespace tax::izjave2013
