/*
 * Turns the entries of an EU issued-invoice book for a period into the recapitulative statement,
 * once as XML and once as HTML. DohvatiRetkeZP runs the query of TekstUpitaZP and returns one row
 * for each country and VAT number; both writers take these rows and add up the totals on their
 * own. Neither writer checks its input, so ProvjeriRetkeZP and the check of the filer's data have
 * to run before them. The XML takes the filer through PodnositeljZP, the HTML straight from
 * MaticniPodaciPDV, so telephone and house number can read differently in the two.
 */
#include "tax/ZbirnaPrijavaZP.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "tax/PorezniBrojPartnera.h"
#include "tax/SadrzajObrascaPDV.h"

#include <stdexcept>

namespace tax {

namespace {

QString xmlIznos(rtl::Currency c) {
    QString t = c.roundedTo(2).toSqlString();
    t.chop(2);
    return t;
}

// The addition is trimmed and joined without a blank, so "12" and " a" give "12a". Only when both
// are empty does "bb" stand in, which keeps the element Broj from being empty.
QString kucniBroj(const MaticniPodaciPDV& p) {
    const QString b = p.adresaBroj + p.adresaDodatak.trimmed();
    return b.isEmpty() ? QStringLiteral("bb") : b;
}

} // namespace

QString TekstUpitaZP(const UpitZP& u) {
    // The prefix becomes part of table names, which cannot be bound as parameters, so anything but
    // the three known ledgers is refused before it reaches the SQL text.
    if (u.prefiks != QLatin1String("Financijsko") && u.prefiks != QLatin1String("Neprofitno") &&
        u.prefiks != QLatin1String("Obrtnici"))
        throw std::invalid_argument("ZP: unknown ledger " + u.prefiks.toStdString());
    // The chart of accounts of "Financijsko" has no prefix, unlike its other tables; "Obrtnici"
    // gives "ObrtniciKontniPlan".
    const QString kp =
        u.prefiks == QLatin1String("Financijsko") ? QStringLiteral("KontniPlan") : u.prefiks + "KontniPlan";
    // The left joins keep amounts whose partner or country is missing; they sort first, and
    // ProvjeriRetkeZP reports them. Sums are rounded after adding, so 0.004 and 0.004 give 0.01
    // and not 0. The columns for procedures 42 and 63 and for triangular trade are constant zeros,
    // as the query does not split goods by kind. A buyer whose amounts cancel out still gets a
    // line, and a book flagged NeUlaziUPDVObrazac yields no lines at all.
    return QStringLiteral(
               "SELECT D.OznakaVAT AS KodDrzave, V.Broj AS IdentBrojPrimatelja,"
               " round(SUM(coalesce(B.IsporukaDobaraUnutarEU, 0)), 2)::numeric(19, 4) AS "
               "VrijednostIsporukeDobara,"
               " 0::numeric(19, 4) AS VrijednostIsporukeDobara_4263,"
               " 0::numeric(19, 4) AS VrijednostIsporukeDobara_trostrano,"
               " round(SUM(coalesce(B.ObavljeneUslugeUnutarEU, 0)), 2)::numeric(19, 4) AS "
               "VrijednostObavljenihUsluga"
               " FROM %1IRA B JOIN %1Stavke S ON S.ID = B.StavkaID JOIN %2 K ON K.ID = S.KontoID"
               " JOIN %1Zaglavlja Z ON Z.ID = S.ZaglavljeID JOIN PorezneKnjige PK ON PK.ID = B.KnjigaID"
               " LEFT JOIN PoslovniPartneri PP ON PP.ID = S.PoslovniPartnerID LEFT JOIN Drzave D ON D.ID = "
               "PP.DrzavaID")
               .arg(u.prefiks, kp) +
           // The form files the buyer's number without its country code, so that one buyer under
           // both spellings is one line.
           SpojPoreznogBrojaBezOznake("PP", "D", "V") +
           QStringLiteral(" WHERE Z.RadnaOrganizacijaID = :RO AND Z.Datum >= :Od AND Z.Datum < :DoIskljucivo"
                          " AND B.KnjigaID = :Knjiga AND coalesce(PK.NeUlaziUPDVObrazac, 0) = 0"
                          " GROUP BY D.OznakaVAT, V.Broj ORDER BY D.OznakaVAT NULLS FIRST, V.Broj NULLS "
                          "FIRST");
}

std::vector<RedakZP> DohvatiRetkeZP(ado::TADOConnection& conn, const UpitZP& u) {
    ado::TADOQuery q(nullptr, "qPodaci");
    q.SetConnection(&conn);
    q.SQL.SetText(TekstUpitaZP(u));
    q.Parameters.ParamByName("RO").SetValue(u.radnaOrganizacijaID);
    q.Parameters.ParamByName("Knjiga").SetValue(u.knjigaID);
    q.Parameters.ParamByName("Od").SetValue(QDateTime(u.od, QTime(0, 0)));
    // The upper limit is midnight after the last day and is itself excluded. For a period ending
    // on 31 January the test is "before 1 February 00:00", so an entry of 31 January at 15:30
    // still counts.
    q.Parameters.ParamByName("DoIskljucivo").SetValue(QDateTime(u.do_.addDays(1), QTime(0, 0)));
    q.Open();
    std::vector<RedakZP> r;
    // The values fill RedakZP by position. Its last four fields share one type, so a swapped pair
    // would compile and put amounts in the wrong column.
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("KodDrzave").AsString(), q.FieldByName("IdentBrojPrimatelja").AsString(),
                     q.FieldByName("VrijednostIsporukeDobara").AsCurrency(),
                     q.FieldByName("VrijednostIsporukeDobara_4263").AsCurrency(),
                     q.FieldByName("VrijednostIsporukeDobara_trostrano").AsCurrency(),
                     q.FieldByName("VrijednostObavljenihUsluga").AsCurrency()});
    return r;
}

// Two flags gather the faults over all rows, so each message appears once however many rows have
// it. No rows means no message: an empty statement passes.
QString ProvjeriRetkeZP(const std::vector<RedakZP>& redovi) {
    bool bezDrzave = false, losBroj = false;
    for (const RedakZP& r : redovi) {
        bezDrzave = bezDrzave || r.kodDrzave.isEmpty();
        // The length is that of the number without its country code: 12 characters pass, 13 do
        // not.
        losBroj = losBroj || r.pdvID.isEmpty() || r.pdvID.size() > 12;
    }
    QString t;
    if (bezDrzave)
        t += QStringLiteral("- Postoje stavke bez upisane VAT oznake države primatelja\r\n");
    if (losBroj)
        t +=
            QStringLiteral("- Postoje stavke s neupisanim ili neispravnim (>12) PDV identifikacijskim brojem "
                           "primatelja\r\n");
    return t;
}

// The version also stands in the verzijaSheme attribute of XmlObrascaZP and in the Uskladjenost
// value of MetapodaciObrascaZP; the three have to change together.
QString ImenskiProstorObrascaZP() {
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacZP/v1-0");
}

Metapodaci MetapodaciObrascaZP() {
    return NoviMetapodaci(
        QStringLiteral("Zbirna prijavu za isporuke dobara i usluga u druge države članice Europske unije"),
        QStringLiteral("Dravik"), QStringLiteral("ObrazacZP-v1-0"));
}

// The telephone is already normalised here, so ProvjeriPodatkePodnositelja should be called with
// telefonNormaliziran set to true. The activity code stays unset, which skips its check.
PodaciPodnositelja PodnositeljZP(const MaticniPodaciPDV& p) {
    PodaciPodnositelja d;
    d.naziv = p.naziv;
    d.oib = p.oib;
    d.mjesto = p.mjesto;
    d.ulica = p.adresaUlica;
    d.kucniBroj = kucniBroj(p);
    d.brojIspostave = p.ispostavaBroj;
    d.ime = p.kontaktIme;
    d.prezime = p.kontaktPrezime;
    d.telefon = NormalizirajTelefon(p.kontaktTelefon);
    d.email = p.kontaktEmail;
    return d;
}

// Writes the values as they come: an empty one still produces its element, with nothing between
// the tags. The indents are fixed, so the block lines up only inside a parent indented by two.
void UpisiObveznika(XmlRedovi& x, const PodaciPodnositelja& d) {
    x.Otvori(4, "Obveznik");
    x.Element(6, "Naziv", d.naziv);
    x.Element(6, "OIB", d.oib);
    x.Otvori(6, "Adresa");
    x.Element(8, "Mjesto", d.mjesto);
    x.Element(8, "Ulica", d.ulica);
    x.Element(8, "Broj", d.kucniBroj);
    x.Zatvori(6, "Adresa");
    x.Zatvori(4, "Obveznik");
}

void UpisiZaglavljeZP(XmlRedovi& x, const MaticniPodaciPDV& p, const QDate& od, const QDate& do_) {
    const PodaciPodnositelja d = PodnositeljZP(p);
    x.Otvori(2, "Zaglavlje");
    x.Otvori(4, "Razdoblje");
    // DatumDo is the last day of the period itself, not the day after it that the query uses as
    // its limit. An invalid date would come out as an empty element.
    x.Element(6, "DatumOd", od.toString("yyyy-MM-dd"));
    x.Element(6, "DatumDo", do_.toString("yyyy-MM-dd"));
    x.Zatvori(4, "Razdoblje");
    UpisiObveznika(x, d);
    x.Otvori(4, "ObracunSastavio");
    x.Element(6, "Ime", d.ime);
    x.Element(6, "Prezime", d.prezime);
    // Telephone and e-mail are optional in the schema: an empty one is left out rather than
    // written as a value the schema refuses.
    if (!d.telefon.isEmpty())
        x.Element(6, "Telefon", d.telefon);
    if (!d.email.isEmpty())
        x.Element(6, "Email", d.email);
    x.Zatvori(4, "ObracunSastavio");
    x.Element(4, "Ispostava", d.brojIspostave);
    x.Zatvori(2, "Zaglavlje");
}

// Rows are written in the order given and numbered from 1, so the query's sorting decides RedBr.
// Without rows, Isporuke stays empty and the totals are zero.
XmlRedovi XmlObrascaZP(const MaticniPodaciPDV& p, const QDate& od, const QDate& do_,
                       const std::vector<RedakZP>& redovi, const Metapodaci& m) {
    XmlRedovi x;
    // The root's default namespace covers the header and the body. The metadata block, written
    // without a prefix, replaces it with its own for its children only.
    x.Otvori(0, "ObrazacZP", {{"xmlns", ImenskiProstorObrascaZP()}, {"verzijaSheme", "1.0"}});
    UpisiMetapodatke(x, m, 2);
    UpisiZaglavljeZP(x, p, od, do_);
    x.Otvori(2, "Tijelo");
    x.Otvori(4, "Isporuke");
    rtl::Currency u1, u2, u3, u4;
    int rb = 0;
    for (const RedakZP& r : redovi) {
        // Nesting follows from the order of the Otvori and Zatvori calls; the indent is only
        // layout.
        x.Otvori(4, "Isporuka");
        x.Element(6, "RedBr", QString::number(++rb));
        x.Element(6, "KodDrzave", r.kodDrzave);
        x.Element(6, "PDVID", r.pdvID);
        x.Element(6, "I1", xmlIznos(r.dobra));
        x.Element(6, "I2", xmlIznos(r.dobra4263));
        x.Element(6, "I3", xmlIznos(r.dobraTrostrano));
        x.Element(6, "I4", xmlIznos(r.usluge));
        x.Zatvori(4, "Isporuka");
        // The totals add the row values before xmlIznos rounds them. They match the printed lines
        // because the query already delivers cents; rows of 0.004 and 0.004 would print as 0.00
        // each with a total of 0.01.
        u1 += r.dobra;
        u2 += r.dobra4263;
        u3 += r.dobraTrostrano;
        u4 += r.usluge;
    }
    x.Zatvori(4, "Isporuke");
    x.Otvori(4, "IsporukeUkupno");
    x.Element(6, "I1", xmlIznos(u1));
    x.Element(6, "I2", xmlIznos(u2));
    x.Element(6, "I3", xmlIznos(u3));
    x.Element(6, "I4", xmlIznos(u4));
    x.Zatvori(4, "IsporukeUkupno");
    x.Zatvori(2, "Tijelo");
    x.Zatvori(0, "ObrazacZP");
    return x;
}

// Writes the form piece by piece to the current report. Labels are literal HTML, while texts from
// the data pass through HtmlTekst, so a name containing "&" or "<" cannot break the markup. The
// numbers in brackets are the form's own field numbers.
void UpisiHtmlObrascaZP(const QString& naslov, const MaticniPodaciPDV& p, const QDate& do_,
                        const std::vector<RedakZP>& redovi) {
    using framework::izvjestaj::HtmlTekst;
    using framework::izvjestaj::RepWrite;
    // The tax representative's number is filled only when vodiServis is set; otherwise field 6
    // shows just the country code.
    const QString zastupnik = p.vodiServis ? p.servisOIB : QString();
    // The blank before the number is added only when there is one, and the addition follows as
    // stored: "Ulica", "5" and "a" give "Ulica 5a". There is no "bb" here, unlike in the XML.
    const QString adresa =
        p.adresaUlica + (p.adresaBroj.isEmpty() ? QString() : " " + p.adresaBroj) + p.adresaDodatak;
    framework::izvjestaj::RepPocetakHTML(naslov);
    // Holds only the opening tag, so every use needs its own closing tag further on.
    const QString tablica = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">");
    RepWrite(
        tablica +
        "<tr><td align=\"right\" style=\"font-weight: bold; font-size: 4mm\">OBRAZAC ZP</td></tr></table>");
    RepWrite(tablica);
    // The non-breaking space after a value keeps the cell from being empty when the value is. "HR"
    // has its own cell, so p.oib has to come without the country code.
    RepWrite("<tr><td class=\"okvirLTRB\">POREZNA UPRAVA<br>PODRUČNI URED (1)</td><td class=\"okvirTRB\">" +
             HtmlTekst(p.poreznaUprava) +
             "&nbsp;</td><td>&nbsp;</td><td class=\"okvirLTRB\">PDV identifikacijski "
             "broj (3)</td><td class=\"okvirTRB\">HR</td><td class=\"okvirTRB\">" +
             HtmlTekst(p.oib) + "&nbsp;</td></tr>");
    RepWrite("<tr><td class=\"okvirLRB\">ISPOSTAVA (2)</td><td class=\"okvirRB\">" +
             HtmlTekst(p.ispostavaNaziv) +
             "&nbsp;</td><td>&nbsp;</td><td class=\"okvirLRB\">Porezni obveznik<br>(naziv/ime i prezime) "
             "(4)</td><td "
             "class=\"okvirRB\" colspan=\"2\">" +
             HtmlTekst(p.naziv) + "&nbsp;</td></tr>");
    RepWrite(
        "<tr><td></td><td></td><td></td><td class=\"okvirLRB\">Adresa<br>(mjesto, ulica i broj) (5)</td><td "
        "class=\"okvirRB\" colspan=\"2\">" +
        HtmlTekst(adresa) + "<br>" + HtmlTekst(p.mjesto) + "&nbsp;</td></tr>");
    RepWrite("<tr><td></td><td></td><td></td><td class=\"okvirLRB\">PDV identifikacijski broj<br>poreznog "
             "zastupnika "
             "(6)</td><td class=\"okvirRB\">HR</td><td class=\"okvirRB\">" +
             HtmlTekst(zastupnik) + "&nbsp;</td></tr>");
    RepWrite("</table>");
    RepWrite(tablica + "<tr><td>&nbsp;</td></tr></table>");
    // Month and year come from the last day alone, which is why the start of the period is not a
    // parameter. A longer period would carry the name of its last month.
    RepWrite(tablica +
             "<tr><td align=\"center\" style=\"font-weight: bold; font-size: 4mm\">ZBIRNA PRIJAVA</td></tr>"
             "<tr><td align=\"center\" style=\"font-weight: bold; font-size: 3mm\">za isporuke dobara i "
             "usluga u druge "
             "države članice Europske unije</td></tr><tr><td align=\"center\" style=\"font-weight: bold; "
             "font-size: "
             "3mm\">za mjesec " +
             QString::number(do_.month()) + ". godine " + QString::number(do_.year()) +
             ".</td></tr><tr><td align=\"center\">(7)</td></tr></table>");
    RepWrite(tablica);
    // This table stays open through the rows, the totals and the section on moved goods. It has
    // seven columns, so the cells of each row, colspans included, have to add up to seven. As a
    // thead, the heading can repeat on every printed page.
    RepWrite(
        "<thead><tr><td class=\"okvirLTRB\" align=\"right\">Red. br.<br>(8)</td><td class=\"okvirTRB\">Kod "
        "države<br>(9)</td><td class=\"okvirTRB\">PDV identifikacijski broj primatelja<br>(bez koda "
        "države)<br>(10)</td><td class=\"okvirTRB\" align=\"right\">Vrijednost isporuke dobara<br>(u valuti "
        "obračuna)<br>(11)</td><td class=\"okvirTRB\" align=\"right\">Vrijednost isporuke dobara u "
        "postupcima 42 "
        "i 63<br>(u valuti obračuna)<br>(12)</td><td class=\"okvirTRB\" align=\"right\">Vrijednost isporuke "
        "dobara u okviru trostranog posla<br>(u valuti obračuna)<br>(13)</td><td class=\"okvirTRB\" "
        "align=\"right\">Vrijednost obavljenih usluga<br>(u valuti obračuna)<br>(14)</td></tr></thead>");
    rtl::Currency u1, u2, u3, u4;
    int rb = 0;
    for (const RedakZP& r : redovi) {
        framework::izvjestaj::RepStep();
        RepWrite("<tr><td class=\"okvirLRB\" align=\"right\">" + QString::number(++rb) +
                 ". </td><td class=\"okvirRB\">" + HtmlTekst(r.kodDrzave) +
                 "&nbsp;</td><td class=\"okvirRB\">" + HtmlTekst(r.pdvID) +
                 "&nbsp;</td><td class=\"okvirRB\" align=\"right\">" + shell::FormatirajIznos(r.dobra, 2) +
                 "</td><td class=\"okvirRB\" align=\"right\">" + shell::FormatirajIznos(r.dobra4263, 2) +
                 "</td><td class=\"okvirRB\" align=\"right\">" + shell::FormatirajIznos(r.dobraTrostrano, 2) +
                 "</td><td class=\"okvirRB\" align=\"right\">" + shell::FormatirajIznos(r.usluge, 2) +
                 "</td></tr>");
        // The same addition as in XmlObrascaZP, over the same rows; a change to one has to be made
        // in the other, or form and file will disagree.
        u1 += r.dobra;
        u2 += r.dobra4263;
        u3 += r.dobraTrostrano;
        u4 += r.usluge;
    }
    RepWrite("<tr><td class=\"okvirLRB\" colspan=\"3\">Ukupna vrijednost:</td><td class=\"okvirRB\" "
             "align=\"right\">" +
             shell::FormatirajIznos(u1, 2) + "<br>(15)</td><td class=\"okvirRB\" align=\"right\">" +
             shell::FormatirajIznos(u2, 2) + "<br>(16)</td><td class=\"okvirRB\" align=\"right\">" +
             shell::FormatirajIznos(u3, 2) + "<br>(17)</td><td class=\"okvirRB\" align=\"right\">" +
             shell::FormatirajIznos(u4, 2) + "<br>(18)</td></tr>");
    RepWrite(
        "<tr><td class=\"okvirLRB\" colspan=\"5\" align=\"center\">Aranžman za premještanje dobara</td><td "
        "colspan=\"2\"></td></tr>");
    RepWrite(
        "<tr><td class=\"okvirLRB\">Red. br.<br>(19)</td><td class=\"okvirRB\">Kod države "
        "primatelja<br>(20)</td>"
        "<td class=\"okvirRB\">PDV identifikacijski broj potencijalnog primatelja<br>(21)</td><td "
        "class=\"okvirRB\">PDV identifikacijski broj zamijenjenog potencijalnog primatelja<br>(22)</td><td "
        "class=\"okvirRB\">Povrat dobara<br>(23)</td><td colspan=\"2\"></td></tr>");
    // Fixed dashes: no field of RedakZP feeds columns 19 to 23, so this section looks the same in
    // every statement.
    RepWrite("<tr><td class=\"okvirLRB\" align=\"center\"> - </td><td class=\"okvirRB\" align=\"center\"> - "
             "</td><td "
             "class=\"okvirRB\" align=\"center\"> - </td><td class=\"okvirRB\" align=\"center\"> - </td><td "
             "class=\"okvirRB\" align=\"center\"> - </td><td colspan=\"2\"></td></tr>");
    RepWrite("</table>");
    RepWrite(tablica + "<tr><td>&nbsp;</td></tr></table>");
    // The telephone is printed as entered, not in the "+385" form that the XML carries.
    RepWrite(
        tablica +
        "<tr><td colspan=\"2\">Potvrđujem istinitost navedenih podataka</td><td>&nbsp;</td><td>Potpis<br>"
        "(25)</td><td class=\"okvirLTRB\">&nbsp;</td></tr><tr><td>Obračun sastavio<br>(ime i prezime) "
        "(24)</td><td>" +
        HtmlTekst(p.kontaktIme + " " + p.kontaktPrezime) +
        "</td><td>&nbsp;</td><td>Broj telefona/fax/e-mail "
        "(26)</td><td>" +
        HtmlTekst(p.kontaktTelefon) + "</td></tr></table>");
    // These close tags that this function does not open itself; it counts on RepPocetakHTML for
    // that. Nothing may be written to the page after them.
    RepWrite("</body>");
    RepWrite("</html>");
}

} // namespace tax
