// The item table of a printed sales document: the price arithmetic of the four price modes,
// the rows under each item, the totals row and the sums the recapitulation prints.
#include "funkcije/Cijene.h"
#include "funkcije/IznosiDokumenta.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/rtl/FormatFloat.h"
#include "sales/ispis/KontekstIspisa.h"

#include <cmath>

#include <QHash>

namespace sales::ispis {

namespace {

// The text is inserted as HTML, so callers escape it first. Both values go into one arg call, so a
// percent sign in the first is not taken for a placeholder by the second.
QString td(const QString& t, const char* stil = nullptr) {
    return stil ? QStringLiteral("<td style=\"%1\">%2</td>").arg(QLatin1String(stil), t)
                : QStringLiteral("<td>%1</td>").arg(t);
}
// Used for figures: nowrap keeps an amount or a price on one line in a narrow column.
QString tdDesno(const QString& t) {
    return QStringLiteral("<td align=\"right\" style=\"white-space: nowrap\">") + t + QStringLiteral("</td>");
}

// A flag column: a Boolean field or the number 1.
bool da(const ado::TADOQuery& q, const char* ime) {
    // NULL gives false in either form.
    const QVariant v = q.FieldByName(ime).Value();
    return v.typeId() == QMetaType::Bool ? v.toBool() : v.toInt() == 1;
}

} // namespace

// Each line goes through three steps: its price, gross, discount and amount are derived, its rows
// are appended to h, and its figures are added to s and to the sums per rate. The totals row and
// the recapitulation rely on those sums, so they come after the loop. When qStavke is not open,
// the heading and the totals row are still written.
void KontekstIspisa::TablicaStavaka() {
    const bool sk = p.SamoKolicine;
    const bool pdvStupac = uPDV && !sk;
    const bool nabavni = p.SNabavnimIznosima;
    const bool dvijeDecimale = B("OsnovnaCijenaNaDvijeDecimale");
    const bool poCijeniSPDV = B("PoCijeniSaPDVom");
    // Ten columns are number, name, unit, VAT, quantity, price, gross, discount percent, discount
    // and amount; without VAT there are nine. The purchase columns are not counted, and the totals
    // row adds its own cells for them.
    const int brojStupaca = sk ? 4 : (uPDV ? 10 : 9);
    const QDateTime datumDokumenta(D("Datum"), QTime(0, 0));
    // The second currency is printed only when the document itself is in the domestic currency.
    // The two marks are compared without regard to case.
    const bool dvijeValute = opcija("IspisStavkeValutaKonverzija") &&
                             funkcije::IskazUDrugojValuti(conn, true, datumDokumenta) &&
                             p.OznakaValute.toUpper() == domacaValuta.toUpper();
    const QString valutaIskaza =
        dvijeValute ? funkcije::OznakaValuteIskaza(conn, true, datumDokumenta) : QString();
    rtl::FormatSettings fs;
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    // Shows at least two and at most six decimals unless the document asks for two: 12.5 becomes
    // "12,50" and 1.23456789 becomes "1,234568".
    const auto cijena = [&](long double x) {
        return dvijeDecimale ? Iznos(x) : rtl::FormatFloat(u"#,##0.00####", Zaokruzi(6, x), fs);
    };

    NaslovTabliceStavaka(sk, pdvStupac, nabavni);

    s.Gotovina = F("Gotovina");
    s.Cekovi = F("Cekovi");
    s.Kartice = F("Kartice");
    s.Kredit = F("Kredit");
    s.Ostalo = F("Ostalo");

    // Serial numbers and attributes of every line, read once for the document: line id -> HTML.
    const QHash<QString, QString> dodaciStavaka = DodaciStavaka();

    // The lines the document amounts rule computes (as the item panel and the header total do),
    // and its sums per rate: of all of them, of the advance lines and of the others.
    const bool jedinicaPoPravilu = !dvijeDecimale && !poCijeniSPDV && !B("PoslovnaJedinicaPNP");
    funkcije::IznosiDokumenta iznosiSvi, iznosiPredujma, iznosiBezPredujma;

    int rbr = 0;
    if (qStavke.Active()) {
        const bool kpd = D26 && !opcija("IspisNeIspisujKPD");
        // Starts from the first line even if the query has been read before.
        for (qStavke.First(); !qStavke.Eof(); qStavke.Next()) {
            // These helpers read the line the query stands on, so their results change with Next.
            const auto S2 = [this](const char* ime) { return qStavke.FieldByName(ime).AsString(); };
            const auto F2 = [this](const char* ime) {
                return static_cast<long double>(qStavke.FieldByName(ime).AsFloat());
            };
            // The printed number counts the lines in query order and does not come from the
            // database.
            ++rbr;
            const long double st = F2("Stopa"), pnp = F2("PorezNaPotrosnjuPosto"), q = F2("IzlaznaKolicina");
            const long double c = F2("IzlaznaCijena"), Iz = F2("IzlazniIznos"), Rb = F2("IzlazniRabatIznos");
            const long double PNc = F2("PovratnaNaknadaCijena"), PNi = F2("PovratnaNaknadaIznos");
            // Both taxes are taken on the same base, so their rates add and do not compound: 25 %
            // and 3 % give 1.28.
            const long double f = 1 + st / 100 + pnp / 100;
            const bool porezUCijeni = da(qStavke, "PorezUCijeni");
            // Advance goods carry the amount paid and keep it.
            const bool poPravilu = jedinicaPoPravilu && pnp == 0 && da(qStavke, "Oporezivo") &&
                                   !da(qStavke, "Predujam") && (!porezUCijeni || PNc == 0);
            // P is the unit price, G the gross before discount, R the discount and U the amount
            // after it. The four branches below fill them for a price stored with or without tax
            // and printed with or without it.
            long double P = 0, G = 0, R = 0, U = 0;
            long double rabatPosto = F2("IzlazniRabatPosto");
            // The line amount without VAT of a line priced without it, to the cent.
            const long double L = poPravilu && !porezUCijeni
                                      ? funkcije::IznosiDokumenta::IznosStavke(q, conv(c), rabatPosto)
                                      : 0;
            // A document that works from prices with VAT rounds the unit price with tax to cents
            // before it is used further.
            const auto sPDVom = [&](long double x) { return poCijeniSPDV ? Zaokruzi(2, x) : x; };
            // Price stored without tax, printed with it. The amount comes from the line and the
            // discount is what remains. If conv changes nothing, a price of 10 at 25 %, a quantity
            // of 3 and an amount of 33.75 give P = 12.5, G = 37.5 and R = 3.75. A zero quantity
            // prints a zero price.
            if (!porezUCijeni && p.CijeneSPDV) {
                P = q == 0 ? 0 : sPDVom(conv(c) * f) + PNc;
                G = P * q;
                U = conv(Iz);
                R = G - U;
            } else if (!porezUCijeni) {
                // Price stored and printed without tax. Tax is added and removed again so that the
                // net price matches the rounded price with tax: 10.01 at 25 % gives 12.5125,
                // rounded to 12.51, and so 10.008. Without that rounding the two steps cancel out.
                P = q == 0 ? 0 : sPDVom(conv(c) * f) / f + PNc;
                G = P * q;
                // The fee is outside the tax, so it is set aside before the division and added
                // back: an amount of 127.5 with a fee of 2.5 at 25 % gives 2.5 + 125 / 1.25 =
                // 102.5. A line under the common rule uses L, which is already net.
                U = poPravilu ? conv(PNi) + L : conv(PNi + (Iz - PNi) / f);
                R = G - U;
                // The gross is nothing but the fee here, and a discount percentage on it would
                // have no price to refer to.
                if (G == PNi)
                    rabatPosto = 0;
            } else if (p.CijeneSPDV) {
                // Price stored and printed with tax: the figures of the line are used without
                // removing any tax.
                P = conv(c);
                G = P * q;
                R = conv(Rb);
                U = conv(Iz);
            } else {
                // Price stored with tax, printed without it. The tax comes out of the part above
                // the fee: a price of 13 with a fee of 0.5 at 25 % gives 0.5 + 12.5 / 1.25 = 10.5.
                // The discount holds no fee, so it is divided as a whole.
                P = conv(PNc + (c - PNc) / f);
                G = P * q;
                R = conv(Rb / f);
                U = conv(PNi + (Iz - PNi) / f);
            }
            // A line without a discount whose gross and amount part only by the rounding of the
            // amount has no discount: it prints none (never "-0,01") and its gross is its amount.
            if (rabatPosto == 0 && Rb == 0 && R != 0 && std::fabs(static_cast<double>(R)) < 0.01) {
                G = U;
                R = 0;
            }
            long double NC = 0;
            if (nabavni) {
                NC = funkcije::DajZadnjuNabavnuCijenu(conn, S2("RobaID"), S("PoslovnaJedinicaID"),
                                                      datumDokumenta);
                // A zero means that no purchase price was found. The search is then repeated over
                // the named kinds of receipt documents; if that finds nothing either, NC stays 0
                // and the difference equals the whole gross.
                if (NC == 0)
                    NC = funkcije::DajZadnjuNabavnuCijenuPoKlasama(
                        conn, S2("RobaID"), S("PoslovnaJedinicaID"),
                        {QStringLiteral("Primke"), QStringLiteral("Primke proizvodnje"),
                         QStringLiteral("Prijemni list")},
                        datumDokumenta);
            }
            // The difference is measured against the gross, before the discount is taken off.
            const long double nabavniIznos = NC * q, razlika = G - nabavniIznos;
            // The unit price after discount, derived back from the amount for the receipt layout.
            // Testing the quantity first avoids dividing by zero.
            long double PN = q == 0 ? 0 : Zaokruzi(2, Iz / q);
            // This has to follow the calculation of G. A price of 0.3333 and a quantity of 30 give
            // a gross of 9.999; rounding the price first would give 9.90.
            if (dvijeDecimale) {
                P = Zaokruzi(2, P);
                PN = Zaokruzi(2, PN);
            }

            // A receipt is too narrow for the full table, so the name takes a row of its own and
            // the figures stand beneath it.
            if (POS) {
                h += "<tr><td colspan=\"" + QString::number(sk ? 3 : 5) +
                     "\" style=\"font: bold 3mm Arial\">" + Html(S2("RobaNaziv"));
                for (const char* n2 : {"RobaNaziv2", "RobaNaziv3"})
                    if (!S2(n2).isEmpty())
                        h += "<br>" + Html(S2(n2));
                h += "</td></tr>\r\n<tr>";
                // The blank cell for an issuer without VAT matches the blank heading cell in
                // NaslovTabliceStavaka and keeps the columns aligned.
                if (pdvStupac)
                    h += tdDesno(Postotak(st));
                else if (!uPDV)
                    h += "<td></td>";
                h += td(Html(S2("JedinicaMjere"))) + tdDesno(Iznos(q, 3));
                // With a discount the reduced unit price is shown here, and the next row gives the
                // original price, the percentage and the reduction per unit.
                if (!sk)
                    h += tdDesno(cijena(R != 0 ? PN : P)) + tdDesno(Iznos(U));
                h += "</tr>\r\n";
                if (R != 0 && !sk)
                    h += "<tr><td colspan=\"4\" align=\"center\" style=\"font-weight: bold\">Cijena: " +
                         cijena(P) + " Popust: " + Postotak(rabatPosto).chopped(2) + "%: " + Iznos(P - PN) +
                         "</td></tr>\r\n";
                if (!S2("SOpis").isEmpty())
                    h += "<tr><td colspan=\"" + QString::number(sk ? 3 : 5) +
                         "\" style=\"font-size: 2.5mm\">" + HtmlRedovi(S2("SOpis")) + "</td></tr>\r\n";
            } else {
                // Every row under an item reuses tr, so the whole block of one item has one
                // background and the blocks alternate.
                const QString pozadina = rbr % 2 == 1 ? QStringLiteral("#FAFAFA") : QStringLiteral("#F0F0F0");
                const QString tr = "<tr style=\"background: " + pozadina + "\">";
                const QString naziv = NazivStavke(q, kpd, dodaciStavaka);
                h += tr + tdDesno(QString::number(rbr)) + "<td valign=\"top\">" + naziv + "</td>" +
                     td(Html(S2("JedinicaMjere")));
                if (pdvStupac)
                    h += tdDesno(Postotak(st));
                h += tdDesno(Iznos(q, 3));
                if (nabavni)
                    h += tdDesno(cijena(NC)) + tdDesno(Iznos(nabavniIznos)) + tdDesno(Iznos(razlika));
                if (!sk)
                    h += tdDesno(cijena(P)) + tdDesno(Iznos(G)) + tdDesno(Postotak(rabatPosto)) +
                         tdDesno(Iznos(R)) + tdDesno(Iznos(U));
                h += "</tr>\r\n";

                // The rows under the item.
                const auto dodatniRed = [&](const QString& t) {
                    // Leaves the first and last columns empty and spans those between, hence the
                    // count less two. The text is taken as HTML and must be escaped by the caller.
                    h += tr + "<td></td><td colspan=\"" + QString::number(brojStupaca - 2) + "\">" + t +
                         "</td><td></td></tr>\r\n";
                };
                // The cells repeat the layout of the item row: the mark stands under the quantity,
                // then come the price and gross, two blanks for the discount columns, and the
                // amount. Prices get four decimals, amounts the default of Iznos.
                if (dvijeValute) {
                    h += tr + "<td></td><td></td><td></td>";
                    if (uPDV)
                        h += "<td></td>";
                    h += tdDesno(Html(valutaIskaza) + ":");
                    if (nabavni)
                        h += "<td></td><td></td><td></td>";
                    const auto iskaz = [&](long double x) {
                        return funkcije::PretvoriIznosUValutuIskaza(conn, true, static_cast<double>(x),
                                                                    datumDokumenta);
                    };
                    h += tdDesno(Iznos(iskaz(P), 4)) + tdDesno(Iznos(iskaz(G))) + "<td></td><td></td>" +
                         tdDesno(Iznos(iskaz(U))) + "</tr>\r\n";
                }
                QString kodovi;
                if (opcija("IspisRobaOznaka"))
                    kodovi += S2("Oznaka") + "; ";
                if (opcija("IspisRobaBarCode"))
                    kodovi += S2("BarCode") + "; ";
                if (opcija("IspisRobaKataloskaOznaka"))
                    kodovi += "Art." + S2("KataloskaOznaka") + "; ";
                // Empty codes still leave their separators behind, so the test ignores these. With
                // the bar code alone switched on and empty, kodovi is "; " and no row is printed.
                if (!QString(kodovi).remove(QStringLiteral("; ")).trimmed().isEmpty())
                    dodatniRed(Html(kodovi.remove(QStringLiteral("; ; "))));
                if (opcija("IspisRobaSlike") && !S2("ArtiklSlika").trimmed().isEmpty())
                    h += tr + "<td></td><td><img id=\"imgartikl" + QString::number(rbr) + "\" src=\"" +
                         Html(env.PutanjaPrograma + "Roba/" + S2("ArtiklSlika")) +
                         "\" width=\"150\" height=\"200\" alt=\"\"></td><td colspan=\"" +
                         QString::number(brojStupaca - 2) + "\"></td></tr>\r\n";
                const bool o1 = !opcija("IspisNeIspisujOpis1") && !S2("ROpis1").isEmpty();
                const bool o2 = !opcija("IspisNeIspisujOpis2") && !S2("ROpis2").isEmpty();
                if (o1 || o2)
                    dodatniRed((o1 ? HtmlRedovi(S2("ROpis1")) + "<br>" : QString()) +
                               (o2 ? HtmlRedovi(S2("ROpis2")) : QString()));
                // The description, the note and the service date share one row, which is written
                // when at least one of them is present.
                if (!S2("SOpis").isEmpty() || !S2("SNapomena").isEmpty() ||
                    !qStavke.FieldByName("DatumUsluge").IsNull()) {
                    QString t;
                    if (!S2("SOpis").isEmpty())
                        t += HtmlRedovi(S2("SOpis")) + "<br>";
                    if (!S2("SNapomena").isEmpty())
                        t += HtmlRedovi(S2("SNapomena")) + "<br>";
                    if (!qStavke.FieldByName("DatumUsluge").IsNull())
                        t += "Datum usluge: " +
                             qStavke.FieldByName("DatumUsluge").AsDate().toString("dd.MM.yyyy.");
                    dodatniRed(t);
                }
                const long double komada = F2("IzlazKomada");
                // The test also protects the division: 250 kg in 10 pieces gives 25 kg a piece,
                // and a line without a piece count gets no row.
                if (komada != 0)
                    dodatniRed("Komada: " + Iznos(komada, 3) + " - Težina po komadu: " +
                               Iznos(q / komada, 3) + " " + Html(S2("JedinicaMjere")));
                if (!S2("LOTBroj").isEmpty())
                    dodatniRed("Serija: " + Html(S2("LOTBroj")));
                // The same fields hold either a special tax or a return fee, and the flag chooses
                // the wording.
                if (!sk && PNc != 0)
                    dodatniRed((da(qStavke, "PosebanPorez")
                                    ? QStringLiteral("- u cijenu je uključen poseban porez od ")
                                    : QStringLiteral("- u cijenu je uključena povratna naknada od ")) +
                               Iznos(PNc) + " " + Html(p.OznakaValute) + ", Iznos: " + Iznos(PNi) + " " +
                               Html(p.OznakaValute));
                // The figure is the mass of one unit of the line; s.Masa below multiplies it by
                // the quantity for the total.
                if (!opcija("IspisNeIspisujMasuUzStavku") && F2("Masa") != 0)
                    dodatniRed(Iznos(F2("Masa"), 3) + " " + Html(S2("MedjuodnosJedinicaMjere")));
            }
            if (POS && !sk && PNc != 0)
                h += "<tr><td colspan=\"5\" style=\"font-weight: bold\">- u cijenu je uključena povratna "
                     "naknada od " +
                     Iznos(PNc) + " " + Html(p.OznakaValute) + ", Iznos: " + Iznos(PNi) + " " +
                     Html(p.OznakaValute) + "</td></tr>\r\n";

            // The sums.
            if (!da(qStavke, "Usluga")) {
                s.KolicinaRobe += q;
                s.ImaRobe = true;
                // A line without a unit is no unit of its own: it keeps the total of the others.
                const QString jedinica = S2("JedinicaMjere").trimmed().toLower();
                // Units are compared trimmed and in lower case, so "KG" and "kg " count as one.
                // The totals row shows a quantity only when at most one unit was collected.
                if (!jedinica.isEmpty() && !s.JediniceRobe.contains(jedinica))
                    s.JediniceRobe << jedinica;
            }
            // Gross and amount are summed twice, exactly and line by line in cents. The totals row
            // prints the rounded sums so that they agree with the printed lines: three lines of
            // 0.334 show 0.33 each and add up to 0.99, while the exact sum would show 1.00.
            s.Iznos += G;
            s.IznosZaokruzeno += Zaokruzi(2, G);
            s.Rabat += R;
            s.Ukupno += U;
            s.UkupnoZaokruzeno += Zaokruzi(2, U);
            s.NabavniIznos += nabavniIznos;
            s.RazlikaUCijeni += razlika;
            s.Masa += F2("Masa") * q;
            // The bases of these two charges collect the gross of the flagged lines, before
            // discount.
            if (da(qStavke, "PosebnaNaknadaZaOkolis"))
                s.OsnovicaNaknadeZaOkolis += G;
            if (da(qStavke, "PosebanPorezNaMotornaVozila"))
                s.OsnovicaPorezaNaVozila += G;
            s.NajvecaStopaPNP = std::max(s.NajvecaStopaPNP, pnp);
            const bool predujamStavka = da(qStavke, "Predujam");
            // From here a line takes one of three ways into the recapitulation: untaxed, under the
            // common rule, or directly by its own rate.
            if (!da(qStavke, "Oporezivo")) {
                // There is no VAT to remove on such a line, just the consumption tax: 103 at 3 %
                // gives 100.
                s.Neoporezivo += conv((Iz - PNi) / (1 + pnp / 100));
                // The row of the e-invoice's breakdown the line belongs to, in the writer's order.
                int vrsta = 0;
                // The two arrays are parallel, and the first flag that is set decides. A line
                // flagged as both "TuristickaPristojba" and "Marza" therefore goes to index 5 and
                // not 1. Index 0 collects lines with none of these flags.
                const char* vrste[] = {
                    "TuristickaPristojba", "PosebnaNaknadaZaOkolis", "PosebanPorezNaMotornaVozila", "Marza",
                    "PutnickeAgencije",    "UmjetnickaDjela",        "KolekcionarskiPredmeti"};
                const int indeksi[] = {5, 6, 7, 1, 2, 3, 4};
                for (int i = 0; i < 7 && vrsta == 0; ++i)
                    if (da(qStavke, vrste[i]))
                        vrsta = indeksi[i];
                s.NeoporezivoPoVrsti[vrsta] += conv((Iz - PNi) / (1 + pnp / 100));
                if (predujamStavka)
                    s.NeoporezivoPredujam += conv(Iz);
                else
                    s.NeoporezivoBezPredujma += conv(Iz);
            } else if (poPravilu) {
                // The rule is told whether the amount includes tax: a price with tax hands over
                // the full amount, a price without it the net L. Each line goes into the total and
                // into one of the two parts.
                const long double iznos = porezUCijeni ? conv(Iz) : L;
                iznosiSvi.Dodaj(porezUCijeni, st, iznos);
                (predujamStavka ? iznosiPredujma : iznosiBezPredujma).Dodaj(porezUCijeni, st, iznos);
            } else {
                // Outside the common rule the base and taxes are added unrounded: an amount of 128
                // without a fee, at 25 % and 3 %, gives a base of 100, a VAT of 25 and a
                // consumption tax of 3.
                const long double b = conv((Iz - PNi) / f);
                s.PorezNaPotrosnju += pnp / 100 * b;
                // The entry is looked up afresh for each line, because adding a new rate can move
                // the entries and leave an older reference dangling.
                recUkPDVSFakturiranjeIspis& e =
                    rek[PronadjiIliDodajStopu(rek, true, static_cast<double>(st))];
                e.Osnovica += static_cast<double>(b);
                e.Porez += static_cast<double>(st / 100 * b);
                // The advance part and the rest are kept beside the total, so within this branch
                // the two parts add up to what the total received.
                if (predujamStavka) {
                    e.OsnovicaPredujma += static_cast<double>(b);
                    e.PorezPredujma += static_cast<double>(st / 100 * b);
                } else {
                    e.OsnovicaBezPredujma += static_cast<double>(b);
                    e.PorezBezPredujma += static_cast<double>(st / 100 * b);
                }
            }
            s.PovratnaNaknada += conv(PNi);
            // Overwritten on each pass, so after the loop it describes the last line.
            s.ZadnjiPosebanPorez = da(qStavke, "PosebanPorez");
        }
    }
    // The rule yields its figures per rate and not per line, so they can join the recapitulation
    // only once all lines have been handed over.
    DodajStope(iznosiSvi, iznosiPredujma, iznosiBezPredujma);

    ZbrojniRedStavaka(sk, nabavni, brojStupaca);
}

// The heading of the item table.
void KontekstIspisa::NaslovTabliceStavaka(bool sk, bool pdvStupac, bool nabavni) {
    // The conditions and the order of the captions must match the cells that TablicaStavaka
    // writes, or the figures stand under the wrong heading.
    if (POS) {
        h += "<table style=\"width: 100%; font-size: 2.5mm\" cellspacing=\"0\">\r\n<tr><th colspan=\"" +
             QString::number(sk ? 3 : 5) + "\" align=\"left\">Naziv robe / usluge</th></tr>\r\n<tr>";
        if (pdvStupac)
            h += "<th>PDV %</th>";
        else if (!uPDV)
            h += "<th></th>";
        h += "<th>JM</th><th>Količina</th>";
        if (!sk)
            h += "<th>Cijena</th><th>Ukupno</th>";
        h += "</tr>\r\n";
    } else {
        // The page header is repeated only together with the page break, and only when the
        // document prints its footer text below the header.
        if (opcija("IspisStavakaNaNovojStranici")) {
            h += "<div style=\"page-break-before: always\"></div>\r\n";
            if (opcija("TekstPodnozjaIspisiIspodZaglavlja"))
                h += zaglavljeStranice;
        }
        // thead and tbody are opened for the wide table but not for the receipt. ZbrojniRedStavaka
        // closes them and makes the same distinction.
        h += "<table style=\"width: 190mm; font-size: 3mm\" cellspacing=\"0\">\r\n<thead>\r\n<tr>";
        h += EN ? "<th>Nr.</th><th>Description</th><th>Um</th>"
                : "<th>Rbr.</th><th>Naziv artikla / usluge</th><th>JM</th>";
        if (pdvStupac)
            h += EN ? "<th>VAT %</th>" : "<th>PDV %</th>";
        h += EN ? "<th>Q. TY</th>" : "<th>Količina</th>";
        if (nabavni)
            h += "<th>Nabavna<br>cijena</th><th>Nabavni<br>iznos</th><th>Razlika<br>u cijeni</th>";
        if (!sk) {
            // The English caption does not tell whether the price includes tax. The Croatian one
            // says so when prices are printed with VAT and uPDV is set.
            h += EN ? "<th>Unit price</th>"
                    : (p.CijeneSPDV && uPDV ? "<th>Cijena s PDV</th>" : "<th>Cijena</th>");
            h += EN ? "<th>Gross amount</th><th>Discount %</th><th>Discount</th><th>Total amount</th>"
                    : "<th>Iznos</th><th>Rabat %</th><th>Rabat</th><th>Ukupno</th>";
        }
        h += "</tr>\r\n</thead>\r\n<tbody>\r\n";
    }
}

// The serial numbers and attributes of every line of the document: line id -> HTML.
QHash<QString, QString> KontekstIspisa::DodaciStavaka() {
    QHash<QString, QString> dodaciStavaka;
    // Receipts and grouped lines get an empty result and no queries. NazivStavke tests the
    // grouping again before it looks anything up.
    if (!POS && p.GrupirajStavke != 1 && qStavke.Active()) {
        ado::TADOQuery sb;
        sb.SetConnection(&conn);
        // One statement covers the whole document, so the item loop needs no query per line. Rows
        // without a serial number are left out.
        sb.SQL.SetText(
            "SELECT upper(s.StavkaID::text) AS StavkaID, s.SerijskiBroj, s.Kolicina, s.Opis"
            " FROM FakturiranjeStavkeSerijskiBrojevi s JOIN FakturiranjeStavke f ON f.ID = s.StavkaID"
            " WHERE f.ZaglavljeID = :ID AND coalesce(s.SerijskiBroj, '') <> ''"
            " ORDER BY s.StavkaID, s.SerijskiBroj");
        sb.Parameters.ParamByName("ID").SetValue(p.DokumentID);
        sb.Open();
        for (; !sb.Eof(); sb.Next()) {
            // The key is the id in upper case within braces, the form NazivStavke looks up. A
            // different form would raise no error; the additions would just not appear. The first
            // use of a key creates an empty text, and later rows of the same line append to it.
            QString& t = dodaciStavaka["{" + sb.FieldByName("StavkaID").AsString() + "}"];
            t += "<br>- SN: " + Html(sb.FieldByName("SerijskiBroj").AsString()) +
                 ", Kol: " + Iznos(sb.FieldByName("Kolicina").AsFloat(), 3);
            if (!sb.FieldByName("Opis").AsString().isEmpty())
                t += "<br>" + Html(sb.FieldByName("Opis").AsString());
        }
        ado::TADOQuery at;
        at.SetConnection(&conn);
        // Attributes are added after the serial numbers of the same line because this query runs
        // second. An attribute without a name is dropped; one without a value prints its name and
        // quantity.
        at.SQL.SetText("SELECT upper(s.StavkaID::text) AS StavkaID, a.Naziv, v.Vrijednost, s.Kolicina, s.Opis"
                       " FROM FakturiranjeStavkeAtributi s JOIN FakturiranjeStavke f ON f.ID = s.StavkaID"
                       " LEFT JOIN FakturiranjeAtributiStavke v ON v.ID = s.AtributStavkaID"
                       " LEFT JOIN FakturiranjeAtributi a ON a.ID = s.AtributID"
                       " WHERE f.ZaglavljeID = :ID AND coalesce(a.Naziv, '') <> ''"
                       " ORDER BY s.StavkaID, a.Naziv, v.Vrijednost, s.Kolicina");
        at.Parameters.ParamByName("ID").SetValue(p.DokumentID);
        at.Open();
        for (; !at.Eof(); at.Next()) {
            QString& t = dodaciStavaka["{" + at.FieldByName("StavkaID").AsString() + "}"];
            t += "<br>- " + Html(at.FieldByName("Naziv").AsString()) + ": " +
                 Html(at.FieldByName("Vrijednost").AsString()) +
                 ", Kol: " + Iznos(at.FieldByName("Kolicina").AsFloat(), 3);
            if (!at.FieldByName("Opis").AsString().isEmpty())
                t += "<br>&nbsp;&nbsp;" + Html(at.FieldByName("Opis").AsString());
        }
    }
    return dodaciStavaka;
}

// The name block of the current line: its names, classification, discounts, the grain's
// figures and the line's serial numbers and attributes.
QString KontekstIspisa::NazivStavke(long double q, bool kpd, const QHash<QString, QString>& dodaciStavaka) {
    const auto S2 = [this](const char* ime) { return qStavke.FieldByName(ime).AsString(); };
    const auto F2 = [this](const char* ime) {
        return static_cast<long double>(qStavke.FieldByName(ime).AsFloat());
    };
    // Reads the line on which qStavke stands, so the caller must be positioned on the item it is
    // printing. The result is HTML with the database texts already escaped.
    QString naziv = Html(S2("RobaNaziv"));
    if (!opcija("IspisNeIspisujNaziv2Robe") && !S2("RobaNaziv2").isEmpty())
        naziv += "<br>" + Html(S2("RobaNaziv2"));
    if (!opcija("IspisNeIspisujNaziv3Robe") && !S2("RobaNaziv3").isEmpty())
        naziv += "<br>" + Html(S2("RobaNaziv3"));
    if (kpd && !S2("KPDNaziv").isEmpty() && !S2("KPDOznaka").isEmpty())
        naziv += "<br>" + Html(S2("KPDOznaka")) + ": " + Html(S2("KPDNaziv"));
    const long double r1 = F2("IzlazniRabat1Posto"), r2 = F2("IzlazniRabat2Posto");
    // The combined percentage appears only beside at least one of the two partial discounts. The
    // spaces before the second are needed just when the first is printed.
    if (r1 != 0 || r2 != 0) {
        naziv += "<br>";
        if (r1 != 0)
            naziv += "Rabat 1: " + Postotak(r1);
        if (r2 != 0)
            naziv += (r1 != 0 ? "&nbsp;&nbsp;" : "") + QStringLiteral("Rabat 2: ") + Postotak(r2);
        naziv += "&nbsp;&nbsp;Ukupan rabat: " + Postotak(F2("IzlazniRabatPosto"));
    }
    // A nonzero final grain quantity marks a line that has the grain figures; other lines skip the
    // block.
    if (F2("IzlaznaKolicinaZita") != 0) {
        const long double v = F2("UlaznaVlagaZitaPosto"), o = F2("PostotakOsusenogZita");
        // Drying removes water and leaves the dry matter, so the quantity is scaled by the dry
        // shares before and after. For 1000 at 20 % moisture dried to 14 %, a = 1000 * 80 / 86 =
        // 930.23, and the reduction shown is 69.77. A target of 100 % would divide by zero and
        // gives 0.
        const long double a = o == 100 ? 0 : q * (100 - v) / (100 - o);
        naziv += "<br>- Ulazna količina: " + Iznos(F2("UlaznaKolicina")) +
                 "<br>- Ulazni kalo %: " + Iznos(F2("UlazniKaloPostotak")) + " % " +
                 "<br>- Postotak osušenog žita: " + Iznos(o) + " % " + "<br>- Ulazna vlaga: " + Iznos(v) +
                 " % " + "<br>- Količina umanjenja: " + Iznos(q - a) +
                 "<br>- Količina nakon umanjenja: " + Iznos(a) +
                 "<br>- Ulazni kalo sušenja: " + Iznos(F2("UlazniKaloSusenjaZitaPosto")) + " % " +
                 "<br>- Postotak primjese: " + Iznos(F2("PostotakPrimjeseZita")) + " % " +
                 "<br>- Konačna izlazna količina: " + Iznos(F2("IzlaznaKolicinaZita"), 4);
    }
    // A line without serial numbers or attributes is not in the map and adds an empty text.
    if (p.GrupirajStavke != 1)
        naziv += dodaciStavaka.value(S2("StavkaID").toUpper());
    return naziv;
}

// The totals row of the item table, and the table's end.
void KontekstIspisa::ZbrojniRedStavaka(bool sk, bool nabavni, int brojStupaca) {
    // A print of quantities alone has no amounts to total, so at most the mass is shown before the
    // table is closed.
    if (sk) {
        if (!POS && s.Masa != 0)
            h += "<tr><td colspan=\"" + QString::number(brojStupaca) +
                 "\">Ukupna masa (kg): " + Iznos(s.Masa) + "</td></tr>\r\n";
        h += POS ? "</table>\r\n" : "</tbody>\r\n</table>\r\n";
        return;
    }
    if (POS) {
        // Four columns of label and one of amount match the five columns of the receipt.
        h += "<tr><td colspan=\"4\" style=\"font-weight: bold\">UKUPNO:</td>" +
             tdDesno("<b>" + Iznos(s.UkupnoZaokruzeno) + "</b>") + "</tr>\r\n</table>\r\n";
        return;
    }
    // Six columns follow the label, from quantity to amount. The label thus spans four cells with
    // the VAT column (10 - 6) and three without it (9 - 6).
    h += "<tr style=\"font-weight: bold\"><td class=\"sum\" colspan=\"" + QString::number(brojStupaca - 6) +
         "\">" + (EN ? QStringLiteral("TOTAL:") : QStringLiteral("UKUPNO:")) + "</td>" +
         // The quantity adds goods, not services: a document of services has none to show, and
         // pieces and hours (or kilograms) added together mean nothing: no quantity then either.
         tdDesno(!s.ImaRobe || s.JediniceRobe.size() > 1 ? QString() : Iznos(s.KolicinaRobe, 3));
    // The blank stands under the purchase unit price, since adding unit prices has no meaning.
    if (nabavni)
        h += "<td></td>" + tdDesno(Iznos(s.NabavniIznos)) + tdDesno(Iznos(s.RazlikaUCijeni));
    // The blanks stand under the unit price and the discount percentage, which are not summed.
    h += "<td></td>" + tdDesno(Iznos(s.IznosZaokruzeno)) + "<td></td>" + tdDesno(Iznos(s.Rabat)) +
         tdDesno(Iznos(s.UkupnoZaokruzeno)) + "</tr>\r\n</tbody>\r\n</table>\r\n";
    if (s.Masa != 0)
        h += "<table style=\"width: 190mm\"><tr><td>Ukupna masa: " + Iznos(s.Masa) + "</td></tr></table>\r\n";
}

// The sums per rate the document amounts rule made (of all lines, of the advance lines and of the
// others) added to the recapitulation.
void KontekstIspisa::DodajStope(const funkcije::IznosiDokumenta& iznosiSvi,
                                const funkcije::IznosiDokumenta& iznosiPredujma,
                                const funkcije::IznosiDokumenta& iznosiBezPredujma) {
    // The pointers to members name the pair of fields to fill, so one walk over the rates serves
    // the total and both parts.
    const auto dodajStope = [this](const funkcije::IznosiDokumenta& iznosi,
                                   double recUkPDVSFakturiranjeIspis::*osnovica,
                                   double recUkPDVSFakturiranjeIspis::*porez) {
        for (const funkcije::IznosStope& z : iznosi.Stope()) {
            // The rate is converted to double just as in the item loop. Lines handled there and by
            // the rule therefore meet in one entry per rate, which is why the figures are added
            // and not assigned.
            recUkPDVSFakturiranjeIspis& e =
                rek[PronadjiIliDodajStopu(rek, true, static_cast<double>(z.stopa))];
            e.*osnovica += static_cast<double>(z.osnovica);
            e.*porez += static_cast<double>(z.pdv);
        }
    };
    dodajStope(iznosiSvi, &recUkPDVSFakturiranjeIspis::Osnovica, &recUkPDVSFakturiranjeIspis::Porez);
    dodajStope(iznosiPredujma, &recUkPDVSFakturiranjeIspis::OsnovicaPredujma,
               &recUkPDVSFakturiranjeIspis::PorezPredujma);
    dodajStope(iznosiBezPredujma, &recUkPDVSFakturiranjeIspis::OsnovicaBezPredujma,
               &recUkPDVSFakturiranjeIspis::PorezBezPredujma);
}

} // namespace sales::ispis
