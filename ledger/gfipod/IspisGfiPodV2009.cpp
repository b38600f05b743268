/*
 * Checks and prints the v2009 layouts of GFI-POD, whose positions are numbered and grouped
 * differently from those of the print in the enclosing namespace. There are two entry points that
 * do not call each other: ProvjeriOpcePodatke gathers messages about the general data and may
 * complete one field, and UpisiHtml writes the report, whatever the data hold. The chosen Izgled
 * changes field names, wording and row order on the first page, while the tables are the same for
 * each layout. As markup goes out through RepWrite in the order of the calls, that order is the
 * layout of the pages.
 */
#include "ledger/gfipod/IspisGfiPodV2009.h"

#include "framework/izvjestaj/ReportWriter.h"

namespace ledger::gfipod::v2009 {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Literals here contain Croatian letters in UTF-8. Control names are plain ASCII, so the same
// conversion serves for them too.
QString t(const char* s) {
    return QString::fromUtf8(s);
}

// A box: a one-cell table of the width, the value between non-breaking spaces.
QString kutija(const QString& vrijednost, const char* sirina, const char* poravnanje = "center") {
    // Being a complete table, the box can stand directly in a cell, with a note after it. nowrap
    // keeps a long value on one line.
    return "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\"" + t(sirina) +
           "\"><tr><td class=\"okvirLRB fontSrednji\" nowrap align=\"" + t(poravnanje) + "\">&nbsp;" +
           HtmlTekst(vrijednost) + "&nbsp;</td></tr></table>";
}

// A cell of a box row: the classes of a box, its width and alignment.
QString celija(const QString& vrijednost, const char* sirina, const char* poravnanje = "center") {
    // Unlike kutija, this is a bare cell and has to be wrapped by niz().
    return "<td class=\"okvirLRB fontSrednji\" nowrap width=\"" + t(sirina) + "\" align=\"" + t(poravnanje) +
           "\">&nbsp;" + HtmlTekst(vrijednost) + "&nbsp;</td>";
}

// Small print beside a box in the same row. Its width is chosen with that of the box so that the
// row adds up to 100 percent.
QString tekst(const char* s, const char* sirina) {
    return "<td width=\"" + t(sirina) + "\" style=\"font-size: 8px\">" + HtmlTekst(t(s)) + "</td>";
}

// The argument must consist of whole <td> cells. The inner table fills its outer cell, so the
// percentages inside it refer to that cell and not to the page.
QString niz(const QString& celije) {
    return "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\"100%\"><tr>" + celije +
           "</tr></table>";
}

// Needs no line break in front: the box before it is a table, and text after a table starts on a
// new line.
QString napomena(const char* s) {
    return "<span style=\"font-size: 8px\">" + HtmlTekst(t(s)) + "</span>";
}

// Turns general data into rows of the first page. The red and siroki methods both end in redHtml,
// which does the writing, so a row has the same structure however it was asked for. The
// surrounding <table> is opened and closed by the prvaStranica function, and rows written outside
// it would be stray.
class PrvaStranica {
public:
    explicit PrvaStranica(const OpciPodaci& p) : p_(p) {}
    // Trimming matters to the callers: left(2) would otherwise return leading spaces, and " 1"
    // would not count as a ticked box.
    QString v(const char* kontrola) const { return p_.value(t(kontrola)).trimmed(); }

    // One row: the label (HTML), the second cell (spanning the third when siroko), the third.
    void redHtml(const QString& natpis, const QString& drugi, const QString& treci, bool sitno = false,
                 bool siroko = false) const {
        // The label goes in as markup, so it may contain <br>. Plain labels come through red or
        // siroki, which apply HtmlTekst first.
        QString r = "<tr><td class=\"fontSrednji\" align=\"left\" valign=\"top\" nowrap>" + natpis + "</td>";
        // The first literal is wrapped in QString because the next operand is a char pointer too,
        // and two pointers cannot be added.
        r += QString("<td") + (siroko ? " colspan=\"2\"" : "") + (sitno ? " style=\"font-size: 8px\"" : "") +
             ">" + drugi + "</td>";
        // A wide second cell already spans columns two and three; adding the third cell as well
        // would give the row a fourth column.
        if (!siroko)
            r += treci;
        RepWrite(r + "</tr>");
    }
    // The third argument must be a whole <td>, for example kPrazno or the result of popis.
    void red(const char* natpis, const QString& drugi, const QString& treci, bool sitno = false) const {
        redHtml(HtmlTekst(t(natpis)), drugi, treci, sitno);
    }
    // For rows whose value needs the space of the third column; the empty third cell passed on is
    // ignored by redHtml.
    void siroki(const char* natpis, const QString& drugi, bool sitno = false) const {
        redHtml(HtmlTekst(t(natpis)), drugi, {}, sitno, true);
    }
    // Makes a third-column cell with DA for the exact text "1" and NE for anything else, an empty
    // field included.
    QString popis(const char* kontrola, const char* naziv) const {
        return "<td>" +
               niz("<td width=\"5%\" class=\"okvirLTRB fontSrednji\">" +
                   QString(v(kontrola) == QLatin1String("1") ? "DA" : "NE") +
                   "</td><td width=\"95%\" "
                   "class=\"fontSrednji\">&nbsp;" +
                   HtmlTekst(t(naziv)) + "</td>") +
               "</td>";
    }

private:
    // Held by reference, not copied, so the object must not outlive the data. prvaStranica creates
    // it as a local, which keeps to that.
    const OpciPodaci& p_;
};

// Fills the third column in rows that have nothing to show there, so that the row still has three
// cells.
const QString kPrazno = QStringLiteral("<td>&nbsp;</td>");

void prvaStranica(const OpciPodaci& p, Izgled izgled) {
    const PrvaStranica s(p);
    // Just v200903 takes the first set of names and wording; another value of Izgled falls into
    // the second.
    const bool stari = izgled == Izgled::v200903;
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"));
    RepWrite(
        t("<tr><td colspan=\"3\" class=\"fontVeliki\" align=\"center\"><b>GODIŠNJI FINANCIJSKI IZVJEŠTAJ "
          "PODUZETNIKA</b></td></tr>"));
    RepWrite("<tr><td colspan=\"3\" class=\"fontVeliki\" align=\"center\"><b>za " +
             HtmlTekst(p.value(QStringLiteral("cbGodina"))) + ". godinu</b></td></tr>");
    RepWrite("<tr><td colspan=\"3\" class=\"fontSrednji\" align=\"right\">Vrsta posla: <b>" +
             HtmlTekst(s.v("edtVrstaPosla")) + "</b></td></tr>");
    RepWrite(QStringLiteral("<tr><td colspan=\"3\">&nbsp;</td></tr>"));
    // The box is filled with thirty non-breaking spaces, because a browser would collapse ordinary
    // ones into one.
    s.red("Vrsta izvještaja:", kutija(s.v("cbVrstaIzvjestaja").left(2), "10%"),
          "<td align=\"center\">" + kutija(QString(30, QChar(0xA0)), "100%") + "</td>");
    s.red("Matični broj (MB):",
          kutija(s.v("edtMaticniBroj"), "30%") +
              napomena("(matični broj subjekta dodijeljen od Državnog zavoda za statistiku)"),
          t("<td class=\"fontSrednji\" align=\"center\" valign=\"top\">Evidencijski broj<br><span "
            "style=\"font-size: 8px\">(popunjava Registar)</span></td>"),
          true);
    // Both layouts read the same field; the label and the note differ in wording.
    s.red(stari ? "Matični broj subjekta (MBS):" : "Matični broj suda (MBS):",
          kutija(s.v("edtMBS"), "30%") +
              napomena(stari ? "(matični broj subjekta dodijeljen od Trgovačkog suda)"
                             : "(matični broj suda dodijeljen od Trgovačkog suda)"),
          kPrazno, true);
    s.red(stari ? "Osobni identifikacijski broj:" : "Osobni identifikacijski broj (OIB):",
          kutija(s.v("edtOIB"), "30%"), kPrazno);
    s.siroki("Naziv obveznika:",
             kutija(s.v("edtNaziv"), "100%", "left") + napomena("(upisuje se skraćeni naziv)"), true);
    // A narrow empty cell separates the two boxes: 20 + 1 + 79 percent fill the row.
    s.siroki("Poštanski broj i mjesto:",
             niz(celija(s.v("edtBrojPoste"), "20%") +
                 "<td width=\"1%\" style=\"padding-left: 0; padding-right: 0\"></td>" +
                 celija(s.v("edtNazivPoste"), "79%", "left")));
    s.siroki("Ulica i kućni broj:", kutija(s.v("edtAdresa"), "100%", "left"));
    s.siroki("Adresa e-pošte:",
             kutija(s.v("edtEmail"), "100%", "left") +
                 napomena("(upisuje se adresa e-pošte obveznika, ne adresa osobe za kontakt ili "
                          "knjigovodstvenog servisa)"),
             true);
    s.siroki("Internet adresa:",
             kutija(s.v("edtWeb"), "100%", "left") +
                 napomena("(upisuje se adresa službenih Internet stranica obveznika)"),
             true);
    // The row for the authorised person is the same in both layouts but stands at a different
    // place and reads a different field, so the text is kept here once and the field name is
    // passed in.
    const auto zastupnik = [&](const char* kontrola) {
        s.siroki("Osoba ovlaštena za zastupanje:",
                 kutija(s.v(kontrola), "100%", "left") +
                     napomena("(upisuje se samo ime i prezime osobe ovlaštene za zastupanje)"),
                 true);
    };
    // This heading must land in the row directly above cbPopis1, whichever row that is in the
    // chosen layout.
    const QString popisNaslov = QStringLiteral("<td class=\"fontSrednji\">Popis dokumentacije:</td>");
    // v200903 puts the representative first, then the county, then the municipality. Otherwise the
    // municipality precedes the county and the representative closes the page. In both cases the
    // second of the two code rows takes the heading of the list.
    if (stari) {
        zastupnik("edtZastupnik");
        s.red("Šifra županije:", kutija(s.v("edtSifraZupanije"), "10%"), kPrazno);
        s.red("Šifra općine/grada:", kutija(s.v("edtSifraOpcine"), "15%"), popisNaslov);
    } else {
        s.red("Šifra općine/grada:", kutija(s.v("edtSifraOpcine"), "15%"), kPrazno);
        s.red("Šifra županije:", kutija(s.v("edtSifraZupanije"), "10%"), popisNaslov);
    }
    // From here nine rows in a row carry cbPopis1 to cbPopis9 in the third column; a new row among
    // them would break up the list.
    s.red("Šifra NKD:", kutija(s.v("edtSifraNKD"), "20%"),
          s.popis("cbPopis1", "Bilanca i Račun dobiti i gubitka"));
    s.red("Konsolidirani izvještaj:",
          niz(celija(s.v("cbKonsolidiraniIzvjestaj"), "10%") + tekst("(upisati DA ili NE)", "90%")),
          s.popis("cbPopis2", stari ? "Dopunski podaci" : "Dodatni podaci"));
    s.red(
        "Obveza revizije:", niz(celija(s.v("cbObvezaRevizije"), "10%") + tekst("(upisati DA ili NE)", "90%")),
        s.popis("cbPopis3", "Bilješke uz financijske izvještaje"));
    s.red("Šifra svrhe prodaje:",
          niz(celija(s.v("cbSifraSvrhePredaje").left(1), "5%") +
              tekst("(1 - statističke potrebe, 2 - javna objava, 3 - statističke svrhe i javna objava)",
                    "95%")),
          s.popis("cbPopis4", "Izvještaj o novčanom tijeku"));
    s.red("Oznaka veličine:", kutija(s.v("cbOznakaVelicine").left(1), "5%"),
          s.popis("cbPopis5", "Izvještaj o promjenama kapitala"));
    s.red("Oznaka vlasništva:", kutija(s.v("cbOznakaVlasnistva").left(2), "10%"),
          s.popis("cbPopis6", "Revizorsko izvješće"));
    // b is the width of a box and o that of its caption, and both are used twice, so b + o has to
    // be 50: 15 and 35, or 10 and 40.
    const auto dva = [&](const char* k1, const char* n1, const char* k2, const char* n2, const char* b,
                         const char* o) {
        return niz(celija(s.v(k1), b) + tekst(n1, o) + celija(s.v(k2), b) + tekst(n2, o));
    };
    s.red("Porijeklo kapitala:",
          dva("edtPorijekloKapitalaDomaci", "(domaći kapital, %)", "edtPorijekloKapitalaStrani",
              "(strani kapital, %)", "15%", "35%"),
          s.popis("cbPopis7", "Godišnje izvješće"));
    // Calls redHtml directly because the label contains a <br> that red would pass through
    // HtmlTekst.
    s.redHtml(t("Broj zaposlenih:<br>(krajem razdoblja)"),
              dva("edtBrojZaposlenihKrajemRazdobljaPrethodneGodine", "(u prethodnoj godini)",
                  "edtBrojZaposlenihKrajemRazdobljaTekuceGodine", "(u tekućoj godini)", "15%", "35%"),
              s.popis("cbPopis8", "Odluka o raspodjeli dobiti ili pokriću gubitka"));
    s.redHtml(t("Broj zaposlenih:<br>(na temelju sati rada)"),
              dva("edtBrojZaposlenihTemeljemSatiRadaPrethodneGodine", "(u prethodnoj godini)",
                  "edtBrojZaposlenihTemeljemSatiRadaTekuceGodine", "(u tekućoj godini)", "15%", "35%"),
              s.popis("cbPopis9", "Odluka o utvrđivanju godiš. financ. izvještaja"));
    s.red("Broj mjeseci poslovanja:",
          dva("edtBrojMjeseciPoslovanjaPrethodneGodine", "(u prethodnoj godini)",
              "edtBrojMjeseciPoslovanjaTekuceGodine", "(u tekućoj godini)", "10%", "40%"),
          kPrazno);
    // Three numbered fields share one base name: "edtMBPripojenihSubjekata" gives the keys ending
    // in 1, 2 and 3. Three boxes of 30 percent and two gaps of 5 make 100.
    const auto tri = [&](const char* osnova) {
        QString c;
        for (int k = 1; k <= 3; ++k) {
            if (k > 1)
                c += QStringLiteral("<td width=\"5%\"></td>");
            // The byte array from toLatin1 is a temporary that lives until the end of this full
            // expression, so the pointer stays valid during the call to v. Storing the pointer in
            // a variable first would leave it dangling.
            c += celija(s.v((t(osnova) + QString::number(k)).toLatin1().constData()), "30%");
        }
        return niz(c);
    };
    s.siroki("Matični brojevi (MB): (pripojenih subjekata)", tri("edtMBPripojenihSubjekata"));
    s.siroki("Matični brojevi (MB): (sudionika statusnih promjena spajanja)", tri("edtMBSudionikaSpajanja"));
    s.siroki("Knjigovodstveni servis:",
             niz(celija(s.v("edtKnjigovodstveniServisMB"), "30%") + "<td width=\"1%\"></td>" +
                 celija(s.v("edtKnjigovodstveniServisNaziv"), "69%", "left")) +
                 napomena("(unosi se MB i naziv knjigovodstvenog servisa koji vodi poslovne knjige obveznika "
                          "ako ih obveznik ne vodi sam)"),
             true);
    // From here down the contact fields have different names in the two layouts.
    // ProvjeriOpcePodatke makes the same choice for the name and the telephone, so a renamed field
    // has to change in both places.
    s.siroki("Osoba za kontaktiranje:",
             kutija(s.v(stari ? "edtOsobaZaKontakt" : "edtImeKontaktOsobeKnjigovodstvo"), "100%", "left") +
                 napomena("(upisuje se samo ime i prezime osobe za kontakt)"),
             true);
    // The caption for the fax sits between the two boxes and pushes the second one to the right
    // edge: 30 + 40 + 30 percent.
    s.siroki("Telefon:",
             niz(celija(s.v(stari ? "edtTelefon" : "edtTelefonKontaktOsobeKnjigovodstvo"), "30%") +
                 t("<td width=\"40%\" class=\"fontSrednji\" align=\"right\">Telefaks:&nbsp;</td>") +
                 celija(s.v(stari ? "edtTelefax" : "edtTelefaxKontaktOsobeKnjigovodstvo"), "30%")));
    s.siroki(
        "Adresa e-pošte",
        kutija(s.v(stari ? "edtEmailOsobeZaKontakt" : "edtEmailKontaktOsobeKnjigovodstvo"), "100%", "left") +
            napomena("(upisuje se adresa e-pošte osobe za kontakt obveznika ili knjigovodstvenog servisa)"),
        true);
    // In v200903 this row has already been written further up.
    if (!stari)
        zastupnik("edtImeOdgovorneOsobe");
    RepWrite(QStringLiteral("</table>"));
}

// The caller says whether a new page follows, because the last signature of the report must not
// open an empty one.
void potpis(const QString& mjesto, const QString& datum, const QString& osoba, bool prijelom) {
    RepWrite(QStringLiteral("<div><br><br><br><br><br></div>"));
    // Place, date and the closing full stop are joined first and pass through HtmlTekst together.
    // The separators are fixed, so they print even when a field is empty.
    RepWrite("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"33%\" "
             "class=\"fontSrednji\" align=\"left\" valign=\"top\" nowrap>" +
             HtmlTekst(mjesto + ", " + datum + ".") +
             "</td><td width=\"33%\" class=\"fontSrednji\" align=\"center\">M.P.</td><td width=\"34%\" "
             "class=\"fontSrednji\" align=\"center\" nowrap>" +
             HtmlTekst(osoba) +
             t("<br><br><br>______________________________<br>(osoba ovlaštena za "
               "zastupanje)</td></tr></table>"));
    if (prijelom)
        RepWrite(QStringLiteral("<p style=\"page-break-before: always\">&nbsp;</p>"));
}

// The parameter hides the function's own name inside the body. The columns of 33, 34 and 33
// percent keep the title centred, with the form name boxed on the right. The subtitle must be
// plain text, as it passes through HtmlTekst.
void naslov(const char* naslov, const char* obrazac, const QString& podnaslov) {
    RepWrite("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
             "width=\"33%\"></td><td width=\"34%\" class=\"fontVeliki\" align=\"center\"><b>" +
             HtmlTekst(t(naslov)) +
             "</b></td><td width=\"33%\" align=\"right\"><table width=\"40%\" border=\"0\" cellspacing=\"0\" "
             "cellpadding=\"0\"><tr><td class=\"okvirLTRB fontSrednji\" align=\"center\"><b>" +
             HtmlTekst(t(obrazac)) + "</b></td></tr></table></td></tr>");
    RepWrite("<tr><td></td><td class=\"fontSrednji\" align=\"center\"><b>" + HtmlTekst(podnaslov) +
             "</b></td><td></td></tr></table>");
}

// The band rows that open a group of positions.
QStringList trake(int n) {
    // Returns a list and not one string because position 105 opens two bands, printed in the order
    // given here. The numbers belong to this form's own numbering and must move with uvlaka and
    // the ranges in UpisiHtml.
    switch (n) {
    case 1:
        return {QStringLiteral("AKTIVA")};
    case 62:
        return {QStringLiteral("PASIVA")};
    case 105:
        return {QStringLiteral("DODATAK BILANCI (popunjava poduzetnik koji sastavlja konsolidirani godišnji "
                               "financijski izvještaj)"),
                QStringLiteral("KAPITAL I REZERVE")};
    case 149:
        return {QStringLiteral("DODATAK RDG-u (popunjava poduzetnik koji sastavlja konsolidirani godišnji "
                               "financijski izvještaj)")};
    case 153:
        return {QStringLiteral("BILANCA - AKTIVA")};
    case 209:
        return {QStringLiteral("BILANCA - PASIVA")};
    case 220:
        return {QStringLiteral("RAČUN DOBITI I GUBITKA")};
    case 269:
        return {QStringLiteral("OSTALI PODACI")};
    // An empty list makes the loop in tablica do nothing, so no separate test is needed there.
    default:
        return {};
    }
}

// The fold compares n with each argument in turn, so jedan(33, 1, 2, 33) is true and jedan(34, 1,
// 2, 33) is false.
template <typename... T> bool jedan(int n, T... p) {
    return ((n == p) || ...);
}

// The caption's left padding in millimetres.
int uvlaka(int n) {
    // The conditions use || before ?:, which binds more loosely, so the whole test selects the
    // value. Position 33 gives 1 mm, its neighbours 32 and 34 give 4 mm, and 35 gives 7 mm.
    if (n <= 61)
        return jedan(n, 1, 2, 33) || (n >= 58 && n <= 61)    ? 1
               : jedan(n, 3, 10, 20, 28, 32, 34, 42, 49, 57) ? 4
                                                             : 7;
    // Here n is at least 62. Position 77 gives 1 mm, 76 gives 4 mm and 78 gives 7 mm; 102 to 104
    // are back at the outer level.
    if (n <= 104)
        return jedan(n, 62, 77, 81, 90) || n >= 102           ? 1
               : (n >= 63 && n <= 65) || (n >= 71 && n <= 76) ? 4
                                                              : 7;
    // These are the two rows under the double band at 105.
    if (n <= 106)
        return 7;
    // The default in this range is 4 mm, not 7: position 118 lies between the runs 115-117 and
    // 119-121 and gets 4. From 140 to 148 the rows stand at the outer level.
    if (n <= 148)
        return jedan(n, 107, 111, 129, 135) || n >= 140                                   ? 1
               : (n >= 115 && n <= 117) || (n >= 119 && n <= 121) || n == 125 || n == 126 ? 7
                                                                                          : 4;
    // From 149 to the end no caption is set in further, which includes the whole table of
    // additional data.
    return 1;
}

// Prints the positions from od to doPozicije, both included. They index the captions, notes and
// amounts directly, so the range must stay within 1 to kBrojPozicija.
void tablica(const IznosiGfiPod& iznosi, const NaziviPozicija& nazivi, int od, int doPozicije,
             const char* prethodna, const char* tekuca) {
    // The kind of table follows from the first position alone. A range must therefore not start
    // below 153 and run past it, or the additional data would print with a note column.
    const bool dodatni = od >= 153;
    const int stupaca = dodatni ? 4 : 5;
    const QString s = QString::number(stupaca);
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">"));
    // Marked as a header group so that the column headings come back on each printed page of a
    // long table.
    RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">"));
    RepWrite("<tr><td colspan=\"" + s +
             "\" class=\"fontNajmanji\" align=\"right\">(iznosi bez decimala)&nbsp;</td></tr>");
    // Without the note column the caption takes its 5 percent, 65 in place of 60, so the widths
    // still make 100.
    QString z =
        "<tr><td class=\"bojaSiva fontSrednji okvirLTRB\" align=\"center\" width=\"" +
        QString(dodatni ? "65" : "60") +
        "%\">NAZIV POZICIJE</td>"
        "<td class=\"bojaSiva fontSrednji okvirTRB\" align=\"center\" width=\"5%\">AOP<br>oznaka</td>";
    if (!dodatni)
        z += QStringLiteral("<td class=\"bojaSiva fontSrednji okvirTRB\" align=\"center\" "
                            "width=\"5%\">Rbr<br>bilješke</td>");
    // The period captions are inserted as markup, since "Tekuća godina<br>neto" carries a line
    // break.
    z += "<td class=\"bojaSiva fontSrednji okvirTRB\" align=\"center\" width=\"15%\">" + t(prethodna) +
         "</td><td class=\"bojaSiva fontSrednji okvirTRB\" align=\"center\" width=\"15%\">" + t(tekuca) +
         "</td></tr>";
    RepWrite(z);
    // Numbers the columns below their headings; the loop follows stupaca, so it matches the header
    // in both kinds of table.
    QString b = QStringLiteral("<tr>");
    for (int k = 1; k <= stupaca; ++k)
        b += "<td class=\"fontNajmanji " + QString(k == 1 ? "okvirLRB" : "okvirRB") + "\" align=\"center\">" +
             QString::number(k) + "</td>";
    RepWrite(b + "</tr></thead>");
    for (int n = od; n <= doPozicije; ++n) {
        // Bands are written before the row they introduce. The list returned by trake is kept
        // alive for the whole loop, so the reference to its strings is valid.
        for (const QString& traka : trake(n))
            RepWrite("<tr><td colspan=\"5\" class=\"bojaSiva fontSrednji okvirLRB\"><b>" + HtmlTekst(traka) +
                     "</b></td></tr>");
        // Progress counts positions and not bands, so position 105 makes one step although it
        // writes three rows.
        framework::izvjestaj::RepStep();
        const QString naziv = HtmlTekst(nazivi[size_t(n)]);
        // Sums are set in bold just in the additional data; in the balance sheet and the profit
        // and loss account they print like other rows. The indentation comes from uvlaka in
        // millimetres.
        QString r =
            "<tr><td class=\"okvirLRB fontSrednji\" style=\"padding-left: " + QString::number(uvlaka(n)) +
            "mm\">" + (dodatni && JeZbroj(n) ? "<b>" + naziv + "</b>" : naziv) +
            "</td><td class=\"okvirRB fontSrednji\" align=\"center\">" + Oznaka(n) + "</td>";
        // This cell must be present exactly when the header has the note column, or the amounts
        // would slip under the wrong headings.
        if (!dodatni)
            r += "<td class=\"okvirRB fontSrednji\" align=\"center\">&nbsp;" +
                 HtmlTekst(iznosi.biljeska[size_t(n)].trimmed()) + "</td>";
        // IznosIspisa comes from the enclosing namespace, so rounding and thousands dots are the
        // same as in the other print. Array a is the previous period and b the current one, as in
        // the header.
        r += "<td class=\"okvirRB fontSrednji\" align=\"right\">&nbsp;" + IznosIspisa(iznosi.a[size_t(n)]) +
             "</td><td class=\"okvirRB fontSrednji\" align=\"right\">&nbsp;" +
             IznosIspisa(iznosi.b[size_t(n)]) + "</td></tr>";
        RepWrite(r);
    }
    RepWrite(QStringLiteral("</table>"));
}

} // namespace

// Goes through the whole list without stopping at the first problem and returns one line per
// message; an empty result means that nothing was found. The data are not const because a short
// registration number is completed in place.
QString ProvjeriOpcePodatke(OpciPodaci& p, Izgled izgled) {
    const bool stari = izgled == Izgled::v200903;
    QString poruka;
    // Reads the data at the moment of the call and compares without surrounding spaces, so a field
    // holding just spaces counts as empty.
    const auto v = [&](const char* k) { return p.value(t(k)).trimmed(); };
    const auto dodaj = [&](const char* s) { poruka += t(s) + QStringLiteral("\r\n"); };
    // Text that is not a whole number yields 0, which then fails the lower limit. One comparison
    // thus covers empty, unreadable and too early years.
    const auto godina = [&](const char* k) {
        bool ok = false;
        const int g = v(k).toInt(&ok);
        return ok ? g : 0;
    };
    // Accepts 2000 to 2099, both included.
    if (godina("cbGodina") < 2000 || godina("cbGodina") > 2099)
        dodaj("- Neispravno upisana godina na prvoj stranici");
    // Seven characters get a zero in front, so "1234567" is stored as "01234567" with no message.
    // Eight are accepted as they stand, and any other length, zero included, is reported. The
    // length is what counts here; the characters themselves are not examined.
    const QString mb = v("edtMaticniBroj");
    if (mb.length() == 7)
        p[QStringLiteral("edtMaticniBroj")] = QLatin1Char('0') + mb;
    else if (mb.length() < 7 || mb.length() > 8)
        dodaj("- Neispravan Matični broj");
    // Pairs of field and message, checked in this order, which is also the order of the lines in
    // the result. A further required field needs just another pair.
    const std::pair<const char*, const char*> prazna[] = {{"edtNaziv", "- Neupisan Naziv poduzetnika"},
                                                          {"edtBrojPoste", "- Neupisan Poštanski broj"},
                                                          {"edtNazivPoste", "- Neupisano Mjesto"},
                                                          {"edtAdresa", "- Neupisana Adresa"}};
    for (const auto& [k, s] : prazna)
        if (v(k).isEmpty())
            dodaj(s);
    // The codes must have their exact length, so leading zeros count: a county entered as "1" is
    // reported, "01" is not.
    if (v("edtSifraZupanije").length() != 2)
        dodaj("- Neispravna Oznaka županije");
    if (v("edtSifraOpcine").length() != 3)
        dodaj("- Neispravna Oznaka grada/općine");
    if (v("edtSifraNKD").length() != 4)
        dodaj("- Neispravna Šifra NKD");
    // The first two names depend on the layout, as on the first page. The signature fields listed
    // here sign the first page, the balance sheet and the profit and loss account.
    const std::pair<const char*, const char*> ostala[] = {
        {stari ? "edtOsobaZaKontakt" : "edtImeKontaktOsobeKnjigovodstvo", "- Neupisana Osoba za kontakt"},
        {stari ? "edtTelefon" : "edtTelefonKontaktOsobeKnjigovodstvo", "- Neupisan Telefon"},
        {"edtBilancaNaDan", "- Neupisan Datum u obrascu POD-BIL"},
        {"edtRacunOdDatuma", "- Neupisan Datum od u obrascu POD-RDG"},
        {"edtRacunDoDatuma", "- Neupisan Datum do u obrascu POD-RDG"},
        {"edtRacunPotpisMjesto", "- Neupisano Mjesto potpisa u obrascu POD-RDG"},
        {"edtRacunpotpisDatum", "- Neupisan Datum potpisa u obrascu POD-RDG"},
        {"edtRacunPotpisOsoba", "- Neupisana Osoba ovlaštena za zastupanje u obrascu POD-RDG"}};
    for (const auto& [k, s] : ostala)
        if (v(k).isEmpty())
            dodaj(s);
    // The additional data have a year field of their own. It is held to the same limits as
    // cbGodina, but the two are not compared with each other.
    if (godina("edtDodatnoZaGodinu") < 2000 || godina("edtDodatnoZaGodinu") > 2099)
        dodaj("- Neispravno upisana Godina u obrascu POD-DOP");
    // The signature of the additional data is separate from the one checked above, so it is
    // required separately.
    const std::pair<const char*, const char*> dodatni[] = {
        {"edtDodatnoPotpisMjesto", "- Neupisano Mjesto potpisa u obrascu POD-DOP"},
        {"edtDodatnoPotpisDatum", "- Neupisan Datum potpisa u obrascu POD-DOP"},
        {"edtDodatnoPotpisOsoba", "- Neupisana Osoba ovlaštena za zastupanje u obrascu POD-DOP"}};
    for (const auto& [k, s] : dodatni)
        if (v(k).isEmpty())
            dodaj(s);
    return poruka;
}

// Does not run the check itself. The completed registration number appears in print if the caller
// passes on the same data that ProvjeriOpcePodatke changed.
void UpisiHtml(const OpciPodaci& p, const IznosiGfiPod& iznosi, const NaziviPozicija& nazivi, Izgled izgled) {
    const auto v = [&](const char* k) { return p.value(t(k)); };
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"));
    RepWrite(QStringLiteral("<html>"));
    RepWrite(QStringLiteral("<head>"));
    // The report has to be stored in this encoding, or the Croatian letters will not display
    // properly.
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite(QStringLiteral("<title>FINANCIJSKO KNJIGOVODSTVO - OBRAZAC GFI-POD</title>"));
    RepWrite(QStringLiteral("<style type=\"text/css\"> th { font-weight: normal; padding-left: 0mm; "
                            "padding-right: 0mm; text-align: center; padding-bottom: 0mm; padding-top: 0mm; "
                            "background: #FFFFFF; white-space: nowrap; }</style>"));
    RepWrite(QStringLiteral("</head>"));
    RepWrite(QStringLiteral("<body>"));
    // The layout choice ends here: nothing after this call receives izgled.
    prvaStranica(p, izgled);
    // One set of signature fields is read once and used three times. The small p in the date key
    // matches the spelling in the check above.
    const QString mjesto = v("edtRacunPotpisMjesto"), datum = v("edtRacunpotpisDatum"),
                  osoba = v("edtRacunPotpisOsoba");
    potpis(mjesto, datum, osoba, true);
    naslov("B I L A N C A", "Obrazac POD-BIL", "stanje na dan " + v("edtBilancaNaDan"));
    // The ranges 1-106, 107-152 and 153 to the end follow on from one another, so each position
    // prints once.
    tablica(iznosi, nazivi, 1, 106, "Prethodna godina<br>neto", "Tekuća godina<br>neto");
    potpis(mjesto, datum, osoba, true);
    // Both dates get their full stop here, so the fields are expected without one.
    naslov("RACUN DOBITI I GUBITKA", "Obrazac POD-RDG",
           "od " + v("edtRacunOdDatuma") + ". do " + v("edtRacunDoDatuma") + ".");
    tablica(iznosi, nazivi, 107, 152, "Prethodno razdoblje", "Tekuće razdoblje");
    potpis(mjesto, datum, osoba, true);
    // Repeats the registration number and the name from the first page above the heading of the
    // additional data, since naslov prints no holder.
    RepWrite(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"10%\" "
        "class=\"fontSrednji\">Matični broj:</td><td width=\"20%\" class=\"fontSrednji okvirLRB\" "
        "align=\"center\">" +
        HtmlTekst(v("edtMaticniBroj")) +
        "</td><td width=\"10%\" class=\"fontSrednji\" align=\"right\">Naziv tvrtke:</td><td width=\"60%\" "
        "class=\"fontSrednji okvirLRB\" align=\"left\">" +
        HtmlTekst(v("edtNaziv")) + "</td></tr></table>");
    RepWrite(QStringLiteral("<div><br><br></div>"));
    naslov("DODATNI PODACI", "Obrazac POD-DOP", "za " + v("edtDodatnoZaGodinu") + ". godinu");
    // Starting at 153 is what makes tablica leave out the note column.
    tablica(iznosi, nazivi, 153, kBrojPozicija, "Prethodna godina", "Tekuća godina");
    // Uses the separate signature fields of this form and passes false, as no page follows.
    potpis(v("edtDodatnoPotpisMjesto"), v("edtDodatnoPotpisDatum"), v("edtDodatnoPotpisOsoba"), false);
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
}

} // namespace ledger::gfipod::v2009
