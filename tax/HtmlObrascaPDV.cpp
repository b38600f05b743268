#include "tax/HtmlObrascaPDV.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "shell/CommonSql.h"
#include "tax/RedoviObrascaPDV.h"
#include "tax/ZbrojeviPDV.h"

namespace tax {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Printed in the amount column that a line does not use, so that it reads as crossed out rather
// than as an amount left empty.
const char* const kXXXXX = "X X X X X";

// An amount cell: two decimals, empty for an empty or zero amount.
QString iznos(const SadrzajObrascaPDV& s, const QString& kontrola) {
    // The zero test runs on the parsed number before it is formatted to two decimals. A text such
    // as "0,00" therefore gives a blank cell just as an empty one does, and the non-breaking space
    // keeps that cell from having no content.
    const QString t = s.polje(kontrola).trimmed();
    if (t.isEmpty() || DajBroj(t) == rtl::Currency())
        return QStringLiteral("&nbsp;");
    return shell::FormatirajIznos(DajBroj(t), 2);
}

void redak(const RedObrascaPDV& r, const QString& osnovica, const QString& porez) {
    const bool ukupno = r.vrsta == VrstaRetka::Ukupno || r.kod == QLatin1String("500");
    const QString tekst =
        ukupno ? "<b style=\"font-size: 2mm\">" + HtmlTekst(r.tekst) + "</b>"
               : "<span style=\"font-size: 2mm; padding-left: 5mm\">" + HtmlTekst(r.tekst) + "</span>";
    RepWrite("<tr><td class=\"br\">" + tekst +
             "</td><td class=\"br\" align=\"right\" style=\"padding-right: 20mm\">" + osnovica +
             "</td><td class=\"b\" align=\"right\" style=\"padding-right: 20mm\">" + porez + "</td></tr>");
}

void naslovnaTablica(const SadrzajObrascaPDV& s, bool novaStranica) {
    // The first piece leaves the table tag open so that the page-break style can be added as one
    // more attribute; the ">" at the start of the third piece closes it in both cases.
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"") +
             (novaStranica ? " style=\"page-break-before: always\"" : "") +
             "><tr><td align=\"right\" style=\"font-weight: bold; font-size: 3mm\">Obrazac " +
             HtmlTekst(s.obrazac) + "</td></tr></table>");
}

} // namespace

void UpisiHtmlObrascaPDV(const SadrzajObrascaPDV& s) {
    RepWrite("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">");
    RepWrite("<html>");
    RepWrite("<head>");
    // The charset named here has to agree with the bytes the report writer puts out, or letters
    // such as Ž and č in the headings would show wrongly.
    RepWrite("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">");
    RepWrite("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">");
    RepWrite("<title>" + HtmlTekst(s.naslovForme) + "</title>");
    RepWrite("<style type=\"text/css\">");
    // Borders are drawn cell by cell: br for a cell with a neighbour to its right, b for the last
    // column, where the table's double frame closes the side, and r for the last row of the
    // taxpayer table, where the frame closes the bottom.
    RepWrite("td.b  { padding-top: 0.2mm; padding-bottom: 0.2mm; border-bottom: 1px solid black }");
    RepWrite("td.r  { padding-top: 0.2mm; padding-bottom: 0.2mm; border-right:  1px solid black; "
             "white-space: nowrap }");
    RepWrite("td.br { padding-top: 0.2mm; padding-bottom: 0.2mm; border-bottom: 1px solid black; "
             "border-right: 1px "
             "solid black }");
    RepWrite("</style>");
    RepWrite("</head>");
    RepWrite("<body style=\"font: 2.5mm Arial\">");
    naslovnaTablica(s, false);

    RepWrite("<table width=\"100%\" style=\"border: 3px double black\" cellspacing=\"0\" cellpadding=\"0\">");
    RepWrite("<tr style=\"font-weight: bold\" align=\"center\"><td class=\"br\" width=\"35%\">POREZNI "
             "OBVEZNIK<br>(naziv "
             "/ ime i prezime i adresa)</td><td class=\"br\" width=\"35%\">POREZNI ZASTUPNIK<br>(naziv / ime "
             "i prezime "
             "i adresa)</td><td class=\"b\" width=\"30%\">NADLEŽNA ISPOSTAVA<br>POREZNE UPRAVE</td></tr>");
    // The taxpayer's address is joined into one line, for example "Zagreb, Dugi put 12". The comma
    // and the blanks are fixed text and stay even when a part is empty.
    RepWrite("<tr align=\"center\"><td class=\"br\">" + HtmlTekst(s.obveznikNaziv) + "<br>" +
             HtmlTekst(s.obveznikMjesto + ", " + s.obveznikUlica + " " + s.obveznikKucniBroj) +
             "</td><td class=\"br\">" + HtmlTekst(s.zastupnikNaziv) + "<br>" + HtmlTekst(s.zastupnikMjesto) +
             "<br>" + HtmlTekst(s.zastupnikUlica + " " + s.zastupnikKucniBroj) + "</td><td class=\"b\">" +
             HtmlTekst(s.ispostavaBroj + " -  " + s.ispostavaNaziv) + "&nbsp;</td></tr>");
    RepWrite("<tr style=\"font-weight: bold\" align=\"center\"><td class=\"br\">PDV IDENTIFIKACIJSKI BROJ / "
             "OIB<br>POREZNOG OBVEZNIKA</td><td class=\"br\">PDV IDENTIFIKACIJSKI BROJ / OIB<br>POREZNOG "
             "ZASTUPNIKA</td><td style=\"font-size: 3.5mm\">PRIJAVA PDV-a<br>ZA RAZDOBLJE</td></tr>");
    RepWrite("<tr align=\"center\"><td class=\"r\">" + HtmlTekst(s.obveznikOIB) +
             "&nbsp;</td><td class=\"r\">" + HtmlTekst(s.zastupnikOIB) + "&nbsp;</td><td>OD <b>" +
             HtmlTekst(s.odTekst) + "</b> DO <b>" + HtmlTekst(s.doTekst) + "</b></td></tr>");
    RepWrite("</table>");

    RepWrite("<table width=\"100%\" style=\"border: 3px double black\" cellspacing=\"0\" cellpadding=\"0\">");
    RepWrite(
        "<tr style=\"font-weight: bold; font-size: 2.5mm\" align=\"center\"><td class=\"br\" "
        "width=\"50%\">OPIS</td><td class=\"br\" width=\"25%\">POREZNA OSNOVICA<br>(iznos u valuti "
        "obračuna)</td><td class=\"b\" width=\"25%\">IZNOS POREZA<br>(iznos u valuti obračuna)</td></tr>");
    const QString x = QLatin1String(kXXXXX);
    bool odjeljakVI = false;
    for (const RedObrascaPDV& r : RedoviObrascaPDV()) {
        // The heading of section VI ends the first table, forces a new printed page with the
        // form's name repeated, and opens a table with its own column titles. The heading row is
        // written here too, hence the continue.
        if (r.kod == QLatin1String("600")) {
            odjeljakVI = true;
            RepWrite("</table>");
            RepWrite("<div>&nbsp;</div>");
            naslovnaTablica(s, true);
            RepWrite("<table width=\"100%\" style=\"border: 3px double black\" cellspacing=\"0\" "
                     "cellpadding=\"0\">");
            RepWrite("<tr style=\"font-weight: bold\" align=\"center\"><td class=\"br\" "
                     "width=\"50%\">OPIS</td><td "
                     "class=\"br\" width=\"25%\">VRIJEDNOST ISPORUKE<br>(iznos u valuti obračuna)</td><td "
                     "class=\"b\" "
                     "width=\"25%\">&nbsp;</td></tr>");
            RepWrite("<tr><td class=\"br\" style=\"font-weight: bold; font-size: 2mm; padding-left: 2mm\">" +
                     HtmlTekst(r.tekst) +
                     "</td><td class=\"br\">&nbsp;</td><td class=\"b\">&nbsp;</td></tr>");
            continue;
        }
        if (odjeljakVI) {
            const bool podredak = r.kod.startsWith(QLatin1String("61")) && r.kod != QLatin1String("610");
            const QString stil =
                podredak ? "font-size: 2mm; padding-left: 8mm" : "font-weight: bold; padding-left: 5mm";
            // The yes/no line takes its answer from cb660. The other lines of this section print
            // the field's text unformatted, so a zero stays visible here, unlike in the sections
            // above.
            const QString vrijednost = r.vrsta == VrstaRetka::Oznaka
                                           ? QString(s.cb660 ? "<b>DA</b>" : "<b>NE</b>")
                                           : HtmlTekst(s.polje(r.vrijednost())) + "&nbsp;";
            RepWrite("<tr><td class=\"br\" style=\"" + stil + "\">" + HtmlTekst(r.tekst) +
                     "</td><td class=\"br\" align=\"right\" style=\"padding-right: 20mm\">" + vrijednost +
                     "</td><td class=\"b\">&nbsp;</td></tr>");
            continue;
        }
        // The kind picks the columns. Totals need the code as well: 400 has a tax but no base, 000
        // and 100 have a base but no tax, and any other total fills both.
        switch (r.vrsta) {
        case VrstaRetka::Ukupno:
            if (r.kod == QLatin1String("400"))
                redak(r, x, iznos(s, r.pdv()));
            else if (r.kod == QLatin1String("000") || r.kod == QLatin1String("100"))
                redak(r, iznos(s, r.osn()), x);
            else
                redak(r, iznos(s, r.osn()), iznos(s, r.pdv()));
            break;
        case VrstaRetka::Odjeljak1:
            redak(r, iznos(s, r.osn()), x);
            break;
        case VrstaRetka::Transakcija:
            redak(r, iznos(s, r.osn()), iznos(s, r.pdv()));
            break;
        case VrstaRetka::SamoPorez:
            redak(r, x, iznos(s, r.pdv()));
            break;
        // Lines of the remaining kinds carry a single value. It goes in the base column, and the
        // tax column is left blank instead of crossed out.
        default:
            redak(r, iznos(s, r.vrijednost()), "&nbsp;");
            break;
        }
    }
    RepWrite("</table>");
    RepWrite("<div><br><br><br></div>");

    // One box with a mark and an amount in euros. The parameter iznos hides the function of that
    // name, so the amount is printed as the text it already is, without the two-decimal formatting
    // or the blank for zero.
    const auto povrat = [](const QString& oznaka, const QString& iznos) {
        return "<td align=\"center\"><span style=\"width: 5mm; border: 1px solid black\">" +
               HtmlTekst(oznaka) +
               "</span>&nbsp;<span style=\"width: 20mm; border-bottom: 1px solid black\">" +
               HtmlTekst(iznos) + "</span>&nbsp;eura</td>";
    };
    RepWrite("<table width=\"100%\" border=\"0\"><tr>" + povrat(s.povratOznaka, s.povratIznos) +
             povrat(s.predujamOznaka, s.predujamIznos) + povrat(s.ustupOznaka, s.ustupIznos) + "</tr>");
    RepWrite("<tr style=\"font-size: 2mm\" align=\"center\"><td>POVRAT</td><td>PREDUJAM</td><td>USTUP "
             "POVRATA</td></tr></table>");
    RepWrite("<div>&nbsp;</div>");
    RepWrite("<table><tr><td align=\"left\" style=\"font-size: 2mm\">BROJ RAČUNA ZA POVRAT " +
             QString(50, '_') + "</td></tr></table>");
    RepWrite("<div>&nbsp;</div>");
    // A return with rucnoMijenjano set carries the extra line "[ručni upis]" under the signature
    // heading, so the paper itself shows it.
    RepWrite(QStringLiteral("<table><tr><td style=\"font-size: 2mm\">") +
             (s.rucnoMijenjano ? "OBRAČUN SASTAVIO<br>[ručni upis]<br>(ime, prezime i potpis)"
                               : "OBRAČUN SASTAVIO<br>(ime, prezime i potpis)") +
             "</td><td width=\"45mm\" valign=\"top\" style=\"border-bottom: 1px solid black\">" +
             HtmlTekst(s.kontaktIme + " " + s.kontaktPrezime) +
             "&nbsp;<br><br></td><td width=\"15mm\">&nbsp;</td><td style=\"font-size: 2mm\"></td><td "
             "width=\"15mm\">&nbsp;</td><td style=\"font-size: 2mm\">POTPIS</td><td width=\"45mm\" "
             "align=\"center\" "
             "style=\"border-bottom: 1px solid black\"></td><td width=\"15mm\">&nbsp;</td></tr></table>");
    RepWrite("</body>");
    RepWrite("</html>");
}

} // namespace tax
