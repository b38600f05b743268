/*
 * Builds a statement's print as a run of HTML fragments sent through RepWrite, and separately the
 * list of workbook cells for the same statement. The print depends on order: some helpers open a
 * table that a later call closes, and UpisiHtmlObrasca fixes the sequence from the head to the
 * closing tags. The description o says what to print, the header z supplies texts by field name,
 * and amounts are looked up by a position's row number red. Nothing is kept here between calls
 * except what RepWrite has already written. For the export, CelijeObrasca makes the list and
 * SpremiXLSObrasca hands it to the template filler.
 */
#include "ledger/neprofitno/IspisObrasca.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/gfipod/IzvozGfiPod.h"

#include "platform/excel/TemplateFiller.h"

namespace ledger::neprofitno {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Captions hold Croatian letters and are decoded as UTF-8. Field names and cell addresses are read
// with fromLatin1 instead, so those have to stay within Latin-1.
QString s(const char* t) {
    return QString::fromUtf8(t);
}

// Trims and escapes the text, so callers pass plain text and no markup. The non-breaking space at
// the end gives the cell content even when the value is empty. The attributes are pasted straight
// after the class, so a non-empty atributi has to begin with a space.
QString celija(const QString& tekst, const QString& klasa, const QString& atributi = {}) {
    return "<td class=\"" + klasa + "\"" + atributi + ">" + HtmlTekst(tekst.trimmed()) + "&nbsp;</td>";
}

void naslov(const OpisObrasca& o, const ZaglavljeObrasca& z) {
    RepWrite(
        "<table width=\"100%\" border=\"0\"><tr><td width=\"70%\" align=\"center\" class=\"fontVeliki\"><b>" +
        HtmlTekst(s(o.naslov1)) + "<br>" + HtmlTekst(s(o.naslov2)) +
        "</b></td><td width=\"30%\" align=\"center\" class=\"fontSrednji okvirLTRB\"><b>Obrazac " +
        HtmlTekst(s(o.oznaka)) + "</b></td></tr></table>");
    const QString godina = z.value(QString::fromLatin1(o.poljeGodine));
    // A form without a list of periods is stated as at 31 December, one with periods names the
    // chosen period. No separator is put between cbRazdoblje and the year, so it has to come with
    // the period's text: "A " and 2020 give "za razdoblje A 2020.".
    const QString razdoblje = o.razdoblja.empty()
                                  ? QStringLiteral("stanje na dan 31. prosinca ") + godina + "."
                                  : QStringLiteral("za razdoblje ") + z.value("cbRazdoblje") + godina + ".";
    RepWrite("<p align=\"center\" class=\"fontSrednji\"><b>" + HtmlTekst(razdoblje) + "</b></p><br>");
}

void podaci(const OpisObrasca& o, const ZaglavljeObrasca& z) {
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\">"));
    const std::vector<PoljeZaglavlja>& p = o.zaglavlje;
    RepWrite("<tr>" + celija(QStringLiteral("AOP ozn.razdoblja:"), "fontNajmanji", " align=\"right\"") +
             celija(z.value("edtAopRazdoblja"), "fontNajmanji okvirLRB") + "</tr>");
    // Two fields share a row. With an odd count the last row holds a single pair: five fields give
    // rows 0-1, 2-3 and 4 alone, and the test of i + 1 keeps the read inside the vector.
    for (size_t i = 0; i < p.size(); i += 2) {
        // A field may carry a separate caption for the print; a null ispis falls back to natpis.
        // The parameter z is a field description and hides the header z of the outer function.
        const auto natpis = [](const PoljeZaglavlja& z) { return s(z.ispis ? z.ispis : z.natpis); };
        QString red = "<tr>" + celija(natpis(p[i]), "fontNajmanji", " align=\"right\"") +
                      celija(z.value(QString::fromLatin1(p[i].ime)), "fontNajmanji okvirLRB");
        if (i + 1 < p.size())
            red += celija(natpis(p[i + 1]), "fontNajmanji", " align=\"right\"") +
                   celija(z.value(QString::fromLatin1(p[i + 1].ime)), "fontNajmanji okvirLRB");
        RepWrite(red + "</tr>");
    }
    RepWrite(QStringLiteral("</table><br>"));
}

// Opens the table and its body and leaves both open; pozicije closes them after the last row. The
// description column is escaped, while the captions stupac4 and stupac5 are written as they stand,
// so a line break tag in them takes effect.
void zaglavljeTablice(const OpisObrasca& o, const QString& opis) {
    RepWrite("<table width=\"100%\" border=\"0\" cellspacing=\"0\"><thead style=\"display: "
             "table-header-group\"><tr>"
             "<td width=\"10%\" class=\"fontNajmanji okvirLTRB bojaSiva\"><b>Račun iz<br>rač.plana</b></td>"
             "<td width=\"60%\" class=\"fontNajmanji okvirTRB bojaSiva\"><b>" +
             HtmlTekst(opis) +
             "</b></td><td width=\"5%\" class=\"fontNajmanji okvirTRB bojaSiva\"><b>AOP</b></td>"
             "<td width=\"10%\" class=\"fontNajmanji okvirTRB bojaSiva\"><b>" +
             s(o.stupac4) + "</b></td><td width=\"10%\" class=\"fontNajmanji okvirTRB bojaSiva\"><b>" +
             s(o.stupac5) +
             "</b></td><td width=\"5%\" class=\"fontNajmanji okvirTRB "
             "bojaSiva\"><b>Index<br>(5/4)</b></td></tr><tr>");
    // These numbers are what the heading "Index (5/4)" refers to: the current amount in column 5
    // against the previous one in column 4. The row they go into was opened at the end of the
    // string above.
    for (int k = 1; k <= 6; ++k)
        RepWrite("<td align=\"center\" class=\"fontNajmanji okvirLRB bojaSiva\"><b>" + QString::number(k) +
                     "</b></td>",
                 false);
    RepWrite(QStringLiteral("</tr></thead><tbody>"));
}

void odjeljak(const char* tekst) {
    RepWrite("<tr><td colspan=\"6\" class=\"fontNajmanji okvirLRB bojaSiva\"><b>" + HtmlTekst(s(tekst)) +
             "</b></td></tr>");
}

// A sub-table's heading row: its first cell over the account and caption columns.
void podnaslov(const char* tekst) {
    // The parts are separated by a bar. The first covers two columns and the others one each, so
    // five parts fill the six columns of the table (2 + 4). A different count leaves the row short
    // or too wide.
    const QStringList c = QString::fromUtf8(tekst).split(QLatin1Char('|'));
    QString r = "<tr><td colspan=\"2\" class=\"fontNajmanji okvirLRB bojaSiva\"><b>" + HtmlTekst(c.value(0)) +
                "&nbsp;</b></td>";
    // These parts are not escaped, unlike the first one, so they may contain markup but a literal
    // "<" or "&" in them has to be written as an entity.
    for (qsizetype k = 1; k < c.size(); ++k)
        r += "<td align=\"center\" class=\"fontNajmanji okvirRB bojaSiva\"><b>" + c[k] + "</b></td>";
    RepWrite(r + "</tr>");
}

// The amounts and the index arrive as finished texts and are not reformatted here. The AOP number
// is padded to three digits, so 7 prints as 007 and 148 stays as it is.
void red(const QString& racun, const QString& naziv, int aop, const QString& pre, const QString& tek,
         const QString& ind) {
    RepWrite("<tr>" + celija(racun, "fontNajmanji okvirLRB") + celija(naziv, "fontNajmanji okvirRB") +
             celija(QString::number(aop).rightJustified(3, QLatin1Char('0')), "fontNajmanji okvirRB",
                    " align=\"center\"") +
             celija(pre, "fontNajmanji okvirRB", " align=\"right\"") +
             celija(tek, "fontNajmanji okvirRB", " align=\"right\"") +
             celija(ind, "fontNajmanji okvirRB", " align=\"center\"") + "</tr>");
}

// Writes the whole positions table. With ispisSazetka the summary lines come first and stand in
// for rows 1 to 139, after which the remaining positions follow in the same table; without it the
// positions are printed straight from the description.
void pozicije(const OpisObrasca& o, const IznosiObrasca& i) {
    zaglavljeTablice(o, QStringLiteral("O P I S"));
    if (o.ispisSazetka)
        for (const RedSazetka& r : SazetakSPRRASNPF()) {
            // The summary line has its own caption and AOP number, but takes its account and
            // amounts from the row r.red. A row with no position in the description prints an
            // empty account.
            const PozicijaObrasca* p = o.Pozicija(r.red);
            red(p ? s(p->racun) : QString(), s(r.naziv), r.aop, i.pre.value(r.red), i.tek.value(r.red),
                i.ind.value(r.red));
        }
    for (const PozicijaObrasca& p : o.pozicije) {
        // The skip comes before the headings are looked up, so section and sub-table headings
        // attached to rows up to 139 are left out together with their rows.
        if (o.ispisSazetka && p.red <= 139)
            continue;
        // A heading is stored with the number of the row it precedes. When a section and a
        // sub-table heading share that number, the section row is printed first.
        for (const auto& [prije, tekst] : o.odjeljci)
            if (prije == p.red)
                odjeljak(tekst);
        for (const auto& [prije, tekst] : o.podnaslovi)
            if (prije == p.red)
                podnaslov(tekst);
        red(s(p.racun), s(p.naziv), p.Aop(), i.pre.value(p.red), i.tek.value(p.red), i.ind.value(p.red));
    }
    RepWrite(QStringLiteral("</tbody></table><br>"));
}

void kontakti(const ZaglavljeObrasca& z) {
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\">"));
    const char* const redovi[][2] = {{"Zakonski predstavnik:", "edtZakonskiPredstavnik"},
                                     {"Osoba za kontakt:", "edtOsobaZaKontakt"},
                                     {"Telefon za kontakt:", "edtTelefonZaKontakt"},
                                     {"Telefax:", "edtTelefax"},
                                     {"Adresa e-pošte:", "edtEmail"}};
    for (const auto& r : redovi)
        RepWrite("<tr>" + celija(s(r[0]), "fontNajmanji", " width=\"20%\" align=\"right\"") +
                 celija(z.value(QString::fromLatin1(r[1])), "fontNajmanji okvirLTRB") + "</tr>");
    RepWrite(QStringLiteral("</table>"));
}

// Returns one cell of the outer table that holds a small table of its own: the boxed value above,
// its caption below. The parameter stupaca counts columns of the outer table, so the calls in a
// row have to add up to that table's width.
QString okvir(const QString& vrijednost, const char* natpis, int stupaca = 1) {
    return "<td colspan=\"" + QString::number(stupaca) +
           "\" class=\"fontNajmanji\"><table width=\"100%\" border=\"0\" "
           "cellspacing=\"0\"><tr><td class=\"fontNajmanji okvirLTRB\">" +
           HtmlTekst(vrijednost.trimmed()) + "&nbsp;</td></tr><tr><td class=\"fontNajmanji\">" +
           HtmlTekst(s(natpis)) + "</td></tr></table></td>";
}

// The page for submission: the entity's boxes, the indicators of the statement, the contacts,
// the signatures and the box FINA fills in.
void stranicaPredaje(const OpisObrasca& o, const ZaglavljeObrasca& z, const IznosiObrasca& i) {
    RepWrite(QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>"));
    naslov(o, z);
    const QString rno = z.value(QStringLiteral("edtBrojRegistraNeprofitneOrganizacije"));
    // The outer table is eight columns wide: 2 + 6 in the first two rows, 2 + 2 + 2 + 2 in the
    // third, and 1 + 3 + 1 + 3 in the OIB and RNO row. The row for summary forms fills four of
    // them and leaves its control number blank.
    RepWrite("<br><br><br><table width=\"100%\" border=\"0\"><tr>" +
             okvir(z.value("edtMaticniBroj"), "Matični broj", 2) +
             okvir(z.value("edtNaziv"), "Naziv obveznika", 6) + "</tr><tr>" +
             okvir(z.value("edtBrojPoste"), "Broj pošte", 2) +
             okvir(z.value("edtMjesto") + ", " + z.value("edtAdresa"), "Mjesto, ulica i kućni broj", 6) +
             "</tr><tr>" + okvir(z.value("edtSifraDjelatnosti"), "Šifra djelatnosti", 2) +
             okvir(z.value("edtOznakaZupanije"), "Šifra županije", 2) +
             okvir(z.value("edtOznakaOpcine"), "Šifra općine", 2) +
             okvir(z.value("edtAopRazdoblja"), "Oznaka razdoblja", 2) + "</tr>" +
             (o.ispisSazetka ? "<tr>" + okvir(rno, "Broj RNO", 2) +
                                   okvir(QString(), "Kontrolni broj obrasca", 2) + "</tr>"
                             : QString()) +
             "<tr>" + "<td align=\"right\" class=\"fontNajmanji\">OIB:&nbsp;&nbsp;&nbsp;</td>" +
             celija(z.value("edtOIB"), "fontNajmanji okvirLTRB", " colspan=\"3\"") +
             "<td align=\"right\" class=\"fontNajmanji\">RNO:&nbsp;&nbsp;&nbsp;</td>" +
             celija(rno, "fontNajmanji okvirLTRB", " colspan=\"3\"") + "</tr></table><br>");
    RepWrite(QStringLiteral("<p class=\"fontSrednji\"><b>Neki financijski pokazatelji iz obrasca:</b></p>"));
    RepWrite("<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr>"
             "<td width=\"55%\" class=\"fontNajmanji okvirLTRB bojaSiva\"><b>O P I S</b></td>"
             "<td width=\"5%\" class=\"fontNajmanji okvirTRB bojaSiva\"><b>AOP<br>oznaka</b></td>"
             "<td width=\"20%\" class=\"fontNajmanji okvirTRB "
             "bojaSiva\"><b>Ostvareno<br>prethodne<br>godine</b></td>"
             "<td width=\"20%\" class=\"fontNajmanji okvirTRB "
             "bojaSiva\"><b>Ostvareno<br>tekuće<br>razdoblje</b></td></tr>");
    // On this page forms with a summary show two-digit AOP numbers and the others three, so 7
    // prints as 07 or 007.
    const int znamenki = o.ispisSazetka ? 2 : 3;
    for (const PokazateljObrasca& p : o.pokazatelji) {
        const PozicijaObrasca* poz = o.Pozicija(p.red);
        // An empty caption means that the position's own caption is used, hence the test of the
        // first character; the pointer itself must not be null. If the position is not found
        // either, the caption stays empty.
        const QString naziv = *p.naziv ? s(p.naziv) : poz ? s(poz->naziv) : QString();
        // Zero means that the indicator has no AOP number of its own. The position's number is
        // taken then, and the plain row number if there is no such position. The amounts below are
        // looked up by p.red in either case.
        const int aop = p.aop ? p.aop : poz ? poz->Aop() : p.red;
        RepWrite("<tr>" + celija(naziv, "fontNajmanji okvirLRB") +
                 celija(QString::number(aop).rightJustified(znamenki, QLatin1Char('0')),
                        "fontNajmanji okvirRB", " align=\"center\"") +
                 celija(i.pre.value(p.red), "fontNajmanji okvirRB", " align=\"right\"") +
                 celija(i.tek.value(p.red), "fontNajmanji okvirRB", " align=\"right\"") + "</tr>");
    }
    RepWrite(QStringLiteral("</table><br>"));
    RepWrite("<table width=\"100%\" border=\"0\"><tr>" + okvir(z.value("edtTelefonZaKontakt"), "Telefon") +
             okvir(z.value("edtTelefax"), "Telefaks") +
             okvir(z.value("edtZakonskiPredstavnik"), "Zakonski predstavnik", 2) + "</tr><tr>" +
             okvir(z.value("edtEmail"), "Adresa e-pošte", 2) +
             okvir(z.value("edtOsobaZaKontakt"), "Osoba za kontaktiranje", 2) + "</tr></table><br><br>");
    RepWrite(QStringLiteral(
        "<table width=\"100%\" border=\"0\"><tr><td width=\"50%\" align=\"center\" class=\"fontNajmanji\">"
        "______________________________<br>(potpis voditelja računovodstva)</td><td width=\"50%\" "
        "align=\"center\" "
        "class=\"fontNajmanji\">______________________________<br>(potpis zakonskog predstavnika)</td></tr>"
        "<tr><td colspan=\"2\" align=\"center\" class=\"fontNajmanji\">M.P.</td></tr></table><br>"));
    QString kucice;
    // Ten boxes, matching the colspan of 10 in the caption rows above and below them.
    for (int k = 0; k < 10; ++k)
        kucice += QStringLiteral("<td class=\"okvirLTRB\">&nbsp;&nbsp;</td>");
    RepWrite("<table width=\"35%\" align=\"right\" border=\"0\" cellspacing=\"0\"><tr><td colspan=\"10\" "
             "class=\"fontNajmanji\">Evidencijski broj</td></tr><tr>" +
             kucice +
             "</tr><tr><td colspan=\"10\" class=\"fontNajmanji\">(popunjava FINA)</td></tr></table>");
}

// The balance sheet ends with the place and date of the document and the box of its receipt.
void primitak(const ZaglavljeObrasca& z) {
    RepWrite("<br><br><p class=\"fontNajmanji\">" + HtmlTekst(z.value("edtPotpisMjesto")) + ", dana " +
             HtmlTekst(z.value("edtPotpisDatum")) + " godine</p><br><br><br>");
    RepWrite(QStringLiteral(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr><td width=\"33%\" class=\"fontNajmanji "
        "okvirLTRB\">Pečat primitka</td><td width=\"33%\" class=\"fontNajmanji okvirTRB\">Datum primitka</td>"
        "<td width=\"33%\" class=\"fontNajmanji okvirTRB\">Kontrolirao</td></tr><tr><td "
        "class=\"okvirLRB\">&nbsp;"
        "<br>&nbsp;</td><td class=\"okvirRB\">&nbsp;<br>&nbsp;</td><td "
        "class=\"okvirRB\">&nbsp;<br>&nbsp;</td></tr>"
        "</table>"));
}

} // namespace

// Leaves the body open for the caller, who has to finish with UpisiKrajIspisa. The title is
// escaped, but stilCelija goes into the style element unchanged and has to be valid CSS.
void UpisiPocetakIspisa(const QString& naslov, const QString& stilCelija) {
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    RepWrite(QStringLiteral("<html>"));
    RepWrite(QStringLiteral("<head>"));
    // The page declares windows-1250, so the bytes the report writer produces have to be in that
    // encoding, or the Croatian letters will show wrongly.
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite("<title>" + HtmlTekst(naslov) + "</title>");
    RepWrite(QStringLiteral("<style type=\"text/css\">"));
    RepWrite(stilCelija);
    RepWrite(QStringLiteral("</style>"));
    RepWrite(QStringLiteral("</head>"));
    RepWrite(QStringLiteral("<body>"));
}

void UpisiKrajIspisa() {
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
}

void UpisiHtmlObrasca(const OpisObrasca& o, const ZaglavljeObrasca& z, const IznosiObrasca& iznosi) {
    UpisiPocetakIspisa("NEPROFITNO KNJIGOVODSTVO - OBRAZAC " + s(o.oznaka) + " " + s(o.verzija),
                       QStringLiteral("td { padding: 1mm }"));
    naslov(o, z);
    podaci(o, z);
    pozicije(o, iznosi);
    kontakti(z);
    // The indicators decide how the form ends: a description without them gets the receipt box on
    // the same page, one with them gets a separate submission page.
    if (o.pokazatelji.empty())
        primitak(z);
    else
        stranicaPredaje(o, z, iznosi);
    UpisiKrajIspisa();
}

// Header cells come first, then two cells for a position, the previous amount and the current one.
std::vector<CelijaIzvoza> CelijeObrasca(const OpisObrasca& o, const ZaglavljeObrasca& z,
                                        const IznosiObrasca& iznosi) {
    std::vector<CelijaIzvoza> r;
    // The AOP period mark is passed on with its spaces intact, while the other header texts are
    // trimmed. The number flag is left out here, so its default of false makes these cells texts.
    for (const CelijaZaglavlja& c : o.celije)
        r.push_back({QString::fromLatin1(c.list), QString::fromLatin1(c.celija),
                     QString::fromLatin1(c.ime) == QLatin1String("edtAopRazdoblja")
                         ? z.value(QString::fromLatin1(c.ime))
                         : z.value(QString::fromLatin1(c.ime)).trimmed()});
    // A form without a row mapping exports its header cells and no positions.
    if (!o.redTablice)
        return r;
    for (const PozicijaObrasca& p : o.pozicije) {
        // The mapping turns a position into its sheet row; zero or a negative result means that
        // the position has no row in the workbook and is skipped.
        const int red = o.redTablice(p);
        if (red <= 0)
            continue;
        // The address is the column letter joined to the row, so column D and row 20 give "D20".
        // The final true marks the amount as a number.
        r.push_back({QString::fromLatin1(o.listPozicija),
                     QString::fromLatin1(o.stupacCelije4) + QString::number(red),
                     iznosi.pre.value(p.red).trimmed(), true});
        r.push_back({QString::fromLatin1(o.listPozicija),
                     QString::fromLatin1(o.stupacCelije5) + QString::number(red),
                     iznosi.tek.value(p.red).trimmed(), true});
    }
    return r;
}

IshodUpisa SpremiXLSObrasca(const QString& datoteka, const std::vector<CelijaIzvoza>& celije) {
    std::vector<excel::TemplateCell> c;
    c.reserve(celije.size());
    for (const CelijaIzvoza& x : celije)
        c.push_back({x.list, x.celija, x.tekst, x.broj});
    // The cells are handed over in the order of the list. The outcome is passed back by position,
    // message first and failure flag second, so the order of the members of IshodUpisa matters
    // here.
    const excel::FillOutcome f = excel::fillTemplateCopy(datoteka, c);
    return {f.message, f.failed};
}

} // namespace ledger::neprofitno
