/*
 * Renders one set of sales balance figures in two forms: HTML lines for a page and fixed-width
 * lines of plain text. Both functions only read the data and options they are given and return a
 * list of lines, leaving the printing to the caller. Most amounts arrive already computed; only
 * the sums with nagrada, the closing balance rows and the totals of cancelled invoices are added
 * up here. The two forms share small helpers but not their layout, so a new figure has to be added
 * to each of them separately.
 */
#include "sales/analize/IspisSaldaProdaje.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "reports/UpitIzvjestaja.h"
#include "shell/CommonPrint.h"
#include "shell/CommonText.h"

namespace sales::analize {

namespace {

using rtl::Currency;

QString h(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

// Column widths of the text form are all set through this helper, with "L" used for labels and "R"
// for amounts so that their last digits line up.
QString pad(const QString& t, int n, const char* strana) {
    return shell::PoravnajTekst(t, n, QString::fromLatin1(strana));
}

// A rate as its number: 25, 13, 5.5.
QString stopa(Currency c) {
    // Format 'g' drops trailing zeros and always writes a decimal point, which is then turned into
    // a comma: 25.00 becomes "25" and 5.50 becomes "5,5".
    return QString::number(c.toDouble(), 'g', 10).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Decides on the optional rows. A negative amount also counts as present, so a balance made of
// refunds is still shown.
bool nije0(Currency c) {
    return c != Currency();
}

// A row of a label (over two cells) and an amount; klasa: the cells' border class.
void red(QStringList& l, const QString& oznaka, const QString& iznos, const QString& klasa = {}) {
    // The attribute text begins with its own space so it can be glued to the tag name; without a
    // class nothing is added. Label and amount are inserted unescaped, so text that comes from
    // data must pass through h first.
    const QString k =
        klasa.isEmpty() ? QString() : QStringLiteral(" class=\"") + klasa + QStringLiteral("\"");
    l << QStringLiteral("  <tr>")
      << QStringLiteral("  <td colspan=\"2\"") + k + QStringLiteral(">") + oznaka + QStringLiteral("</td>")
      << QStringLiteral("  <td") + k + QStringLiteral(" style=\"text-align: right\">") + iznos +
             QStringLiteral("</td>")
      << QStringLiteral("  </tr>");
}

} // namespace

// Returns the lines in page order: heading, turnover table, breakdown of cards and taxes, closing
// balance and, on request, the cancelled invoices.
QStringList HtmlSaldaProdaje(const PodaciSaldaProdaje& p, const OpcijeIspisaSaldaProdaje& o) {
    QStringList l;
    // Besides the wording of the number range, this decides whether the deposit rows appear.
    const bool fiskalna = p.fiskalna();
    if (!p.PJNaziv.isEmpty())
        l << QStringLiteral("<div style=\"font: 5mm Arial; font-weight: bold;\">") + h(p.PJNaziv) +
                 QStringLiteral("</div>");
    // Street and town are tested together, so the address line is left out only when both are
    // blank.
    if (!(p.PJUlicaIBroj + p.PJMjesto).trimmed().isEmpty())
        l << QStringLiteral("<div style=\"font-weight: bold;\">") + h(p.PJUlicaIBroj) + QStringLiteral(", ") +
                 h(p.PJMjesto) + QStringLiteral("</div>");
    if (!p.PJTelefon.isEmpty())
        l << QStringLiteral("<div style=\"font-weight: bold;\">Telefon: ") + h(p.PJTelefon) +
                 QStringLiteral("</div>");
    l << QStringLiteral("<div style=\"font: 4mm Arial; font-weight: bold;\">") + h(p.RONaziv1) +
             QStringLiteral("</div>");
    if (!p.RONaziv2.isEmpty())
        l << QStringLiteral("<div style=\"font: 3mm Arial; font-weight: bold;\">") + h(p.RONaziv2) +
                 QStringLiteral("</div>");
    l << QStringLiteral("<div style=\"font-weight: bold;\">") + h(p.ROAdresa) + QStringLiteral(", ") +
             h(p.ROPosta) + QStringLiteral("</div>")
      << QStringLiteral("<div style=\"font: 3mm Arial; font-weight: bold;\">OIB: ") + h(p.ROOIB) +
             QStringLiteral("</div>")
      << QStringLiteral("<div>&nbsp;</div>")
      << QStringLiteral("<div style=\"font: 4mm Arial; font-weight: bold;\">") +
             h(shell::VelikaSlova(p.DokumentNaziv)) + QStringLiteral("</div>");
    const QString stil = QStringLiteral("<div style=\"padding-top: 1mm; font-weight: bold;\">");
    l << stil + QStringLiteral("Datum: ") + h(p.DatumTekst()) + QStringLiteral("</div>");
    l << stil + QStringLiteral("Valuta: ") + h(p.Valuta) + QStringLiteral("</div>");
    if (o.ispisVremena)
        l << stil + QStringLiteral("Vrijeme: ") + p.Vrijeme.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
                 QStringLiteral("</div>");
    l << QStringLiteral("<div>&nbsp;</div>")
      << QStringLiteral("<div style=\"font-weight: bold; font-size: 4mm\">") +
             h(shell::VelikaSlova(o.naslov)) + QStringLiteral("</div>")
      << QStringLiteral("<div>&nbsp;</div>")
      << QStringLiteral("<table cellspacing=\"0\" style=\"width: 100%\">");
    const QString B = QStringLiteral("okvirB"), T = QStringLiteral("okvirT");
    // The non-breaking space is added after escaping; inside the call to h it would be treated as
    // plain text.
    red(l, fiskalna ? QStringLiteral("Računi:") : QStringLiteral("Dokumenti:"),
        h(p.OdBroja + QStringLiteral(" - ") + p.DoBroja) + QStringLiteral("&nbsp;"), B);
    // Splits the amount above into its kuna and euro parts. The kuna part alone decides: when it
    // is zero the whole amount is already stated in the row above, and neither row is written.
    // When it is not zero both rows appear, even if the euro part is 0.
    const auto dijelovi = [&](Currency hrk, Currency eur) {
        if (!nije0(hrk))
            return;
        red(l, QString(), reports::Iznos(hrk) + QStringLiteral(" HRK"));
        red(l, QString(), reports::Iznos(eur) + QStringLiteral(" EUR"));
    };
    if (fiskalna) {
        red(l, QStringLiteral("Polog:"), reports::Iznos(p.IznosPologa), B);
        dijelovi(p.IznosPologaHRK, p.IznosPologaEUR);
        red(l, QStringLiteral("Polog na kraju:"), reports::Iznos(p.IznosPologa), B);
        dijelovi(p.IznosPologaNaKrajuHRK, p.IznosPologaNaKrajuEUR);
    }
    red(l, QStringLiteral("Gotovina:"), reports::Iznos(p.IznosGotovina));
    dijelovi(p.IznosGotovinaHRK, p.IznosGotovinaEUR);
    // Cash and cards are printed even at zero, while the three kinds of payment after them appear
    // only when they have an amount.
    red(l, QStringLiteral("Kartice:"), reports::Iznos(p.IznosKartice));
    if (nije0(p.IznosKredit))
        red(l, QStringLiteral("Kredit:"), reports::Iznos(p.IznosKredit));
    if (nije0(p.IznosOstalo))
        red(l, QStringLiteral("Ostalo:"), reports::Iznos(p.IznosOstalo));
    if (nije0(p.IznosCekovi))
        red(l, QStringLiteral("Transakcijski:"), reports::Iznos(p.IznosCekovi));
    // The total is taken from the data and not added up from the rows above, so a payment kind
    // hidden here can still be part of it.
    red(l, QStringLiteral("UKUPNO : "), reports::Iznos(p.UkupnoPromet), T);
    const std::pair<const char*, Currency> nagrade[] = {{"Nagrada gotovina:", p.NagradaGotovina},
                                                        {"Nagrada kartice:", p.NagradaKartice},
                                                        {"Nagrada ostalo:", p.NagradaOstalo},
                                                        {"Nagrada transakcijski:", p.NagradaCekovi}};
    for (const auto& [oznaka, iznos] : nagrade)
        if (nije0(iznos))
            red(l, QString::fromUtf8(oznaka), reports::Iznos(iznos));
    if (nije0(p.UkupnoNagrada))
        red(l, QStringLiteral("UKUPNO NAGRADA: "), reports::Iznos(p.UkupnoNagrada), T);
    // Each entry holds a label, the turnover and the nagrada of one payment kind. The test is on
    // the nagrada alone, because without it the row would repeat the plain turnover: 500 and 20
    // give a row of 520, while 500 and 0 give none.
    const std::tuple<const char*, Currency, Currency> plusNagrada[] = {
        {"Gotovina + Nagrada:", p.IznosGotovina, p.NagradaGotovina},
        {"Kartice + Nagrada:", p.IznosKartice, p.NagradaKartice},
        {"Transakcijski + Nagrada:", p.IznosCekovi, p.NagradaCekovi},
        {"Ostalo + Nagrada:", p.IznosOstalo, p.NagradaOstalo}};
    for (const auto& [oznaka, iznos, nagrada] : plusNagrada)
        if (nije0(nagrada))
            red(l, QString::fromUtf8(oznaka), reports::Iznos(iznos + nagrada));
    if (nije0(p.UkupnoNagrada))
        red(l, QStringLiteral("UKUPNO + NAGRADA: "), reports::Iznos(p.UkupnoPromet + p.UkupnoNagrada), T);
    l << QStringLiteral("</table>") << QStringLiteral("<br>");
    // The same opening tag starts the breakdown, the closing balance and the table of cancelled
    // invoices.
    const QString tablica =
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" style=\"width: 100%\">");
    l << tablica;
    // The card total decides on the whole block, heading and spacer included; the list of cards is
    // not consulted when that total is zero.
    if (nije0(p.IznosKartice)) {
        l << QStringLiteral(
                 "  <tr><td colspan=\"3\" class=\"okvirB\"><b>Razrada iznosa na kartice</b></td></tr>")
          << QStringLiteral(
                 "  <tr><td colspan=\"2\">Kartica</td><td style=\"text-align: right\">Iznos</td></tr>");
        for (const auto& [naziv, iznos] : p.Kartice)
            red(l, h(naziv), reports::Iznos(iznos));
        l << QStringLiteral("  <tr><td colspan=\"3\">&nbsp;</td></tr>");
    }
    // This heading is written even when no tax rates follow. Its three columns are the ones that
    // red fills with a label over two cells and an amount.
    l << QStringLiteral("  <tr><td colspan=\"3\" class=\"okvirB\"><b>Razrada poreza</b></td></tr>")
      << QStringLiteral("  <tr><td class=\"okvirB\">Stopa</td><td class=\"okvirB\" style=\"text-align: "
                        "right\">Osnovica</td>"
                        "<td class=\"okvirB\" style=\"text-align: right\">Porez</td></tr>");
    for (const StopaSalda& s : p.Porezi)
        l << QStringLiteral("  <tr><td>") + stopa(s.PDVPosto) +
                 QStringLiteral(" %</td><td style=\"text-align: right\">") + reports::Iznos(s.Osnovica) +
                 QStringLiteral("</td><td style=\"text-align: right\">") + reports::Iznos(s.Porez) +
                 QStringLiteral("</td></tr>");
    if (nije0(p.PovratnaNaknada))
        red(l, QStringLiteral("Povratna naknada"), reports::Iznos(p.PovratnaNaknada));
    // PNP has a base and a tax like the rates above, so it fills all three cells; the tax amount
    // decides whether it is shown.
    if (nije0(p.PNPIznos))
        l << QStringLiteral("  <tr><td>PNP</td><td style=\"text-align: right\">") +
                 reports::Iznos(p.PNPOsnovica) + QStringLiteral("</td><td style=\"text-align: right\">") +
                 reports::Iznos(p.PNPIznos) + QStringLiteral("</td></tr>");
    l << QStringLiteral("  </table>") << QStringLiteral("  <br>") << tablica
      << QStringLiteral("  <tr><td colspan=\"2\" class=\"okvirB\"><b>S A L D O : </b></td><td "
                        "class=\"okvirB\"></td></tr>");
    // The label is converted from UTF-8, and the amount is wrapped in bold here because red
    // accepts markup in that argument.
    const auto saldo = [&](const char* oznaka, Currency iznos) {
        red(l, QString::fromUtf8(oznaka),
            QStringLiteral("<b>") + reports::Iznos(iznos) + QStringLiteral("</b>"), B);
    };
    // The rows build on GotovinaIPolog, which already contains the deposit. With 600 there, 300 on
    // cards and a nagrada of 20, they read 600, 620, 900 and 920; without a nagrada only 600 and
    // 900 remain.
    saldo("Gotovina + polog:", p.GotovinaIPolog);
    if (nije0(p.UkupnoNagrada))
        saldo("Gotovina + Nagrada + polog:", p.GotovinaIPolog + p.UkupnoNagrada);
    saldo("Gotovina + kartice + polog:", p.GotovinaIPolog + p.IznosKartice);
    if (nije0(p.UkupnoNagrada))
        saldo("Gotovina + kartice + nagrada + polog:", p.GotovinaIPolog + p.UkupnoNagrada + p.IznosKartice);
    l << QStringLiteral("</table>");
    // The check for an empty list also protects the call to first() below, which needs at least
    // one element. The date in the heading is that of the first entry and stands for the whole
    // list.
    if (o.ispisStorniranih && !p.Stornirani.isEmpty()) {
        l << QStringLiteral("<div><br><br></div>")
          << QStringLiteral("<div style=\"text-align: left; font-weight: bold; font-size: 3mm\">STORNIRANI "
                            "RAČUNI NA DATUM ") +
                 p.Stornirani.first().DatumKnjizenja + QStringLiteral("</div>")
          << QStringLiteral("<div>&nbsp;</div>") << tablica
          << QStringLiteral("  <tr><td>Broj rn.</td><td colspan=\"3\">Djelatnik</td></tr>")
          << QStringLiteral(
                 "  <tr><td class=\"okvirB\"></td><td class=\"okvirB\">Vrijeme</td><td class=\"okvirB\" "
                 "style=\"text-align: right\">Storno</td><td class=\"okvirB\" style=\"text-align: "
                 "right\">Iznos</td></tr>");
        // These two sums start at zero and are built while the rows are written, as the data is
        // not asked for a ready total.
        Currency storno, racuni;
        for (const StorniraniRacunSalda& s : p.Stornirani) {
            l << QStringLiteral("  <tr><td>") + h(s.Broj) + QStringLiteral(".</td><td colspan=\"3\">") +
                     h(s.Djelatnik) + QStringLiteral("</td></tr>")
              << QStringLiteral("  <tr><td class=\"okvirB\"></td><td class=\"okvirB\">") + h(s.Vrijeme) +
                     QStringLiteral(
                         "</td><td class=\"okvirB\" style=\"text-align: right; white-space: nowrap\">") +
                     reports::Iznos(s.IznosStorno) +
                     QStringLiteral(
                         "</td><td class=\"okvirB\" style=\"text-align: right; white-space: nowrap\">") +
                     reports::Iznos(s.IznosRacuna) + QStringLiteral("</td></tr>");
            storno += s.IznosStorno;
            racuni += s.IznosRacuna;
        }
        // The label spans two of the table's four columns, which puts the sums under the Storno
        // and Iznos columns.
        l << QStringLiteral(
                 "  <tr><td colspan=\"2\" style=\"text-align: right\">UKUPNO:</td><td style=\"text-align: "
                 "right\">") +
                 reports::Iznos(storno) + QStringLiteral("</td><td style=\"text-align: right\">") +
                 reports::Iznos(racuni) + QStringLiteral("</td></tr>")
          << QStringLiteral("</table>");
    }
    return l;
}

// Every line is built from padded pieces, so the layout holds only in a font with equal character
// widths. Changing one width means recounting the heading above that column.
QStringList TekstSaldaProdaje(const PodaciSaldaProdaje& p, const OpcijeIspisaSaldaProdaje& o) {
    // The conversion of characters is optional; without one the text passes unchanged. It is
    // applied before padding, so a conversion that changes the length of a name does not shift the
    // columns after it.
    const auto conv = [&](const QString& t) { return o.pretvori ? o.pretvori(t) : t; };
    const auto up = [](const QString& t) { return shell::VelikaSlova(t); };
    // A single space serves both as an empty line and as the gap between two columns.
    const QString prazno = QStringLiteral(" ");
    const bool fiskalna = p.fiskalna();
    QStringList l;
    // Label and amount take 20 + 10 characters, which makes a row of 30.
    const auto iznos20 = [&](const QString& oznaka, Currency c) {
        l << pad(oznaka, 20, "L") + pad(reports::Iznos(c), 10, "R");
    };
    // Follows the same rule as in the HTML form, with the kuna part deciding on both rows. The
    // amounts get 12 places here instead of 10, so they end two characters further right than the
    // amount they explain.
    const auto dijelovi = [&](Currency hrk, Currency eur) {
        if (!nije0(hrk))
            return;
        l << pad(QStringLiteral("   - HRK:    "), 20, "L") + pad(reports::Iznos(hrk), 12, "R");
        l << pad(QStringLiteral("   - EUR:    "), 20, "L") + pad(reports::Iznos(eur), 12, "R");
    };
    const QString raspon = p.OdBroja + QStringLiteral(" - ") + p.DoBroja;
    l << prazno << pad(up(conv(o.naslov)), 40, "L") << prazno
      << pad(conv(QStringLiteral("PJ: ") + p.PJOznaka + QStringLiteral(" ") + p.PJNaziv), 40, "L")
      << pad(up(conv(p.DokumentNaziv)), 40, "L");
    if (fiskalna)
        l << pad(up(conv(p.FiskalnaOznakaBlagajne)), 40, "L");
    l << pad(QStringLiteral("Datum: ") + p.DatumTekst(), 17, "L") << prazno
      << pad(conv(fiskalna ? QStringLiteral("Računi:   ") : QStringLiteral("Dokument:   ")) + raspon, 30,
             "L");
    if (fiskalna) {
        iznos20(QStringLiteral("Polog:    "), p.IznosPologa);
        dijelovi(p.IznosPologaHRK, p.IznosPologaEUR);
        l << prazno;
        if (nije0(p.IznosPologaNaKrajuHRK)) {
            iznos20(QStringLiteral("Polog na kraju: "), p.IznosPologa);
            dijelovi(p.IznosPologaNaKrajuHRK, p.IznosPologaNaKrajuEUR);
        }
    }
    l << prazno;
    iznos20(QStringLiteral("Gotovina: "), p.IznosGotovina);
    dijelovi(p.IznosGotovinaHRK, p.IznosGotovinaEUR);
    if (nije0(p.IznosCekovi))
        l << pad(conv(QStringLiteral("Transakcijski:   ")), 20, "L") +
                 pad(reports::Iznos(p.IznosCekovi), 10, "R");
    // Cards, credit and other payments are listed here even at zero, unlike in the HTML form,
    // where credit and other payments appear only when they have an amount.
    iznos20(QStringLiteral("Kartice:  "), p.IznosKartice);
    iznos20(QStringLiteral("Kredit:   "), p.IznosKredit);
    iznos20(QStringLiteral("Ostalo:   "), p.IznosOstalo);
    l << prazno;
    iznos20(QStringLiteral("UKUPNO:   "), p.UkupnoPromet);
    l << prazno;
    const std::pair<const char*, Currency> nagrade[] = {{"Nagrada gotovina:  ", p.NagradaGotovina},
                                                        {"Nagrada kartice:   ", p.NagradaKartice},
                                                        {"Nagrada ostalo:    ", p.NagradaOstalo}};
    // Reading the labels as Latin-1 is enough because they hold only ASCII letters; one with a
    // Croatian letter would need UTF-8 and the conversion above.
    for (const auto& [oznaka, iznos] : nagrade)
        if (nije0(iznos))
            iznos20(QString::fromLatin1(oznaka), iznos);
    l << prazno;
    if (nije0(p.UkupnoNagrada)) {
        iznos20(QStringLiteral("UKUPNO NAGRADA:    "), p.UkupnoNagrada);
        l << prazno;
    }
    const std::tuple<const char*, Currency, Currency> plusNagrada[] = {
        {"Gotovina + Nagrada:  ", p.IznosGotovina, p.NagradaGotovina},
        {"Kartice + Nagrada:   ", p.IznosKartice, p.NagradaKartice},
        {"Ostalo + Nagrada:    ", p.IznosOstalo, p.NagradaOstalo},
        {"Transakcijski + Nagrada:   ", p.IznosCekovi, p.NagradaCekovi}};
    // As in the HTML form, the nagrada and not the turnover decides whether the row is written.
    for (const auto& [oznaka, iznos, nagrada] : plusNagrada)
        if (nije0(nagrada))
            iznos20(QString::fromLatin1(oznaka), iznos + nagrada);
    l << prazno;
    if (nije0(p.UkupnoNagrada)) {
        iznos20(QStringLiteral("UKUPNO + NAGRADA:    "), p.UkupnoPromet + p.UkupnoNagrada);
        l << prazno;
    }
    l << pad(QStringLiteral("RAZRADA POREZA"), 30, "L")
      << pad(QStringLiteral("Stopa   Osnovica      Porez"), 27, "L");
    if (nije0(p.IznosKartice)) {
        l << pad(QStringLiteral("RAZRADA IZNOSA NA KARTICE"), 30, "L")
          << pad(QStringLiteral("Kartica               Iznos"), 27, "L");
        // The card name takes 16 characters, the gap 1 and the amount 10, together the 27 of the
        // heading, so the amounts end under its last letter.
        for (const auto& [naziv, iznos] : p.Kartice)
            l << pad(conv(naziv), 16, "L") + prazno + pad(reports::Iznos(iznos), 10, "R");
        l << prazno;
    }
    // Columns of 6, 10, 1 and 10 characters put the base at an end position of 16 and the tax at
    // 27, exactly where the words Osnovica and Porez end in the heading.
    for (const StopaSalda& s : p.Porezi)
        l << pad(stopa(s.PDVPosto) + QStringLiteral(" % "), 6, "L") +
                 pad(reports::Iznos(s.Osnovica), 10, "R") + prazno + pad(reports::Iznos(s.Porez), 10, "R");
    // The label is 17 characters long with its trailing space, which with the 10 of the amount
    // keeps this row at 27 too.
    if (nije0(p.PovratnaNaknada))
        l << QStringLiteral("Povratna naknada ") + pad(reports::Iznos(p.PovratnaNaknada), 10, "R");
    // The three spaces after PNP fill the 6 characters of the rate column, so base and tax fall
    // under those of the rates.
    if (nije0(p.PNPIznos))
        l << QStringLiteral("PNP   ") + pad(reports::Iznos(p.PNPOsnovica), 10, "R") + prazno +
                 pad(reports::Iznos(p.PNPIznos), 10, "R");
    l << prazno << pad(QStringLiteral("S A L D O : "), 20, "L");
    // Rows of the closing balance are 28 + 12 = 40 characters wide, so a label may have at most 28
    // to keep the amounts in line.
    const auto saldo = [&](const char* oznaka, Currency c) {
        l << pad(QString::fromLatin1(oznaka), 28, "L") + pad(reports::Iznos(c), 12, "R");
    };
    saldo("GOTOVINA + POLOG: ", p.GotovinaIPolog);
    if (nije0(p.UkupnoNagrada))
        saldo("GOTOVINA + NAGRADA + POLOG: ", p.GotovinaIPolog + p.UkupnoNagrada);
    saldo("GOTOVINA + KARTICE + POLOG: ", p.GotovinaIPolog + p.IznosKartice);
    // The words are shortened because this label then takes exactly the 28 characters available.
    if (nije0(p.UkupnoNagrada))
        saldo("GOT.+ KART.+ NAGRADA+ POLOG:", p.GotovinaIPolog + p.UkupnoNagrada + p.IznosKartice);
    // Here too the list must not be empty, since the heading reads its first entry.
    if (o.ispisStorniranih && !p.Stornirani.isEmpty()) {
        l << prazno
          << pad(conv(QStringLiteral("STORNIRANI RAČUNI NA DATUM: ")), 28, "L") +
                 pad(p.Stornirani.first().DatumKnjizenja, 10, "L")
          << prazno << QStringLiteral("    Broj RN. Djelatnik                  ")
          << QStringLiteral("             Vrijeme   Storno      Iznos") << prazno;
        Currency storno, racuni;
        for (const StorniraniRacunSalda& s : p.Stornirani) {
            // Each cancelled invoice takes two lines, as number and employee would not fit beside
            // the amounts.
            l << pad(s.Broj, 11, "R") + QStringLiteral(". ") + pad(conv(s.Djelatnik), 10, "L");
            // The widths 12, 1, 5, 1, 10, 1 and 10 add up to 40. Storno ends at 29 and Iznos at
            // 40, the same positions as the words in the heading.
            l << pad(prazno, 12, "L") + prazno + pad(s.Vrijeme, 5, "L") + prazno +
                     pad(reports::Iznos(s.IznosStorno), 10, "R") + prazno +
                     pad(reports::Iznos(s.IznosRacuna), 10, "R");
            storno += s.IznosStorno;
            racuni += s.IznosRacuna;
        }
        // A label of 19 characters replaces the indent, time and gaps of the rows above, so both
        // sums again end at 29 and 40.
        l << prazno
          << pad(QStringLiteral("UKUPNO: "), 19, "L") + pad(reports::Iznos(storno), 10, "R") + prazno +
                 pad(reports::Iznos(racuni), 10, "R")
          << prazno;
    }
    return l;
}

} // namespace sales::analize
