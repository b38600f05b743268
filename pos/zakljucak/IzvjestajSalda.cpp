/*
 * Lays out the closing totals of a cash register as a report in two forms: fixed-width text lines
 * and HTML fragments. Both builders read the same data and options, append to a local list in
 * reading order and return it, so they share no state and can be called in either order. Most
 * totals arrive ready in the data; what is added up here are the combinations with the float
 * (polog) and nagrada, and the sums of the cancelled invoices. Optional sections are decided by
 * comparing an amount with an empty one or by testing a list or text for emptiness. The two
 * builders repeat the same section order separately, so a new section has to be added to each.
 */
#include "pos/zakljucak/IzvjestajSalda.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"

namespace pos::zakljucak {

namespace {

using rtl::Currency;

// Amounts in both report forms go through here, which keeps them at two decimals. Tax rates do
// not; they use StopaZaIspis.
QString iznosIspisa(Currency c) {
    return shell::FormatirajIznos(c, 2);
}
// The column arithmetic in TekstSalda counts on the result being n characters wide, so changing a
// width here and there shifts the columns to its right.
QString lijevo(const QString& s, int n) {
    return shell::PoravnajTekst(s, n, QStringLiteral("L"));
}
QString desno(const QString& s, int n) {
    return shell::PoravnajTekst(s, n, QStringLiteral("R"));
}
// Compares with a default Currency instead of testing for a positive value, so a negative amount,
// such as a day with more refunds than sales, still gets its line.
bool ima(Currency c) {
    return c != Currency();
}

// HTML pieces: escaped texts, amounts that do not wrap.
QString htmlSalda(const QString& s) {
    return framework::izvjestaj::HtmlTekst(s);
}
const char kSivoDolje[] = "border-bottom: 1px solid #a0a0a0;";
const char kSivoGore[] = "border-top: 1px solid #a0a0a0;";

// Only oznaka is escaped. The iznos argument goes in as ready HTML, which lets a caller pass an
// entity such as &nbsp; but obliges it to escape free text itself. The border style is used for
// both cells, so the line runs across the whole row.
QString redPlacanja(const QString& oznaka, const QString& iznos, const char* rub = "") {
    return QStringLiteral("<tr><td style=\"%1\">%2</td><td align=\"right\" style=\"white-space: nowrap; "
                          "%1\">%3</td></tr>")
        .arg(QString::fromLatin1(rub), htmlSalda(oznaka), iznos);
}

} // namespace

// Prints a rate with at most four decimals and no trailing zeros, with a decimal comma: 25 becomes
// "25.0000" and then "25", while 0.5 becomes "0.5000" and then "0,5".
QString StopaZaIspis(Currency stopa) {
    QString s = QString::number(stopa.toDouble(), 'f', 4);
    // The test for a point ends the loop once the point itself is cut off. Without it 10 would go
    // from "10.0000" to "10" and on to "1", and a zero rate would end as an empty text.
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.')))
        s.chop(1);
    // The comma is put in last because the loop above looks for a point, which QString::number
    // writes regardless of the locale.
    return s.replace('.', ',');
}

// Builds the report one list entry per printed line. Column widths are fixed numbers: the payment
// and tax parts are laid out for 32 characters, the final balance and the cancelled invoices for
// 40.
QStringList TekstSalda(const PodaciSalda& p, const OpcijeIspisaSalda& o) {
    // The conversion is optional; without one the text stays as it is. It is applied before
    // padding, so widths are counted on the converted text. Padding first would break the columns
    // if the conversion changed the length.
    const auto pr = [&](const QString& s) { return o.pretvori ? o.pretvori(s) : s; };
    // Label of 20 and amount of 12 make a 32 character line, the same width as the tax table
    // further down.
    const auto iz = [](const QString& oznaka, Currency c) {
        return lijevo(oznaka, 20) + desno(iznosIspisa(c), 12);
    };
    const Currency gotovinaIPolog = p.IznosGotovina + p.Polog;
    QStringList l;
    l << lijevo(pr(o.naslov.toUpper()), 40);
    l << lijevo(pr("PJ: " + p.PJOznaka + " " + p.PJNaziv), 40);
    l << lijevo("Blagajna: " + p.BlagajnaOznaka, 13);
    l << lijevo("Datum: " + p.Datum.toString(QStringLiteral("dd.MM.yyyy")), 17);
    l << lijevo("Valuta: " + p.Valuta, 11);
    // The time is taken from the data, not from the clock, so the same data gives the same report
    // however often it is built.
    if (o.ispisVremena)
        l << lijevo("Vrijeme: " + p.vrijemeIspisa.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), 32);
    if (!p.Djelatnik.isEmpty())
        l << " " << lijevo(pr("Djelatnik: " + p.Djelatnik), 32);
    // One blank line separates the operator and shift lines from the header. The operator line
    // brings it when present, so the shift adds its own only when there is no operator.
    if (!p.Smjena.isEmpty()) {
        if (p.Djelatnik.isEmpty())
            l << " ";
        l << lijevo(pr("Smjena: " + p.Smjena), 25);
    }
    l << " " << lijevo(pr(QStringLiteral("Računi:   ")) + p.RasponRacuna, 30);
    l << iz(QStringLiteral("Polog:       "), p.Polog);
    // The HRK part alone decides whether the split by currency is shown; the EUR line then follows
    // even if its amount is zero. The same rule holds for the cash split below.
    if (ima(p.PologHRK))
        l << iz(QStringLiteral("   - HRK:    "), p.PologHRK)
          << iz(QStringLiteral("   - EUR:    "), p.PologEUR);
    if (ima(p.PologNaKrajuHRK))
        l << iz(QStringLiteral("Polog kraj:  "), p.Polog)
          << iz(QStringLiteral("   - HRK:    "), p.PologNaKrajuHRK)
          << iz(QStringLiteral("   - EUR:    "), p.PologNaKrajuEUR);
    l << " " << iz(QStringLiteral("Gotovina:    "), p.IznosGotovina);
    if (ima(p.GotovinaHRK))
        l << iz(QStringLiteral("   - HRK:    "), p.GotovinaHRK)
          << iz(QStringLiteral("   - EUR:    "), p.GotovinaEUR);
    // The order of this table is the order of printing. Payment types with no amount are left out,
    // unlike cash and the total, which are printed even when zero.
    const struct {
        const char* oznaka;
        Currency iznos;
    } placanja[] = {{"Transakcijski:   ", p.IznosCekovi}, {"Kartice:     ", p.IznosKartice},
                    {"Na odgodu:   ", p.IznosOdgode},     {"Kredit:      ", p.IznosKredit},
                    {"Ostalo:      ", p.IznosOstalo},     {"Na dokument: ", p.IznosNaDokument}};
    for (const auto& pl : placanja)
        if (ima(pl.iznos))
            l << iz(pr(QString::fromUtf8(pl.oznaka)), pl.iznos);
    // The total is printed as it came in the data and is not added up from the lines above, so a
    // payment type added to the table does not change it.
    l << " " << iz(QStringLiteral("UKUPNO:      "), p.UkupnoPromet) << " ";
    const struct {
        const char* oznaka;
        Currency nagrada;
    } nagrade[] = {{"Nagrada gotovina:   ", p.NagradaGotovina},
                   {"Nagrada transakcijski:     ", p.NagradaCekovi},
                   {"Nagrada kartice:    ", p.NagradaKartice},
                   {"Nagrada ostalo:     ", p.NagradaOstalo}};
    for (const auto& n : nagrade)
        if (ima(n.nagrada))
            l << iz(QString::fromUtf8(n.oznaka), n.nagrada);
    l << " ";
    // These are ESC/POS commands: ESC ! with 0x10 turns on double height and ESC ! with 0 returns
    // to normal. The pair must stay around the amount line, otherwise the rest of the report
    // prints tall. The closing zero is appended as a QChar because a plain char string would end
    // before it.
    if (ima(p.NagradaGotovina))
        l << QStringLiteral("\x1b!\x10")
          << iz(QStringLiteral("GOTOVINA + NAGRADA: "), p.IznosGotovina + p.NagradaGotovina)
          << QString(QChar(0x1b)) + "!" + QChar(0);
    if (ima(p.NagradaCekovi))
        l << iz(QStringLiteral("TRANSAKCIJSKI + NAGRADA:   "), p.IznosCekovi + p.NagradaCekovi);
    if (ima(p.NagradaKartice))
        l << iz(QStringLiteral("KARTICE + NAGRADA:   "), p.IznosKartice + p.NagradaKartice);
    if (ima(p.NagradaOstalo))
        l << iz(QStringLiteral("OSTALO + NAGRADA:   "), p.IznosOstalo + p.NagradaOstalo);
    if (ima(p.UkupnoNagrada))
        l << iz(QStringLiteral("UKUPNO + NAGRADA:   "), p.UkupnoPromet + p.UkupnoNagrada) << " ";
    // The document total opens this section, not the list, so the heading appears even if the list
    // has no entries. Name of 16, a space and an amount of 12 give 29, the width of the column
    // heading.
    if (ima(p.IznosNaDokument)) {
        l << lijevo(QStringLiteral("RAZRADA IZNOSA NA DOKUMENT"), 30)
          << lijevo(QStringLiteral("Dokument                Iznos"), 29);
        for (const IznosPoNazivu& d : p.dokumenti)
            l << lijevo(pr(d.naziv), 16) + " " + desno(iznosIspisa(d.iznos), 12);
        l << " ";
    }
    // The terminal list is nested here, so it is printed only when there is a card total as well.
    // It gets no heading of its own, just a blank line after it.
    if (ima(p.IznosKartice)) {
        l << lijevo(QStringLiteral("RAZRADA IZNOSA NA KARTICE I OSTALO"), 40)
          << lijevo(QStringLiteral("Kartica / Ostalo        Iznos"), 29);
        for (const IznosPoNazivu& k : p.kartice)
            l << lijevo(pr(k.naziv), 16) + " " + desno(iznosIspisa(k.iznos), 12);
        l << " ";
        if (!p.terminali.isEmpty()) {
            for (const IznosPoNazivu& t : p.terminali)
                l << lijevo(pr(t.naziv), 16) + " " + desno(iznosIspisa(t.iznos), 12);
            l << " ";
        }
    }
    // The tax heading is printed even with no rates in the list. Each row is 6 + 1 + 12 + 1 + 12 =
    // 32 characters; a rate of 25 gives "25 % ", five characters padded to six.
    l << lijevo(pr(QStringLiteral("RAZRADA POREZA - GOTOVINSKI RN.")), 32)
      << lijevo(QStringLiteral("Stopa      Osnovica        Porez"), 32);
    for (const PorezPoStopi& s : p.porezi)
        l << lijevo(StopaZaIspis(s.stopa) + " % ", 6) + " " + desno(iznosIspisa(s.osnovica), 12) + " " +
                 desno(iznosIspisa(s.porez), 12);
    // The spaces inside these two labels are part of the layout: 22 + 10 here and 11 + 10 + 1 + 10
    // for PNP both come to 32. Changing a label means recounting its spaces.
    if (ima(p.PovratnaNaknada))
        l << "Povratna naknada      " + desno(iznosIspisa(p.PovratnaNaknada), 10);
    if (ima(p.PNPIznos))
        l << "PNP        " + desno(iznosIspisa(p.PNPOsnovica), 10) + " " + desno(iznosIspisa(p.PNPIznos), 10);
    l << " " << lijevo(QStringLiteral("S A L D O : "), 20);
    const auto saldo = [](const QString& oznaka, Currency c) {
        return lijevo(oznaka, 28) + desno(iznosIspisa(c), 12);
    };
    // With cash 500, float 100, cards 200 and nagrada 30, of which 10 in cash, the four lines read
    // 600, 610, 800 and 830. Only the last one takes in the whole nagrada; the second adds just
    // the cash part.
    l << saldo(QStringLiteral("GOTOVINA + POLOG: "), gotovinaIPolog);
    if (ima(p.UkupnoNagrada))
        l << saldo(QStringLiteral("GOTOVINA + NAGRADA + POLOG: "), gotovinaIPolog + p.NagradaGotovina);
    if (ima(p.IznosKartice))
        l << saldo(QStringLiteral("GOTOVINA + KARTICE + POLOG: "), gotovinaIPolog + p.IznosKartice);
    if (ima(p.UkupnoNagrada))
        l << saldo(QStringLiteral("GOT.+ KART.+ NAGRADA+ POLOG:"),
                   gotovinaIPolog + p.UkupnoNagrada + p.IznosKartice);
    // The check must come before first(), which may not be called on an empty list. The date in
    // the heading is that of the first entry, so it is right for the whole list only if the
    // entries share one date.
    if (!p.stornirani.isEmpty()) {
        l << " "
          << lijevo(pr(QStringLiteral("STORNIRANI RAČUNI NA DATUM: ")), 28) +
                 lijevo(p.stornirani.first().DatumKnjizenja, 10)
          << " " << QStringLiteral("    Broj RN. Djelatnik                  ")
          << QStringLiteral("             Vrijeme   Storno      Iznos") << " ";
        // Both sums start from a default Currency, the same value that ima treats as no amount.
        Currency storno, racuni;
        for (const StorniraniRacun& r : p.stornirani) {
            // Each invoice takes two lines: number and operator, then time and both amounts. The
            // second line is 12 + 1 + 5 + 1 + 10 + 1 + 10 = 40 characters.
            l << desno(QString::number(r.Broj), 11) + ". " + lijevo(pr(r.Djelatnik), 10);
            l << QString(12, ' ') + " " + lijevo(r.Vrijeme, 5) + " " + desno(iznosIspisa(r.IznosStorno), 10) +
                     " " + desno(iznosIspisa(r.IznosRacuna), 10);
            storno += r.IznosStorno;
            racuni += r.IznosRacuna;
        }
        // The label width of 19 equals everything that stands before the first amount in the rows
        // above (12 + 1 + 5 + 1), so both sums fall under their columns.
        l << " "
          << lijevo(QStringLiteral("UKUPNO: "), 19) + desno(iznosIspisa(storno), 10) + " " +
                 desno(iznosIspisa(racuni), 10)
          << " ";
    }
    return l;
}

// Builds the same report as HTML pieces. Tables and rows are opened and closed in different
// entries, so the list is valid only when joined whole and in order. The pretvori option is not
// used here; free text goes through htmlSalda instead.
QStringList HtmlSalda(const PodaciSalda& p, const OpcijeIspisaSalda& o) {
    const Currency gotovinaIPolog = p.IznosGotovina + p.Polog;
    // Does not escape its text, because the warning about interrupted invoices needs its line
    // break tag. Callers with text from the data must wrap it in htmlSalda.
    const auto blok = [](const QString& stil, const QString& tekst) {
        return QStringLiteral("<div style=\"%1\">%2</div>").arg(stil, tekst);
    };
    const QString b5 = QStringLiteral("font-weight: bold; font-family: Arial; font-size: 5mm;");
    const QString b4 = QStringLiteral("font-weight: bold; font-family: Arial; font-size: 4mm;");
    const QString b3 = QStringLiteral("font-weight: bold; font-family: Arial; font-size: 3mm;");
    const QString b = QStringLiteral("font-weight: bold;");
    const QString b1 = QStringLiteral("font-weight: bold; margin-top: 1mm;");
    QStringList l;
    if (!p.PJNaziv.isEmpty())
        l << blok(b5, htmlSalda(p.PJNaziv));
    const QString adresaPJ = QStringList{p.PJAdresa, p.PJMjesto}.join(QStringLiteral(", "));
    // The test uses the bare parts because adresaPJ is never empty: with both parts blank it still
    // holds the comma and space.
    if (!(p.PJAdresa + p.PJMjesto).trimmed().isEmpty())
        l << blok(b, htmlSalda(adresaPJ));
    if (!p.PJTelefon.isEmpty())
        l << blok(b, htmlSalda("Telefon: " + p.PJTelefon));
    l << blok(b4, htmlSalda(p.TvrtkaNaziv));
    if (!p.TvrtkaNaziv2.isEmpty())
        l << blok(b3, htmlSalda(p.TvrtkaNaziv2));
    l << blok(b, htmlSalda(p.TvrtkaAdresa + ", " + p.TvrtkaPosta));
    l << blok(b3, htmlSalda("OIB: " + p.TvrtkaOIB));
    l << QStringLiteral("<div>&nbsp;</div>");
    l << blok(b4, htmlSalda("Blagajna: " + p.BlagajnaOznaka));
    l << blok(b1, htmlSalda("Datum: " + p.Datum.toString(QStringLiteral("dd.MM.yyyy."))));
    l << blok(b1, htmlSalda("Valuta: " + p.Valuta));
    if (o.ispisVremena)
        l << blok(b1,
                  htmlSalda("Vrijeme: " + p.vrijemeIspisa.toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss"))));
    if (!p.Djelatnik.isEmpty())
        l << blok(b1, htmlSalda("Djelatnik: " + p.Djelatnik));
    if (!p.Smjena.isEmpty())
        l << blok(b1, htmlSalda("Smjena: " + p.Smjena));
    if (p.prekinutiRacuni)
        l << blok(b1, QStringLiteral(
                          "POZOR:<br>U trenutku formiranja izvješća za ovu blagajnu i datum postojali su "
                          "prekinuti računi što može rezultirati netočnim saldom!"));
    l << QStringLiteral("<div>&nbsp;</div>") << blok(b4, htmlSalda(o.naslov.toUpper()))
      << QStringLiteral("<div>&nbsp;</div>");

    l << QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">");
    // The invoice range is free text in the amount column, which redPlacanja does not escape, so
    // it is escaped here. The hard space keeps it apart from the label.
    l << redPlacanja(QStringLiteral("Računi:"), "&nbsp;" + htmlSalda(p.RasponRacuna), kSivoDolje);
    l << redPlacanja(QStringLiteral("Polog:"), iznosIspisa(p.Polog), kSivoDolje);
    // Appends straight to l, so it has to be called right after the row it splits. Both rows have
    // an empty label and name the currency after the amount.
    const auto dvaReda = [&](Currency hrk, Currency eur) {
        l << redPlacanja({}, iznosIspisa(hrk) + " HRK") << redPlacanja({}, iznosIspisa(eur) + " EUR");
    };
    if (ima(p.PologHRK))
        dvaReda(p.PologHRK, p.PologEUR);
    if (ima(p.PologNaKrajuHRK))
        dvaReda(p.PologNaKrajuHRK, p.PologNaKrajuEUR);
    l << redPlacanja(QStringLiteral("Gotovina:"), iznosIspisa(p.IznosGotovina));
    if (ima(p.GotovinaHRK))
        dvaReda(p.GotovinaHRK, p.GotovinaEUR);
    // The data can give its own name for the other payments. It is escaped later, in redPlacanja,
    // so escaping it here would do it twice.
    const QString ostalo = p.PrikaziNacinPlacanjaOstaloKao.isEmpty() ? QStringLiteral("Ostalo:")
                                                                     : p.PrikaziNacinPlacanjaOstaloKao + ":";
    const struct {
        QString oznaka;
        Currency iznos;
    } placanja[] = {{QStringLiteral("Transakcijski:"), p.IznosCekovi},
                    {QStringLiteral("Kartice:"), p.IznosKartice},
                    {QStringLiteral("Odgoda:"), p.IznosOdgode},
                    {QStringLiteral("Kredit:"), p.IznosKredit},
                    {ostalo, p.IznosOstalo},
                    {QStringLiteral("Na dokument:"), p.IznosNaDokument}};
    for (const auto& pl : placanja)
        if (ima(pl.iznos))
            l << redPlacanja(pl.oznaka, iznosIspisa(pl.iznos));
    l << redPlacanja(QStringLiteral("U K U P N O : "), iznosIspisa(p.UkupnoPromet), kSivoGore);
    // One table serves two passes: first the nagrada amounts by themselves, then each payment type
    // with its nagrada added. Cards of 200 with nagrada 15 give a row of 15 in the first pass and
    // 215 in the second.
    const struct {
        QString oznaka, zbroj;
        Currency nagrada, iznos;
    } nagrade[] = {{QStringLiteral("Nagrada gotovina:"), QStringLiteral("GOTOVINA + NAGRADA : "),
                    p.NagradaGotovina, p.IznosGotovina},
                   {QStringLiteral("Nagrada transakcijski:"), QStringLiteral("TRANSAKCIJSKI + NAGRADA : "),
                    p.NagradaCekovi, p.IznosCekovi},
                   {QStringLiteral("Nagrada kartice:"), QStringLiteral("KARTICE + NAGRADA : "),
                    p.NagradaKartice, p.IznosKartice},
                   {QStringLiteral("Nagrada ostalo:"), QStringLiteral("OSTALO + NAGRADA : "), p.NagradaOstalo,
                    p.IznosOstalo}};
    for (const auto& n : nagrade)
        if (ima(n.nagrada))
            l << redPlacanja(n.oznaka, iznosIspisa(n.nagrada));
    for (const auto& n : nagrade)
        if (ima(n.nagrada))
            l << redPlacanja(n.zbroj, iznosIspisa(n.iznos + n.nagrada), kSivoGore);
    if (ima(p.UkupnoNagrada))
        l << redPlacanja(QStringLiteral("UKUPNO + NAGRADA : "), iznosIspisa(p.UkupnoPromet + p.UkupnoNagrada),
                         kSivoGore);
    l << QStringLiteral("</table>") << QStringLiteral("<br>");

    // Filled in two steps. The first arg call takes the lowest marker, %1, and puts in the border;
    // %2 stays open, so each section can fill in its own title with another arg call.
    const QString naslovRazrade = QStringLiteral("<tr><td colspan=\"3\" style=\"%1\"><b>%2</b></td></tr>")
                                      .arg(QString::fromLatin1(kSivoDolje));
    // All four values go into a single arg call, which does not search inserted text for markers
    // again. That matters for values holding a percent sign, such as "25 %". The cells are
    // inserted as HTML, so data text must come escaped.
    const auto redRazrade = [](const QString& a, const QString& bb, const QString& c, const char* rub = "") {
        return QStringLiteral(
                   "<tr><td style=\"%4\">%1</td><td align=\"right\" style=\"white-space: nowrap; %4\">%2</td>"
                   "<td align=\"right\" style=\"white-space: nowrap; %4\">%3</td></tr>")
            .arg(a, bb, c, QString::fromLatin1(rub));
    };
    // The label spans two columns so that the amount falls in the third, under the last amount of
    // the three-column tax rows in the same table. Names from the data are escaped by the caller.
    const auto dvaStupca = [](const QString& a, const QString& iznos, const char* rub = "") {
        return QStringLiteral(
                   "<tr><td colspan=\"2\" style=\"%3\">%1</td><td align=\"right\" style=\"white-space: "
                   "nowrap; %3\">%2</td></tr>")
            .arg(a, iznos, QString::fromLatin1(rub));
    };
    const QString prazanRed = QStringLiteral("<tr><td colspan=\"3\">&nbsp;</td></tr>");
    // Documents, cards and taxes share this one table, which is why its titles and blank rows span
    // three columns.
    l << QStringLiteral("  <table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">");
    if (ima(p.IznosNaDokument)) {
        l << naslovRazrade.arg(QStringLiteral("Razrada iznosa na dokument"))
          << dvaStupca(QStringLiteral("Dokument"), QStringLiteral("Iznos"), kSivoDolje);
        for (const IznosPoNazivu& d : p.dokumenti)
            l << dvaStupca(htmlSalda(d.naziv), iznosIspisa(d.iznos));
        l << prazanRed;
    }
    if (ima(p.IznosKartice)) {
        l << naslovRazrade.arg(QStringLiteral("Razrada iznosa na kartice i ostalo"))
          << dvaStupca(QStringLiteral("Kartica"), QStringLiteral("Iznos"), kSivoDolje);
        for (const IznosPoNazivu& k : p.kartice)
            l << dvaStupca(htmlSalda(k.naziv), iznosIspisa(k.iznos));
        l << prazanRed;
        if (!p.terminali.isEmpty()) {
            for (const IznosPoNazivu& t : p.terminali)
                l << dvaStupca(htmlSalda(t.naziv), iznosIspisa(t.iznos));
            l << prazanRed;
        }
    }
    l << naslovRazrade.arg(QStringLiteral("Razrada poreza za gotovinske račune"))
      << redRazrade(QStringLiteral("Stopa"), QStringLiteral("Osnovica"), QStringLiteral("Porez"), kSivoDolje);
    for (const PorezPoStopi& s : p.porezi)
        l << redRazrade(StopaZaIspis(s.stopa) + " %", iznosIspisa(s.osnovica), iznosIspisa(s.porez));
    if (ima(p.PovratnaNaknada))
        l << dvaStupca(QStringLiteral("Povratna naknada"), iznosIspisa(p.PovratnaNaknada));
    if (ima(p.PNPIznos))
        l << redRazrade(QStringLiteral("PNP"), iznosIspisa(p.PNPOsnovica), iznosIspisa(p.PNPIznos));
    l << QStringLiteral("  </table>") << QStringLiteral("  <br>");

    // Returns two cells without a row around them. The caller joins one or two such pairs and adds
    // the tr tags, so the variant with nagrada stands beside the plain one.
    const auto celija = [](const QString& oznaka, Currency iznos) {
        return QStringLiteral("<td style=\"%1\">%2</td><td align=\"right\" style=\"white-space: nowrap; "
                              "%1\"><b>%3</b></td>")
            .arg(QString::fromLatin1(kSivoDolje), htmlSalda(oznaka), iznosIspisa(iznos));
    };
    l << QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">")
      << QStringLiteral("<tr><td colspan=\"2\"><b>S A L D O : </b></td></tr>");
    QString red = celija(QStringLiteral("Gotovina + polog:"), gotovinaIPolog);
    if (ima(p.NagradaGotovina))
        red += celija(QStringLiteral("Gotovina + nagrada + polog:"), gotovinaIPolog + p.NagradaGotovina);
    l << "<tr>" + red + "</tr>";
    // This row is printed even without card payments, when its amount equals the one above it.
    // TekstSalda leaves the line out in that case.
    red = celija(QStringLiteral("Gotovina + kartice + polog:"), gotovinaIPolog + p.IznosKartice);
    if (ima(p.UkupnoNagrada))
        red += celija(QStringLiteral("Gotovina + kartice + nagrada + polog:"),
                      gotovinaIPolog + p.IznosKartice + p.UkupnoNagrada);
    l << "<tr>" + red + "</tr>" << QStringLiteral("</table>");

    // As in the text form, first() needs a list that is not empty, and the heading date comes from
    // the first entry.
    if (!p.stornirani.isEmpty()) {
        l << QStringLiteral("<div><br><br></div>")
          << blok(b3 + " text-align: left;",
                  htmlSalda("STORNIRANI RAČUNI NA DATUM " + p.stornirani.first().DatumKnjizenja))
          << QStringLiteral("<div>&nbsp;</div>")
          << QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">")
          << QStringLiteral("<tr><td>Broj rn.</td><td colspan=\"3\">Djelatnik</td></tr>")
          << QStringLiteral(
                 "<tr><td style=\"%1\"></td><td align=\"right\" style=\"%1\">Vrijeme</td><td align=\"right\" "
                 "style=\"%1\">Storno</td><td align=\"right\" style=\"%1\">Iznos</td></tr>")
                 .arg(QString::fromLatin1(kSivoDolje));
        Currency storno, racuni;
        for (const StorniraniRacun& r : p.stornirani) {
            // With chained arg calls the order counts: the number goes in first and cannot contain
            // a marker, and the operator name goes last, so a percent sign in it is not taken for
            // one.
            l << QStringLiteral("<tr><td>%1.</td><td colspan=\"3\">%2</td></tr>")
                     .arg(r.Broj)
                     .arg(htmlSalda(r.Djelatnik));
            l << QStringLiteral(
                     "<tr><td style=\"%1\"></td><td align=\"right\" style=\"%1\">%2</td><td align=\"right\" "
                     "style=\"white-space: nowrap; %1\">%3</td><td align=\"right\" style=\"white-space: "
                     "nowrap; %1\">%4</td></tr>")
                     .arg(QString::fromLatin1(kSivoDolje), htmlSalda(r.Vrijeme), iznosIspisa(r.IznosStorno),
                          iznosIspisa(r.IznosRacuna));
            storno += r.IznosStorno;
            racuni += r.IznosRacuna;
        }
        // The label spans the number and time columns, which puts the two sums under Storno and
        // Iznos in the four-column table.
        l << QStringLiteral("<tr><td colspan=\"2\">UKUPNO:</td><td align=\"right\">%1</td><td "
                            "align=\"right\">%2</td></tr>")
                 .arg(iznosIspisa(storno), iznosIspisa(racuni))
          << QStringLiteral("</table>");
    }
    return l;
}

} // namespace pos::zakljucak
