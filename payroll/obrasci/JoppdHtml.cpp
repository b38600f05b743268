// The printed JOPPD return: page A laid out like the official form, page B two table rows per
// line split into printed pages, each with its heading; the text the report writer shows.
#include "framework/izvjestaj/ReportWriter.h"
#include "payroll/obrasci/ObrazacJOPPD.h"
#include "shell/CommonSql.h"

#include <QLocale>
#include <QSet>

namespace payroll::obrasci {

namespace {

// Texts from the return enter the markup through this call. Where a helper takes ready markup
// instead, as Sekcija does for its amount, the caller has to make this call itself.
QString H(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// The amount format shared by the page A rows, sections VII to IX and, through Iz, the page B
// cells, so a change here alters both pages.
QString I(const Currency& c) {
    return shell::FormatirajIznos(c, 2);
}

// An invalid date gives an empty text, which leaves a period cell on page B blank instead of
// failing. 5 March 2024 prints as 05.03.2024.
QString DatumIspisa(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// Hours go through a double and the Croatian locale, so 7.5 prints as 7,50 with a decimal comma.
// ProvjereStraneB uses the same text in its messages, so the user sees there the number that
// stands on the printed page.
QString SatiIspisa(const Currency& c) {
    return QLocale(QLocale::Croatian).toString(c.toDouble(), 'f', 2);
}

// A block that forces a new printed page after it. It must stand outside a table, which is why
// Html closes the page B table before adding it.
const QString kPrijelom = QStringLiteral("<div style=\"page-break-after:always;\"> </div>");

// One printed row of page A. The two pointers are not owned and are read as UTF-8 while Redovi
// runs; string literals, as used below, outlive that call.
struct RedA {
    const char* broj;
    const char* naziv;
    Currency iznos;
};

// Adds a shaded heading row of 1 + 6 + 1 columns, matching the eight-column table of StranicaA.
// The number and the amount go in as they are, only the title passes through H, so a caller must
// hand over an amount that is already formatted. Left out, the amount cell stays blank, as for VI.
// and its subsections.
void Sekcija(QString& h, const char* broj, const char* naslov, const QString& iznos = {}) {
    h += QStringLiteral(
             "<tr><td class=\"okvirLRB bojaSiva\" align=\"center\"><b>%1</b></td><td class=\"okvirRB "
             "bojaSiva\" colspan=\"6\"><b>%2</b></td><td class=\"okvirRB bojaSiva\" align=\"right\">"
             "<b>%3</b></td></tr>\r\n")
             .arg(QString::fromUtf8(broj), H(QString::fromUtf8(naslov)), iznos);
}

// Prints the rows in the order of the list, with the same 1 + 6 + 1 columns as Sekcija, and closes
// the group with an empty row. A section without detail rows, such as VII., does not call this and
// so gets no gap after it.
void Redovi(QString& h, std::initializer_list<RedA> redovi) {
    for (const RedA& r : redovi)
        h += QStringLiteral(
                 "<tr><td class=\"okvirLRB\" align=\"center\">%1</td><td class=\"okvirRB\" colspan=\"6\">"
                 "%2</td><td class=\"okvirRB\" align=\"right\">%3</td></tr>\r\n")
                 .arg(QString::fromUtf8(r.broj), H(QString::fromUtf8(r.naziv)), I(r.iznos));
    h += QStringLiteral("<tr><td colspan=\"8\">&nbsp;</td></tr>\r\n");
}

// Returns the markup of one copy of page A and changes nothing. It does no adding up of its own:
// the amounts come from s and the counts from a, so both must be final before the call, or the
// page will disagree with the lines on page B.
QString StranicaA(const StranaA& a, const SumeStraneA& s) {
    QString h;
    h += QStringLiteral(
        "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr><td width=\"5%\"></td>"
        "<td width=\"75%\">MINISTARSTVO FINANCIJA, POREZNA UPRAVA<br />SREDIŠNJI REGISTAR "
        "OSIGURANIKA</td><td width=\"20%\" align=\"center\"><b>OBRAZAC JOPPD<br />- stranica A -</b>"
        "</td></tr></table>\r\n");
    // QString::arg replaces only a percent sign followed by a digit, so the one in 100% stays as
    // it is. Keep that in mind when adding widths or texts to a string that is completed by arg.
    h += QStringLiteral(
             "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr><td align=\"center\"><b>"
             "I Z V J E Š Ć E <br />o primicima, porezu na dohodak i prirezu te drugim doprinosima za "
             "obvezna osiguranja<br />na dan %1<br />&nbsp;</b></td></tr></table>\r\n")
             .arg(DatumIspisa(a.DatumIzvjesca));
    h += QStringLiteral("<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">\r\n");
    // From here to the closing tag each row has to add up to eight columns, counting colspan. This
    // one is 1 + 2 + 1 + 1 + 2 + 1; a row with another sum would push the amount column out of
    // line.
    h +=
        QStringLiteral(
            "<tr><td class=\"okvirLTRB bojaSiva\" align=\"center\"><b>I.</b></td><td class=\"okvirTRB "
            "bojaSiva\" colspan=\"2\"><b>OZNAKA IZVJEŠĆA</b></td><td class=\"okvirTRB\">%1</td>"
            "<td class=\"okvirTRB bojaSiva\" align=\"center\"><b>II.</b></td><td class=\"okvirTRB bojaSiva\" "
            "colspan=\"2\"><b>VRSTA IZVJEŠĆA</b></td><td class=\"okvirTRB\">%2</td></tr>\r\n")
            .arg(H(a.OznakaIzvjesca), H(a.VrstaIzvjesca));
    h += QStringLiteral(
        "<tr><td class=\"okvirLRB bojaSiva\" align=\"center\"><b>III.</b></td><td class=\"okvirRB "
        "bojaSiva\" colspan=\"3\"><b>PODACI O:</b><br />III.1. PODNOSITELJU IZVJEŠĆA</td>"
        "<td class=\"okvirRB bojaSiva\" colspan=\"4\">III.2. OBVEZNIKU PLAĆANJA</td></tr>\r\n");
    // Row for the submitter (p) beside the payer (o), spanning 1 + 1 + 2 + 4 columns. The two
    // values are treated differently: p is passed through H here, while o is inserted as given, so
    // the caller must wrap it in H.
    const auto osoba = [&h](const char* broj, const char* naziv, const QString& p, const QString& o) {
        h += QStringLiteral(
                 "<tr><td class=\"okvirLRB\" align=\"center\">%1</td><td class=\"okvirRB\">%2</td>"
                 "<td class=\"okvirRB\" colspan=\"2\">%3</td><td class=\"okvirRB\" colspan=\"4\">%4</td>"
                 "</tr>\r\n")
                 .arg(QString::fromLatin1(broj), H(QString::fromUtf8(naziv)), H(p), o);
    };
    osoba("1.", "Naziv / ime i prezime", a.PodnositeljNaziv, H(a.ObveznikNaziv));
    // The payer's address is joined only when there is a payer name. Without this test the two
    // joining spaces would be printed as text even with all three parts empty.
    osoba("2.", "Adresa", a.PodnositeljUlica + " " + a.PodnositeljBroj + " " + a.PodnositeljMjesto,
          H(a.ObveznikNaziv.isEmpty() ? QString()
                                      : a.ObveznikUlica + " " + a.ObveznikBroj + " " + a.ObveznikMjesto));
    osoba("3.", "Adresa elektroničke pošte", a.PodnositeljEmail, H(a.ObveznikEmail));
    osoba("4.", "OIB", a.PodnositeljOIB, H(a.ObveznikOIB));
    h += QStringLiteral(
             "<tr><td class=\"okvirLRB\" align=\"center\">5.</td><td class=\"okvirRB\">Oznaka "
             "podnositelja</td><td class=\"okvirRB\" colspan=\"2\">%1</td><td class=\"okvirRB bojaSiva\" "
             "colspan=\"4\">&nbsp;</td></tr>\r\n")
             .arg(H(a.PodnositeljOznaka));
    // Both counts are taken from a and not counted from the lines here. The two arg calls depend
    // on their order: the first fills %1 with the persons, the second fills %2 with the rows.
    h += QStringLiteral(
             "<tr><td class=\"okvirLRB bojaSiva\" align=\"center\"><b>IV.1.</b></td><td class=\"okvirRB "
             "bojaSiva\" colspan=\"2\"><b>BROJ OSOBA ZA KOJE SE PODNOSI IZVJEŠĆE</b></td><td "
             "class=\"okvirRB\" align=\"right\">%1</td><td class=\"okvirRB bojaSiva\" colspan=\"3\"><b>IV.2. "
             "BROJ REDAKA NA POPISU<br />POJEDINAČNIH OBRAČUNA SA STRANICE B</b></td><td class=\"okvirRB\" "
             "align=\"right\">%2</td></tr>\r\n")
             .arg(a.BrojOsoba)
             .arg(a.BrojRedaka);
    h += QStringLiteral("<tr><td colspan=\"8\">&nbsp;</td></tr>\r\n");
    Sekcija(h, "V.",
            "PODACI O UKUPNOM IZNOSU OBRAČUNANOG PREDUJMA POREZA NA DOHODAK I PRIREZA POREZU NA DOHODAK",
            QStringLiteral("IZNOS"));
    // V1 is printed as received and not added up here. IzgradiStranuB and SumeLinija set it to V11
    // + V12 after their last line; code that changes V11 or V12 afterwards must set V1 again, or
    // the first row will not match the two below it.
    Redovi(h, {{"V. 1.",
                "Ukupan iznos predujma poreza na dohodak i prireza porezu na dohodak po osnovi nesamostalnog "
                "rada (V.1.1. + V.1.2)",
                s.V1},
               {"1.1.",
                "Ukupan zbroj stupaca 14.1. i 14.2. sa stranice B pod oznakom stjecatelja "
                "primitka/osiguranika (plaća)",
                s.V11},
               {"1.2.",
                "Ukupan zbroj stupaca 14.1. i 14.2. sa stranice B pod oznakom stjecatelja "
                "primitka/osiguranika (mirovina)",
                s.V12},
               {"2.",
                "Ukupan iznos predujma poreza na dohodak i prireza porezu na dohodak po osnovi dohotka od "
                "kapitala",
                s.V2},
               {"3.",
                "Ukupan iznos predujma poreza na dohodak i prireza porezu na dohodak po osnovi dohotka od "
                "imovinskih prava i posebnih vrsta imovine",
                s.V3},
               {"4.",
                "Ukupan iznos predujma poreza na dohodak i prireza porezu na dohodak po osnovi dohotka od "
                "osiguranja",
                s.V4},
               {"5.",
                "Ukupan iznos predujma poreza na dohodak i prireza porezu na dohodak po osnovi primitka od "
                "kojeg se utvrđuje drugi dohodak",
                s.V5},
               {"6.",
                "Ukupan iznos predujma poreza na dohodak i prireza porezu na dohodak po osnovi dohotka od "
                "kamata",
                s.V6}});
    Sekcija(h, "VI.", "PODACI O UKUPNOM IZNOSU OBRAČUNANOG DOPRINOSA");
    Sekcija(h, "VI.1.", "DOPRINOS ZA MIROVINSKO OSIGURANJE NA TEMELJU GENERACIJSKE SOLIDARNOSTI");
    // The array index is the row number less one, so row 6. reads VI1[5]. SumirajZaStranicuA fills
    // that element from p126 of every line it gets, whatever the 6.1 code; the other rows get
    // p121, chosen by that code.
    Redovi(h,
           {{"1.",
             "Ukupan iznos doprinosa za mirovinsko osiguranje na temelju generacijske solidarnosti po osnovi "
             "radnog odnosa",
             s.VI1[0]},
            {"2.",
             "Ukupan iznos doprinosa za mirovinsko osiguranje na temelju generacijske solidarnosti po osnovi "
             "drugog dohotka",
             s.VI1[1]},
            {"3.",
             "Ukupan iznos doprinosa za mirovinsko osiguranje na temelju generacijske solidarnosti po osnovi "
             "poduzetničke plaće",
             s.VI1[2]},
            {"4.",
             "Ukupan iznos doprinosa za mirovinsko osiguranje na temelju generacijske solidarnosti za "
             "osiguranike za koje se doprinos uplaćuje prema posebnim propisima",
             s.VI1[3]},
            {"5.",
             "Ukupan iznos posebnog doprinosa za mirovinsko osiguranje na temelju generacijske solidarnosti "
             "za osobe osigurane u određenim okolnostima",
             s.VI1[4]},
            {"6.",
             "Ukupan iznos dodatnog doprinosa za mirovinsko osiguranje na temelju generacijske solidarnosti "
             "za staž osiguranja koji se računa s povećanim trajanjem",
             s.VI1[5]},
            {"7.",
             "Ukupan iznos doprinosa za mirovinsko osiguranje na temelju generacijske solidarnosti po osnovi "
             "obavljanja samostalne djelatnosti za osobe koje su same za sebe obvezne obračunati doprinose",
             s.VI1[6]}});
    Sekcija(h, "VI.2.", "DOPRINOS ZA MIROVINSKO OSIGURANJE NA TEMELJU INDIVIDUALNE KAPITALIZIRANE ŠTEDNJE");
    // The same index rule holds, but the rows do not run parallel to VI.1.: the increased-duration
    // contribution is row 5. here (VI2[4], from p127) and row 6. there. The self-employed follow
    // in VI2[5].
    Redovi(
        h,
        {{"1.",
          "Ukupan iznos doprinosa za mirovinsko osiguranje na temelju individualne kapitalizirane štednje "
          "po osnovi radnog odnosa",
          s.VI2[0]},
         {"2.",
          "Ukupan iznos doprinosa za mirovinsko osiguranje na temelju individualne kapitalizirane štednje "
          "po osnovi drugog dohotka",
          s.VI2[1]},
         {"3.",
          "Ukupan iznos doprinosa za mirovinsko osiguranje na temelju individualne kapitalizirane štednje "
          "po osnovi poduzetničke plaće",
          s.VI2[2]},
         {"4.",
          "Ukupan iznos doprinosa za mirovinsko osiguranje na temelju individualne kapitalizirane štednje "
          "za osiguranike za koje se doprinos uplaćuje prema posebnim propisima",
          s.VI2[3]},
         {"5.",
          "Ukupan iznos dodatnog doprinosa za mirovinsko osiguranje na temelju individualne kapitalizirane "
          "štednje za staž osiguranja koji se računa s povećanim trajanjem",
          s.VI2[4]},
         {"6.",
          "Ukupan iznos doprinosa za mirovinsko osiguranje na temelju individualne kapitalizirane štednje "
          "po osnovi obavljanja samostalne djelatnosti za osobe koje su same za sebe obvezne obračunati "
          "doprinose",
          s.VI2[5]}});
    Sekcija(h, "VI.3.", "DOPRINOS ZA ZDRAVSTVENO OSIGURANJE");
    // Twelve rows read VI3[0] to VI3[11] in order. Rows for health insurance take p123, rows for
    // protection at work take p124, and row 6. takes p128, so one line of page B can feed several
    // rows here.
    Redovi(
        h,
        {{"1.", "Ukupan iznos doprinosa za zdravstveno osiguranje po osnovi radnog odnosa", s.VI3[0]},
         {"2.", "Ukupan iznos doprinosa za zaštitu zdravlja na radu po osnovi radnog odnosa", s.VI3[1]},
         {"3.", "Ukupan iznos doprinosa za zdravstveno osiguranje po osnovi poduzetničke plaće", s.VI3[2]},
         {"4.", "Ukupan iznos doprinosa za zaštitu zdravlja na radu po osnovi poduzetničke plaće", s.VI3[3]},
         {"5.", "Ukupan iznos doprinosa za zdravstveno osiguranje po osnovi drugog dohotka", s.VI3[4]},
         {"6.", "Ukupan iznos posebnog doprinosa za korištenje zdravstvene zaštite u inozemstvu", s.VI3[5]},
         {"7.",
          "Ukupan iznos dodatnog doprinosa za zdravstveno osiguranje – za obveznike po osnovi korisnika "
          "mirovina",
          s.VI3[6]},
         {"8.",
          "Ukupan iznos doprinosa za zdravstveno osiguranje - za osiguranike za koje se doprinos uplaćuje "
          "prema posebnim propisima",
          s.VI3[7]},
         {"9.",
          "Ukupan iznos doprinosa za zaštitu zdravlja na radu - za osiguranike za koje se doprinos "
          "uplaćuje prema posebnim propisima",
          s.VI3[8]},
         {"10.",
          "Ukupan iznos posebnog doprinosa za zaštitu zdravlja na radu - za osobe osigurane u određenim "
          "okolnostima",
          s.VI3[9]},
         {"11.",
          "Ukupan iznos doprinosa za zdravstveno osiguranje po osnovi obavljanja samostalne djelatnosti "
          "za osobe koje su same za sebe obvezne obračunati doprinose",
          s.VI3[10]},
         {"12.",
          "Ukupan iznos doprinosa za zaštitu zdravlja na radu po osnovi obavljanja samostalne "
          "djelatnosti za osobe koje su same za sebe obvezne obračunati doprinose",
          s.VI3[11]}});
    Sekcija(h, "VI.4.", "DOPRINOS ZA ZAPOŠLJAVANJE");
    // The labels run 1., 3., 4., and the index still follows the label: 3. reads VI4[2] and 4.
    // reads VI4[3]. VI4[1] has no row, and SumirajZaStranicuA adds nothing to it. Renumbering the
    // labels would break the link to the indexes.
    Redovi(h,
           {{"1.", "Ukupan iznos doprinosa za zapošljavanje", s.VI4[0]},
            {"3.", "Ukupan iznos doprinosa za zapošljavanje prema poduzetničkoj plaći", s.VI4[2]},
            {"4.",
             "Ukupan iznos doprinosa za zapošljavanje po osnovi obavljanja samostalne djelatnosti za osobe "
             "koje su same za sebe obvezne obračunati doprinose",
             s.VI4[3]}});
    // Sections VII. to IX. have no detail rows, so their amount is formatted here and put straight
    // into the heading row.
    Sekcija(h, "VII.", "ISPLAĆENI NEOPOREZIVI PRIMICI", I(s.VII));
    Sekcija(h, "VIII.",
            "NAPLAĆENA KAMATA ZA DOPRINOSE ZA MIROVINSKO OSIGURANJE NA TEMELJU INDIVIDUALNE KAPITALIZIRANE "
            "ŠTEDNJE",
            I(s.VIII));
    // Unlike VII. and VIII., this total is not summed from page B lines; SumeLinija copies it from
    // the totals it is given, together with X1 and X2.
    Sekcija(h, "IX.",
            "UKUPAN IZNOS NEOPOREZIVIH PRIMITAKA NEREZIDENATA KOJE ISPLAĆUJU NEPROFITNE ORGANIZACIJE DO "
            "PROPISANOG "
            "IZNOSA",
            I(s.IX));
    Sekcija(h, "X.",
            "PODACI O BROJU OSOBA I NAKNADI UTVRĐENOJ SUKLADNO ODREDBAMA ZAKONA O PROFESIONALNOJ "
            "REHABILITACIJI I "
            "ZAPOŠLJAVANJU OSOBA S INVALIDITETOM");
    // RedA holds a Currency only, so the number of persons is converted to share the row layout
    // with the amount below it.
    Redovi(h, {{"1.", "Broj osoba s invaliditetom koje je obveznik bio dužan zaposliti",
                Currency::fromInt(s.X1)},
               {"2.", "Iznos obračunane naknade", s.X2}});
    h += QStringLiteral("</table>\r\n<p>&nbsp;</p>\r\n");
    h += QStringLiteral(
             "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr><td align=\"center\">Izvješće "
             "sastavio<br />(ime, prezime i potpis)<br />&nbsp;</td><td align=\"center\">Potpis i pečat<br />"
             "ovlaštene osobe<br />obveznika podnošenja<br />&nbsp;</td><td align=\"center\">Potpis "
             "službenika PU</td><td align=\"center\">Datum primitka</td></tr><tr><td align=\"center\">"
             "_______________________<br />%1 %2</td><td align=\"center\">_______________________</td><td>"
             "</td><td align=\"center\">|__|__| |__|__| |__|__|__|__|</td></tr></table>\r\n")
             .arg(H(a.SastavioIme), H(a.SastavioPrezime));
    return h;
}

// Starts one printed page of page B and leaves its table open after the heading. The caller must
// add the data rows and the closing table tag. stranica is the number of this page and stranica_
// the number of all pages, so the heading can read 2 / 3. The last two arg calls fill the lowest
// marker left, which is why the page number comes before the total.
QString ZaglavljeStraniceB(const StranaA& a, bool od2024, int stranica, int stranica_) {
    QString h = QStringLiteral(
                    "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr><td colspan=\"5\" "
                    "align=\"right\"><b>Stranica B</b></td></tr><tr><td>I. OIB podnositelja izvješća: %1</td>"
                    "<td>II. Oznaka izvješća: %2</td><td>III. Vrsta izvješća: %3</td><td></td><td>IV. Redni "
                    "broj stranice: %4 / %5</td></tr></table>\r\n")
                    .arg(H(a.PodnositeljOIB), H(a.OznakaIzvjesca), H(a.VrstaIzvjesca))
                    .arg(stranica)
                    .arg(stranica_);
    // The title follows the report date, while the value in p129 was picked in GlavnaLinija by the
    // payment date against the same limit of 1 January 2024. Both dates must lie on the same side
    // of it for title and value to belong together; the same holds for 7.2.
    const QString t129 =
        od2024 ? QStringLiteral("12.9. Iznos umanjenja osnovice za MO na temelju generacijske solidarnosti")
               : QStringLiteral("12.9. Poseban doprinos za zapošljavanje osoba s invaliditetom");
    const QString t72 =
        od2024 ? QStringLiteral("7.2. Oznaka načina umanjenja MIO1 osnovice")
               : QStringLiteral("7.2. Obveza posebnog doprinosa za potic. zapošlj. osoba s invaliditetom");
    // Titles for the upper of the two heading rows. There are 19, and with the row number, which
    // spans both rows, they make 20 columns. Their order must match the first data row built in
    // Html, since only the position ties a title to its value.
    const QStringList prvi{"2. Šifra općine / grada prebivališta / boravišta",
                           "4. OIB stjecatelja / osiguranika",
                           "6.1. Oznaka stjecatelja / osiguranika",
                           "7.1. Obveza dodatnog doprinosa za MO za staž s poveć. trajanjem",
                           "8. Oznaka prvog / zadnjeg mjeseca u osig. po istoj osnovi",
                           "10. Ukupni sati rada",
                           "10.0. Ukupni neodrađeni sati rada",
                           "11. Iznos primitka (oporezivi)",
                           "12.1. Doprinos za mirovinsko osiguranje",
                           "12.3. Doprinos za zdravstveno osiguranje",
                           "12.5. Doprinos za zapošljavanje",
                           "12.7. Dodatni doprinos za mirov. osig. za staž osig. s poveć. traj. - II stup",
                           t129,
                           "13.2. Izdatak - uplaćeni doprinos za mirovinsko osiguranje",
                           "13.4. Osobni odbitak",
                           "14.1. Iznos obračunanog poreza na dohodak",
                           "15.1. Oznaka neoporezivog primitka",
                           "16.1. Oznaka načina isplate",
                           "17. Obračunani primitak od nesam. rada (plaća)"};
    // Titles for the lower row, also 19, each standing under its partner above: 12.2. under 12.1.,
    // 13.1. under 12.9. The last entry has no column of its own and stands under 17., matching the
    // bare cell that ends the second data row.
    const QStringList drugi{"3. Šifra općine / grada rada",
                            "5. Ime i prezime stjecatelja / osiguranika",
                            "6.2. Oznaka primitka / obveze doprinosa",
                            t72,
                            "9. Oznaka punog / nepunog rad. vrem. ili rada na pola rad. vrem.",
                            "10.1. Razdoblje obračuna od",
                            "10.2. Razdoblje obračuna do",
                            "12. Osnovica za obračun doprinosa",
                            "12.2. Doprinos za mirovinsko osiguranje - II STUP",
                            "12.4. Doprinos za zaštitu zdravlja na radu",
                            "12.6. Dodatni doprinos za mirov. osig. za staž osig. s povećanim trajanjem",
                            "12.8. Poseban doprinos za korištenje zdravstvene zaštite u inozemstvu",
                            "13.1. Izdatak",
                            "13.3. Dohodak",
                            "13.5. Porezna osnovica",
                            "14.2. Iznos obračunanog prireza porezu na dohodak",
                            "15.2. Iznos neoporezivog primitka",
                            "16.2. Iznos za isplatu",
                            ""};
    // The header group lets a renderer that supports it repeat the titles when one block of lines
    // runs over more than one sheet.
    h += QStringLiteral(
        "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\">\r\n<thead style=\"display: "
        "table-header-group;\">\r\n<tr><th class=\"okvirLTRB bojaSiva\" align=\"center\" rowspan=\"2\">1. "
        "Red. broj</th>");
    for (const QString& t : prvi)
        h += QStringLiteral("<th class=\"okvirTRB bojaSiva\" align=\"center\">%1</th>").arg(H(t));
    h += QStringLiteral("</tr>\r\n<tr>");
    for (const QString& t : drugi)
        h += QStringLiteral("<th class=\"okvirRB bojaSiva\" align=\"center\">%1</th>").arg(H(t));
    h += QStringLiteral("</tr>\r\n</thead>\r\n");
    return h;
}

// Centred cell for codes, hours and dates. It takes raw text and applies H itself. The
// non-breaking space keeps the cell from being empty when the code is empty.
QString Kod(const QString& t) {
    return QStringLiteral("<td class=\"strB okvirRB\" align=\"center\">%1&nbsp;</td>").arg(H(t));
}
// The counterpart of Kod for amounts, aligned right, with the space in front so that the digits
// stay at the right edge.
QString Iz(const Currency& c) {
    return QStringLiteral("<td class=\"strB okvirRB\" align=\"right\">&nbsp;%1</td>").arg(I(c));
}

} // namespace

// Builds the whole document from the stored a_, sume_ and linije_ without changing them.
// primjeraka repeats page A only; page B is printed once, after the last copy.
QString ObrazacJOPPD::Html(const QString& modul, int primjeraka, int stavkiNaStranici) const {
    primjeraka = std::max(primjeraka, 1);
    // Both numbers are raised to at least 1. For this one it is essential, as it is the divisor of
    // the page count and of the page-break test below, and zero would be a division by zero.
    stavkiNaStranici = std::max(stavkiNaStranici, 1);
    QString h;
    // Only th and td.strB get rules in this head. The border and shading classes used by the cells
    // must get theirs from print.css, which is linked by a relative name, so the viewer has to be
    // able to resolve it.
    h += QStringLiteral(
             "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n<meta "
             "http-equiv=\"Content-Type\" "
             "content=\"text/html; charset=windows-1250\">\r\n<link rel=\"stylesheet\" type=\"text/css\" "
             "href=\"print.css\">\r\n<title>%1 - OBRAZAC JOPPD</title>\r\n<style type=\"text/css\">th, "
             "td.strB { font-size: 8px; font-weight: normal; padding: 1mm 1mm 1mm 1mm; white-space: normal; "
             "}</style>\r\n</head>\r\n<body>\r\n")
             .arg(H(modul));
    // A return of this type consists of page A alone: the page B part is skipped, even if linije_
    // holds lines, and nothing is put after the last copy.
    const bool invalidi = a_.VrstaIzvjesca == kNaknadaZaInvalide;
    for (int i = 0; i < primjeraka; ++i) {
        h += StranicaA(a_, sume_);
        if (!invalidi || i + 1 < primjeraka)
            h += kPrijelom + QStringLiteral("\r\n");
    }
    if (!invalidi) {
        h += kPrijelom + QStringLiteral("\r\n");
        const int n = static_cast<int>(linije_.size());
        // Division rounded up: 25 lines at 10 a page give (25 + 9) / 10 = 3 pages. With no lines
        // the result is 0 and is raised to 1, because the first heading is printed regardless and
        // should read 1 / 1.
        const int stranica_ = std::max(1, (n + stavkiNaStranici - 1) / stavkiNaStranici);
        const bool od2024 = a_.DatumIzvjesca >= QDate(2024, 1, 1);
        h += ZaglavljeStraniceB(a_, od2024, 1, stranica_);
        for (int i = 0; i < n; ++i) {
            const LinijaB& l = linije_[static_cast<size_t>(i)];
            // Prints the line's own p1 and not the loop index, since ZadrziOznacene may have left
            // gaps or numbers that do not start at 1. The cell spans both table rows of the line,
            // so the second row starts one cell later.
            h += QStringLiteral("<tr><td class=\"strB okvirLRB\" align=\"center\" rowspan=\"2\">%1.</td>")
                     .arg(l.p1);
            // Upper row, 19 cells in the order of prvi. The OIB is written out by hand because it
            // is aligned left, unlike the cells from Kod.
            h += Kod(l.p2) +
                 QStringLiteral("<td class=\"strB okvirRB\" align=\"left\">%1&nbsp;</td>").arg(H(l.p4)) +
                 Kod(l.p61) + Kod(l.p71) + Kod(l.p8) + Kod(SatiIspisa(l.p10)) + Kod(SatiIspisa(l.p100)) +
                 Iz(l.p11) + Iz(l.p121) + Iz(l.p123) + Iz(l.p125) + Iz(l.p127) + Iz(l.p129) + Iz(l.p132) +
                 Iz(l.p134) + Iz(l.p141) + Kod(l.p151) + Kod(l.p161) + Iz(l.p17) +
                 QStringLiteral("</tr>\r\n<tr>");
            // Lower row, 19 cells in the order of drugi, closing with a bare cell under p17. A
            // column added to one row needs a partner in the other and a title in both heading
            // lists.
            h += Kod(l.p3) +
                 QStringLiteral("<td class=\"strB okvirRB\" align=\"left\">%1&nbsp;</td>").arg(H(l.p5)) +
                 Kod(l.p62) + Kod(l.p72) + Kod(l.p9) + Kod(DatumIspisa(l.p101)) + Kod(DatumIspisa(l.p102)) +
                 Iz(l.p12) + Iz(l.p122) + Iz(l.p124) + Iz(l.p126) + Iz(l.p128) + Iz(l.p131) + Iz(l.p133) +
                 Iz(l.p135) + Iz(l.p142) + Iz(l.p152) + Iz(l.p162) +
                 QStringLiteral("<td class=\"strB okvirRB\"></td></tr>\r\n");
            // Breaks after each full page, but only when more lines follow. With 20 lines at 10 a
            // page it breaks after the tenth and not after the twentieth, so no page with a
            // heading alone is added at the end.
            if ((i + 1) % stavkiNaStranici == 0 && i + 1 < n) {
                h += QStringLiteral("</table>\r\n") + kPrijelom + QStringLiteral("\r\n");
                // After the tenth line of ten a page this gives 10 / 10 + 1 = 2, the number of the
                // page being opened.
                h += ZaglavljeStraniceB(a_, od2024, (i + 1) / stavkiNaStranici + 1, stranica_);
            }
        }
        // Closes the table left open by the last heading, then adds the signature once, after the
        // last line and not on each page.
        h += QStringLiteral(
            "</table>\r\n<table width=\"100%\"><tr><td>&nbsp;</td></tr><tr><td width=\"70%\"></td>"
            "<td width=\"30%\" align=\"center\">M.P. ___________________<br />(potpis i pečat "
            "ovlaštene osobe)</td></tr></table>\r\n");
    }
    h += QStringLiteral("</body>\r\n</html>\r\n");
    return h;
}

// Returns at most two texts, first the missing OIBs that stop the return, then the remarks on
// hours that do not. The list is empty when there is nothing to report. With no OIB missing, the
// remarks come first, so a caller cannot tell the two kinds apart by position.
QStringList ObrazacJOPPD::ProvjereStraneB() const {
    QStringList oib, sati;
    // Holds the messages already issued, so a person with several lines is named once. The key is
    // the text with the name in it, so people of the same name share one entry. The remarks on
    // hours are not filtered and appear for each line concerned.
    QSet<QString> vec;
    for (const LinijaB& l : linije_) {
        const QString t = QStringLiteral("- ") + l.p5 + QStringLiteral(" - nije upisan OIB.");
        // The trimmed value is tested, so an OIB made of spaces counts as missing too.
        if (l.p4.trimmed().isEmpty() && !vec.contains(t)) {
            vec.insert(t);
            oib << t;
        }
        // Only a fraction is reported: 7.5 hours gives a remark, 8.00 does not. Worked and
        // unworked hours are tested separately, so one line can give both.
        if (l.p10.hasFraction())
            sati << QStringLiteral("- ") + l.p5 + QStringLiteral(" - broj sati rada (") + SatiIspisa(l.p10) +
                        QStringLiteral(") će se pretvoriti u cijeli broj u XML shemi.");
        if (l.p100.hasFraction())
            sati << QStringLiteral("- ") + l.p5 + QStringLiteral(" - broj neodrađenih sati rada (") +
                        SatiIspisa(l.p100) + QStringLiteral(") će se pretvoriti u cijeli broj u XML shemi.");
        // A receipt for work in full, part or half time with no hours worked or not worked: a salary
        // entered by its gross amount takes the hours only as typed on its line.
        if ((l.p9 == QLatin1String("1") || l.p9 == QLatin1String("2") || l.p9 == QLatin1String("3")) &&
            l.p10 == Currency() && l.p100 == Currency())
            sati << QStringLiteral("- ") + l.p5 +
                        QStringLiteral(" - broj sati rada (10.) je 0: sate rada upišite u stavci plaće "
                                       "(stupac \"Sati\"), inače ostaje 0.");
    }
    // Each group gets its own introduction and is added only if it has entries, which is what
    // keeps the result empty for a return without remarks.
    QStringList poruke;
    if (!oib.isEmpty())
        poruke << QStringLiteral("Iz ovih razloga JOPPD ne može proći provjeru:\r\n\r\n") + oib.join("\r\n") +
                      "\r\n";
    if (!sati.isEmpty())
        poruke << QStringLiteral("Ovo su greške upozorenja, XML će proći provjeru:\r\n\r\n") +
                      sati.join("\r\n") + "\r\n";
    return poruke;
}

} // namespace payroll::obrasci
