// The end of a printed sales document: document discounts, totals and the VAT recapitulation
// per rate, then the footer with the fiscal data, signatures and the payment codes.
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/Hub3.h"
#include "funkcije/IznosiDokumenta.h"
#include "funkcije/KodoviSlike.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "sales/ispis/KontekstIspisa.h"
#include "shell/CommonSql.h"

#include <cmath>

namespace sales::ispis {

namespace {

// A table of the recapitulation: grey, 190 mm, each row after a white spacer cell.
class Tablica {
public:
    // pos chooses the narrow receipt layout for the whole table. It is fixed here because both the
    // rows and the enclosing table tag depend on it.
    explicit Tablica(bool pos) : pos_(pos) {}
    // Adds a row of label, optional middle cell and right-aligned value. The texts go into the
    // HTML unchanged, so callers pass text from the data through Html() first. crta draws a line
    // above the value only, as for a sum.
    void red(const QString& oznaka, const QString& vrijednost, const QString& dodatak = {}, bool crta = false,
             const QString& stil = {}) {
        // The first two cells take the style as a whole attribute. The value cell already has a
        // style attribute, so there the same text is appended to it after a semicolon.
        const QString s = stil.isEmpty() ? QString() : " style=\"" + stil + "\"";
        html_ += pos_ ? QStringLiteral("<tr>")
                      : QStringLiteral("<tr><td style=\"width: 20%; background: white\"></td>");
        html_ += "<td" + s + ">" + oznaka + "</td>";
        // An empty dodatak drops the cell altogether, which moves the value one column to the
        // left. Callers that need the value to stay under the rows with a percentage pass kNbsp
        // instead.
        if (!dodatak.isEmpty())
            html_ += "<td align=\"right\"" + s + ">" + dodatak + "</td>";
        html_ += "<td align=\"right\" style=\"white-space: nowrap" +
                 QString(crta ? "; border-top: 1px solid black" : "") +
                 (stil.isEmpty() ? QString() : "; " + stil) + "\">" + vrijednost + "</td></tr>\r\n";
        ++redova_;
    }
    // A row of four cells without the white spacer, used for the receipt's VAT table. It counts in
    // redova_ like any other row, including when it holds the headings.
    void red4(const QString& a, const QString& b, const QString& c, const QString& d) {
        html_ += "<tr><td>" + a + "</td><td align=\"right\">" + b + "</td><td align=\"right\">" + c +
                 "</td><td align=\"right\">" + d + "</td></tr>\r\n";
        ++redova_;
    }
    int redova() const { return redova_; }
    // Without rows the result is an empty string, not an empty table, so callers can append it
    // without testing first.
    QString html() const {
        if (redova_ == 0)
            return {};
        return (pos_ ? QStringLiteral("<table style=\"width: 100%; font-size: 2.5mm\" cellspacing=\"0\">\r\n")
                     : QStringLiteral("<table style=\"width: 190mm; font-size: 3mm; background: #F0F0F0\" "
                                      "align=\"center\" "
                                      "cellspacing=\"0\">\r\n")) +
               html_ + QStringLiteral("</table>\r\n");
    }

private:
    bool pos_;
    QString html_;
    int redova_ = 0;
};

} // namespace

// Computes the document's amounts after discounts and appends the totals to h section by section.
// Along the way it fills the after-discount fields of rek and sets Z, predujam and centiZaKod.
// Podnozje puts centiZaKod into the payment codes, so this method has to run before it. The
// amounts are worked out first because the later sections print from them.
void KontekstIspisa::PopustiIRekapitulacija() {
    const long double p1 = F("Popust1"), p2 = F("Popust2"), pr = F("Provizija");
    long double osnovicaPredujma = 0, porezPredujma = 0, osnovicaBez = 0, porezBez = 0;
    // Splits the bases and taxes of all rates into the part covered by an advance and the rest.
    // The untaxed amounts are added to the two bases below, as they are kept in s and not in rek.
    for (const auto& e : rek) {
        osnovicaPredujma += e.OsnovicaPredujma;
        porezPredujma += e.PorezPredujma;
        osnovicaBez += e.OsnovicaBezPredujma;
        porezBez += e.PorezBezPredujma;
    }
    const long double NT = s.Neoporezivo;
    const long double Badv = osnovicaPredujma + s.NeoporezivoPredujam, Vadv = porezPredujma;
    const long double Bnon = osnovicaBez + s.NeoporezivoBezPredujma, Vnon = porezBez;
    // The share of an amount left after the three percentages, each taken on what the one before
    // left. Discounts of 10 and 5 with no commission give 0.9 * 0.95 * 1 = 0.855. It serves the
    // VAT rows of the advance breakdown only; the totals go through popusti.
    const long double d = (1 - p1 / 100) * (1 - p2 / 100) * (1 - pr / 100);
    const bool imaPopusta = p1 != 0 || p2 != 0 || pr != 0;

    // The document discounts row by row of the VAT breakdown, as the e-invoice states them: every
    // rate, the untaxed amounts, the return fee and the consumption tax (funkcije::PopustiDokumenta).
    funkcije::PopustiDokumenta popusti(p1, p2, pr);
    // Passes amounts through the one popusti object. That object is constructed with the
    // percentages alone, so the sums read from it later can come only from these calls. Each
    // amount must therefore pass through here exactly once.
    const auto popustiReda = [&](long double osnovica) { return popusti.NaRed(osnovica); };
    long double osnovicaPrijePopusta = 0;
    // Z is built up from zero, first from the rates and then from the amounts outside them, so a
    // value left from before cannot enter the total.
    Z = 0;
    for (auto& e : rek) {
        // Bases are rounded to two decimals before they are added, so the sum agrees with the
        // figures as printed. The correction row in section 3 compares against this sum.
        osnovicaPrijePopusta += Zaokruzi(2, e.Osnovica);
        // Must come before the tax, which is computed from this reduced base.
        e.OsnovicaNakonPopusta = static_cast<double>(popustiReda(e.Osnovica));
        // With a discount the VAT is worked out anew from the reduced base. Without one the
        // existing e.Porez is kept, since recomputing it could shift it by a cent through
        // rounding.
        e.PorezNakonPopusta = imaPopusta ? static_cast<double>(funkcije::IznosiDokumenta::PdvNaOsnovicu(
                                               e.Stopa, e.OsnovicaNakonPopusta))
                                         : e.Porez;
        // Rounds base and tax separately, so the total equals the sum of the printed figures. A
        // base of 90.00 and a tax of 22.50 after the discount add 112.50 to Z.
        Z += Zaokruzi(2, e.OsnovicaNakonPopusta) + Zaokruzi(2, e.PorezNakonPopusta);
    }
    osnovicaPrijePopusta += Zaokruzi(2, NT) + Zaokruzi(2, s.PovratnaNaknada);
    long double NTd = 0;
    // Each kind of untaxed amount is discounted on its own, as a row of the breakdown, and not as
    // one sum NT. Kinds with nothing in them are not passed on.
    for (const long double dio : s.NeoporezivoPoVrsti)
        NTd += dio == 0 ? 0 : popustiReda(dio);
    const long double naknadaNakonPopusta = popustiReda(s.PovratnaNaknada);
    const long double pnpNakonPopusta = popustiReda(s.PorezNaPotrosnju);
    Z += NTd + naknadaNakonPopusta + pnpNakonPopusta;
    // Read only now, after the last call of popustiReda; taken earlier, the three steps and the
    // total would lack the amounts still to come.
    const long double koraci[3] = {popusti.Korak(0), popusti.Korak(1), popusti.Korak(2)};
    const long double popust = popusti.Ukupno();

    // 1. Document discounts.
    {
        Tablica t(POS);
        int prikazano = 0;
        if (p1 != 0) {
            t.red(QStringLiteral("Popust 1:"), Iznos(koraci[0]), Iznos(p1) + "%");
            ++prikazano;
        }
        if (p2 != 0) {
            t.red(QStringLiteral("Popust 2:"), Iznos(koraci[1]), Iznos(p2) + "%");
            ++prikazano;
        }
        if (pr != 0) {
            t.red(QStringLiteral("Provizija:"), Iznos(koraci[2]), Iznos(pr) + "%");
            ++prikazano;
        }
        // A subtotal makes sense only for two or more rows, since a single one already shows the
        // whole discount. In this case the document discount is also added to s.Rabat, which
        // changes the shared state, and the combined sum is printed if it is not zero.
        if (prikazano > 1) {
            t.red(kNbsp, Iznos(popust), kNbsp, true);
            s.Rabat += popust;
            if (s.Rabat != 0)
                t.red(POS ? QStringLiteral("Uk. popust:") : QStringLiteral("Ukupni popust:"), Iznos(s.Rabat),
                      kNbsp);
        }
        h += t.html();
    }

    const QDateTime datumDokumenta(D("Datum"), QTime(0, 0));
    // True when the document's currency is not the domestic one and its rate is not 1. It decides
    // both the exchange-rate row and the conversion of the payment code's amount. Codes are
    // compared in upper case, so "eur" and "EUR" are the same currency.
    const bool drugaValuta = p.OznakaValute.toUpper() != domacaValuta.toUpper() && p.Tecaj != 1;
    // Requires a document in the domestic currency, while drugaValuta requires a different one.
    // The two can't both be true, so at most one of the two extra rows below a total is printed.
    const bool iskaz = opcija("IspisValutaKonverzija") &&
                       funkcije::IskazUDrugojValuti(conn, true, datumDokumenta) &&
                       p.OznakaValute.toUpper() == domacaValuta.toUpper();
    // Adds nothing unless iskaz holds, so callers need no test of their own. The target currency's
    // code goes into the middle cell, which places the converted amount under the total.
    const auto redIskaza = [&](Tablica& t, const QString& stil) {
        if (!iskaz)
            return;
        t.red("1 Euro = " + Iznos(funkcije::TecajValuteIskaza(conn, true, datumDokumenta), 5) + " Kuna",
              Iznos(funkcije::PretvoriIznosUValutuIskaza(conn, true, static_cast<double>(Z), datumDokumenta)),
              Html(funkcije::OznakaValuteIskaza(conn, true, datumDokumenta)) + ":", false, stil);
    };
    // Shows the total converted to the domestic currency together with the rate used. The whole
    // text stands in the label cell, and kNbsp fills the value cell.
    const auto redTecaja = [&](Tablica& t, const QString& stil) {
        if (!drugaValuta)
            return;
        t.red("(" + Iznos(deconv(Z)) + " " + Html(domacaValuta) + (EN ? " exchange rate " : " po tečaju ") +
                  Iznos(p.Tecaj, 6) + ")",
              kNbsp, {}, false, stil);
    };

    // 2. The receipt layout's total.
    if (POS) {
        // The receipt gets its total before the VAT table, whereas the page layout prints it as
        // the amount to pay in section 6.
        Tablica t(true);
        t.red("<b style=\"font-size: 4mm\">UKUPNO</b>", "<b style=\"font-size: 4mm\">" + Iznos(Z) + "</b>",
              "<b style=\"font-size: 4mm\">" + Html(p.OznakaValute) + ":</b>");
        redIskaza(t, {});
        redTecaja(t, {});
        h += t.html();
    }

    // 3. The VAT recapitulation.
    if (uPDV) {
        if (!p.CijeneSPDV) {
            // The gap between the document's rounded total and the sum of the separately rounded
            // bases. A total of 100.00 against bases of 60.00 and 39.99 gives a row with 0.01. It
            // is worked out only for prices without VAT.
            const long double korekcija = Zaokruzi(2, s.UkupnoZaokruzeno) - osnovicaPrijePopusta;
            // Rounded before the comparison, so that a tiny floating-point remainder doesn't print
            // a correction of 0.00.
            if (Zaokruzi(2, korekcija) != 0) {
                Tablica t(POS);
                t.red(POS ? QStringLiteral("Korekcija:") : QStringLiteral("Korekcija zbog zaokruženja:"),
                      Iznos(korekcija));
                h += t.html();
            }
        }
        // Index of the 0% rate in rek, or -1 if the lookup gives a position past the end. The rows
        // for that rate test nula >= 0 before they index rek.
        const int nula = [&] {
            const int i = PronadjiIliDodajStopu(rek, false, 0);
            return i < rek.size() ? i : -1;
        }();
        if (!POS) {
            Tablica t(false);
            if (nula >= 0)
                t.red(QStringLiteral("Osnovica za predujam po stopi 0%:"), Iznos(rek[nula].OsnovicaPredujma));
            if (s.NeoporezivoPredujam != 0)
                t.red(EN ? QStringLiteral("Pre-tax amount:") : QStringLiteral("Iznos neoporezivog predujma:"),
                      Iznos(Badv));
            // The breakdown into a part with and a part without an advance is printed only if the
            // document has both. With just one of them, the recapitulation further down already
            // covers the amounts.
            if (Badv != 0 && Bnon != 0) {
                for (const auto& e : rek) {
                    // A rate used only for the advance has no base here and would print as two
                    // rows, one of them zero.
                    if (e.OsnovicaBezPredujma == 0)
                        continue;
                    const QString x = Stopa(e.Stopa);
                    t.red(EN ? "Tax base at the rate " + x + "%:"
                             : "Ukupna osnovica za porez na dodanu vrijednost po stopi " + x + "%:",
                          Iznos(e.OsnovicaBezPredujma));
                    t.red(EN ? "Total VAT at the rate " + x + "%:"
                             : "Ukupan porez na dodanu vrijednost po stopi " + x + "%:",
                          Iznos(d * e.PorezBezPredujma));
                }
                t.red(EN ? QStringLiteral("Total amount:") : QStringLiteral("Ukupan iznos:"),
                      Iznos(Bnon + Vnon + s.PorezNaPotrosnju));
                for (const auto& e : rek) {
                    // The 0% rate is skipped because its advance base already has its own row at
                    // the top of this table.
                    if (e.Stopa == 0 || e.OsnovicaPredujma == 0)
                        continue;
                    const QString x = Stopa(e.Stopa);
                    t.red(EN ? "Advanced tax base of rates " + x + "%:"
                             : "Osnovica za porez na dodanu vrijednost na predujam po stopi " + x + "%:",
                          Iznos(e.OsnovicaPredujma));
                    t.red(EN ? "VAT on advance at the rate " + x + "%:"
                             : "Porez na dodanu vrijednost za predujam po stopi " + x + "%:",
                          Iznos(d * e.PorezPredujma));
                }
                t.red(EN ? QStringLiteral("Total amounte of advance:")
                         : QStringLiteral("Ukupan iznos predujma:"),
                      Iznos(Badv + Vadv));
            }
            h += t.html();
        }
        Tablica t(POS);
        // The receipt's column headings. They count as a row, which is why the test at the end of
        // this block expects more than one row on a receipt.
        if (POS)
            t.red4(QStringLiteral("<b>POREZ</b>"), QStringLiteral("<b>Osnovica</b>"),
                   QStringLiteral("<b>Cijena</b>"), QStringLiteral("<b>Ukupno</b>"));
        // Leaves the row out if the untaxed amount consists wholly of the environmental fee and
        // vehicle tax bases, which section 4 prints under their own names. An amount of 50 made up
        // of 30 and 20 gives no row.
        if (NT - s.OsnovicaNaknadeZaOkolis - s.OsnovicaPorezaNaVozila != 0)
            t.red(QStringLiteral("Neoporezivo:"), Iznos(NTd));
        if (nula >= 0)
            t.red(POS ? QStringLiteral("PDV 0%:")
                      : (EN ? QStringLiteral("Advanced tax base of rates 0%:")
                            : QStringLiteral("Osnovica za porez na dodanu vrijednost po stopi 0%:")),
                  Iznos(rek[nula].OsnovicaNakonPopusta));
        // The 0% rate has been printed just above through nula, and rates without a base are
        // passed over. A receipt puts base, tax and their sum in one row, while the page uses one
        // row for the base and one for the tax.
        for (const auto& e : rek) {
            if (e.Osnovica == 0 || e.Stopa == 0)
                continue;
            const QString x = Stopa(e.Stopa);
            if (POS)
                t.red4("PDV " + x + "%:", Iznos(e.OsnovicaNakonPopusta), Iznos(e.PorezNakonPopusta),
                       Iznos(Zaokruzi(2, e.OsnovicaNakonPopusta) + Zaokruzi(2, e.PorezNakonPopusta)));
            else {
                t.red(EN ? "Advanced tax base of rates " + x + "%:"
                         : "Osnovica za porez na dodanu vrijednost po stopi " + x + "%:",
                      Iznos(e.OsnovicaNakonPopusta));
                t.red(EN ? "Tax base at the rate " + x + "%:"
                         : "Porez na dodanu vrijednost po stopi " + x + "%:",
                      Iznos(e.PorezNakonPopusta));
            }
        }
        // On a receipt the heading row alone doesn't justify a table, so at least one row of
        // figures is needed. The page layout has no heading and needs just one row.
        if (t.redova() > (POS ? 1 : 0))
            h += t.html();
    }

    // 4. Special taxes and fees.
    const auto jedan = [&](const QString& oznaka, long double iznos, bool prijelom) {
        // Each tax or fee becomes a table of its own with a single row; prijelom puts a line break
        // ahead of it.
        Tablica t(POS);
        t.red(oznaka, Iznos(iznos));
        h += (prijelom ? QStringLiteral("<br>\r\n") : QString()) + t.html();
    };
    if (s.OsnovicaNaknadeZaOkolis != 0)
        jedan(QStringLiteral("Posebna naknada za okoliš:"), s.OsnovicaNaknadeZaOkolis, false);
    if (s.OsnovicaPorezaNaVozila != 0)
        jedan(QStringLiteral("Poseban porez na motorna vozila:"), s.OsnovicaPorezaNaVozila, false);
    if (s.PovratnaNaknada != 0)
        jedan(s.ZadnjiPosebanPorez ? QStringLiteral("Poseban porez:") : QStringLiteral("Povratna naknada:"),
              s.PovratnaNaknada, true);
    if (s.PorezNaPotrosnju != 0)
        jedan((POS ? QStringLiteral("Porez na potrošnju ") : QStringLiteral("Porez na potrošnju po stopi ")) +
                  shell::FormatirajCijeliBroj(s.NajvecaStopaPNP) + "%:",
              pnpNakonPopusta, true);

    // 5. Amount paid in advance.
    const QString id = funkcije::GuidLiteral(p.DokumentID);
    // Sums the amounts taken over from earlier documents this invoice refers to. Reversed
    // references are left out. A reference counts if its base document isn't found or if that
    // document's class is 'Računi'; the LEFT JOINs are needed so that the first case survives.
    // coalesce turns a sum over no rows into 0.
    predujam =
        conn.ExecuteScalar(
                "SELECT coalesce(sum(r.IznosPrethodnogDokumenta), 0) FROM FakturiranjeZaglavljaReference r"
                " LEFT JOIN FakturiranjeZaglavlja t ON t.ID = r.TemeljniDokumentID"
                " LEFT JOIN FakturiranjeDokumenti d ON d.ID = t.DokumentFakturiranjaID"
                " LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID"
                " WHERE r.RacunID = " +
                id + " AND coalesce(r.Storniranje, 0) = 0 AND (t.ID IS NULL OR k.Naziv = 'Računi')")
            .toDouble();
    // Falls back to the amount entered on the document itself when the references give nothing. It
    // is taken only if there is exactly one additional row; with none or several the result is 0.
    if (predujam == 0)
        predujam =
            conn.ExecuteScalar("SELECT CASE WHEN count(*) = 1 THEN coalesce(max(IznosPlacenoUnaprijed), 0)"
                               " ELSE 0 END FROM FakturiranjeZaglavljaDodatno WHERE ZaglavljeID = " +
                               id)
                .toDouble();
    // Shows the full total and the advance ahead of the amount to pay, so the reader can follow
    // the subtraction made in section 6.
    if (predujam != 0) {
        h += QStringLiteral("<br>\r\n");
        Tablica a(POS), b(POS);
        a.red(QStringLiteral("Ukupan iznos:"), Iznos(Z));
        b.red(QStringLiteral("Plaćeno unaprijed:"), Iznos(predujam));
        h += a.html() + b.html();
    }

    // 6. The amount to pay.
    if (!POS) {
        // Prints what remains after the advance: a total of 125.00 with 25.00 paid gives 100.00.
        // With no advance predujam is 0 and the row shows Z itself.
        Tablica t(false);
        const QString velika = QStringLiteral("font-weight: bold; font-size: 3.3mm");
        t.red(EN ? QStringLiteral("Total amount:") : QStringLiteral("Ukupno za platiti:"),
              Iznos(Z - predujam), Html(p.OznakaValute) + ":", false, velika);
        redIskaza(t, QStringLiteral("font-size: 3mm"));
        redTecaja(t, QStringLiteral("font-size: 3.3mm"));
        h += t.html() + QStringLiteral("<br>\r\n");
    }

    // 7. The amount of the payment codes, in cents.
    // What is left to pay after the advance, as the page's total to pay says.
    const long double zaPlatiti = drugaValuta ? deconv(Z - predujam) : Z - predujam;
    // Multiplying by 100 may land just beside a whole number, so the product is rounded with
    // llround; a plain cast could lose a cent. The conversion above brings a foreign amount to the
    // domestic currency, which is the one the payment code names.
    centiZaKod = static_cast<qint64>(std::llround(Zaokruzi(2, zaPlatiti) * 100));
}

// Appends the end of the document to h in a fixed order, from the VAT statement to the footer
// image. Parts without data are skipped. It relies on centiZaKod from PopustiIRekapitulacija.
// Three choices made early steer the later parts: POS, the comparison of C with gotovinski, and
// podnozjeNaNovoj.
void KontekstIspisa::Podnozje() {
    const QString gotovinski = QStringLiteral("Gotovinski računi");
    const QDate dat = D("Datum");
    const QDateTime datumDokumenta(dat, QTime(0, 0));
    // A receipt fills whatever width the paper has, while the page layout keeps the 190 mm of the
    // other tables.
    const QString sirina =
        POS ? QStringLiteral("width: 100%") : QStringLiteral("width: 190mm; font-size: 3mm");
    // The program folder and the two QR widths, gathered once and handed to the functions below
    // that make code images.
    funkcije::PostavkeKodova kodovi;
    kodovi.PutanjaPrograma = env.PutanjaPrograma;
    kodovi.QRKodSirinaA4 = env.QRKodSirinaA4;
    kodovi.QRKodSirinaPOS = env.QRKodSirinaPOS;

    // 1-3. VAT statement, note, footer text.
    const QString izjava = funkcije::DohvatiIzjavuOPDVu(conn, ro, datumDokumenta);
    if (!izjava.isEmpty())
        h += "<table style=\"" + sirina + "\"><tr><td>" + Html(S("RONaziv") + " " + izjava) +
             "</td></tr></table>\r\n";
    const QString okvir = QStringLiteral("padding: 3mm; text-align: justify; border-left: 2px solid #404040");
    if (!S("ZNapomena").isEmpty())
        h += "<table style=\"" + sirina + "\"><tr><td style=\"" + okvir + "\">" + HtmlRedovi(S("ZNapomena")) +
             "</td></tr></table>\r\n";
    // Applies to the page layout only. Besides the page break it moves the footer image: with the
    // text on a new page the image goes into the signature table, otherwise it closes the
    // document. It also drops the blank rows above the delivery note's signatures.
    const bool podnozjeNaNovoj = !POS && opcija("TekstPodnozjaIspisiNaNovojStranici");
    if (!opcijaTekst("TekstPodnozja").isEmpty()) {
        if (podnozjeNaNovoj) {
            h += QStringLiteral("<div style=\"page-break-before: always\"></div>\r\n");
            // The new page starts without a heading, so the stored page header is repeated if the
            // option asks for it.
            if (opcija("TekstPodnozjaIspisiIspodZaglavlja"))
                h += zaglavljeStranice;
        }
        h += "<table style=\"" + sirina + "\"><tr><td style=\"" + okvir + "\">" +
             HtmlRedovi(EN ? opcijaTekst("TekstPodnozjaEngleski") : opcijaTekst("TekstPodnozja")) +
             "</td></tr></table>\r\n";
    }

    // 4-6. Fiscal data with the overview of payment methods.
    const QString kratica = funkcije::KraticaDomaceValute(conn, datumDokumenta);
    // Returns the table of payment methods as text, so that each layout can place it where it
    // needs it. Methods whose amount isn't above zero get no row. Cash 50 and cards 0 give the
    // cash row alone.
    const auto pregledPlacanja = [&]() -> QString {
        const struct {
            const char* oznaka;
            long double iznos;
        } nacini[] = {{"Gotovina:", s.Gotovina},
                      {"Transakcijski:", s.Cekovi},
                      {"Kartice:", s.Kartice},
                      {"Kredit:", s.Kredit},
                      {"Ostalo:", s.Ostalo}};
        bool ima = false;
        for (const auto& n2 : nacini)
            ima = ima || n2.iznos > 0;
        // If no method has an amount, the result is empty and the heading isn't printed over an
        // empty table.
        if (!ima)
            return {};
        QString t =
            POS ? QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\">\r\n")
                : QStringLiteral(
                      "<table style=\"width: 50mm; white-space: nowrap\" cellspacing=\"0\">\r\n<tr><td "
                      "colspan=\"2\" "
                      "style=\"border-bottom: 1px solid gray\">Pregled načina plaćanja:</td></tr>\r\n");
        for (const auto& n2 : nacini)
            if (n2.iznos > 0)
                t += "<tr><td>" + QString::fromUtf8(n2.oznaka) + "</td><td align=\"right\">" +
                     Iznos(n2.iznos) + " " + Html(kratica) + "</td></tr>\r\n";
        return t + "</table>\r\n";
    };
    // The date is formatted as year-month-day in SQL because it is parsed below with Qt::ISODate.
    // A missing date leaves the value null, which turns the fiscal QR code off.
    const QVariant pocetakQR = conn.ExecuteScalar(
        "SELECT to_char(DatumPocetkaIspisaFiskalnogQrKoda, 'YYYY-MM-DD') FROM PostavkeOpce LIMIT 1");
    // A protective code made without the certificate's signature is no valid code: it is not
    // printed as one, nor put into the receipt-check code.
    const bool bezPotpisa = B("FisZKIBezPotpisa");
    // Replaces the code with a sentence saying that it was not calculated, so both layouts print
    // the same explanation after "ZKI:".
    const QString zki =
        bezPotpisa ? QStringLiteral("nije izračunat (račun je izdan bez certifikata)") : S("FisZKI");
    // The receipt-check code needs all of these: no mark of an accompanying document, a signed
    // protective code, and a start date that is set and not later than the document's date. A
    // document dated on the start day itself gets the code.
    const bool fiskalniQR = S("OznakaPratecegDokumenta").isEmpty() && !bezPotpisa && !pocetakQR.isNull() &&
                            QDate::fromString(pocetakQR.toString(), Qt::ISODate) <= dat;
    // Prints the ZKI, the JIR and the payment methods in one of two layouts. sNapomenom decides
    // whether the mark of an accompanying document brings up the "not fiscalized" notice; a
    // missing signature brings it up in either case.
    const auto fiskalniPodaci = [&](bool sNapomenom) {
        const QString nije = (sNapomenom && !S("OznakaPratecegDokumenta").isEmpty()) || bezPotpisa
                                 ? QStringLiteral("<b>OVO NIJE FISKALIZIRANI RAČUN</b><br>")
                                 : QString();
        if (POS) {
            h += "<div style=\"font-size: 3mm\">Datum knjiženja: <b>" + datum("Datum") +
                 "</b><br>Operater: <b>" + Html(S("OznakaOperatera")) + "</b><br><b>ZKI:</b> " + Html(zki) +
                 "<br><b>JIR:</b> " + Html(S("FisJIR")) + "<br>" + nije + "</div>\r\n" + pregledPlacanja();
            if (fiskalniQR)
                h += "<table style=\"width: 100%\"><tr><td align=\"center\">" +
                     funkcije::FormirajHtmlFiskalniQRKod(conn, kodovi, p.DokumentID,
                                                         QStringLiteral("Fakturiranje"), false, false) +
                     "<br>Provjera fiskalnog računa.</td></tr></table>\r\n";
            h += QStringLiteral("<div>&nbsp;</div>\r\n");
            // The receipt layout is complete here; the rest of the lambda is the table for the
            // page layout.
            return;
        }
        h += "<table style=\"width: 190mm; font-size: 3mm\" cellspacing=\"0\"><tr><td style=\"width: 130mm\" "
             "valign=\"top\"><b>ZKI:</b> " +
             Html(zki) + "<br><b>JIR:</b> " + Html(S("FisJIR")) + "<br>" + nije + pregledPlacanja() + "</td>";
        // The table row is still open at this point, so the code can join it as a right-hand cell;
        // the row is closed below whether or not there is a code.
        if (fiskalniQR)
            h += "<td align=\"right\" valign=\"top\"><br>Provjera fiskalnog računa: &nbsp;&nbsp;&nbsp;" +
                 funkcije::FormirajHtmlFiskalniQRKod(conn, kodovi, p.DokumentID,
                                                     QStringLiteral("Fakturiranje"), false, true) +
                 "</td>";
        h += QStringLiteral("</tr></table>\r\n<div>&nbsp;</div>\r\n");
    };
    // Outside the cash class, a document without a ZKI prints no fiscal block. A cash invoice
    // prints something in either case: with a ZKI the fiscal data, without one the notice and the
    // payment methods.
    if (C != gotovinski) {
        if (!S("FisZKI").isEmpty())
            fiskalniPodaci(true);
    } else {
        h += QStringLiteral("<br>\r\n");
        if (!S("FisZKI").isEmpty())
            fiskalniPodaci(false);
        else
            h += "<b>OVO NIJE FISKALIZIRANI RAČUN</b><br>\r\n" + pregledPlacanja();
    }

    // 7. Space.
    h += POS ? QStringLiteral("<br>\r\n") : QStringLiteral("<br><br>\r\n");

    // 8. Signatures.
    const QString slikaDno = env.PutanjaPrograma + QStringLiteral("Logo/") + slikaPodnozja;
    // An image needs both a configured name and an existing file. The name is tested first, since
    // without it the path would be just the Logo folder.
    const bool imaSlikuDno = !slikaPodnozja.isEmpty() && DatotekaPostoji(slikaDno);
    // The tag is built once and used in at most one of three places, so its id isn't repeated
    // within this footer. The path is inserted last, so a percent sign in it is not taken for a
    // place marker.
    const QString slikaDnoTag =
        QStringLiteral("<img id=\"imgdno%1\" src=\"%2\" alt=\"\">").arg(n).arg(Html(slikaDno));
    // Receipts and cash invoices carry no signatures.
    if (!POS && C != gotovinski) {
        const QString crta =
            QStringLiteral("<td style=\"width: 35mm; border-bottom: 1px solid black\">&nbsp;</td>");
        h += QStringLiteral("<table style=\"width: 190mm; font-size: 3mm\" cellspacing=\"0\">\r\n");
        // A delivery note has three signatures: issued, dispatched and received. Both of its rows
        // have seven cells, which the colspan of the blank rows has to match.
        if (K == QStringLiteral("Otpremnice")) {
            if (!podnozjeNaNovoj)
                h += QStringLiteral(
                    "<tr><td colspan=\"7\">&nbsp;</td></tr>\r\n<tr><td colspan=\"7\">&nbsp;</td></tr>\r\n");
            h += "<tr><td>" + (podnozjeNaNovoj && imaSlikuDno ? slikaDnoTag : QString()) +
                 "</td><td align=\"center\">Izdao:</td><td></td><td align=\"center\">Otpremio:</td><td></td>"
                 "<td align=\"center\">Primio:</td><td></td></tr>\r\n<tr><td></td>" +
                 crta + "<td></td>" + crta + "<td></td>" + crta + "<td></td></tr>\r\n";
        } else {
            // The stamp and signature images need two consents, one from the environment and one
            // from the document's data. After that each image still depends on its own name and
            // file, so one can appear without the other.
            const bool faksimil = env.FaksimilUkljuci && B("Faksimil_Ispisi");
            const QString pecat = env.PutanjaPrograma + QStringLiteral("Logo/") + S("Faksimil_SlikaPecata");
            const QString potpis = env.PutanjaPrograma + QStringLiteral("Logo/") + S("Faksimil_SlikaPotpisa");
            const QString lijevaSlika = podnozjeNaNovoj && imaSlikuDno
                                            ? "<td rowspan=\"5\" align=\"center\">" + slikaDnoTag + "</td>"
                                            : QString();
            h += "<tr>" + lijevaSlika + "<td align=\"center\">" + Html(ROStupac("FakturiranjePotpisLijevo")) +
                 "</td><td></td><td align=\"center\">M.P.</td><td></td><td align=\"center\">" +
                 Html(ROStupac("FakturiranjePotpisDesno")) + "</td></tr>\r\n<tr>" + crta + "<td></td>";
            // Without the stamp an empty cell of the same width takes its place, which keeps the
            // signature lines in their columns.
            if (faksimil && !S("Faksimil_SlikaPecata").isEmpty() && DatotekaPostoji(pecat))
                h += QStringLiteral("<td style=\"width: 35mm\" align=\"center\"><img id=\"pecat%1\" "
                                    "src=\"%2\" alt=\"\"></td>")
                         .arg(n)
                         .arg(Html(pecat));
            else
                h += QStringLiteral("<td style=\"width: 35mm\">&nbsp;</td>");
            h += "<td></td>";
            // The image cell keeps the same bottom border as the empty one, so there is a line to
            // sign on either way. The empty cell holds two blank lines to leave room for a
            // signature by hand.
            if (faksimil && !S("Faksimil_SlikaPotpisa").isEmpty() && DatotekaPostoji(potpis))
                h += QStringLiteral(
                         "<td style=\"width: 35mm; border-bottom: 1px solid black\" align=\"center\"><img "
                         "id=\"potpis%1\" src=\"%2\" alt=\"\"></td>")
                         .arg(n)
                         .arg(Html(potpis));
            else
                h += QStringLiteral(
                    "<td style=\"width: 35mm; border-bottom: 1px solid black\">&nbsp;<br>&nbsp;</td>");
            h += QStringLiteral("</tr>\r\n");
        }
        h += QStringLiteral("</table>\r\n");
    }

    // 9. The HUB-3 payment codes.
    const bool pdf417 = B("IspisPDF417koda"), qr = B("IspisQRkoda");
    if (!POS && (pdf417 || qr)) {
        const QString racuni = QStringLiteral("Računi");
        // Affects only the number used in the image name further down: BrojRacuni for these two
        // classes, Broj for all others.
        const bool racunskaKlasa = C == racuni || C == gotovinski;
        funkcije::Hub3Uplata u;
        u.Valuta = domacaValuta;
        // A document printed with quantities only shows no prices, so it passes 0 instead of an
        // amount. Otherwise the value is in cents of the domestic currency, matching u.Valuta.
        u.IznosCenti = p.SamoKolicine ? 0 : centiZaKod;
        u.PlatiteljNaziv = S("PPNaziv1") + " " + S("PPNaziv2");
        u.PlatiteljAdresa = S("PPAdresa");
        u.PlatiteljMjesto = S("PPPostaBrojNaziv");
        // The second name is added only if it differs from the company name, so the same name
        // isn't written twice.
        u.PrimateljNaziv = nazivTvrtke + " " + (S("RONaziv2") != nazivTvrtke ? S("RONaziv2") : QString());
        u.PrimateljAdresa = S("ROAdresa");
        u.PrimateljMjesto = S("ROPosta");
        u.IBAN = S("RORacun");
        const Poziv poziv = PozivNaBroj();
        // An empty model leaves the default of Hub3Uplata in place instead of overwriting it with
        // nothing.
        if (!poziv.model.isEmpty())
            u.Model = poziv.model;
        u.PozivNaBroj = poziv.broj;
        u.Opis = QStringLiteral("Plaćanje računa");
        QString greska;
        const QStringList linije = funkcije::Hub3Linije(u, &greska);
        // Takes its argument by value because remove() changes the string it is called on. It
        // strips the braces of the IDs before they go into the image name.
        const auto bezZagrada = [](QString t) { return t.remove(QLatin1Char('{')).remove(QLatin1Char('}')); };
        // Unit, document type, year and number joined by underscores, so different documents get
        // different names. The IDs {a1} and {b2} with year 2024 and number 15 give a1_b2_2024_15.
        const QString naziv = bezZagrada(S("PoslovnaJedinicaID")) + "_" +
                              bezZagrada(S("DokumentFakturiranjaID")) + "_" + S("Godina") + "_" +
                              (racunskaKlasa ? S("BrojRacuni") : S("Broj"));
        // Both codes carry the same lines; a document with nothing to pay has none.
        QString slikaPdf, slikaQr;
        // Both images are requested even if only one is selected; pdf417 and qr decide at the end
        // which of them is printed.
        if (!linije.isEmpty()) {
            slikaPdf = funkcije::FormirajHtml2DKod(kodovi, QStringLiteral("PDF417"), naziv, linije, true,
                                                   false, true);
            slikaQr =
                funkcije::FormirajHtml2DKod(kodovi, QStringLiteral("QR"), naziv, linije, true, false, true);
        }
        // The reason for a missing payment code is printed on the document itself, so whoever
        // prints it sees why the code isn't there.
        if (!greska.isEmpty())
            h += "<br><br>\r\n<table style=\"width: 190mm; font-size: 3mm\"><tr><td>Kod za plaćanje nije "
                 "ispisan: " +
                 Html(greska) + "</td></tr></table>\r\n";
        // The table appears if at least one image was made. The blanks must be filled in after
        // this test, because afterwards neither text is empty.
        if (!slikaPdf.isEmpty() || !slikaQr.isEmpty()) {
            if (slikaPdf.isEmpty())
                slikaPdf = kNbsp;
            if (slikaQr.isEmpty())
                slikaQr = kNbsp;
            // PDF417 always takes the left column and QR the right one. An unselected code leaves
            // its heading and image cells empty, so the other one keeps its side.
            h += "<br><br>\r\n<table style=\"width: 190mm; font-size: 3mm\" cellspacing=\"0\">\r\n<tr><td "
                 "align=\"left\">" +
                 (pdf417 ? QStringLiteral("PDF417 kod za plaćanje") : QString()) +
                 "</td><td align=\"right\">" + (qr ? QStringLiteral("QR kod za plaćanje") : QString()) +
                 "</td></tr>\r\n<tr><td align=\"left\">" + (pdf417 ? slikaPdf : QString()) +
                 "</td><td align=\"right\">" + (qr ? slikaQr : QString()) + "</td></tr>\r\n</table>\r\n";
        }
    }

    // 10. The kind's own QR code.
    const QString qrPodaci = opcijaTekst("QrCodePodnozjePosRnData");
    // Text made only of spaces counts as no data, but the code itself is made from the text
    // without trimming.
    if (!qrPodaci.trimmed().isEmpty()) {
        const QString slika = funkcije::FormirajHtmlQRKod(
            kodovi, S("DokumentFakturiranjaID").remove('{').remove('}'), qrPodaci, !POS);
        const QString tekst = Html(opcijaTekst("QrCodePodnozjePosRnTekst"));
        h += POS ? "<table style=\"width: 100%\"><tr><td align=\"center\">" + slika + "<br>" + tekst +
                       "</td></tr></table>\r\n"
                 : "<table style=\"width: 190mm\"><tr><td align=\"right\">" + slika + "<br>" + tekst +
                       "</td></tr></table>\r\n";
    }

    // 11. KEKS Pay.
    if (s.Kartice > 0 && !S("KarticaID").isEmpty() && B("IspisiKeksPayQRCode")) {
        // The icon is optional, unlike the code: a missing name or file only changes the layout
        // below.
        const QString ikona = env.PutanjaPrograma + QStringLiteral("Ikone/") + S("KeksPaySlika");
        const bool imaIkonu = !S("KeksPaySlika").isEmpty() && DatotekaPostoji(ikona);
        // The trailing blanks separate the text from what stands beside it. The page layout
        // without an icon has no neighbour cell and uses the plain text instead.
        const QString tekst =
            S("KeksPayTekst").isEmpty() ? QString() : Html(S("KeksPayTekst")) + "&nbsp;&nbsp;&nbsp;&nbsp;";
        const QString slika = funkcije::FormirajURLZaKeksPayQRKod(
            conn, kodovi, p.DokumentID, QStringLiteral("Fakturiranje"), false, !POS);
        const QString ikonaTag =
            QStringLiteral("<img id=\"imgkekspay%1\" src=\"%2\" alt=\"\">").arg(n).arg(Html(ikona));
        // If no code was returned, the text and the icon are dropped too, as they would have
        // nothing to refer to.
        if (!slika.isEmpty()) {
            // Three layouts: on a receipt the icon gets its own row under the code, on a page with
            // an icon the two stand side by side, and on a page without one the code is aligned to
            // the right.
            if (POS) {
                h += "<table style=\"width: 100%\"><tr><td align=\"center\">" + slika + "<br>" + tekst +
                     "</td></tr>";
                if (imaIkonu)
                    h += "<tr><td align=\"center\">" + ikonaTag + "</td></tr>";
                h += QStringLiteral("</table>\r\n");
            } else if (imaIkonu)
                h += "<table style=\"width: 190mm\"><tr><td align=\"center\">" + slika + "<br>" + tekst +
                     "</td><td align=\"center\">" + ikonaTag + "</td></tr></table>\r\n";
            else
                h += "<table style=\"width: 190mm\"><tr><td align=\"right\">" + slika + "<br>" +
                     Html(S("KeksPayTekst")) + "</td></tr></table>\r\n";
        }
    }

    // 13. The footer image.
    if (!POS && imaSlikuDno && !podnozjeNaNovoj)
        h += "<br><br>\r\n<table style=\"width: 190mm\"><tr><td>" + slikaDnoTag + "</td></tr></table>\r\n";
}

} // namespace sales::ispis
