/*
 * Turns one filled-in VAT return, a SadrzajObrasca, into an HTML page or an XML document.
 * UpisiHtmlObrasca picks one of three page writers by layout, and each sends its markup piece by
 * piece to RepWrite, so the order of the calls is the order of the page. XmlObrasca and
 * XmlZajednickogObrasca build the file for the older and the shared layouts, and the caller has to
 * pick the one that fits. Page and file walk the same row tables, whose rows name the fields to
 * read from the return. The checks of the submitter's data are separate calls, which the XML
 * builders do not make themselves.
 */
#include "tax/stari/IspisObrascaPDVStari.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "platform/rtl/Errors.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"
#include "tax/ObrazacPDVXml.h"
#include "tax/ZbrojeviPDV.h"

#include <QRegularExpression>
#include <QStringList>
#include <utility>

namespace tax::stari {

namespace {

using framework::izvjestaj::RepWrite;

// An amount cell of the page, read as the totals and the file read the edit: every "." groups
// thousands, "," marks the decimals; two decimals, "&nbsp;" for an empty text or a zero amount.
// A text that is no amount stops the page with the conversion error.
QString iznosCelije(const QString& tekst) {
    // Trimming comes first, so a field of nothing but blanks counts as empty and does not reach
    // the conversion error below.
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return QStringLiteral("&nbsp;");
    // The points go before the pattern is tested, wherever they stand: "1.234,50" becomes
    // "1234,50", but "12.50" becomes "1250" and is read as one thousand two hundred and fifty.
    t.remove(QLatin1Char('.'));
    // An optional minus, then digits with an optional comma part, or a comma followed by digits.
    // "5,", ",5" and "-7,25" pass; "-", ",", "1,2,3" and "1 234" do not. Being static, the pattern
    // is compiled once and reused for later cells.
    static const QRegularExpression broj(QStringLiteral(R"(^-?(\d+(,\d*)?|,\d+)$)"));
    // The test stands before DajBroj, so that only text of the accepted shape is converted.
    // Nothing in this code catches the exception: it leaves the page writer after the head and any
    // earlier rows have already gone to RepWrite, so the caller must treat that page as
    // incomplete. The message quotes the text with its points, as the user typed it.
    if (!broj.match(t).hasMatch())
        throw rtl::EConvertError(
            QStringLiteral("Iznos \"%1\" nije broj: ispravite ga pa ponovno pritisnite \"Prikaži\".")
                .arg(tekst.trimmed()));
    const rtl::Currency iznos = DajBroj(t);
    // The zero test is made on the converted amount, not on the text, so "0", "0,00" and "-0" all
    // give the blank cell.
    return iznos == rtl::Currency() ? QStringLiteral("&nbsp;") : shell::FormatirajIznos(iznos, 2);
}

// Looks the field up by name and hands its raw text to the XML formatter. The pattern test of
// iznosCelije is not part of this path, so a rule added there does not reach the file.
QString xmlIznos(const SadrzajObrasca& s, const QString& polje) {
    return funkcije::FormatirajIznosZaXML(s.polje(polje));
}

// The non-deductible input tax of rows III.5 to III.7: schemas 5.0 and 6.0 have it, 4.0 not.
bool jePorezNeOdb(const SadrzajObrasca& s, const RedObrasca& r) {
    const QString kod = QLatin1String(r.kod);
    // The layout is mapped by MjesecniIzgled before the comparison, so an annual layout is judged
    // by the monthly layout it corresponds to. The row codes are compared as exact text; renaming
    // one in the row table would silently drop the element from the file.
    return MjesecniIzgled(s.izgled) != Izgled::v201001 &&
           (kod == QLatin1String("III5") || kod == QLatin1String("III6") || kod == QLatin1String("III7"));
}

// Fills the cell of a column that a row does not have, as opposed to a column that is merely
// empty. The older pages and the shared page both use it.
const char* const kX = "X X X X X";

// The page's rows I to VI: label, value and tax cells, the crossed cells marked.
void upisiRetke(const SadrzajObrasca& s) {
    // Every amount of these rows passes through iznosCelije, so a single unreadable field ends the
    // whole page.
    const auto iznos = [&s](const QString& polje) { return iznosCelije(s.polje(polje)); };
    for (const RedObrasca& r : RedoviObrasca(s.izgled)) {
        // Row VI closes the table, so its cells leave out the bottom line: class "r" replaces "br"
        // and the tax cell has no class. The double frame that the callers put round the table
        // draws that edge.
        const bool zadnji = QLatin1String(r.kod) == QLatin1String("VI");
        const QString klasa = zadnji ? QStringLiteral("r") : QStringLiteral("br");
        // Totals are bold, items are indented by 5 mm and every other kind of row by 8 mm.
        const QString stil =
            r.vrsta == VrstaRetka::Ukupno   ? QStringLiteral("font-weight: bold; font-size: 2mm")
            : r.vrsta == VrstaRetka::Stavka ? QStringLiteral("font-size: 2mm; padding-left: 5mm")
                                            : QStringLiteral("font-size: 2mm; padding-left: 8mm");
        RepWrite("<tr>");
        // A label with line feeds goes out in several RepWrite calls: the first part opens the
        // cell and the last one closes it. "A\nB\nC" gives three pieces, with the opening tag
        // before A and the closing tag after C. A label without a line feed is first and last at
        // once. The split returns at least one part even for an empty label, so the cell is opened
        // and closed in any case.
        const QStringList oznaka = OznakaIspisa(r, s.izgled).split(QLatin1Char('\n'));
        for (int n = 0; n < oznaka.size(); ++n)
            RepWrite((n == 0 ? "<td class=\"" + klasa + "\" style=\"" + stil + "\">" : QString()) +
                     oznaka[n] + (n == oznaka.size() - 1 ? QStringLiteral("</td>") : QString()));
        // This text ends with the bracket that closes the opening tag, so the cell's content has
        // to follow it directly and no further attribute can be added after it.
        const QString iznosStil = QStringLiteral(" style=\"text-align: right; padding-right: 20mm\">");
        // A row that has only tax gets the crosses here, and its value field is not read. The next
        // cell mirrors this for rows that have only a value.
        RepWrite("<td class=\"" + klasa + "\"" + iznosStil +
                 (r.stupci == Stupci::Porez ? QString::fromLatin1(kX) : iznos(r.celijaVrijednosti())) +
                 "</td>");
        RepWrite((zadnji ? QStringLiteral("<td") : QStringLiteral("<td class=\"b\"")) + iznosStil +
                 (r.stupci == Stupci::Vrijednost ? QString::fromLatin1(kX) : iznos(r.porez())) + "</td>");
        RepWrite("</tr>");
    }
}

// The refund choices under row VI.
void upisiPovrat(const SadrzajObrasca& s) {
    const auto t = [&s](const char* polje) {
        return framework::izvjestaj::HtmlTekst(s.polje(QLatin1String(polje)));
    };
    RepWrite("<div>&nbsp;</div>");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%\">");
    RepWrite("<tr>");
    // Each pair holds the mark's field first and the amount's field second. Writing std::pair
    // around the literals turns them into plain char pointers; the literals differ in length, and
    // the braced list needs elements of one type.
    for (const auto& [oznaka, iznosPolja] :
         {std::pair{"edtPovratA", "edtPovrat"}, std::pair{"edtPredujamA", "edtPredujam"},
          std::pair{"edtUstupA", "edtUstup"}}) {
        RepWrite("<td style=\"text-align: center\">");
        RepWrite("<span style=\"width: 5mm; border: 1px solid black\">" + t(oznaka) + "&nbsp;</span>");
        RepWrite("<span style=\"width: 20mm; border-bottom: 1px solid black\">" + t(iznosPolja) +
                 "&nbsp;kn</span>");
        RepWrite("</td>");
    }
    RepWrite("</tr>");
    // The captions stand in the same order as the field pairs above. Reordering one list without
    // the other would put a caption under the wrong amount.
    const QString natpisi[] = {"POVRAT", "PREDUJAM", "USTUP POVRATA"};
    const QString natpis = QStringLiteral("<td style=\"font-size: 2mm; text-align: center\">%1</td>");
    // The annual return's page writes each cell on a line of its own.
    if (Godisnji(s.izgled)) {
        RepWrite("<tr>");
        for (const QString& n : natpisi)
            RepWrite(natpis.arg(n));
        RepWrite("</tr>");
    } else
        RepWrite("<tr>" + natpis.arg(natpisi[0]) + natpis.arg(natpisi[1]) + natpis.arg(natpisi[2]) + "</tr>");
    RepWrite("</table>");
}

// Opens the page for the monthly and the annual layouts; the shared return writes a head of its
// own with other styles. The html and body elements stay open here, so each caller has to close
// them at its end.
void upisiGlavu(const SadrzajObrasca& s) {
    RepWrite("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">");
    RepWrite("<html>");
    RepWrite("<head>");
    // The page declares windows-1250, so letters such as Č and Ž in the captions show correctly
    // only if the output really is written in that code page.
    RepWrite("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">");
    RepWrite("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">");
    RepWrite("<title>" + NaslovStranice(s.knjigovodstvo, s.izgled) + "</title>");
    // With no spacing between cells, a cell draws just its right and bottom lines. Neighbouring
    // cells then share one line instead of showing two side by side, and the outer edges are left
    // to the table's frame.
    RepWrite("<style type=\"text/css\">");
    RepWrite("td.t { border-top: 1px solid black; white-space: nowrap }");
    RepWrite("td.b { border-bottom: 1px solid black }");
    RepWrite("td.r { border-right: 1px solid black; white-space: nowrap }");
    RepWrite("td.l { border-left: 1px solid black; white-space: nowrap }");
    RepWrite("td.br { border-bottom: 1px solid black; border-right: 1px solid black }");
    RepWrite("</style>");
    RepWrite("</head>");
    RepWrite("<body style=\"font: 2.5mm Arial\">");
}

// Writes a table's rows, each row's cells given as their whole lines; the indented tables of
// the annual page put a blank before a row line and two before a cell line.
void upisiRedove(const std::vector<std::vector<QString>>& redovi, bool uvuceno) {
    // The blanks stand between tags and change only the text of the page, not its look in a
    // browser. With the flag set, a row comes out as " <tr>", then "  <td" for each cell, then "
    // </tr>".
    const QString r = uvuceno ? QStringLiteral(" ") : QString();
    const QString c = uvuceno ? QStringLiteral("  ") : QString();
    for (const auto& red : redovi) {
        RepWrite(r + "<tr>");
        for (const QString& celija : red)
            RepWrite(c + celija);
        RepWrite(r + "</tr>");
    }
}

// Joins the parts without escaping anything, because callers pass markup such as line breaks and
// bold text in the content. Text from the user's fields must therefore be escaped before it is
// passed in. Empty attributes give a bare opening tag without a stray blank.
QString celija(const QString& atributi, const QString& sadrzaj) {
    return "<td" + (atributi.isEmpty() ? QString() : " " + atributi) + ">" + sadrzaj + "</td>";
}

// Only the opening tag of the framed table: whoever writes it must also write the closing tag
// after the rows.
const char* const kTablica =
    "<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: 3px double black\">";

// The page of the annual return "Obrazac PDV-K": the header, parts I to VI, the refund
// choices and, on a second page, part VII and the signatures.
void upisiGodisnjuStranicu(const SadrzajObrasca& s) {
    const auto t = [&s](const char* polje) {
        return framework::izvjestaj::HtmlTekst(s.polje(QLatin1String(polje)));
    };
    // A memo's text ends with a line break after its last line.
    const auto memo = [&t](const char* polje) {
        // The text is escaped before the line breaks are inserted; in the reverse order the break
        // tags would be escaped too and show up as text. An empty memo stays empty instead of
        // turning into a lone break.
        const QString m = t(polje);
        return m.isEmpty() ? m : shell::ZamijeniNoveRedoveSBr(m + "\r\n");
    };
    const QString naslov = QStringLiteral("font-weight: bold; text-align: center");
    // 2009.03: no indented lines, the registration number beside the OIB, no points after the
    // period's month and year, and a shorter signature block.
    const bool v2009 = s.izgled == Izgled::K200903;
    upisiGlavu(s);
    // The two branches write the same kind of header, each with its own columns and indentation,
    // and each closes its own tables. From there on both layouts share the code, apart from the
    // places that test v2009 again.
    if (v2009) {
        RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: 0px\">");
        upisiRedove({{celija("style=\"font-weight: bold; text-align: right\"", "Obrazac PDV-K")}}, false);
        RepWrite("</table>");
        RepWrite(kTablica);
        upisiRedove({{celija("class=\"br\" colspan=\"3\" style=\"" + naslov + "\"",
                             "POREZNI OBVEZNIK (NAZIV / IME I PREZIME I ADRESA:<br>MJESTO ULICA I BROJ)"),
                      celija("class=\"b\" style=\"" + naslov + "\"", "NADLEŽNA ISPOSTAVA POREZNE UPRAVE")}},
                    false);
        // The taxpayer's cell is the page's one indented line.
        RepWrite("<tr>");
        // The cell spans two rows, which is why the next row supplies only the cell beside it. The
        // row is written by hand because upisiRedove indents either all of its rows or none.
        RepWrite("  " + celija("class=\"br\" colspan=\"2\" rowspan=\"2\"", memo("memoPorezniObveznik")));
        RepWrite(celija("class=\"b\"", memo("memoPoreznaUprava") + "<br>"));
        RepWrite("</tr>");
        const QString sredina = QStringLiteral("class=\"r\" style=\"text-align: center\"");
        // The period is put together from five separate fields. With day 01, month 01, day 31,
        // month 12 and year 2009 it reads "OD 01.01 DO 31.12 GOD. 2009".
        upisiRedove(
            {{celija({}, "<br>")},
             {celija("class=\"br\" style=\"" + naslov + "\"",
                     "BROJČANA OZNAKA (ŠIFRA)<br>DJELATNOSTI PREMA<br>NACIONALNOJ KLASIFIKACIJI"),
              celija("class=\"br\" style=\"" + naslov + "\"", "OIB"),
              celija("class=\"br\" style=\"" + naslov + "\"", "MB ILI JMBG"),
              celija("style=\"font-size: 5mm; font-weight: bold; text-align: center\"",
                     "PRIJAVA POREZA NA DODANU<br>VRIJEDNOST ZA RAZDOBLJE")},
             {celija(sredina, t("edtSifraDjelatnosti") + "&nbsp;"), celija(sredina, t("edtOIB") + "&nbsp;"),
              celija(sredina, t("edtMB") + "&nbsp;"),
              celija("style=\"text-align: center\"",
                     "OD <b>" + t("edtOdDana") + "." + t("edtOdMjeseca") + "</b> DO <b>" + t("edtDoDana") +
                         "." + t("edtDoMjeseca") + "</b> GOD. <b>" + t("edtGodina") + "</b>")}},
            false);
        RepWrite("</table>");
    } else {
        RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: none;\">");
        upisiRedove(
            {{celija("style=\"font-size: 4mm; font-weight: bold; text-align: right\"", "Obrazac PDV-K")}},
            true);
        RepWrite("</table>");
        RepWrite(kTablica);
        // Here the period carries the closing points, for example "OD 01.01. DO 31.12. GOD.
        // 2010.". The header has three columns, as no column for the older registration number
        // stands beside the OIB.
        upisiRedove(
            {{celija("class=\"br\" colspan=\"2\" style=\"" + naslov + "\"",
                     "POREZNI OBVEZNIK (NAZIV / IME I PREZIME I ADRESA:<br>MJESTO ULICA I BROJ)"),
              celija("class=\"b\" style=\"" + naslov + "\"", "NADLEŽNA ISPOSTAVA POREZNE UPRAVE")},
             {celija("class=\"br\" colspan=\"2\" rowspan=\"2\"", memo("memoPorezniObveznik")),
              celija("class=\"b\"", memo("memoPoreznaUprava") + "<br>")},
             {celija("colspan=\"3\"", "<br>")},
             {celija("class=\"br\" style=\"" + naslov + "\"",
                     "BROJČANA OZNAKA (ŠIFRA)<br>DJELATNOSTI PREMA<br>NACIONALNOJ KLASIFIKACIJI"),
              celija("class=\"br\" style=\"" + naslov + "\"", "OIB"),
              celija("style=\"font-size: 5mm; font-weight: bold; text-align: center\"",
                     "PRIJAVA POREZA NA DODANU<br>VRIJEDNOST ZA RAZDOBLJE")},
             {celija("class=\"r\"", t("edtSifraDjelatnosti") + "&nbsp;"),
              celija("class=\"r\" style=\"text-align: center\"", t("edtOIB") + "&nbsp;"),
              celija("style=\"text-align: center\"",
                     "OD <b>" + t("edtOdDana") + "." + t("edtOdMjeseca") + ".</b> DO <b>" + t("edtDoDana") +
                         "." + t("edtDoMjeseca") + ".</b> GOD. <b>" + t("edtGodina") + ".</b>")}},
            true);
        RepWrite("</table>");
    }

    const QString opis =
        celija("class=\"br\" style=\"font-weight: bold; width: 50%; text-align: center\"", "OPIS");
    const QString vrijednost =
        celija("class=\"br\" style=\"font-weight: bold; width: 25%; text-align: center\"",
               "VRIJEDNOST ISPORUKE<br>(iznos u valuti obračuna)");
    // Only the attributes are shared for the third heading cell: its text is the tax heading in
    // the first table and blank in the second.
    const QString treci =
        QStringLiteral("class=\"b\" style=\"font-weight: bold; width: 25%; text-align: center\"");
    RepWrite(kTablica);
    // The heading names the tax rates only when the annual layout maps to the monthly layout
    // v201001; the others get the general wording. This heading row lies outside upisiRetke, which
    // writes nothing but the rows below it.
    upisiRedove({{opis, vrijednost,
                  celija(treci, (MjesecniIzgled(s.izgled) == Izgled::v201001
                                     ? QStringLiteral("POREZ PO STOPI OD 10%, 22% I 23%")
                                     : QStringLiteral("IZNOS POREZA")) +
                                    "<br>(iznos u valuti obračuna)")}},
                false);
    upisiRetke(s);
    RepWrite("</table>");
    // Opens a table of its own, so it must come after the closing tag of the amounts table.
    upisiPovrat(s);
    if (v2009)
        RepWrite("<div>&nbsp;</div>");

    // The page-break style on this small title table is what starts the second printed sheet.
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: 0px; "
             "page-break-before: always\">");
    upisiRedove({{celija("style=\"font-weight: bold; text-align: right\"", "Obrazac PDV-K")}}, false);
    RepWrite("</table>");
    RepWrite(kTablica);
    // Heading and rows are collected first and written together after the loop. If an amount of
    // part VII cannot be read, the exception comes before any row of this table has been written.
    std::vector<std::vector<QString>> vii = {{opis, vrijednost, celija(treci, "&nbsp;")}};
    const QString desno = QStringLiteral("style=\"text-align: right; padding-right: 20mm\"");
    const QString lijevo = QStringLiteral("style=\"text-align: left; padding-right: 20mm\"");
    for (const RedObrascaVII& r : RedoviObrascaVII(s.izgled)) {
        // Text rows are aligned to the left and the rest to the right, in both the value cell and
        // the blank third cell.
        const bool tekst = r.vrsta == VrstaRetkaVII::Tekst;
        const QString stil = r.vrsta == VrstaRetkaVII::Naslov
                                 ? QStringLiteral("font-weight: bold; padding-left: 2mm; font-size: 2mm")
                             : r.vrsta == VrstaRetkaVII::Podstavka
                                 ? QStringLiteral("font-size: 2mm; padding-left: 8mm")
                                 : QStringLiteral("font-weight: bold; padding-left: 5mm; font-size: 2mm");
        // A heading row reads no field. Text is escaped, while amounts go through iznosCelije and
        // can stop the page. Outside the 2009.03 layout an extra non-breaking space follows the
        // amount, so a zero amount yields two of them there and one in 2009.03.
        const QString sadrzaj = r.vrsta == VrstaRetkaVII::Naslov ? QStringLiteral("&nbsp;")
                                : tekst ? framework::izvjestaj::HtmlTekst(s.polje(r.polje())) + "&nbsp;"
                                : v2009 ? iznosCelije(s.polje(r.polje()))
                                        : iznosCelije(s.polje(r.polje())) + "&nbsp;";
        // The label is taken as UTF-8 and written unescaped, so the row table may hold markup, and
        // any special character in it must already be in HTML form.
        vii.push_back({celija("class=\"br\" style=\"" + stil + "\"", QString::fromUtf8(r.natpis)),
                       celija("class=\"br\" " + (tekst ? lijevo : desno), sadrzaj),
                       celija("class=\"b\" " + (tekst ? lijevo : desno), "&nbsp;")});
    }
    upisiRedove(vii, false);
    RepWrite("</table>");

    RepWrite(v2009 ? "<div><br><br><br></div>" : "<div><br><br></div>");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\">");
    const auto natpis = [](const char* n) {
        return celija("style=\"font-size: 2mm\"", QString::fromUtf8(n));
    };
    // The cell for a signature or entry: its bottom border is the line to write on. The variant
    // below also centres the text.
    const auto crta = [](const QString& n) {
        return celija("style=\"width: 45mm; border-bottom: 1px solid black\"", n);
    };
    const auto sredina = [](const QString& n) {
        return celija("style=\"border-bottom: 1px solid black; width: 45mm; text-align: center\"", n);
    };
    const QString razmak = celija("style=\"width: 15mm\"", "&nbsp;");
    // The 2009.03 page ends inside this branch, closing tags included. Anything added to the end
    // of the page further down does not reach this layout and has to be repeated here.
    if (v2009) {
        upisiRedove(
            {{natpis("OBRAČUN SASTAVIO<br>(IME, PREZIME I POTPIS)"),
              celija("style=\"width: 45mm; border-bottom: 1px solid black; font-size: 2mm\"",
                     t("edtSastavio") + "&nbsp;"),
              razmak, natpis("NADNEVAK PRIMITKA"),
              celija("style=\"border-bottom: 1px solid black; width: 45mm; text-align: center; font-size: "
                     "2mm\"",
                     t("edtNadnevak"))},
             {celija("style=\"font-size: 5mm\"", "&nbsp;")},
             {natpis("POTPIS I PEČAT<br>POREZNOG OBVEZNIKA"), crta("&nbsp;"), razmak,
              natpis("POTPIS SLUŽBENIKA<br>POREZNE UPRAVE"), crta("&nbsp;")}},
            false);
        RepWrite("</table>");
        RepWrite("</body>");
        RepWrite("</html>");
        return;
    }
    // The signature table has five columns: caption, line, gap, caption, line. A spacer row
    // therefore spans five, and a row that starts with a span of three needs just two more cells.
    const std::vector<QString> prazan = {celija("colspan=\"5\"", "&nbsp;")};
    upisiRedove({{natpis("OBRAČUN SASTAVIO<br>(IME, PREZIME I POTPIS)"), crta(t("edtSastavio") + "&nbsp;"),
                  razmak, natpis("POREZNI ZASTUPNIK<br>(NAZIV/IME I PREZIME, OIB)"),
                  crta(t("edtPorezniZastupnik") + "&nbsp;")},
                 prazan,
                 {celija("colspan=\"3\"", "&nbsp;"), natpis("POTPIS I PEČAT<br>POREZNOG ZASTUPNIKA"),
                  sredina("&nbsp;")},
                 prazan,
                 {natpis("KONTAKT<br>(TEL/FAK/MAIL)"), crta(t("edtTelefon")), razmak,
                  natpis("DATUM PRIMITKA"), sredina(t("edtNadnevak") + "&nbsp;")},
                 prazan},
                true);
    // The last row opens with a row line of two blanks.
    RepWrite("  <tr>");
    // Written by hand, since upisiRedove would open the row with a single blank.
    for (const QString& c : {natpis("POTPIS I PEČAT<br>POREZNOG OBVEZNIKA"), crta("&nbsp;"), razmak,
                             natpis("POTPIS SLUŽBENIKA<br>POREZNE UPRAVE"), crta("&nbsp;")})
        RepWrite("  " + c);
    RepWrite(" </tr>");
    RepWrite("</table>");
    RepWrite("</body>");
    RepWrite("</html>");
}

// Both the header check and the XML of the shared return take the number from here, so the value
// that is checked is the value that is written. The printed page reads the field directly and does
// not show the "bb" substitute.
QString kucniBrojZaglavlja(const SadrzajObrasca& s) {
    const QString b = s.polje("edtPorObveznik_KucniBroj");
    return b.isEmpty() ? QStringLiteral("bb") : b;
}

// A count of section VIII as the file and the print write it: a whole number.
QString brojNekretnina(const SadrzajObrasca& s, const RedObrascaVII& r) {
    // The count comes from the row's broj() field, which is separate from the amount in polje().
    // It is converted with DajBroj and formatted with no decimals, so print and file agree on the
    // digits.
    return shell::FormatirajIznos2(DajBroj(s.polje(r.broj())), 0);
}

// The refund choices of the shared return: mark and amount of the refund, the advance and the
// assignment of the refund.
void upisiPovratZajednickog(const SadrzajObrasca& s) {
    const auto t = [&s](const char* polje) {
        return framework::izvjestaj::HtmlTekst(s.polje(QLatin1String(polje)));
    };
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%\">");
    // The three cells are gathered into one string and leave as a single line, while upisiPovrat
    // writes them one by one. The field names differ as well, so neither function can stand in for
    // the other.
    QString red;
    for (const auto& [oznaka, iznosPolja] :
         {std::pair{"edtPovratOznaka", "edtPovratIznos"}, std::pair{"edtPredujamOznaka", "edtPredujamIznos"},
          std::pair{"edtUstupOznaka", "edtUstupIznos"}})
        red += celija("style=\"text-align: center\"",
                      "<span style=\"width: 5mm; border: 1px solid black\">" + t(oznaka) +
                          "&nbsp;</span><span style=\"width: 20mm; border-bottom: 1px solid black\">" +
                          t(iznosPolja) + "&nbsp;kn</span>");
    RepWrite("<tr>" + red + "</tr>");
    const QString n = QStringLiteral("style=\"font-size: 2mm; text-align: center\"");
    RepWrite("<tr>" + celija(n, "POVRAT") + celija(n, "PREDUJAM") + celija(n, "USTUP POVRATA") + "</tr>");
    RepWrite("</table>");
}

// The printed shared return: the header box, lines 000 to 700, the refund choices and, where
// the layout has it, section VIII on a second sheet, then the signatures.
void upisiZajednickuStranicu(const SadrzajObrasca& s) {
    const auto t = [&s](const char* polje) {
        return framework::izvjestaj::HtmlTekst(s.polje(QLatin1String(polje)));
    };
    // Amounts on this page are formatted by FormatirajTekstIznosa and not by iznosCelije. A change
    // to the blank or error rules there does not carry over to the shared return.
    const auto iznos = [&s](const QString& polje) { return shell::FormatirajTekstIznosa(s.polje(polje)); };
    // Compared through MjesecniIzgled, so an annual return that maps to the 2013.07 layout gets
    // the same spacing and address form as the monthly one.
    const bool v2013 = MjesecniIzgled(s.izgled) == Izgled::v201307;
    // The form's name is used in the page title, at the top of the first sheet and again at the
    // top of section VIII, so the three cannot differ.
    const QString obrazac = "Obrazac " + QString(Godisnji(s.izgled) ? "PDV-K" : "PDV");
    const QString razmak = v2013 ? QStringLiteral("0.5mm") : QStringLiteral("0.2mm");
    const QString padding = "padding-top: " + razmak + "; padding-bottom: " + razmak + ";";
    RepWrite("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">");
    RepWrite("<html>");
    RepWrite("<head>");
    RepWrite("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">");
    RepWrite("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">");
    RepWrite("<title>" + ModulKnjigovodstva(s.knjigovodstvo) + " - " + obrazac + " (" +
             OznakaVerzijeObrasca(s.izgled) + ")</title>");
    // The styles carry the padding that depends on the layout, which the fixed styles of
    // upisiGlavu do not have. That is why this page writes its own head.
    RepWrite("<style type=\"text/css\">");
    RepWrite("td.b  { " + padding + " border-bottom: 1px solid black }");
    RepWrite("td.r  { " + padding + " border-right:  1px solid black; white-space: nowrap }");
    RepWrite("td.br { " + padding + " border-bottom: 1px solid black; border-right: 1px solid black }");
    RepWrite("</style>");
    RepWrite("</head>");
    RepWrite("<body style=\"font: 2.5mm Arial\">");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: none;\">");
    RepWrite("<tr><td style=\"font-size: 3mm; font-weight: bold; text-align: right\">" + obrazac +
             "</td></tr>");
    RepWrite("</table>");
    RepWrite(kTablica);
    const QString naslov = QStringLiteral("font-weight: bold; text-align: center");
    RepWrite("<tr>" +
             celija("class=\"br\" style=\"font-weight: bold; text-align: center; width: 35%\"",
                    "POREZNI OBVEZNIK<br>(naziv / ime i prezime i adresa)") +
             celija("class=\"br\" style=\"font-weight: bold; text-align: center; width: 35%\"",
                    "POREZNI ZASTUPNIK<br>(naziv / ime i prezime i adresa)") +
             celija("class=\"b\" style=\"font-weight: bold; text-align: center; width: 30%\"",
                    "NADLEŽNA ISPOSTAVA<br>POREZNE UPRAVE") +
             "</tr>");
    // Street and number are joined with a blank, which stays at the end when the number is empty.
    const QString ulica = t("edtPorObveznik_Ulica") + " " + t("edtPorObveznik_KucniBroj");
    // In the 2013.07 layout the taxpayer's street goes on a line of its own; otherwise it follows
    // the town after a comma, as in "Split, Ulica 5". The representative's address has the line
    // break in both cases.
    RepWrite("<tr>" +
             celija("class=\"br\" style=\"text-align: center\"", t("edtPorObveznik_Naziv") + "<br>" +
                                                                     t("edtPorObveznik_Mjesto") +
                                                                     (v2013 ? "<br>" : ", ") + ulica) +
             celija("class=\"br\" style=\"text-align: center\"",
                    t("edtPorZastupnik_Naziv") + "<br>" + t("edtPorZastupnik_Mjesto") + "<br>" +
                        t("edtPorZastupnik_Ulica") + " " + t("edtPorZastupnik_KucniBroj")) +
             celija("class=\"b\" style=\"text-align: center\"",
                    t("edtPorIspostavaBroj") + " -  " + t("edtPorIspostavaNaziv") + "&nbsp;") +
             "</tr>");
    RepWrite("<tr>" +
             celija("class=\"br\" style=\"" + naslov + "\"",
                    "PDV IDENTIFIKACIJSKI BROJ / OIB<br>POREZNOG OBVEZNIKA") +
             celija("class=\"br\" style=\"" + naslov + "\"",
                    "PDV IDENTIFIKACIJSKI BROJ / OIB<br>POREZNOG ZASTUPNIKA") +
             celija("style=\"font-size: 3.5mm; font-weight: bold; text-align: center\"",
                    "PRIJAVA PDV-a<br>ZA RAZDOBLJE") +
             "</tr>");
    // The printed period is the text of the two date fields, while XmlZajednickogObrasca writes
    // s.od and s.do_. Whoever fills the return has to keep the two in step, or print and file name
    // different periods.
    RepWrite("<tr>" + celija("class=\"r\" style=\"text-align: center\"", t("edtPorObveznik_OIB") + "&nbsp;") +
             celija("class=\"r\" style=\"text-align: center\"", t("edtPorZastupnik_OIB") + "&nbsp;") +
             celija("style=\"text-align: center\"",
                    "OD <b>" + t("dtpDatumOd") + "</b> DO <b>" + t("dtpDatumDo") + "</b>") +
             "</tr>");
    RepWrite("</table>");

    // Starts with a blank because it is appended straight after the class attribute in the two
    // helpers below.
    const QString desno = QStringLiteral(" style=\"text-align: right; padding-right: 20mm\"");
    // The base cell has a right line and the tax cell has none, since the table's frame closes the
    // row on that side.
    const auto osnova = [&desno](const QString& sadrzaj) { return celija("class=\"br\"" + desno, sadrzaj); };
    const auto porez = [&desno](const QString& sadrzaj) { return celija("class=\"b\"" + desno, sadrzaj); };
    const QString x = QString::fromLatin1(kX), prazno = QStringLiteral("&nbsp;");
    const QString glava = QStringLiteral("font-weight: bold; text-align: center; font-size: 2.5mm; width: ");
    RepWrite(kTablica);
    RepWrite(
        "<tr>" + celija("class=\"br\" style=\"" + glava + "50%\"", "OPIS") +
        celija("class=\"br\" style=\"" + glava + "25%\"", "POREZNA OSNOVICA<br>(iznos u valuti obračuna)") +
        celija("class=\"b\" style=\"" + glava + "25%\"", "IZNOS POREZA<br>(iznos u valuti obračuna)") +
        "</tr>");
    for (const RedObrasca& r : RedoviObrasca(s.izgled)) {
        const QString natpis = OznakaIspisa(r, s.izgled);
        QString red =
            r.vrsta == VrstaRetka::Ukupno
                ? celija("class=\"br\" style=\"font-weight: bold; font-size: 2mm\"", "<b>" + natpis + "</b>")
                : celija("class=\"br\" style=\"font-size: 2mm; padding-left: 5mm\"", natpis);
        // Imena::Golo is tested before the columns, because such a row shows a blank tax cell
        // whatever its stupci says. Tested later, a Golo row with only a value would get the
        // crosses instead. The last branch is left for rows that have only tax.
        if (r.imena == Imena::Golo)
            red += osnova(iznos(r.vrijednost())) + porez(prazno);
        else if (r.stupci == Stupci::Vrijednost)
            red += osnova(iznos(r.vrijednost())) + porez(x);
        else if (r.stupci == Stupci::Tri)
            red += osnova(iznos(r.izPoreza())) + porez(iznos(r.porez()));
        else
            red += osnova(x) + porez(iznos(r.porez()));
        RepWrite("<tr>" + red + "</tr>");
    }
    RepWrite("</table>");
    RepWrite("<div>&nbsp;</div>");
    upisiPovratZajednickog(s);
    RepWrite("<div>&nbsp;</div>");

    // Without section VIII there is no second sheet, and the signatures follow the refund choices
    // directly.
    if (ImaOdjeljakVIII(s.izgled)) {
        RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: 0px; "
                 "page-break-before: always\">");
        RepWrite("<tr><td style=\"font-weight: bold; text-align: right\">" + obrazac + "</td></tr>");
        RepWrite("</table>");
        RepWrite(kTablica);
        RepWrite("<tr>" + celija("class=\"br\" style=\"" + glava + "50%\"", "OPIS") +
                 celija("class=\"br\" style=\"" + glava + "25%\"",
                        "VRIJEDNOST ISPORUKE<br>(iznos u valuti obračuna)") +
                 celija("class=\"b\" style=\"" + glava + "25%\"", "&nbsp;") + "</tr>");
        for (const RedObrascaVII& r : RedoviObrascaVII(s.izgled)) {
            const QString natpis = QString::fromUtf8(r.natpis);
            QString red;
            // Each case builds the full row of label, value and third cell, so the row always
            // fills the three columns of the heading.
            switch (r.vrsta) {
            case VrstaRetkaVII::Naslov:
                red = celija("class=\"br\" style=\"font-weight: bold; padding-left: 2mm; font-size: 2mm\"",
                             natpis) +
                      osnova(prazno) + porez(prazno);
                break;
            // The two kinds look alike except for the third cell, where a Nekretnine row also
            // prints its count, for example "broj nekretnina: 3".
            case VrstaRetkaVII::Podstavka:
            case VrstaRetkaVII::Nekretnine:
                red = celija("class=\"br\" style=\"font-size: 2mm; padding-left: 8mm\"", natpis) +
                      osnova(iznos(r.polje()) + "&nbsp;") +
                      porez(r.vrsta == VrstaRetkaVII::Nekretnine ? "broj nekretnina: " + brojNekretnina(s, r)
                                                                 : prazno);
                break;
            // Covers the tick row, the text rows and the remaining amount rows. They share the
            // bold label and the blank third cell and differ only in the value cell.
            default: {
                // A tick row gets an empty string here, since its cell is built below from the
                // flag and its field is not read.
                const QString sadrzaj = r.vrsta == VrstaRetkaVII::Kvacica ? QString()
                                        : r.vrsta == VrstaRetkaVII::Tekst
                                            ? framework::izvjestaj::HtmlTekst(s.polje(r.polje())) + "&nbsp;"
                                            : iznos(r.polje()) + "&nbsp;";
                // The tick is printed as DA or NE from s.naplaceneNaknade, the same flag that
                // XmlZajednickogObrasca writes as true or false.
                red = celija("class=\"br\" style=\"font-weight: bold; padding-left: 5mm; font-size: 2mm\"",
                             natpis) +
                      (r.vrsta == VrstaRetkaVII::Kvacica ? celija("class=\"br\" style=\"font-weight: bold; "
                                                                  "text-align: right; padding-right: 20mm\"",
                                                                  s.naplaceneNaknade ? "DA" : "NE")
                                                         : osnova(sadrzaj)) +
                      porez(prazno);
            }
            }
            RepWrite("<tr>" + red + "</tr>");
        }
        RepWrite("</table>");
        RepWrite("<div><br><br><br></div>");
    }
    const auto natpis = [](const QString& n) { return celija("style=\"font-size: 2mm\"", n); };
    const QString crta = QStringLiteral("font-size: 2mm; width: 45mm; border-bottom: 1px solid black");
    const QString odmak = celija("style=\"width: 15mm\"", "&nbsp;");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\">");
    // When s.rucnoMijenjano is set, the caption above the preparer's name gains a line saying that
    // the return was filled in by hand. This mark appears only in print; the XML builder does not
    // read the flag.
    RepWrite(
        "<tr>" +
        natpis(s.rucnoMijenjano ? "OBRAČUN SASTAVIO<br>[ručni upis]<br>(ime, prezime i potpis)"
                                : "OBRAČUN SASTAVIO<br>(ime, prezime i potpis)") +
        celija(
            "style=\"font-size: 2mm; vertical-align:text-top; width: 45mm; border-bottom: 1px solid black\"",
            t("edtKontakt_Ime") + " " + t("edtKontakt_Prezime") + "&nbsp;<br><br>") +
        odmak + natpis("KONTAKT<br>(tel./fax/mail)") +
        celija("style=\"" + crta + "\"", t("edtKontakt_Telefon") + "&nbsp;") + odmak + natpis("POTPIS") +
        celija("style=\"border-bottom: 1px solid black; width: 45mm; text-align: center\"", QString()) +
        odmak + "</tr>");
    RepWrite("</table>");
    RepWrite("</body>");
    RepWrite("</html>");
}

} // namespace

// Only the suffix is trimmed: "12" with " a " gives "12a". A suffix without a number is kept as it
// is, and "bb" is returned only when both are empty. ProvjeriObveznika and XmlObrasca both call
// this, so they see the same value.
QString KucniBroj(const MaticniPodaciPDV& p) {
    const QString broj = p.adresaBroj + p.adresaDodatak.trimmed();
    return broj.isEmpty() ? QStringLiteral("bb") : broj;
}

// Copies the master data into the common form that the submitter check expects and returns the
// text of that check unchanged. House number and telephone take the same conversions as in
// XmlObrasca, so the check judges what the file will contain. A conversion changed in one place
// has to be changed in the other.
QString ProvjeriObveznika(const MaticniPodaciPDV& p) {
    PodaciPodnositelja d;
    d.naziv = p.naziv;
    d.oib = p.oib;
    d.sifraDjelatnosti = p.sifraDjelatnosti;
    d.mjesto = p.mjesto;
    d.ulica = p.adresaUlica;
    d.kucniBroj = KucniBroj(p);
    d.brojIspostave = p.ispostavaBroj;
    d.ime = p.kontaktIme;
    d.prezime = p.kontaktPrezime;
    d.telefon = NormalizirajTelefon(p.kontaktTelefon);
    d.email = p.kontaktEmail;
    // Passes true, having filled in the activity code. The shared return leaves that code unset
    // and passes false.
    return ProvjeriPodatkePodnositelja(d, true);
}

// Swaps the points of the schema version for hyphens, so "5.0" becomes "5-0". This is the form
// used in the conformity text and in the namespaces.
QString VerzijaDatoteke(Izgled i) {
    QString v = VerzijaSheme(i);
    v.replace(QLatin1Char('.'), QLatin1Char('-'));
    return v;
}

// The shared layouts get metadata with their own title. The older ones start from the metadata of
// the monthly return, which is built from the version alone and does not know the layout. The
// conformity text is therefore overwritten with the layout's root name: root R and schema 5.0 give
// "R-v5-0".
Metapodaci MetapodaciObrasca(Izgled i) {
    const QString v = VerzijaDatoteke(i);
    if (Zajednicki(i))
        return NoviMetapodaci(QStringLiteral("Prijava poreza na dodanu vrijednost"), QStringLiteral("Dravik"),
                              KorijenDatoteke(i) + "-v" + v);
    Metapodaci m = MetapodaciObrascaPDV(v);
    m.uskladjenost = KorijenDatoteke(i) + "-v" + v;
    return m;
}

QString ImenskiProstorObrasca(Izgled i) {
    QString prostor = ImenskiProstorObrascaPDV(VerzijaSheme(i).replace(QLatin1Char('.'), QLatin1Char('-')));
    // The namespace is built for the monthly return, and only the path segment with its name is
    // exchanged for the layout's root name. The slashes on both sides keep a longer name that
    // merely contains the word from being changed. If the root is ObrazacPDV itself, the text
    // stays as it was.
    return prostor.replace(QStringLiteral("/ObrazacPDV/"), "/" + KorijenDatoteke(i) + "/");
}

// Reaches the hyphenated version through VerzijaDatoteke and then makes the same exchange of the
// path segment as ImenskiProstorObrasca.
QString ImenskiProstorZajednickogObrasca(Izgled i) {
    QString prostor = ImenskiProstorObrascaPDV(VerzijaDatoteke(i));
    return prostor.replace(QStringLiteral("/ObrazacPDV/"), "/" + KorijenDatoteke(i) + "/");
}

// The first argument of the row calls grows by two with each level of nesting, and an element must
// be closed with the same number and name it was opened with. Elements are written in the order of
// the calls.
XmlRedovi XmlObrasca(const SadrzajObrasca& s, const Metapodaci& m) {
    XmlRedovi x;
    const QString shema = VerzijaSheme(s.izgled);
    // Schema 6.0 names its namespace first; the earlier schemas their version.
    const QString korijen = KorijenDatoteke(s.izgled);
    const QString prostor = ImenskiProstorObrasca(s.izgled);
    // The layout itself is compared here, not its monthly counterpart, so any other layout, annual
    // ones included, writes the version first. The order of attributes means nothing to an XML
    // parser; it matters only where files are compared as text.
    if (s.izgled == Izgled::v201301)
        x.Otvori(0, korijen, {{"xmlns", prostor}, {"verzijaSheme", shema}});
    else
        x.Otvori(0, korijen, {{"verzijaSheme", shema}, {"xmlns", prostor}});
    UpisiMetapodatke(x, m, 2);
    // The header takes the taxpayer from s.obveznik, whereas the printed page shows the text of
    // the memo and edit fields. An edit made only in those fields changes the print but not this
    // header. The amounts in the body do come from the fields.
    const MaticniPodaciPDV& o = s.obveznik;
    x.Otvori(2, "Zaglavlje");
    x.Otvori(4, "Razdoblje");
    x.Element(6, "DatumOd", s.od.toString("yyyy-MM-dd"));
    x.Element(6, "DatumDo", s.do_.toString("yyyy-MM-dd"));
    x.Zatvori(4, "Razdoblje");
    x.Otvori(4, "Obveznik");
    x.Element(6, "Naziv", o.naziv);
    x.Element(6, "OIB", o.oib);
    x.Element(6, "SifraDjelatnosti", o.sifraDjelatnosti);
    x.Otvori(6, "Adresa");
    x.Element(8, "Mjesto", o.mjesto);
    x.Element(8, "Ulica", o.adresaUlica);
    x.Element(8, "Broj", KucniBroj(o));
    x.Zatvori(6, "Adresa");
    x.Zatvori(4, "Obveznik");
    x.Otvori(4, "ObracunSastavio");
    x.Element(6, "Ime", o.kontaktIme);
    x.Element(6, "Prezime", o.kontaktPrezime);
    x.Element(6, "Telefon", NormalizirajTelefon(o.kontaktTelefon));
    x.Element(6, "Email", o.kontaktEmail);
    x.Zatvori(4, "ObracunSastavio");
    x.Element(4, "Ispostava", o.ispostavaBroj);
    x.Zatvori(2, "Zaglavlje");
    x.Otvori(2, "Tijelo");
    for (const RedObrasca& r : RedoviObrasca(s.izgled)) {
        const QString e = QLatin1String(r.xml);
        // A row with a single column becomes one element holding the amount. Only rows with both
        // columns get a nested Vrijednost and Porez.
        if (r.stupci != Stupci::Tri) {
            x.Element(4, e, xmlIznos(s, r.stupci == Stupci::Porez ? r.porez() : r.vrijednost()));
            continue;
        }
        x.Otvori(4, e);
        // This element gets a constant zero and reads no field. It stands before Vrijednost and
        // Porez.
        if (jePorezNeOdb(s, r))
            x.Element(6, "PorezNeOdb", QStringLiteral("0.00"));
        // The file reads the value through izPoreza(), the page through celijaVrijednosti(). When
        // the fields of a row change, both accessors need a look.
        x.Element(6, "Vrijednost", xmlIznos(s, r.izPoreza()));
        x.Element(6, "Porez", xmlIznos(s, r.porez()));
        x.Zatvori(4, e);
    }
    // Part VII belongs to the annual return only. Rows without an XML name, such as those that
    // exist just for print, are skipped.
    if (Godisnji(s.izgled))
        for (const RedObrascaVII& r : RedoviObrascaVII(s.izgled))
            if (r.xml)
                x.Element(4, QLatin1String(r.xml), xmlIznos(s, r.polje()));
    x.Zatvori(2, "Tijelo");
    x.Zatvori(0, korijen);
    return x;
}

// Works on the edit fields and not on the master data, because XmlZajednickogObrasca writes its
// header from those same fields. The telephone is checked as typed, without NormalizirajTelefon.
// Telephone and e-mail are checked here although the shared file does not contain them.
QString ProvjeriZaglavljeZajednickog(const SadrzajObrasca& s) {
    PodaciPodnositelja p;
    p.naziv = s.polje("edtPorObveznik_Naziv");
    p.oib = s.polje("edtPorObveznik_OIB");
    p.mjesto = s.polje("edtPorObveznik_Mjesto");
    p.ulica = s.polje("edtPorObveznik_Ulica");
    p.kucniBroj = kucniBrojZaglavlja(s);
    p.brojIspostave = s.polje("edtPorIspostavaBroj");
    p.ime = s.polje("edtKontakt_Ime");
    p.prezime = s.polje("edtKontakt_Prezime");
    p.telefon = s.polje("edtKontakt_Telefon");
    p.email = s.polje("edtKontakt_Email");
    return ProvjeriPodatkePodnositelja(p, false);
}

// Differs from XmlObrasca in its sources and in its header: names and address come from the edit
// fields, there is no activity code, and of the contact data only the name is written. The
// namespace comes first for every layout.
XmlRedovi XmlZajednickogObrasca(const SadrzajObrasca& s, const Metapodaci& m) {
    XmlRedovi x;
    const QString korijen = KorijenDatoteke(s.izgled);
    x.Otvori(
        0, korijen,
        {{"xmlns", ImenskiProstorZajednickogObrasca(s.izgled)}, {"verzijaSheme", VerzijaSheme(s.izgled)}});
    UpisiMetapodatke(x, m, 2);
    x.Otvori(2, "Zaglavlje");
    x.Otvori(4, "Razdoblje");
    // The dates come from the date members in ISO form, for example 2013-07-01, and not from the
    // text of the date fields that the page prints.
    x.Element(6, "DatumOd", s.od.toString("yyyy-MM-dd"));
    x.Element(6, "DatumDo", s.do_.toString("yyyy-MM-dd"));
    x.Zatvori(4, "Razdoblje");
    x.Otvori(4, "Obveznik");
    x.Element(6, "Naziv", s.polje("edtPorObveznik_Naziv"));
    x.Element(6, "OIB", s.polje("edtPorObveznik_OIB"));
    x.Otvori(6, "Adresa");
    x.Element(8, "Mjesto", s.polje("edtPorObveznik_Mjesto"));
    x.Element(8, "Ulica", s.polje("edtPorObveznik_Ulica"));
    x.Element(8, "Broj", kucniBrojZaglavlja(s));
    x.Zatvori(6, "Adresa");
    x.Zatvori(4, "Obveznik");
    x.Otvori(4, "ObracunSastavio");
    x.Element(6, "Ime", s.polje("edtKontakt_Ime"));
    x.Element(6, "Prezime", s.polje("edtKontakt_Prezime"));
    x.Zatvori(4, "ObracunSastavio");
    x.Element(4, "Ispostava", s.polje("edtPorIspostavaBroj"));
    x.Zatvori(2, "Zaglavlje");
    x.Otvori(2, "Tijelo");
    // The same two shapes of row as in XmlObrasca, but without the PorezNeOdb element.
    for (const RedObrasca& r : RedoviObrasca(s.izgled)) {
        const QString e = QLatin1String(r.xml);
        if (r.stupci != Stupci::Tri) {
            x.Element(4, e, xmlIznos(s, r.stupci == Stupci::Porez ? r.porez() : r.vrijednost()));
            continue;
        }
        x.Otvori(4, e);
        x.Element(6, "Vrijednost", xmlIznos(s, r.izPoreza()));
        x.Element(6, "Porez", xmlIznos(s, r.porez()));
        x.Zatvori(4, e);
    }
    if (ImaOdjeljakVIII(s.izgled))
        for (const RedObrascaVII& r : RedoviObrascaVII(s.izgled)) {
            // A null name marks a row that exists only in print. It has to be skipped before the
            // name is turned into a string.
            if (!r.xml)
                continue;
            const QString e = QLatin1String(r.xml);
            if (r.vrsta == VrstaRetkaVII::Kvacica)
                x.Element(4, e, s.naplaceneNaknade ? QStringLiteral("true") : QStringLiteral("false"));
            else if (r.vrsta == VrstaRetkaVII::Nekretnine) {
                // A Nekretnine row carries two figures, so it becomes a nested element with the
                // amount first and the count second.
                x.Otvori(4, e);
                x.Element(6, "Vrijednost", xmlIznos(s, r.polje()));
                x.Element(6, "Broj", brojNekretnina(s, r));
                x.Zatvori(4, e);
            } else
                x.Element(4, e, xmlIznos(s, r.polje()));
        }
    x.Zatvori(2, "Tijelo");
    x.Zatvori(0, korijen);
    return x;
}

void UpisiHtmlObrasca(const SadrzajObrasca& s) {
    // The shared layouts must be tested first, because some of them can be annual as well:
    // upisiZajednickuStranicu asks Godisnji for its form name. With the tests swapped, a shared
    // annual return would be printed on the older annual page.
    if (Zajednicki(s.izgled)) {
        upisiZajednickuStranicu(s);
        return;
    }
    if (Godisnji(s.izgled)) {
        upisiGodisnjuStranicu(s);
        return;
    }
    // Only older monthly layouts get this far. The flag separates the 2010.01 page, with larger
    // headings and tax rates in the column title, from the later ones.
    const bool v2010 = s.izgled == Izgled::v201001;
    // The user's texts as the page shows them, escaped.
    const auto t = [&s](const char* polje) {
        return framework::izvjestaj::HtmlTekst(s.polje(QLatin1String(polje)));
    };
    upisiGlavu(s);
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: none;\">");
    RepWrite(QStringLiteral("<tr><td style=\"") +
             (v2010 ? "font-size: 4mm; font-weight: bold; text-align: right"
                    : "font-size: 3mm; font-weight: bold; text-align: right") +
             "\">Obrazac PDV</td></tr>");
    RepWrite("</table>");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: 3px double black\">");
    RepWrite(
        "<tr><td class=\"br\" colspan=\"2\" style=\"font-weight: bold; text-align: center\">POREZNI OBVEZNIK "
        "(NAZIV / IME I PREZIME I ADRESA)</td><td class=\"b\" style=\"font-weight: bold; text-align: "
        "center\">NADLEŽNA ISPOSTAVA POREZNE UPRAVE</td></tr>");
    // The memos are escaped first and then given their line breaks. Unlike the annual page, no
    // break is added after the last line of the taxpayer's text.
    RepWrite("<tr><td class=\"br\" colspan=\"2\" rowspan=\"2\">" +
             shell::ZamijeniNoveRedoveSBr(t("memoPorezniObveznik")) + "</td><td class=\"b\">" +
             shell::ZamijeniNoveRedoveSBr(t("memoPoreznaUprava")) + "<br></td></tr>");
    RepWrite("<tr><td colspan=\"3\"><br></td></tr>");
    RepWrite(
        QStringLiteral("<tr><td class=\"br\" style=\"font-weight: bold; text-align: center\">BROJČANA "
                       "OZNAKA (ŠIFRA) DJELATNOSTI<br>PREMA NACIONALNOJ KLASIFIKACIJI</td><td class=\"br\" "
                       "style=\"font-weight: bold; text-align: center\">OIB</td><td style=\"") +
        (v2010 ? "font-size: 5mm; font-weight: bold; text-align: center"
               : "font-size: 4mm; font-weight: bold; text-align: center") +
        "\">PRIJAVA POREZA NA DODANU<br>VRIJEDNOST ZA RAZDOBLJE</td></tr>");
    // The activity code is left-aligned in the 2010.01 layout and centred afterwards. The period
    // reads, for example, "OD 01.07. DO 31.07. GOD. 2010.".
    RepWrite(QString(v2010 ? "<tr><td class=\"r\">" : "<tr><td class=\"r\" style=\"text-align: center\">") +
             t("edtSifraDjelatnosti") + "&nbsp;</td><td class=\"r\" style=\"text-align: center\">" +
             t("edtOIB") + "&nbsp;</td><td style=\"text-align: center\">OD <b>" + t("edtOdDana") + "." +
             t("edtOdMjeseca") + ".</b> DO <b>" + t("edtDoDana") + "." + t("edtDoMjeseca") +
             ".</b> GOD. <b>" + t("edtGodina") + ".</b></td></tr>");
    RepWrite("</table>");

    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%; border: 3px double black\">");
    if (v2010)
        RepWrite(
            "<tr><td class=\"br\" style=\"font-weight: bold; width: 50%; text-align: center\">OPIS</td><td "
            "class=\"br\" style=\"font-weight: bold; width: 25%; text-align: center\">VRIJEDNOST "
            "ISPORUKE<br>(iznos u valuti obračuna)</td><td class=\"b\" style=\"font-weight: bold; width: "
            "25%; "
            "text-align: center\">POREZ PO STOPI OD 10%, 22% I 23%<br>(iznos u valuti obračuna)</td></tr>");
    else
        RepWrite(
            "<tr><td class=\"br\" style=\"font-weight: bold; width: 50%; text-align: center; font-size: "
            "2.5mm\">"
            "OPIS</td><td class=\"br\" style=\"font-weight: bold; width: 25%; text-align: center; font-size: "
            "2.5mm\">VRIJEDNOST ISPORUKE<br>(iznos u valuti obračuna)</td><td class=\"b\" "
            "style=\"font-weight: "
            "bold; width: 25%; text-align: center; font-size: 2.5mm\">IZNOS POREZA<br>(u valuti "
            "obračuna)</td></tr>");
    // Writes only rows, so it has to stand between the heading row and the closing tag of this
    // table.
    upisiRetke(s);
    RepWrite("</table>");

    upisiPovrat(s);

    RepWrite("<div>&nbsp;</div>");
    // Each template takes exactly one arg call, and the finished pieces are joined with plus. A
    // second arg on a result would replace a "%1" that the user had typed into a field.
    const QString natpis = QStringLiteral("<td style=\"font-size: 2mm\">%1</td>");
    // The non-breaking space after the content keeps the cell from being empty when the field is
    // empty, so the line to write on has something above it.
    const QString crta =
        QStringLiteral("<td style=\"width: 45mm; border-bottom: 1px solid black\">%1&nbsp;</td>");
    const QString crtaSredina = QStringLiteral(
        "<td style=\"border-bottom: 1px solid black; width: 45mm; text-align: center\">%1&nbsp;</td>");
    const QString razmak = QStringLiteral("<td style=\"width: 15mm\">&nbsp;</td>");
    // Spans the five columns of the signature table. The tiny font keeps the gap between the
    // signature rows low.
    const QString prazanRed = QStringLiteral(
        "<tr><td colspan=\"5\" style=\"font-size: 1mm; padding-top: 0; padding-bottom: 0\">&nbsp;</td></tr>");
    RepWrite("<table cellspacing=\"0\" cellpadding=\"0\">");
    RepWrite("<tr>" + natpis.arg("OBRAČUN SASTAVIO<br>(IME, PREZIME I POTPIS)") + crta.arg(t("edtSastavio")) +
             razmak + natpis.arg("POREZNI ZASTUPNIK<br>(NAZIV/IME I PREZIME, OIB)") +
             crta.arg(t("edtPorezniZastupnik")) + "</tr>");
    RepWrite(prazanRed);
    RepWrite("<tr>" + natpis.arg("KONTAKT<br>(TEL/FAKS/MAIL)") + crta.arg(t("edtTelefon")) + razmak +
             natpis.arg("POTPIS I PEČAT<br>POREZNOG ZASTUPNIKA") + crtaSredina.arg(QString()) + "</tr>");
    RepWrite(prazanRed);
    RepWrite("<tr>" + natpis.arg("POTPIS I PEČAT<br>POREZNOG OBVEZNIKA") + crta.arg(QString()) + razmak +
             natpis.arg("DATUM PRIMITKA") + crtaSredina.arg(t("edtNadnevak")) + "</tr>");
    RepWrite(prazanRed);
    // The span of three covers caption, line and gap of the left half, which puts the official's
    // signature under the right-hand column.
    RepWrite("<tr><td colspan=\"3\">&nbsp;</td>" + natpis.arg("POTPIS SLUŽBENIKA<br>POREZNE UPRAVE") +
             crta.arg(QString()) + "</tr>");
    RepWrite("</table>");
    // Closes the body and html elements that upisiGlavu left open.
    RepWrite("</body>");
    RepWrite("</html>");
}

} // namespace tax::stari
