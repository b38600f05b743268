/*
 * Builds the GFI-POD report as a stream of HTML fragments: whatever goes to RepWrite first stands
 * first in the document, so the order of calls is the layout. UpisiHtmlGfiPod drives it, writing
 * the first page from the general data and then three tables that cut one run of position numbers
 * into consecutive ranges. The position number ties everything together: it indexes captions,
 * amounts and notes and also selects the band, the indentation and the bold type. Some helpers
 * return markup for the caller to join, others write at once and return nothing. IznosIspisa also
 * serves the v2009 print.
 */
#include "ledger/gfipod/IspisGfiPod.h"

#include "framework/izvjestaj/ReportWriter.h"

#include <cmath>
#include <cstdlib>

namespace ledger::gfipod {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Fields are looked up by the name of the control that held them. The text comes back as stored,
// with no trimming, so comparisons and left() calls on it see leading spaces.
QString polje(const OpciPodaci& p, const char* kontrola) {
    return p.value(QString::fromLatin1(kontrola));
}

// Returns a bare table cell, so several boxes can be joined in one row but must end up inside a
// <tr>. The value passes through HtmlTekst here, so callers hand over plain text. The two &nbsp;
// leave the cell with content even when the value is empty.
QString kutija(const QString& vrijednost, const QString& klasa = QStringLiteral("okvirLRB fontSrednji")) {
    return "<td class=\"" + klasa + "\" style=\"padding: 1px\">&nbsp;" + HtmlTekst(vrijednost) +
           "&nbsp;</td>";
}

// The leading <br> drops the small print to the second line of its cell. The literal holds
// Croatian letters in UTF-8, hence fromUtf8.
QString napomena(const char* tekst) {
    return "<br><span style=\"font-size: 8px\">" + HtmlTekst(QString::fromUtf8(tekst)) + "</span>";
}

// A row of the first page: caption, the boxes (cells), the right column.
void red(const char* naziv, const QString& sadrzaj,
         const QString& desno = QStringLiteral("<td>&nbsp;</td>")) {
    // The <br> is put in after HtmlTekst because it is markup and must not pass through it as
    // text: "Broj zaposlenih:\n(krajem razdoblja)" prints on two lines. The contents must be
    // complete cells, since they land inside an inner <tr>, and the right column must be a whole
    // <td> to keep the outer table at three columns.
    RepWrite("<tr><td class=\"fontSrednji\" style=\"padding: 2px\">" +
             HtmlTekst(QString::fromUtf8(naziv)).replace(QLatin1Char('\n'), QLatin1String("<br>")) +
             "</td><td style=\"padding: 2px\"><table cellspacing=\"0\" cellpadding=\"0\"><tr>" + sadrzaj +
             "</tr></table></td>" + desno + "</tr>");
}

// Returns a whole third-column cell for red(). Just the exact text "1" counts as ticked; an empty
// or different value prints NE.
QString popis(const OpciPodaci& p, const char* kontrola, const char* naziv) {
    return "<td style=\"padding: 2px\"><table cellspacing=\"0\" cellpadding=\"0\"><tr>" +
           kutija(polje(p, kontrola) == QLatin1String("1") ? QStringLiteral("DA") : QStringLiteral("NE"),
                  QStringLiteral("okvirLTRB fontSrednji")) +
           "<td class=\"fontNajmanji\">&nbsp;" + HtmlTekst(QString::fromUtf8(naziv)) +
           "</td></tr></table></td>";
}

// The break comes before this paragraph, so what is written next starts on the new page, below one
// blank line.
void prijelomStranice() {
    RepWrite(QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>"));
}

// Writes the block straight into the report. The full stop after the date is added here, so a
// stored "31.12.2017" prints as "31.12.2017.".
void potpis(const QString& mjesto, const QString& datum, const QString& osoba) {
    for (int k = 0; k < 5; ++k)
        RepWrite(QStringLiteral("<br>"));
    // Place and date, the stamp mark and the signatory share one row of 40, 20 and 40 percent,
    // which keeps M.P. in the middle whatever the length of the names.
    RepWrite(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"40%\" "
        "class=\"fontSrednji\">" +
        HtmlTekst(mjesto) + ", " + HtmlTekst(datum) +
        ".</td><td width=\"20%\" align=\"center\" class=\"fontSrednji\">M.P.</td><td width=\"40%\" "
        "align=\"center\" class=\"fontSrednji\">" +
        HtmlTekst(osoba) +
        "<br><br><br>______________________________<br>(osoba ovlaštena za zastupanje)</td></tr></table>");
}

// Opens one three-column table that stays open until the last line of the function. The red()
// calls in between depend on it, because they write bare <tr> rows.
void prvaStranica(const OpciPodaci& p) {
    RepWrite(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"));
    RepWrite(QStringLiteral("<tr><td colspan=\"3\" align=\"center\" class=\"fontVeliki\"><b>GODIŠNJI "
                            "FINANCIJSKI IZVJEŠTAJ PODUZETNIKA</b></td></tr>"));
    RepWrite("<tr><td colspan=\"3\" align=\"center\" class=\"fontVeliki\"><b>za " +
             HtmlTekst(polje(p, "cbGodina")) + ". godinu</b></td></tr>");
    RepWrite("<tr><td colspan=\"3\" align=\"right\" class=\"fontSrednji\"><b>Vrsta posla: " +
             HtmlTekst(polje(p, "edtVrstaPosla")) + "</b></td></tr>");
    RepWrite(QStringLiteral("<tr><td colspan=\"3\">&nbsp;</td></tr>"));
    // Prints the first two characters of the choice, so a value starting with "10" shows just
    // "10". A shorter value prints whole, as left() does not fail on it.
    red("Vrsta izvještaja:", kutija(polje(p, "cbVrstaIzvjestaja").left(2)),
        "<td>" + kutija(QString(20, QLatin1Char(' '))) + "</td>");
    // The note sits in a cell of its own to the right of the box. The right column carries a fixed
    // caption and takes nothing from the data.
    red("Matični broj (MB):",
        kutija(polje(p, "edtMaticniBroj")) + "<td>" +
            napomena("(matični broj subjekta dodijeljen od Državnog zavoda za statistiku)") + "</td>",
        QStringLiteral(
            "<td class=\"fontSrednji\">Evidencijski broj<br><span class=\"fontNajmanji\">(popunjava "
            "Registar)</span></td>"));
    red("Matični broj suda (MBS):", kutija(polje(p, "edtMBS")) + "<td>" +
                                        napomena("(matični broj suda dodijeljen od Trgovačkog suda)") +
                                        "</td>");
    red("Osobni identifikacijski broj (OIB):", kutija(polje(p, "edtOIB")));
    red("Naziv obveznika:",
        kutija(polje(p, "edtNaziv")) + "<td>" + napomena("(upisuje se skraćeni naziv)") + "</td>");
    // Two boxes stand side by side here, which works because kutija returns plain cells that red()
    // wraps in a single row.
    red("Poštanski broj i mjesto:", kutija(polje(p, "edtBrojPoste")) + kutija(polje(p, "edtNazivPoste")));
    red("Ulica i kućni broj:", kutija(polje(p, "edtAdresa")));
    red("Adresa e-pošte:",
        kutija(polje(p, "edtEmail")) + "<td>" +
            napomena("(upisuje se adresa e-pošte obveznika, ne adresa osobe za kontakt ili knjigovodstvenog "
                     "servisa)") +
            "</td>");
    red("Internet adresa:", kutija(polje(p, "edtWeb")) + "<td>" +
                                napomena("(upisuje se adresa službenih Internet stranica obveznika)") +
                                "</td>");
    red("Šifra općine/grada:", kutija(polje(p, "edtSifraOpcine")));
    // The right column starts the list of enclosed documents here. The next nine rows carry
    // cbPopis1 to cbPopis9 in that same column, so a row put between them without a popis() cell
    // would leave a hole in the list.
    red("Šifra županije:", kutija(polje(p, "edtSifraZupanije")),
        QStringLiteral("<td class=\"fontSrednji\">Popis dokumentacije:</td>"));
    red("Šifra NKD:", kutija(polje(p, "edtSifraNKD")),
        popis(p, "cbPopis1", "Bilanca i Račun dobiti i gubitka"));
    red("Konsolidirani izvještaj:",
        kutija(polje(p, "cbKonsolidiraniIzvjestaj")) + "<td>" + napomena("(upisati DA ili NE)") + "</td>",
        popis(p, "cbPopis2", "Dodatni podaci"));
    red("Obveza revizije:",
        kutija(polje(p, "cbObvezaRevizije")) + "<td>" + napomena("(upisati DA ili NE)") + "</td>",
        popis(p, "cbPopis3", "Bilješke uz financijske izvještaje"));
    // The single character printed is the code that the note beside it explains, 1 to 3.
    red("Šifra svrhe predaje:",
        kutija(polje(p, "cbSifraSvrhePredaje").left(1)) + "<td>" +
            napomena("(1 - statističke potrebe, 2 - javna objava, 3 - statističke svrhe i javna objava)") +
            "</td>",
        popis(p, "cbPopis4", "Izvještaj o novčanom tijeku"));
    red("Oznaka veličine:", kutija(polje(p, "cbOznakaVelicine").left(1)),
        popis(p, "cbPopis5", "Izvještaj o promjenama kapitala"));
    red("Oznaka vlasništva:", kutija(polje(p, "cbOznakaVlasnistva").left(2)),
        popis(p, "cbPopis6", "Revizorsko izvješće"));
    // Builds two boxes with a caption after each, four cells in one row. It captures p by
    // reference and is used within this function while p is alive.
    const auto dva = [&](const char* k1, const char* n1, const char* k2, const char* n2) {
        return kutija(polje(p, k1)) + "<td class=\"fontNajmanji\">&nbsp;" + HtmlTekst(QString::fromUtf8(n1)) +
               "&nbsp;</td>" + kutija(polje(p, k2)) + "<td class=\"fontNajmanji\">&nbsp;" +
               HtmlTekst(QString::fromUtf8(n2)) + "</td>";
    };
    red("Porijeklo kapitala:",
        dva("edtPorijekloKapitalaDomaci", "(domaći kapital, %)", "edtPorijekloKapitalaStrani",
            "(strani kapital, %)"),
        popis(p, "cbPopis7", "Godišnje izvješće"));
    // The \n in the caption is turned into a line break by red().
    red("Broj zaposlenih:\n(krajem razdoblja)",
        dva("edtBrojZaposlenihKrajemRazdobljaPrethodneGodine", "(u prethodnoj godini)",
            "edtBrojZaposlenihKrajemRazdobljaTekuceGodine", "(u tekućoj godini)"),
        popis(p, "cbPopis8", "Odluka o raspodjeli dobiti ili pokriću gubitka"));
    red("Broj zaposlenih:\n(na temelju sati rada)",
        dva("edtBrojZaposlenihTemeljemSatiRadaPrethodneGodine", "(u prethodnoj godini)",
            "edtBrojZaposlenihTemeljemSatiRadaTekuceGodine", "(u tekućoj godini)"),
        popis(p, "cbPopis9", "Odluka o utvrđivanju godiš. financ. izvještaja"));
    red("Broj mjeseci poslovanja:", dva("edtBrojMjeseciPoslovanjaPrethodneGodine", "(u prethodnoj godini)",
                                        "edtBrojMjeseciPoslovanjaTekuceGodine", "(u tekućoj godini)"));
    red("Primjena računovodstvenih standarda:", kutija(polje(p, "cbPrimjenaRacunovodstvenihStandarda")));
    red("Status autonomnosti:", kutija(polje(p, "cbStatusAutonomnosti").left(2)));
    red("Zemlja sjedišta nadređenog matičnog društva:", kutija(polje(p, "edtZemljaSjedistaNMD")));
    red("Matični broj nadređenog matičnog društva:", kutija(polje(p, "edtMBNadredenogMD")));
    // Three separate fields fill three boxes; an empty field still prints its empty box, so the
    // row keeps its shape.
    red("Matični brojevi (MB): (pripojenih subjekata)", kutija(polje(p, "edtMBPripojenihSubjekata1")) +
                                                            kutija(polje(p, "edtMBPripojenihSubjekata2")) +
                                                            kutija(polje(p, "edtMBPripojenihSubjekata3")));
    red("Matični brojevi (MB): (sudionika statusnih promjena spajanja)",
        kutija(polje(p, "edtMBSudionikaSpajanja1")) + kutija(polje(p, "edtMBSudionikaSpajanja2")) +
            kutija(polje(p, "edtMBSudionikaSpajanja3")));
    red("Knjigovodstveni servis:",
        kutija(polje(p, "edtKnjigovodstveniServisMB")) + kutija(polje(p, "edtKnjigovodstveniServisNaziv")) +
            "<td>" +
            napomena(
                "(unosi se MB i naziv knjigovodstvenog servisa koji vodi poslovne knjige obveznika ako ih "
                "obveznik ne vodi sam)") +
            "</td>");
    red("Osoba za kontaktiranje:", kutija(polje(p, "edtImeKontaktOsobeKnjigovodstvo")) + "<td>" +
                                       napomena("(upisuje se samo ime i prezime osobe za kontakt)") +
                                       "</td>");
    red("Telefon:", kutija(polje(p, "edtTelefonKontaktOsobeKnjigovodstvo")) +
                        "<td class=\"fontSrednji\">&nbsp;Telefaks:&nbsp;</td>" +
                        kutija(polje(p, "edtTelefaxKontaktOsobeKnjigovodstvo")));
    red("Adresa e-pošte",
        kutija(polje(p, "edtEmailKontaktOsobeKnjigovodstvo")) + "<td>" +
            napomena("(upisuje se adresa e-pošte osobe za kontakt obveznika ili knjigovodstvenog servisa)") +
            "</td>");
    red("Osoba ovlaštena za zastupanje:",
        kutija(polje(p, "edtImeOdgovorneOsobe")) + "<td>" +
            napomena("(upisuje se samo ime i prezime osobe ovlaštene za zastupanje)") + "</td>");
    // Closes the table opened at the top of the function; the signature block that follows must
    // not fall inside it.
    RepWrite(QStringLiteral("</table>"));
}

// The band that a row opens (empty: none), and the caption's indentation in millimetres.
QString traka(int n) {
    // The cases are position numbers of this form. If the form is renumbered, they have to move
    // together with uvlaka and with the ranges passed in UpisiHtmlGfiPod. Position 125, which
    // opens the profit and loss table, has no band.
    switch (n) {
    case 1:
        return QStringLiteral("AKTIVA");
    case 67:
        return QStringLiteral("PASIVA");
    case 186:
        return QStringLiteral("PREKINUTO POSLOVANJE (popunjava poduzetnik obveznika MSFI-a samo ako ima "
                              "prekinuto poslovanje)");
    case 192:
        return QStringLiteral(
            "UKUPNO POSLOVANJE (popunjava samo poduzetnik obveznik MSFI-a koji ima prekinuto "
            "poslovanje)");
    case 199:
        return QStringLiteral("DODATAK RDG-u (popunjava poduzetnik koji sastavlja konsolidirani godišnji "
                              "financijski izvještaj)");
    case 202:
        return QStringLiteral(
            "IZVJEŠTAJ O OSTALOJ SVEOBUHVATNOJ DOBITI (popunjava poduzetnik obveznik primjene "
            "MSFI-a)");
    case 215:
        return QStringLiteral("DODATAK Izvještaju o  ostaloj sveobuhvatnoj dobiti (popunjava poduzetnik koji "
                              "sastavlja konsolidirani izvještaj)");
    case 218:
        return QStringLiteral("Bilanca - aktiva");
    case 225:
        return QStringLiteral("Bilanca - pasiva");
    // Positions 230 and 231 both open a band, so row 230 stands alone under its own heading. The
    // same happens with 244 and 245.
    case 230:
        return QStringLiteral("Račun dobiti i gubitka - poslovni prihodi");
    case 231:
        return QStringLiteral("Prihodi od prodaje prema djelatnostima");
    case 242:
        return QStringLiteral("Prihodi od prodaje prema rezidentnosti kupca");
    case 244:
        return QStringLiteral("Prihodi na temelju upotrebe vlastitih proizvoda, robe i usluga");
    case 245:
        return QStringLiteral("Ostali poslovni prihodi");
    case 251:
        return QStringLiteral("Poslovni rashodi");
    case 274:
        return QStringLiteral("Financijski prihodi i rashodi");
    case 278:
        return QStringLiteral("Investicije");
    case 287:
        return QStringLiteral("Podaci o zaposlenima");
    // The empty string is the sign for "no band", which tablicaStavki tests with isEmpty().
    default:
        return {};
    }
}

// Tells whether n equals one of the listed numbers. The fold expands jedan(n, 1, 2, 37) to (n ==
// 1) || (n == 2) || (n == 37) and stops at the first match.
template <typename... T> bool jedan(int n, T... p) {
    return ((n == p) || ...);
}

// The ranges are tested in rising order, so each test needs just its upper bound. Within a range
// the numbers are listed by hand, and what no list names gets the last value.
int uvlaka(int n) {
    // For example, 2 gives 1 mm, 20 is in the second list and gives 4 mm, and 21 is in neither and
    // gives 7 mm.
    if (n <= 66)
        return jedan(n, 1, 2, 37, 64, 65, 66) ? 1 : jedan(n, 3, 10, 20, 31, 36, 38, 46, 53, 63) ? 4 : 7;
    if (n <= 124)
        return jedan(n, 67, 88, 95, 107, 122, 123, 124)   ? 1
               : jedan(n, 68, 69, 70, 76, 77, 81, 84, 87) ? 4
                                                          : 7;
    // Here the outermost and the deepest rows are named and the rest fall through to 4 mm.
    // Position 137 lies between the two runs 134-136 and 138-140, so it gets 4 while its
    // neighbours get 7.
    if (n <= 185) {
        if (jedan(n, 125, 131, 154, 165, 182, 183) || (n >= 173 && n <= 179))
            return 1;
        if ((n >= 134 && n <= 136) || (n >= 138 && n <= 140) || n == 144 || n == 145 ||
            (n >= 147 && n <= 152))
            return 7;
        return 4;
    }
    // This range has two levels: 186 gives 1 mm and 187 gives 4 mm.
    if (n <= 217)
        return jedan(n, 186, 189, 192, 195, 196, 199, 202, 203, 212, 213, 214, 215) ? 1 : 4;
    // From 218 on, three positions are set in to 9 mm and the others to 4 mm.
    return jedan(n, 247, 263, 268) ? 9 : 4;
}

// Writes the head of a form page as one table in three writes, the last of which closes it. The
// empty left cell is as wide as the right one with the form name, so the title stays centred. The
// OIB and name come from the caller, because the form pages have their own fields for them.
void naslovStranice(const char* naslov, const char* obrazac, const QString& razdoblje, const QString& oib,
                    const QString& naziv) {
    RepWrite("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"20%\">&nbsp;</td><td "
             "width=\"60%\" align=\"center\" class=\"fontVeliki\"><b>" +
             HtmlTekst(QString::fromUtf8(naslov)) +
             "</b></td><td width=\"20%\" align=\"right\"><table cellspacing=\"0\" cellpadding=\"0\"><tr><td "
             "class=\"okvirLTRB fontSrednji\" style=\"padding: 2px\"><b>" +
             HtmlTekst(QString::fromUtf8(obrazac)) + "</b></td></tr></table></td></tr>");
    RepWrite("<tr><td colspan=\"3\" align=\"center\" class=\"fontSrednji\"><b>" + HtmlTekst(razdoblje) +
             "</b></td></tr>");
    RepWrite("<tr><td colspan=\"3\" class=\"fontSrednji\"><b>Obveznik: " + HtmlTekst(oib) + "; " +
             HtmlTekst(naziv) + "</b></td></tr></table>");
}

// Prints positions od to doPozicije, both included. They index the arrays directly, so the range
// must stay within 1 to kBrojPozicija. The flag dodatni drops the column for the note number, and
// the header, the bands and the rows must all follow it.
void tablicaStavki(const IznosiGfiPod& iznosi, const NaziviPozicija& nazivi, int od, int doPozicije,
                   bool dodatni, const char* prethodna, const char* tekuca) {
    const int stupaca = dodatni ? 4 : 5;
    RepWrite(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">"));
    // A header group is repeated by the browser at the top of each printed page when the table
    // runs over several.
    RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">"));
    RepWrite("<tr><th colspan=\"" + QString::number(stupaca) +
             "\" align=\"right\" class=\"fontNajmanji\">(iznosi bez decimala)&nbsp;</th></tr>");
    // The widths add up to 100 either way: 60+5+5+15+15 with the note column, 65+5+15+15 without
    // it.
    QString zaglavlje =
        "<tr><th class=\"okvirLTRB bojaSiva fontSrednji\" width=\"" + QString(dodatni ? "65" : "60") +
        "%\">NAZIV POZICIJE</th><th class=\"okvirTRB bojaSiva fontSrednji\" width=\"5%\">AOP<br>"
        "oznaka</th>";
    if (!dodatni)
        zaglavlje +=
            QStringLiteral("<th class=\"okvirTRB bojaSiva fontSrednji\" width=\"5%\">Rbr<br>bilješke</th>");
    // These two captions skip HtmlTekst on purpose of layout: the balance sheet passes "Prethodna
    // godina<br>neto", and the break has to stay markup.
    zaglavlje += "<th class=\"okvirTRB bojaSiva fontSrednji\" width=\"15%\">" + QString::fromUtf8(prethodna) +
                 "</th><th class=\"okvirTRB bojaSiva fontSrednji\" width=\"15%\">" +
                 QString::fromUtf8(tekuca) + "</th></tr>";
    RepWrite(zaglavlje);
    // The row of column numbers runs from 1 to 4 or 5. The first cell takes a different border
    // class, as it has no neighbour on the left to share an edge with.
    QString brojevi = QStringLiteral("<tr>");
    for (int k = 1; k <= stupaca; ++k)
        brojevi += "<th class=\"" + QString(k == 1 ? "okvirLRB" : "okvirRB") + " fontNajmanji\">" +
                   QString::number(k) + "</th>";
    RepWrite(brojevi + "</tr></thead><tbody>");
    for (int n = od; n <= doPozicije; ++n) {
        // One step per position, with bands not counted. The three calls cover the positions
        // without gap or overlap, so a full report makes kBrojPozicija steps.
        framework::izvjestaj::RepStep();
        // The band goes out before the row of the same number, so it stands above the first
        // position of its group.
        if (const QString t = traka(n); !t.isEmpty())
            RepWrite("<tr><td colspan=\"" + QString::number(stupaca) +
                     "\" class=\"okvirLRB bojaSiva fontSrednji\" style=\"padding: 2px\"><b>" + HtmlTekst(t) +
                     "</b></td></tr>");
        const QString naziv = HtmlTekst(nazivi[size_t(n)]).replace(QLatin1Char('\n'), QLatin1String("<br>"));
        // padding-left has to follow the padding shorthand, which would otherwise reset it and
        // flatten the indentation. Rows for which JeZbroj holds print in bold.
        QString r = "<tr><td class=\"okvirLRB fontSrednji\" style=\"padding: 2px; padding-left: " +
                    QString::number(uvlaka(n)) + "mm\">" + (JeZbroj(n) ? "<b>" + naziv + "</b>" : naziv) +
                    "</td><td class=\"okvirRB fontSrednji\" align=\"center\" style=\"padding: 2px\">" +
                    Oznaka(n) + "</td>";
        if (!dodatni)
            r += "<td class=\"okvirRB fontSrednji\" align=\"center\" style=\"padding: 2px\">&nbsp;" +
                 HtmlTekst(iznosi.biljeska[size_t(n)]) + "</td>";
        // Array a belongs under the previous period and b under the current one, in the order of
        // the header captions. The amounts need no HtmlTekst, since IznosIspisa yields digits,
        // dots and a minus sign.
        r += "<td class=\"okvirRB fontSrednji\" align=\"right\" style=\"padding: 2px\">&nbsp;" +
             IznosIspisa(iznosi.a[size_t(n)]) +
             "</td><td class=\"okvirRB fontSrednji\" align=\"right\" style=\"padding: 2px\">&nbsp;" +
             IznosIspisa(iznosi.b[size_t(n)]) + "</td></tr>";
        RepWrite(r);
    }
    RepWrite(QStringLiteral("</tbody></table>"));
}

} // namespace

// Rounds first and formats the whole number afterwards. A value of -1234.5 becomes -1235, its
// digits become "1.235", and the sign goes in front last: "-1.235".
QString IznosIspisa(const QString& tekst) {
    const double v = Vrijednost(tekst);
    const long long cijeli = std::llround(v); // halves away from zero
    QString znamenke = QString::number(std::llabs(cijeli));
    // Works from the right so that an inserted dot never shifts the places still to come. With
    // seven digits k is 4, then 1, giving "1.234.568"; with six digits k is 3, then 0, and the
    // loop ends without a leading dot.
    for (int k = int(znamenke.length()) - 3; k > 0; k -= 3)
        znamenke.insert(k, QLatin1Char('.'));
    // The sign is taken from the rounded number, so -0.4 prints as "0" and not as "-0".
    return cijeli < 0 ? QLatin1Char('-') + znamenke : znamenke;
}

// Checks nothing in the data: missing entries simply print as empty boxes. The <body> stays open
// across the helper calls and is closed at the end.
void UpisiHtmlGfiPod(const OpciPodaci& p, const IznosiGfiPod& iznosi, const NaziviPozicija& nazivi) {
    RepWrite("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">");
    RepWrite(QStringLiteral("<html><head>"));
    // The declared charset has to agree with the encoding in which the report is stored, or
    // letters such as š and ž come out wrong.
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    // The font, border and shading classes used throughout are not defined in the page, so the
    // print relies on this stylesheet being found beside it.
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite(QStringLiteral("<title>FINANCIJSKO KNJIGOVODSTVO - OBRAZAC GFI-POD</title>"));
    // Browsers show <th> in bold by default; this rule makes the table headers plain.
    RepWrite(QStringLiteral("<style type=\"text/css\">th { font-weight: normal; text-align: center; "
                            "background-color: white; padding: 0; white-space: nowrap }</style>"));
    RepWrite(QStringLiteral("</head><body>"));
    // The signature fields of the profit and loss form sign the first page, the balance sheet and
    // the profit and loss account. The date key is spelled with a small p in "potpis", here and in
    // the v2009 print, and must match the key in the data.
    const QString rMjesto = polje(p, "edtRacunPotpisMjesto"), rDatum = polje(p, "edtRacunpotpisDatum"),
                  rOsoba = polje(p, "edtRacunPotpisOsoba");
    prvaStranica(p);
    potpis(rMjesto, rDatum, rOsoba);
    prijelomStranice();

    naslovStranice("B I L A N C A", "Obrazac POD-BIL", "stanje na dan " + polje(p, "edtBilancaNaDan"),
                   polje(p, "edtBilancaObveznikOIB"), polje(p, "edtBilancaObveznikNaziv"));
    // The three ranges must stay adjacent, 1-124, 125-217 and 218 to the end, or a position would
    // be lost or printed twice.
    tablicaStavki(iznosi, nazivi, 1, 124, false, "Prethodna godina<br>neto", "Tekuća godina<br>neto");
    potpis(rMjesto, rDatum, rOsoba);
    prijelomStranice();

    // The full stops after both dates are added here, as in the signature.
    naslovStranice("RACUN DOBITI I GUBITKA", "Obrazac POD-RDG",
                   "od " + polje(p, "edtRacunOdDatuma") + ". do " + polje(p, "edtRacunDoDatuma") + ".",
                   polje(p, "edtRacunObveznikOIB"), polje(p, "edtRacunObveznikNaziv"));
    tablicaStavki(iznosi, nazivi, 125, 217, false, "Prethodno razdoblje", "Tekuće razdoblje");
    potpis(rMjesto, rDatum, rOsoba);
    prijelomStranice();

    // Repeats the registration number and name in boxes above the heading, taken from the
    // first-page fields and not from the fields of this form.
    RepWrite(
        "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td class=\"fontSrednji\">Matični broj:&nbsp;</td>" +
        kutija(polje(p, "edtMaticniBroj")) + "<td class=\"fontSrednji\">&nbsp;Naziv tvrtke:&nbsp;</td>" +
        kutija(polje(p, "edtNaziv")) + "</tr></table>");
    naslovStranice("DODATNI PODACI", "Obrazac POD-DOP",
                   "od " + polje(p, "edtDodatnoOdDatuma") + ". do " + polje(p, "edtDodatnoDoDatuma") + ".",
                   polje(p, "edtDodatnoObveznikOIB"), polje(p, "edtDodatnoObveznikNaziv"));
    tablicaStavki(iznosi, nazivi, 218, kBrojPozicija, true, "Prethodna godina", "Tekuća godina");
    // The additional data have signature fields of their own. No page break follows, which would
    // leave an empty last page.
    potpis(polje(p, "edtDodatnoPotpisMjesto"), polje(p, "edtDodatnoPotpisDatum"),
           polje(p, "edtDodatnoPotpisOsoba"));
    RepWrite(QStringLiteral("</body></html>"));
}

} // namespace ledger::gfipod
