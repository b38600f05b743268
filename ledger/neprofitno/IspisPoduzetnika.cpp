/*
 * Writes the two prints that follow a paper form's own layout, GFI-POD and TSI-POD, between the
 * shared head and closing tags of the general print. Both walk the positions of the description,
 * pick those whose row number lies in a table's range, and look up the amounts by that number.
 * GFI-POD prints an amount as a grouped whole number in one cell, with looks chosen by
 * stilRedaGfi. TSI-POD spreads a value over twelve one-character cells made by celijeTsi. The row
 * numbers are written into the style and range tests, so renumbering positions means changing them
 * here too.
 */
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/gfipod/Pozicije.h"
#include "ledger/neprofitno/IspisObrasca.h"

#include <algorithm>
#include <cmath>

// The prints of GFI-POD and TSI-POD in the layouts of their official paper forms.

namespace ledger::neprofitno {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using gfipod::Vrijednost;

QString u8(const char* t) {
    return QString::fromUtf8(t);
}

// Written between two finished tables; the paragraph carries the page break, so it must not end up
// inside an open table.
const QString kPrijelom = QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>");

// A whole number with the thousands grouped by points ("#,##0" in the Croatian format).
QString cijeli(double v) {
    // The decimals are cut off towards zero and not rounded, so 1999.99 prints as 1.999. A value
    // such as -0.5 becomes 0 and loses its sign. The value has to fit into a long long.
    const long long n = static_cast<long long>(std::trunc(v));
    QString t = QString::number(std::llabs(n));
    // Points are inserted from the right, so earlier positions stay valid. For 1234567 the first
    // goes in at index 4, giving 1234.567, the next at 1, giving 1.234.567. The sign is added
    // afterwards, which keeps it out of the count: -123 gets no point.
    for (qsizetype i = t.length() - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char('.'));
    return n < 0 ? QLatin1Char('-') + t : t;
}

// The content is written as it stands, so callers escape plain texts with HtmlTekst first and may
// pass markup. Non-empty attributes have to begin with a space.
QString td(const QString& sadrzaj, const QString& atributi = {}) {
    return "<td" + atributi + ">" + sadrzaj + "</td>";
}

// Unlike td, this escapes its text. It has already set a class, so the extra attributes should be
// widths and spans, not a second class.
QString okvir(const QString& tekst, const QString& atributi = {}) {
    return td(HtmlTekst(tekst) + "&nbsp;", " class=\"okvirLTRB\"" + atributi);
}

// How a GFI-POD row prints: grey and bold, bold, the indent of its text, the width of its amounts.
struct StilRedaGfi {
    bool siva = false, podebljano = false;
    // The indent is in millimetres and becomes the left padding of the caption cell.
    int uvlaka = 7;
    // Percentage of the table's width for one amount cell.
    int sirina = 15;
};

// Picks the style by row number, in the same four ranges that UpisiHtmlGFIPOD prints as tables: up
// to 58, 59 to 95, 96 to 160, and the rest. Grey bold rows are the outermost level, bold ones the
// next, and plain rows sit deeper. Row 33 is grey and bold at 1 mm, row 34 bold at 4 mm, row 35
// plain at 7 mm.
StilRedaGfi stilRedaGfi(int n) {
    const auto u = [n](std::initializer_list<int> l) { return std::find(l.begin(), l.end(), n) != l.end(); };
    if (n <= 58) {
        if (u({1, 33, 54, 57, 58}))
            return {true, true, 1};
        if (u({2, 8, 12, 24, 34, 40, 50}))
            return {false, true, 4};
        return {};
    }
    // This table has two levels: the listed rows are grey and bold, and the others are plain at 4
    // mm instead of the default 7 mm.
    if (n <= 95)
        return u({59, 71, 82, 92, 95}) ? StilRedaGfi{true, true, 1} : StilRedaGfi{false, false, 4};
    if (n <= 160) {
        if (u({96, 120, 156, 157, 158, 159, 160}))
            return {true, true, 1};
        // These rows also ask for amount cells of 10 percent instead of the default 15.
        if (u({97, 106, 111, 121, 140, 149}))
            return {false, true, 4, 10};
        // A deeper level within the income statement, indented by 10 mm. None of the rows listed
        // above falls between 123 and 136, so the order of these tests does not affect it.
        if (n >= 123 && n <= 136)
            return {false, false, 10};
        return {};
    }
    return n == 181 ? StilRedaGfi{true, true, 1} : StilRedaGfi{false, false, 4};
}

// Writes one complete table for the rows od to doReda, both included. The number of headings
// chooses the layout: five give three amount columns, four give two. Headings are not escaped, so
// they can hold line breaks, and there may be no more than five because of the array of widths.
void odjeljakGfi(const OpisObrasca& o, const IznosiObrasca& i, int od, int doReda,
                 const QStringList& naslovi) {
    const bool tri = naslovi.size() == 5;
    // With two amount columns an empty cell of 15 percent closes each row. The columns then add up
    // to 50 + 5 + 15 + 15 + 15 = 100 percent as in the five-column table, so they keep the same
    // widths on both kinds of page.
    const QString prazno = tri ? QString() : td(QString(), " width=\"15%\"");
    // The header group makes the browser repeat the note on decimals, the headings and the column
    // numbers on the following pages when the table runs over.
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"
                            "<thead style=\"display: table-header-group\">"));
    RepWrite("<tr>" +
             td(QStringLiteral("(svote bez decimala)&nbsp;"),
                " colspan=\"" + QString::number(naslovi.size()) +
                    "\" align=\"right\" class=\"fontNajmanji\"" +
                    (tri ? QString() : QStringLiteral(" width=\"85%\""))) +
             prazno + "</tr>");
    QString glava = "<tr>";
    const char* const sirine[] = {"50%", "5%", "15%", "15%", "15%"};
    for (int k = 0; k < naslovi.size(); ++k)
        glava += "<th width=\"" + QString::fromLatin1(sirine[k]) + "\" class=\"okvirLTRB bojaSiva\"><b>" +
                 naslovi[k] + "</b></th>";
    RepWrite(glava + prazno + "</tr>");
    QString brojevi = "<tr>";
    for (int k = 1; k <= naslovi.size(); ++k)
        brojevi += td(QString::number(k), " align=\"center\" class=\"fontNajmanji okvirLRB\"");
    RepWrite(brojevi + prazno + "</tr></thead><tbody>");
    for (const PozicijaObrasca& p : o.pozicije) {
        // Positions outside the range are left for the other calls, so the order within a table is
        // that of the description.
        if (p.red < od || p.red > doReda)
            continue;
        const StilRedaGfi st = stilRedaGfi(p.red);
        const QString klasa =
            st.siva ? QStringLiteral(" class=\"okvirB bojaSiva\"") : QStringLiteral(" class=\"okvirB\"");
        // Wraps the content in bold tags after it has been escaped, so the tags themselves
        // survive.
        const auto b = [&](const QString& t) { return st.podebljano ? "<b>" + t + "</b>" : t; };
        QString red =
            "<tr>" +
            td(b(HtmlTekst(u8(p.naziv))),
               " width=\"50%\" style=\"padding-left: " + QString::number(st.uvlaka) + "mm\"" + klasa) +
            td(b(o.Broj(p.red)), " width=\"5%\" align=\"center\"" + klasa);
        const QString sirina = " width=\"" + QString::number(st.sirina) + "%\" align=\"right\"";
        // The stored amount is a text; Vrijednost turns it into a number and cijeli drops its
        // decimals and groups it. In the assets table, by its headings, pre is last year's net,
        // tek this year's gross and net this year's net amount.
        red += td(b(cijeli(Vrijednost(i.pre.value(p.red))) + "&nbsp;"), sirina + klasa);
        red += td(b(cijeli(Vrijednost(i.tek.value(p.red))) + "&nbsp;"), sirina + klasa);
        // The third amount is read for the five-heading layout alone; in the other tables i.net is
        // not used.
        if (tri)
            red += td(b(cijeli(Vrijednost(i.net.value(p.red))) + "&nbsp;"), sirina + klasa);
        RepWrite(red + prazno + "</tr>");
    }
    RepWrite(QStringLiteral("</tbody></table>"));
}

} // namespace

// Prints the registry form from top to bottom: entity data, four tables on pages of their own,
// then the footer page. The th rule passed to the head clears the default bold and padding of
// heading cells, which is why odjeljakGfi adds its own bold tags.
void UpisiHtmlGFIPOD(const OpisObrasca& o, const ZaglavljeObrasca& z, const IznosiObrasca& i) {
    UpisiPocetakIspisa(
        QStringLiteral("NEPROFITNO KNJIGOVODSTVO - OBRAZAC GFI-POD"),
        QStringLiteral("th { font-weight: normal; padding-top: 0; padding-right: 0; padding-bottom: "
                       "0; padding-left: 0; text-align: center; background: #FFFFFF; "
                       "white-space: nowrap }"));
    // Shorthand for reading a header field by name; it holds a reference to z and is used within
    // this call.
    const auto v = [&z](const char* ime) { return z.value(QString::fromLatin1(ime)); };
    const QString tablica =
        QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    // The box for the kind of report takes just the first two characters of the choice, so a text
    // such as "10 abc" prints 10. The widths add up to 100: six cells of 10 percent and the
    // title's 40.
    RepWrite(tablica + "<tr>" + td(QStringLiteral("Vrsta posla:"), " width=\"10%\"") +
             okvir(v("edtVrstaPosla"), " width=\"10%\"") + td(QString(), " width=\"10%\"") +
             td(QStringLiteral("Vrsta izvještaja:"), " width=\"10%\"") +
             okvir(v("cbVrstaIzvjestaja").left(2), " width=\"10%\"") + td(QString(), " width=\"10%\"") +
             td(QStringLiteral("<b>REGISTAR GODIŠNJIH FINANCIJSKIH IZVJEŠTAJA</b>"),
                " width=\"40%\" align=\"right\"") +
             "</tr></table>");
    // The box escapes its text, so bold tags cannot be passed in and are put in afterwards by
    // replacing the caption. The searched text has to match the one passed to okvir; otherwise the
    // caption prints without bold.
    RepWrite(tablica + "<tr><td align=\"right\"><table border=\"0\" cellspacing=\"0\"><tr>" +
             okvir(QStringLiteral("Obrazac GFI-POD"))
                 .replace(QLatin1String("Obrazac GFI-POD"), QLatin1String("<b>Obrazac GFI-POD</b>")) +
             "</tr></table></td></tr></table>");
    const auto mali = [](const char* t) { return td(HtmlTekst(u8(t)), " class=\"fontNajmanji\""); };
    // This table stays open over the next four calls and is closed with the Šifra županije row. It
    // has five columns, of which the boxes on the right take two.
    RepWrite(tablica);
    RepWrite("<tr>" + mali("Matični broj:") + td(QString(), " width=\"35%\"") +
             td(QString(), " width=\"20%\"") + okvir(v("edtMaticniBroj"), " colspan=\"2\" width=\"30%\"") +
             "</tr>");
    RepWrite("<tr>" + mali("Naziv poduzetnika:") + td(HtmlTekst(v("edtNaziv"))) + mali("Šifra NKD:") +
             okvir(v("edtSifraDjelatnosti"), " colspan=\"2\"") + "</tr>");
    RepWrite("<tr>" + mali("Adresa poduzetnika:") + td(HtmlTekst(v("edtAdresa"))) + mali("Šifra općine:") +
             okvir(v("edtOznakaOpcine"), " colspan=\"2\"") + "</tr>");
    RepWrite("<tr>" + mali("Šifra županije:") + td(QString()) + td(QString()) +
             okvir(v("edtOznakaZupanije"), " colspan=\"2\"") + "</tr></table>");
    RepWrite(
        "<p align=\"center\"><b class=\"fontVeliki\">GODIŠNJI FINANCIJSKI IZVJEŠTAJ</b><br><b>za velike, "
        "srednje velike i male poduzetnike</b><br><b>stanje na dan 31.12." +
        HtmlTekst(v("edtGodina")) + ". godine</b></p>");
    // The four calls cover rows 1 to 181 without a gap or an overlap; a position numbered outside
    // that would not be printed. The limits have to move together with those in stilRedaGfi.
    // Assets is the one table with five headings and so with three amounts.
    odjeljakGfi(o, i, 1, 58,
                {QStringLiteral("BILANCA - AKTIVA"), QStringLiteral("AOP<br>oznaka"),
                 QStringLiteral("Neto 31.12.<br>prethodne godine"),
                 QStringLiteral("Bruto 31.12.<br>tekuće godine"),
                 QStringLiteral("Neto 31.12.<br>tekuće godine")});
    RepWrite(kPrijelom);
    odjeljakGfi(o, i, 59, 95,
                {QStringLiteral("BILANCA - PASIVA"), QStringLiteral("AOP<br>oznaka"),
                 QStringLiteral("Stanje 31.12.<br>prethodne godine"),
                 QStringLiteral("Stanje 31.12.<br>tekuće godine")});
    RepWrite(kPrijelom);
    odjeljakGfi(o, i, 96, 160,
                {QStringLiteral("RAČUN DOBITI I GUBITKA"), QStringLiteral("AOP<br>oznaka"),
                 QStringLiteral("01.01. do 31.12.<br>prethodne godine"),
                 QStringLiteral("01.01. do 31.12.<br>tekuće godine")});
    RepWrite(kPrijelom);
    odjeljakGfi(o, i, 161, 181,
                {QStringLiteral("DODATNI PODACI"), QStringLiteral("AOP<br>oznaka"),
                 QStringLiteral("Prethodne godina"), QStringLiteral("Tekuća godina")});
    // The footer: status changes, audit, the place and date, the signatures and the registry's box.
    RepWrite(kPrijelom);
    RepWrite(
        QStringLiteral("<p class=\"fontNajmanji\">Ako je došlo do statusnih promjena (pripajanja, spajanja) "
                       "potrebno je navesti:</p>"));
    RepWrite(tablica + "<tr>" + mali("- matične brojeve pripojenih poduzetnika:") +
             okvir(v("edtMBPripojenih01")) + okvir(v("edtMBPripojenih02")) + okvir(v("edtMBPripojenih03")) +
             "</tr><tr>" + mali("- matične brojeve sudionika statusne promjene spajanja:") +
             okvir(v("edtMBSudionika01")) + okvir(v("edtMBSudionika02")) + okvir(v("edtMBSudionika03")) +
             "</tr></table><br>");
    // The three audit boxes print whatever text the header holds under the rb names, so the mark
    // for the chosen option has to be there already.
    RepWrite(tablica + "<tr>" + mali("Obveza revizije:") + mali("godišnje") + okvir(v("rbRevizijaGodisnja")) +
             mali("svake 3 godine") + okvir(v("rbRevizijaTrogodisnja")) + mali("nema obveze") +
             okvir(v("rbRevizijaNema")) + mali("Datum posljednje revizije:") +
             td(HtmlTekst(v("edtDatumPosljednjeRevizije")) + "&nbsp;", " class=\"okvirB\"") +
             "</tr></table><br>");
    RepWrite("<p class=\"fontNajmanji\">" + HtmlTekst(v("edtPotpisMjesto")) + ", dana " +
             HtmlTekst(v("edtPotpisDatum")) + " godine</p>");
    // Returns two cells, caption and value, of 25 percent each. The table has six columns, 20 + 5
    // + 25 + 25 + 5 + 20 = 100, and this pair forms the middle two in all four rows.
    const auto srednji = [&](const char* natpis, const char* ime) {
        return td(HtmlTekst(u8(natpis)), " width=\"25%\" align=\"right\" class=\"fontNajmanji\"") +
               td(HtmlTekst(v(ime)), " width=\"25%\" class=\"fontNajmanji\"");
    };
    const QString crta = QStringLiteral("_________________________");
    // The signature lines stand in the outer columns two rows below their captions, which leaves
    // room to sign while the contact data fill the middle. Fax and e-mail are read here from
    // edtTelefaksZaKontakt and edtEmailZaKontakt, not from the names the general print uses.
    RepWrite(
        tablica + "<tr>" +
        td(QStringLiteral("Voditelj računovodstva:"), " width=\"20%\" class=\"fontNajmanji\"") +
        td(QString(), " width=\"5%\"") + srednji("Osoba za kontakt:", "edtOsobaZaKontakt") +
        td(QString(), " width=\"5%\"") +
        td(QStringLiteral("Zakonski predstavnik poduzetnika:"), " width=\"20%\" class=\"fontNajmanji\"") +
        "</tr><tr>" + td(QString()) + td(QString()) + srednji("Telefon:", "edtTelefonZaKontakt") +
        td(QString()) + td(QString()) + "</tr><tr>" + td(crta) + td(QString()) +
        srednji("Telefaks:", "edtTelefaksZaKontakt") + td(QString()) + td(crta) + "</tr><tr>" +
        td(QString()) + td(QString()) + srednji("E-mail:", "edtEmailZaKontakt") + td(QString()) +
        td(QString()) + "</tr></table>");
    QString kucice;
    // The count has to equal the colspan of 10 in the rows around the boxes.
    for (int k = 0; k < 10; ++k)
        kucice += QStringLiteral("<td class=\"okvirLTRB\">&nbsp;&nbsp;</td>");
    RepWrite(
        "<br><br><br><br><br><table width=\"35%\" align=\"right\" border=\"0\" cellspacing=\"0\"><tr><td "
        "colspan=\"10\" class=\"fontNajmanji\">Evidencijski broj</td></tr><tr>" +
        kucice + "</tr><tr><td colspan=\"10\" class=\"fontNajmanji\">(popunjava Registar)</td></tr></table>");
    UpisiKrajIspisa();
}

namespace {

// One character per cell, a blank as "&nbsp;"; the first cell with its own border class.
QString znakovi(const QString& tekst, const QString& prva, const QString& ostale) {
    // Returns bare cells, so the caller supplies the row and the table. An empty text gives no
    // cells at all; callers pad the text to a fixed length to get a fixed number of boxes.
    QString r;
    for (qsizetype k = 0; k < tekst.length(); ++k) {
        const QChar c = tekst.at(k);
        r += "<td align=\"center\" class=\"fontSrednji " + (k == 0 ? prva : ostale) + "\">" +
             (c == QLatin1Char(' ') ? QStringLiteral("&nbsp;") : HtmlTekst(QString(c))) + "</td>";
    }
    return r;
}

// A strip of boxed characters with its caption over it.
QString traka(const QString& tekst, const char* natpis, const QString& prva, const QString& ostale) {
    // The caption spans as many columns as the text has characters, so a text padded to 8 gives a
    // caption over eight boxes. The text must therefore not be empty.
    return "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td colspan=\"" +
           QString::number(tekst.length()) + "\" class=\"fontNajmanji okvirLTRB\">" + HtmlTekst(u8(natpis)) +
           "</td></tr><tr>" + znakovi(tekst, prva, ostale) + "</tr></table>";
}

// The width a TSI-POD value is shaped to in the print.
int sirinaTsi(int n) {
    // Rows not listed here use all twelve cells; the listed ones lie within the additional data,
    // rows 29 to 45.
    if (n == 29 || n == 30)
        return 1;
    if (n == 31)
        return 2;
    if (n == 32 || n == 33)
        return 5;
    return 12;
}

// The twelve character cells of a column: the shaped value in the last cells, "x" before it on
// the rows of the additional data that are not amounts.
QString celijeTsi(int n, const QString& tekst, bool stupacA) {
    const int w = sirinaTsi(n);
    QString vrijednost = OblikujBroj(tekst, w, QLatin1Char(' '));
    // These two rows have no value for the earlier period, so the first amount column is crossed
    // out with twelve "x" and the shaped text is dropped.
    if ((n == 30 || n == 31) && stupacA)
        vrijednost = QString(12, QLatin1Char('x'));
    else
        vrijednost = QString(12 - w, w < 12 ? QLatin1Char('x') : QLatin1Char(' ')) + vrijednost;
    QString r;
    for (int k = 1; k <= 12; ++k) {
        const QChar c = vrijednost.at(k - 1);
        r += "<td align=\"center\" class=\"fontNajmanji " +
             (k % 3 == 0 ? QStringLiteral("okvirRB") : QStringLiteral("okvirR okvirB")) + "\">" +
             (c == QLatin1Char(' ') ? QStringLiteral("&nbsp;") : HtmlTekst(QString(c))) + "</td>";
    }
    return r;
}

// Indents one line of a caption with non-breaking spaces, which the browser does not collapse;
// drugi marks a continuation line.
QString uvlakaTsi(int n, bool drugi) {
    const QString nb = QStringLiteral("&nbsp;");
    if (n == 38)
        return nb.repeated(4);
    // Rows 13 and 23 also meet the next condition, so this test has to stand first. Their first
    // line gets seven spaces and the following lines eleven.
    if (drugi && (n == 13 || n == 23))
        return nb.repeated(11) + " ";
    if (n == 12 || n == 13 || (n >= 22 && n <= 25) || n == 43)
        return nb.repeated(7) + " ";
    return nb.repeated(3) + " ";
}

// The heading row of a positions table; the column headings are written as they stand (their
// line break included).
void glavaTsi(const QString& stupac3, const QString& stupac4, bool brojevi) {
    const QString siva = QStringLiteral(" class=\"fontNajmanji okvirLTRB bojaSiva\" align=\"center\"");
    // The table has 26 columns, 1 + 1 + 12 + 12, since an amount column consists of the twelve
    // character cells of celijeTsi. The headings span those cells.
    RepWrite("<tr>" + td(QStringLiteral("<b>P O Z I C I J A</b>"), " width=\"40%\"" + siva) +
             td(QStringLiteral("<b>AOP<br>oznaka</b>"), " width=\"10%\"" + siva) +
             td("<b>" + stupac3 + "</b>", " colspan=\"12\" width=\"25%\"" + siva) +
             td("<b>" + stupac4 + "</b>", " colspan=\"12\" width=\"25%\"" + siva) + "</tr>");
    // The numbering is optional because the second table gets another heading row halfway down,
    // where the numbers are not repeated.
    if (brojevi)
        RepWrite("<tr>" + td(QStringLiteral("1"), siva) + td(QStringLiteral("2"), siva) +
                 td(QStringLiteral("3"), " colspan=\"12\"" + siva) +
                 td(QStringLiteral("4"), " colspan=\"12\"" + siva) + "</tr>");
}

// Writes a section title row and then the positions od to doReda, both included, into a table that
// the caller has opened and will close. The title row repeats the 26-column layout with blank
// cells so that the borders run on.
void redoviTsi(const OpisObrasca& o, const IznosiObrasca& i, int od, int doReda, const char* odjeljak) {
    RepWrite("<tr>" + td("<b>" + HtmlTekst(u8(odjeljak)) + "</b>", " class=\"fontNajmanji okvirLRB\"") +
             td(QStringLiteral("&nbsp;"), " class=\"okvirRB\"") +
             td(QStringLiteral("&nbsp;"), " colspan=\"12\" class=\"okvirRB\"") +
             td(QStringLiteral("&nbsp;"), " colspan=\"12\" class=\"okvirRB\"") + "</tr>");
    for (const PozicijaObrasca& p : o.pozicije) {
        if (p.red < od || p.red > doReda)
            continue;
        // A non-empty ispis replaces the caption in the print and may be broken into lines by a
        // newline. The first character is tested, so ispis must point to a string, even an empty
        // one.
        const QStringList linije = QString::fromUtf8(*p.ispis ? p.ispis : p.naziv).split(QLatin1Char('\n'));
        QString naziv;
        // Each line is indented and escaped by itself, and the break is added outside the
        // escaping. A two-line caption of row 13 gets seven spaces on the first line and eleven on
        // the second.
        for (int l = 0; l < linije.size(); ++l)
            naziv += (l ? "<br>" : "") + uvlakaTsi(p.red, l > 0) + HtmlTekst(linije[l]);
        // Bold needs both conditions: the row must be a sum and be one of 7, 18 and 38. Other sums
        // print in normal weight.
        if (p.vrsta == VrstaPozicije::Zbroj && (p.red == 7 || p.red == 18 || p.red == 38))
            naziv = "<b>" + naziv + "</b>";
        // The true and false passed to celijeTsi tell the first amount column from the second;
        // this is what crosses out rows 30 and 31 in the first one alone.
        RepWrite("<tr>" + td(naziv, " width=\"40%\" class=\"fontNajmanji okvirLRB\"") +
                 td(o.Broj(p.red), " width=\"10%\" align=\"center\" class=\"fontNajmanji okvirRB\"") +
                 celijeTsi(p.red, i.pre.value(p.red), true) + celijeTsi(p.red, i.tek.value(p.red), false) +
                 "</tr>");
    }
}

} // namespace

// Prints the form in reading order: boxed identification, period, two pages of amounts, then
// contacts, signatures and the receipt box. The tables of amounts are opened by the local
// tablicaIznosa and closed by hand after their last section.
void UpisiHtmlTSIPOD(const OpisObrasca& o, const ZaglavljeObrasca& z, const IznosiObrasca& i) {
    UpisiPocetakIspisa(QString::fromUtf8(o.naslovForme).toUpper(), QStringLiteral("td { padding: 1mm }"));
    const auto v = [&z](const char* ime) { return z.value(QString::fromLatin1(ime)); };
    const QString tablica =
        QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    RepWrite(
        QStringLiteral("<p align=\"right\" class=\"fontSrednji\"><b>FINANCIJSKA AGENCIJA</b><br><b>OBRAZAC "
                       "TSI-POD</b></p>"));
    const QString prva = QStringLiteral("okvirLTR"), ostale = QStringLiteral("okvirTR");
    // The values are padded to 3, 17 and 8 characters, and the true argument cuts longer ones, so
    // the number of boxes never changes. The first two are filled from the left; the registration
    // number is set to the right, so "123" gets five blank boxes before it.
    RepWrite(
        tablica + "<tr>" +
        td(traka(v("edtVrstaPosla").leftJustified(3, QLatin1Char(' '), true), "Vrsta posla", prva, ostale),
           " width=\"10%\"") +
        td(QString(), " width=\"3%\"") +
        td(traka(v("edtRacun").leftJustified(17, QLatin1Char(' '), true), "R a č u n", prva, ostale),
           " width=\"60%\"") +
        td(QString(), " width=\"2%\"") +
        td(traka(v("edtMaticniBroj").rightJustified(8, QLatin1Char(' '), true), "Matični broj", prva, ostale),
           " width=\"25%\" align=\"right\"") +
        "</tr></table>");
    const QString p2 = QStringLiteral("okvirLTRB"), o2 = QStringLiteral("okvirTRB");
    const auto mala = [](const char* t) { return td(HtmlTekst(u8(t)), " class=\"fontNajmanji\""); };
    // Four columns of 20, 50, 15 and 15 percent. The county and municipality codes, at 2 and 3
    // characters, are wrapped in small tables here because znakovi returns bare cells; the
    // activity code goes through traka, which brings its own table.
    RepWrite(tablica + "<tr>" + td(QString(), " width=\"20%\"") + td(QString(), " width=\"50%\"") +
             td(QStringLiteral("Šifra djelatnosti"), " width=\"15%\" class=\"fontNajmanji\"") +
             td(traka(v("edtSifraDjelatnosti").rightJustified(5, QLatin1Char(' '), true), "", p2, o2),
                " width=\"15%\" align=\"right\"") +
             "</tr><tr>" + mala("NAZIV PODUZETNIKA:") + td(HtmlTekst(v("edtNaziv"))) +
             mala("Oznaka županije") +
             td("<table width=\"40%\" align=\"right\" border=\"0\" cellspacing=\"0\"><tr>" +
                    znakovi(v("edtOznakaZupanije").rightJustified(2, QLatin1Char(' '), true), p2, o2) +
                    "</tr></table>",
                " align=\"right\"") +
             "</tr><tr>" + mala("ADRESA:") + td(HtmlTekst(v("edtAdresa"))) + mala("Oznaka grada/općine") +
             td("<table width=\"60%\" align=\"right\" border=\"0\" cellspacing=\"0\"><tr>" +
                    znakovi(v("edtOznakaOpcine").rightJustified(3, QLatin1Char(' '), true), p2, o2) +
                    "</tr></table>",
                " align=\"right\"") +
             "</tr></table>");
    // One field holds both ends of the period, separated by a bar: "A|B" prints as "od A. do B.
    // godine". Reading with value() gives an empty text when the bar is absent, where an index
    // would go out of range.
    const QStringList razdoblje = v("Razdoblje").split(QLatin1Char('|'));
    RepWrite(
        "<p align=\"center\"><b class=\"fontVeliki\">STATISTIČKI IZVJEŠTAJ PODUZETNIKA</b><br><b>(I -III., "
        "I.-VI., I.-IX.)</b><br><b class=\"fontSrednji\">od " +
        HtmlTekst(razdoblje.value(0)) + ". do " + HtmlTekst(razdoblje.value(1)) + ". godine</b></p>");
    // Each table opens with the line "without decimals" over all its columns.
    const auto tablicaIznosa = [&] {
        // The span of 26 matches the columns set by glavaTsi. The table is left open for the
        // headings and rows that follow.
        RepWrite(tablica + "<tr>" +
                 td(QStringLiteral("- Svote bez decimala - "),
                    " colspan=\"26\" align=\"right\" class=\"fontNajmanji\"") +
                 "</tr>");
    };
    tablicaIznosa();
    glavaTsi(QStringLiteral("ISTO RAZDOBLJE<br>PRETHODNE GODINE"), QStringLiteral("TEKUĆE RAZDOBLJE"), true);
    redoviTsi(o, i, 1, 20, "I. PODACI O PRIHODIMA I RASHODIMA");
    RepWrite(QStringLiteral("</table>"));
    RepWrite(kPrijelom);
    // The second table holds two sections. Rows 21 to 28 compare balances at the start of the year
    // and the end of the period, rows 29 to 45 compare periods again, so a new heading row is put
    // between them.
    tablicaIznosa();
    glavaTsi(QStringLiteral("STANJE 1.1.<br>TEKUĆE GODINE"),
             QStringLiteral("STANJE NA KRAJU<br>TEKUĆEG RAZDOBLJA"), true);
    redoviTsi(o, i, 21, 28, "II. NEKI PODACI O STANJU IMOVINE I OBVEZA");
    glavaTsi(QStringLiteral("ISTO RAZDOBLJE<br>PRETHODNE GODINE"), QStringLiteral("TEKUĆE RAZDOBLJE"), false);
    redoviTsi(o, i, 29, 45, "III. DODATNI PODACI");
    RepWrite(QStringLiteral("</table><br>"));
    RepWrite(tablica + "<tr>" +
             td(HtmlTekst(v("edtPotpisMjesto")) + ", dana " + HtmlTekst(v("edtPotpisDatum")) + " godine.",
                " width=\"50%\" class=\"fontNajmanji\"") +
             td(QStringLiteral("Osoba za kontaktiranje:"),
                " width=\"20%\" align=\"right\" class=\"fontNajmanji\"") +
             td(HtmlTekst(v("edtOsobaZaKontakt")), " width=\"30%\" class=\"fontNajmanji\"") + "</tr><tr>" +
             td(QString()) + td(QStringLiteral("Telefon:"), " align=\"right\" class=\"fontNajmanji\"") +
             td(HtmlTekst(v("edtTelefonZaKontakt")), " class=\"fontNajmanji\"") + "</tr></table><br>");
    const QString kucica = QStringLiteral(" class=\"fontNajmanji okvirLTRB\"");
    // The table has six columns. The signature cells at both ends and the stamp mark span two
    // rows, so the second row supplies just the three blank boxes under the middle captions.
    RepWrite(tablica + "<tr>" +
             td(QStringLiteral("Voditelj računovodstva:<br>_________________"),
                " rowspan=\"2\" class=\"fontNajmanji\"") +
             td(QStringLiteral("Pečat Financijske agencije"), kucica) +
             td(QStringLiteral("Datum primitka"), kucica) + td(QStringLiteral("Kontrolirao"), kucica) +
             td(QStringLiteral("M.P."), " rowspan=\"2\" align=\"center\" class=\"fontNajmanji\"") +
             td(QStringLiteral("Zakonski predstavnik poduzetnika<br>________________"),
                " rowspan=\"2\" class=\"fontNajmanji\"") +
             "</tr><tr>" + td(QStringLiteral("&nbsp;<br>&nbsp;"), kucica) +
             td(QStringLiteral("&nbsp;<br>&nbsp;"), kucica) + td(QStringLiteral("&nbsp;<br>&nbsp;"), kucica) +
             "</tr></table><br>");
    RepWrite(
        QStringLiteral("<p align=\"center\" class=\"fontSrednji bojaSiva\">Financijska agencija provodi ovo "
                       "statističko istraživanje u skladu s obvezom utvrđenom Programom statističkog "
                       "istraživanja Republike Hrvatske.</p>"));
    UpisiKrajIspisa();
}

} // namespace ledger::neprofitno
