/*
 * Writes two variants of the received-invoice book, one for nonprofit and one for craftsmen's
 * bookkeeping, as HTML lines sent to the output. A shared page helper decides which rate columns
 * are visible and builds the head, the column head and the amount cells, so the columns of a row
 * line up with the head. Each book prints the carry-forward, then walks the rows, adding each
 * amount to running sums before it checks for a page break, since the carry-over rows print those
 * sums. Settlement lines show a proportional share of the invoice's amounts. Along the way the
 * rows for the XML file are gathered: invoice amounts normally, settled amounts on cash-basis VAT.
 * The closing sums come from the same running sums, so a change to what is accumulated alters the
 * carry-over rows and the totals together.
 */
#include "tax/ura/KnjigaURAVarijante.h"

#include <QSet>
#include <vector>

namespace tax::ura {

namespace {

// The rates whose base and input VAT the two books print, and the 0 % base.
struct StopaKnjige {
    // pretporez names the first of two neighbouring columns: the deductible input VAT, with the
    // non-deductible one right after it. The code reaches the second as pretporez + 1, so the
    // order of the Stupac values must keep each pair together.
    Stupac osnovica, pretporez;
    const char* naziv;
};
const StopaKnjige kStopeKnjige[] = {{Osnovica5, Pretporez5MSO, "5%"},
                                    {Osnovica10, Pretporez10MSO, "10%"},
                                    {Osnovica13, Pretporez13MSO, "13%"},
                                    {Osnovica23, Pretporez23MSO, "23%"},
                                    {Osnovica25, Pretporez25MSO, "25%"}};
// The order of this list is the order of the base cells in a row. The head writes 0% first and
// then the rates of kStopeKnjige, so both lists must keep the same sequence or amounts land under
// the wrong rate.
constexpr Stupac kOsnovice[] = {Osnovica0, Osnovica5, Osnovica10, Osnovica13, Osnovica23, Osnovica25};

// The book's input VAT total: the ten input VAT amounts of its five rates.
rtl::Currency pretporez(const IznosiURA& a) {
    // Sums all five rates whether or not their columns are shown, so the total does not depend on
    // the layout. The 0 % base has no input VAT and takes no part.
    rtl::Currency z;
    for (const StopaKnjige& s : kStopeKnjige)
        z += a[s.pretporez] + a[Stupac(s.pretporez + 1)];
    return z;
}

// Reads a whole number from a form field; blanks around it are dropped, and empty or non-numeric
// text gives the fallback. Zero and negative numbers are passed on as typed.
int brojStavki(const QString& t, int inace) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : inace;
}

// An invalid date gives an empty string, so an unset date leaves its cell blank.
QString datum(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The parts of the page both books share: the head, the column head, the amount cells.
class Stranica {
public:
    // Counts the visible columns once, because the head needs them for its colspans: N is the
    // number of base columns, K the number of rates with input VAT. With the 0 % and the 25 % base
    // visible, N is 2 and K is 1. The object keeps references, so the data, the options and the
    // output must outlive it.
    Stranica(const PodaciURA& d, const IzgledURA& i, IzlazKnjige& o) : d_(d), i_(i), o_(o) {
        for (Stupac b : kOsnovice)
            if (f(b))
                ++N;
        for (const StopaKnjige& s : kStopeKnjige)
            if (d.Zastavica(s.osnovica))
                ++K;
    }

    // Decides whether a base column, and with it the input VAT pair of its rate, is shown. The
    // head and the cells both ask here; a different test in one of them would shift the columns.
    // The 0 % base needs the layout option as well as the flag of the data.
    bool f(Stupac osnovica) const {
        return (osnovica != Osnovica0 || i_.osnovica0) && d_.Zastavica(osnovica);
    }

    // Writes everything up to the opening of the first table and leaves that table open; the
    // caller must write the column head and the rows and close the table, body and html at the
    // end. The parameter table goes to the report header by a separate path and does not appear
    // among the page lines.
    void Pocetak(const QString& odjel, bool uvlaka) {
        const QString naslov = NaslovKnjigeURA(i_);
        PisiGlavuKnjige(o_, naslov, uvlaka);
        const bool neplaceni = i_.kriterij == Kriterij::Neplaceni;
        const auto param = [this](const QString& labela, const QString& v) {
            o_.Parametar(QStringLiteral("<tr><td><b>") + labela + QStringLiteral("</b></td><td>") + v +
                         QStringLiteral("</td></tr>"));
        };
        o_.Parametar(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
        param(QStringLiteral("Od datuma:"), datum(i_.od));
        param(QStringLiteral("Do datuma:"), datum(i_.do_));
        o_.Parametar(QStringLiteral(" <tr><td><b>Valuta:</b></td><td>") + i_.valuta +
                     QStringLiteral("</td></tr>"));
        // The due-date filter has two forms with separate fields: a single limit uses
        // doDatumaValute1, a range uses the pair odDatumaValute and doDatumaValute.
        if (i_.rok == RokPlacanja::DoDatuma)
            param(QStringLiteral("Neplaćeni do datuma:"), datum(i_.doDatumaValute1));
        if (i_.rok == RokPlacanja::OdDoDatuma) {
            param(QStringLiteral("Neplaćeni od datuma:"), datum(i_.odDatumaValute));
            param(QStringLiteral("Neplaćeni do datuma:"), datum(i_.doDatumaValute));
        }
        if (neplaceni)
            o_.Parametar(QStringLiteral("<tr><td colspan=\"2\"><b>Neplaćeni računi</b></td></tr>"));
        o_.Parametar(QStringLiteral("</table>"));
        o_.Zaglavlje(odjel, naslov);
        o_.Pisi(QStringLiteral("<div>&nbsp;</div>"));
        o_.Pisi(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
    }

    // The three-row column head; obrtnici: the craftsmen's texts and border order.
    QString Glava(bool obrtnici) const {
        // The flag b merely swaps the order of the two border declarations in the style. The cell
        // looks the same either way, but the text of the line differs.
        const auto th = [](const QString& tekst, const QString& raspon, bool b) {
            return QStringLiteral("<th class=\"cell\" style=\"") +
                   (b ? QStringLiteral(
                            "text-align: center; border-bottom: 1px solid gray; border-right: 1px solid gray")
                      : QStringLiteral("text-align: center; border-right: 1px solid gray; border-bottom: 1px "
                                       "solid gray")) +
                   QLatin1Char('"') + (raspon.isEmpty() ? QString() : QLatin1Char(' ') + raspon) +
                   QLatin1Char('>') + tekst + QStringLiteral("</th>\r\n");
        };
        const auto rs = [](int n) { return QStringLiteral("rowspan=\"%1\"").arg(n); };
        const auto cs = [](int n) { return QStringLiteral("colspan=\"%1\"").arg(n); };
        // The table-header-group display lets the print engine repeat the head when a table runs
        // over a page by itself. After a forced break a new table starts, so the callers write
        // this string again.
        QString h = QStringLiteral("<thead style=\"display: table-header-group\">\r\n<tr>\r\n");
        h += th(obrtnici            ? QStringLiteral("Rbr")
                : i_.rbrIzKnjizenja ? QStringLiteral("R. br.<br><br>Tem.")
                                    : QStringLiteral("R. br."),
                rs(3), false);
        h += th(QStringLiteral("RAČUN"), cs(2), obrtnici);
        // Spans name, tax number, untaxed amount, the N bases, the invoice total and the input VAT
        // total, which makes 5 + N. With the number column, the two of the invoice and 2 * K of
        // the input VAT, the table has 8 + N + 2 * K columns: 12 when N is 2 and K is 1.
        h += th(QStringLiteral("DOBAVLJAČ (ispor. dobra/usluge)"), cs(5 + N), obrtnici);
        // Without a visible rate the group heading is left out, since a colspan of 0 would not
        // stand for zero columns. The same holds for the base heading below.
        if (K > 0)
            h += th(QStringLiteral("PRETPOREZ"), cs(2 * K), obrtnici);
        h += QStringLiteral("</tr>\r\n<tr>\r\n");
        h += th(QStringLiteral("Broj"), rs(2), false);
        h += th(QStringLiteral("Datum<br>Valuta"), rs(2), obrtnici);
        h += th(obrtnici ? QStringLiteral("Ime, prezime i<br>sjed/preb/borav")
                         : QStringLiteral("Ime, prezime i sjed.<br>/ preb. ili u. borav."),
                rs(2), false);
        h +=
            th(obrtnici ? QStringLiteral("OIB/VAT No<br>Tem.") : QStringLiteral("OIB/VAT No."), rs(2), false);
        h += th(QStringLiteral("Neopo-<br>rezivo"), rs(2), false);
        if (N > 0)
            h += th(QStringLiteral("POREZNA OSNOVICA"), cs(N), obrtnici);
        h += th(QStringLiteral("Ukupan iznos<br>računa<br>s porezom"), rs(2), false);
        h += th(QStringLiteral("Ukupno"), rs(2), false);
        for (const StopaKnjige& s : kStopeKnjige)
            if (f(s.osnovica))
                h += th(QString::fromLatin1(s.naziv), cs(2), obrtnici);
        h += QStringLiteral("</tr>\r\n<tr>\r\n");
        // The third row has cells just for the bases and the input VAT pairs; the other columns
        // reach down here through their rowspan. The bases come first and the pairs after them, as
        // the column order of the first two rows demands.
        if (f(Osnovica0))
            h += th(QStringLiteral("0%"), {}, false);
        for (const StopaKnjige& s : kStopeKnjige)
            if (f(s.osnovica))
                h += th(QString::fromLatin1(s.naziv), {}, false);
        for (const StopaKnjige& s : kStopeKnjige)
            if (f(s.osnovica))
                h += th(QStringLiteral("Može se<br>odbiti"), {}, false) +
                     th(QStringLiteral("Ne može<br>se odbiti"), {},
                        obrtnici && s.osnovica != Osnovica5 && s.osnovica != Osnovica10);
        h += QStringLiteral("</tr>\r\n</thead>");
        return h;
    }

    // The amount cells of a row, each opened by the prefix; an amount of a hidden rate is left
    // out. With a share, every amount is the share of the row's.
    QString Celije(const IznosiURA& a, const QString& prefiks, const Udio* udio = nullptr) const {
        QString r;
        const auto celija = [&](rtl::Currency v) {
            r += prefiks;
            DodajIznosKnjige(r, udio ? udio->Dio(v) : v);
            r += QStringLiteral("</td>");
        };
        celija(a[Neoporezivo]);
        for (Stupac b : kOsnovice)
            if (f(b))
                celija(a[b]);
        celija(a[UkupniIznos]);
        // With a share, this is the share of the summed input VAT, not the sum of the shared
        // parts.
        celija(pretporez(a));
        for (const StopaKnjige& s : kStopeKnjige)
            if (f(s.osnovica)) {
                celija(a[s.pretporez]);
                celija(a[Stupac(s.pretporez + 1)]);
            }
        return r;
    }

    // For rows that start with one label, such as sums and carry-over. The label must be a
    // complete cell with a colspan of 5, while the prefix is an opening tag alone.
    void Red(const QString& labela, const IznosiURA& a, const QString& prefiks) {
        o_.Pisi(QStringLiteral("<tr>") + labela + Celije(a, prefiks) + QStringLiteral("</tr>"));
    }

    int N = 0, K = 0;

private:
    const PodaciURA& d_;
    const IzgledURA& i_;
    IzlazKnjige& o_;
};

const QString kDesno = QStringLiteral("<td class=\"sum\" style=\"text-align: right\">");
// The grey cell marks the paid and unrecognised sums at the end of both books; the plain one above
// serves the invoice sums.
const QString kSivo =
    QStringLiteral("<td class=\"sum\" style=\"background: #F0F0F0; text-align: right; border: none\">");

QString labelaSive(const QString& t) {
    return QStringLiteral("<td class=\"sum\" style=\"background: #F0F0F0; text-align: left; border: none\" "
                          "colspan=\"5\">") +
           t + QStringLiteral("</td>");
}

// Puts the country code before a foreign tax number: code DE and number 123 give DE123. A missing
// code is treated like HR and leaves the number bare.
QString brojPoreza(const RedakURA& r) {
    return !r.kupacKodDrzave.isEmpty() && r.kupacKodDrzave != QLatin1String("HR")
               ? r.kupacKodDrzave + r.kupacOIB
               : r.kupacOIB;
}

} // namespace

// Returns false as soon as the user cancels. The tables and the body are then left unclosed and
// xml keeps the rows added so far, so the caller has to treat both as incomplete.
bool IspisiKnjiguURANeprofitno(const PodaciURA& d, const IzgledURA& i, IzlazKnjige& o, RacuniXml& xml) {
    Stranica s(d, i, o);
    const bool placeni = i.kriterij == Kriterij::Placeni, neplaceni = i.kriterij == Kriterij::Neplaceni;
    s.Pocetak(QStringLiteral("Neprofitno knjigovodstvo"), false);
    const QString glava = s.Glava(false);
    o.Pisi(glava);
    const QString desnoNowrap =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    if (!i.samoUkupnoZaPP)
        s.Red(QStringLiteral("<td class=\"cell\" colspan=\"5\">DONOS</td>"), d.donos, desnoNowrap);
    if (placeni)
        s.Red(
            QStringLiteral(
                "<td class=\"cell\" style=\"background: #F0F0F0\" colspan=\"5\">DONOS PLAĆENI</td>"),
            d.donosPlaceni,
            QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0; text-align: right; white-space: "
                           "nowrap\">"));
    // kumulativ starts from the carry-forward, also when the DONOS row is not printed, while
    // placenoUPeriodu starts from zero. The closing sums rely on this: with 1.000 carried forward
    // and 250 booked, the period shows 250 and the total 1.250.
    IznosiURA kumulativ = d.donos, placenoUPeriodu, partner;
    int automatski = 0;

    // An invoice is unpaid when the links of its item give at most one row (its own side).
    const auto neplacen = [&d](const RedakURA& r) { return d.placeno.Za(r.id).size() <= 1; };
    QSet<QString> kvalificirani;
    const bool dodatno = neplaceni && (i.dodatnoBrojNeplacenih || i.dodatnoUkupanIznos);
    // A pass ahead of the printing: whether an invoice is listed can depend on the count or sum of
    // its partner's unpaid invoices, which is known only after that partner's last row.
    if (neplaceni) {
        rtl::Currency zbroj;
        int n = 0;
        // An unreadable amount becomes a limit of zero, as does an unreadable count below, so such
        // a limit holds back no partner whose sum is zero or more.
        const rtl::Currency granicaIznosa = IznosIzUnosa(i.ukupanIznos).value_or(rtl::Currency());
        const int granicaBroja = brojStavki(i.brojNeplacenih, 0);
        for (size_t k = 0; k < d.redovi.size(); ++k) {
            const RedakURA& r = d.redovi[k];
            if (neplacen(r)) {
                zbroj += r.iznosi[UkupniIznos];
                ++n;
            }
            // A partner ends where the next row has another name or there is no next row. The rows
            // must therefore arrive grouped by kupac; a partner split into two groups would be
            // measured separately in each.
            if (k + 1 == d.redovi.size() || d.redovi[k + 1].kupac != r.kupac) {
                // With both limits switched on, meeting one of them is enough. The limits are
                // inclusive: with a limit of 5, a partner with 4 unpaid invoices stays out and one
                // with 5 comes in. With neither switched on, a single unpaid invoice qualifies the
                // partner.
                if ((i.dodatnoUkupanIznos && granicaIznosa <= zbroj) ||
                    (i.dodatnoBrojNeplacenih && granicaBroja <= n) ||
                    (!i.dodatnoUkupanIznos && !i.dodatnoBrojNeplacenih && n > 0))
                    kvalificirani.insert(r.kupac);
                zbroj = {};
                n = 0;
            }
        }
    }

    // The page carry-over: lines counted, the page ends when the counter meets the limit.
    int prvi = i.portret ? brojStavki(i.stavkiPortret, 30) : brojStavki(i.stavkiPejzaz, 10);
    // Pages after the first get six lines more. Both limits then shrink by the same amount: a
    // portrait setting of 54 with input VAT columns limited to those with turnover gives 51 and 57
    // when the book is not the unpaid one.
    int sljedeci = prvi + 6;
    int manje = neplaceni ? (i.dodatno ? 2 : 1) : 0;
    if (i.samoKolonePrometa && s.K > 0)
        manje += i.portret ? 3 : 1;
    prvi -= manje;
    sljedeci -= manje;
    int granica = prvi, brojac = 0;
    enum class Poslije { Racun, Placanje, Partner };
    // Counts a line and, once the limit is passed, starts the count of the next page at 1 with the
    // limit for later pages.
    const auto broji = [&] {
        if (++brojac > granica) {
            brojac = 1;
            granica = sljedeci;
        }
    };
    // jos: rows follow (an invoice row ends a page only then).
    const auto redak = [&](Poslije p, bool jos) {
        if (!i.zaPrijenos)
            return;
        broji();
        if (brojac != granica || (p == Poslije::Racun && !jos))
            return;
        const bool nowrap = p == Poslije::Racun;
        const QString zadnji = nowrap ? QStringLiteral("; white-space: nowrap\">") : QStringLiteral("\">");
        s.Red(QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Za prijenos:</td>"),
              kumulativ, QStringLiteral("<td class=\"sum\" style=\"text-align: right") + zadnji);
        // The paid sum is carried over in the paid book alone. After a partner subtotal just the
        // invoice sum is repeated.
        if ((p == Poslije::Racun && placeni) || p == Poslije::Placanje)
            s.Red(
                QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"border: none; text-align: left\">Za "
                               "prijenos plaćeni:</td>"),
                placenoUPeriodu,
                QStringLiteral("<td class=\"sum\" style=\"border: none; text-align: right") + zadnji);
        o.Pisi(QStringLiteral("</table>"));
        o.Pisi(QStringLiteral("<div style=\"page-break-after: always\">&nbsp;</div>"));
        o.Pisi(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        o.Pisi(glava);
        broji();
    };

    for (size_t k = 0; k < d.redovi.size(); ++k) {
        if (!o.Korak())
            return false;
        const RedakURA& r = d.redovi[k];
        const IznosiURA& a = r.iznosi;
        ++automatski;
        // In the unpaid book a row must itself be unpaid, and with an additional limit its partner
        // must also have qualified in the first pass. The other books take each row.
        const bool ubrojen = !neplaceni || (neplacen(r) && (!dodatno || kvalificirani.contains(r.kupac)));
        if (ubrojen) {
            if (!i.samoUkupnoZaPP) {
                QString t = QStringLiteral("<tr><td class=\"cell\" style=\"text-align: right\">");
                t += i.rbrIzKnjizenja
                         ? QString::number(r.rbrKnjigeURA) + QStringLiteral("<br>") +
                               QString::number(r.broj) + QLatin1Char('-') + QString::number(r.redniBroj)
                         : QString::number(automatski);
                t += QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") + r.br +
                     QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") +
                     r.datumDokumenta + QStringLiteral("</td><td class=\"cell\" style=\"\">") + r.kupac +
                     QStringLiteral("&nbsp;</td><td class=\"cell\" style=\"\">") + brojPoreza(r) +
                     QStringLiteral("&nbsp;</td>") + s.Celije(a, desnoNowrap) + QStringLiteral("</tr>");
                o.Pisi(t);
            }
            // On cash-basis VAT with "Plaćeni" the rows also hold earlier invoices paid in the period:
            // such an invoice is shown for its payment lines, its own amounts are in the carry-forward.
            if (r.datumKnjizenja >= i.od && r.datumKnjizenja <= i.do_) {
                kumulativ += a;
                partner += a;
                // The file takes either the invoice here or its payments further down, never both,
                // depending on cash-basis VAT.
                if (!i.naplacene && ImaIznoseZaXml(a, i.osnovica0))
                    xml.Dodaj(RacunIzIznosa(r.isporucitelj, a));
            }
            redak(Poslije::Racun, k + 1 < d.redovi.size());
        }
        if (ubrojen && placeni) {
            IznosiURA naplaceno;
            // Za gives indexes into veze. The link that carries the invoice's own id is its own
            // side, not a payment, and is skipped.
            for (int v : d.placeno.Za(r.id)) {
                const VezaURA& l = d.placeno.veze[v];
                if (l.id == r.id)
                    continue;
                // The payment is spread over all columns in proportion to the invoice total. A
                // payment of 250 on an invoice of 1.250 with a base of 1.000 and VAT of 250 is a
                // fifth, so the line shows a base of 200 and VAT of 50.
                const Udio u = Udio::Veze(l.dugovni, a[UkupniIznos], true);
                if (!i.samoUkupnoZaPP)
                    o.Pisi(
                        QStringLiteral(
                            "<tr><td class=\"cell\" style=\"background: #F0F0F0\" "
                            "colspan=\"2\">PLAĆENO:</td><td class=\"cell\" style=\"background: #F0F0F0\" "
                            "colspan=\"3\">") +
                        datum(l.datum) + QStringLiteral("; ") + l.kratkiNaziv.toHtmlEscaped() +
                        QStringLiteral("; ") + QString::number(l.broj) + QStringLiteral("</td>") +
                        s.Celije(a,
                                 QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0; text-align: "
                                                "right; white-space: nowrap\">"),
                                 &u) +
                        QStringLiteral("</tr>"));
                const IznosiURA dio = u.Dio(a);
                placenoUPeriodu += dio;
                naplaceno += dio;
                redak(Poslije::Placanje, true);
            }
            // The payments of an invoice are summed first, so the file gets one row for the
            // invoice however many payments it had. With no payments the sum stays zero.
            if (i.naplacene && ImaIznoseZaXml(naplaceno, i.osnovica0))
                xml.Dodaj(RacunIzIznosa(r.isporucitelj, naplaceno));
        }
        // The partner's subtotal of the unpaid book.
        const bool promjena = k + 1 == d.redovi.size() || d.redovi[k + 1].kupac != r.kupac;
        // The subtotal is printed on the partner's last row, even if that row itself was not
        // listed. Either branch clears partner; otherwise the amounts would run into the next
        // partner's subtotal.
        if (promjena && neplaceni && kvalificirani.contains(r.kupac) && (i.poPartneru || dodatno)) {
            s.Red(QStringLiteral(
                      "<td class=\"sum\" colspan=\"5\" style=\"border-bottom: solid 1px black; text-align: "
                      "left\">") +
                      r.kupac + QStringLiteral("</td>"),
                  partner,
                  QStringLiteral(
                      "<td class=\"sum\" style=\"border-bottom: solid 1px black; text-align: right\">"));
            partner = {};
            redak(Poslije::Partner, true);
        } else if (promjena) {
            partner = {};
        }
    }

    s.Red(QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">U periodu:</td>"),
          kumulativ - d.donos, kDesno);
    if (placeni)
        s.Red(labelaSive(QStringLiteral("Plaćeno u periodu:")), placenoUPeriodu, kSivo);
    s.Red(QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Ukupno:</td>"),
          kumulativ, kDesno);
    if (placeni) {
        // A copy is taken so that the period's paid sum and the one including the paid
        // carry-forward stay apart.
        IznosiURA ukupno = placenoUPeriodu;
        ukupno += d.donosPlaceni;
        s.Red(labelaSive(QStringLiteral("Ukupno plaćeno:")), ukupno, kSivo);
    }
    o.Pisi(QStringLiteral("</table>"));
    o.Pisi(QStringLiteral("</body>"));
    o.Pisi(QStringLiteral("</html>"));
    return true;
}

// The paid carry-forward comes in as a parameter, and d.donosPlaceni is not read here; the
// unrecognised one still comes from d. Besides payments, this book shows settlements that are not
// recognised and, in the unpaid book, the open rest of invoices settled in part.
void IspisiKnjiguURAObrtnici(const PodaciURA& d, const IzgledURA& i, const IznosiURA& donosPlaceni,
                             IzlazKnjige& o, RacuniXml& xml) {
    Stranica s(d, i, o);
    const bool svi = i.kriterij == Kriterij::Svi, placeni = i.kriterij == Kriterij::Placeni,
               neplaceni = i.kriterij == Kriterij::Neplaceni;
    s.Pocetak(QStringLiteral("Knjigovodstvo obrtnika"), false);
    const QString glava = s.Glava(true);
    o.Pisi(glava);
    const QString desnoNowrap =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    const QString sivoNowrap = QStringLiteral(
        "<td class=\"cell\" style=\"background: #F0F0F0; text-align: right; white-space: nowrap\">");
    const QString sivo =
        QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0; text-align: right\">");
    if (!i.samoUkupnoZaPP)
        s.Red(QStringLiteral("<td class=\"cell\" colspan=\"5\">DONOS</td>"), d.donos, desnoNowrap);
    if (placeni) {
        s.Red(QStringLiteral(
                  "<td class=\"cell\" style=\"background: #F0F0F0\" colspan=\"5\">DONOS PLAĆENI</td>"),
              donosPlaceni, sivoNowrap);
        s.Red(QStringLiteral(
                  "<td class=\"cell\" style=\"background: #F0F0F0\" colspan=\"5\">DONOS NEPRIZNATO</td>"),
              d.donosNepriznato, sivoNowrap);
    }
    IznosiURA kumulativ = d.donos, placenoUPeriodu, nepriznato;

    // The page carry-over: the page ends after the line that reaches the limit.
    int prvi = i.portret ? brojStavki(i.stavkiPortret, 35) : brojStavki(i.stavkiPejzaz, 10);
    int kasnije = prvi + 10;
    int manje = neplaceni ? 2 : 0;
    if (i.samoKolonePrometa && s.K > 0)
        manje += i.portret ? 3 : 1;
    prvi -= manje;
    kasnije -= manje;
    int dopusteno = prvi, brojac = 0;
    enum class Poslije { Racun, Placanje, Razlika };
    // The callers raise the counter themselves, by one or two lines, so it can jump over the limit
    // and the test must be for reaching or passing it. With a limit of 51 and invoices of two
    // lines each, the break comes after the 26th, at 52; the next page starts from 1 with a limit
    // of 61.
    const auto provjeri = [&](Poslije p) {
        if (!i.zaPrijenos || brojac < dopusteno)
            return;
        brojac = 1;
        dopusteno = kasnije;
        s.Red(p == Poslije::Placanje
                  ? QStringLiteral(
                        "<td class=\"sum\" style=\"text-align: left\" colspan=\"5\">Za prijenos:</td>")
                  : QStringLiteral(
                        "<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Za prijenos:</td>"),
              kumulativ, kDesno);
        if ((p == Poslije::Racun && placeni) || p == Poslije::Placanje) {
            const QString desno =
                QStringLiteral("<td class=\"sum\" style=\"border: none; text-align: right\">");
            s.Red(
                QStringLiteral("<td class=\"sum\" style=\"border: none; text-align: left\" colspan=\"5\">Za "
                               "prijenos plaćeni:</td>"),
                placenoUPeriodu, desno);
            s.Red(
                QStringLiteral("<td class=\"sum\" style=\"border: none; text-align: left\" colspan=\"5\">Za "
                               "prijenos nepriznato:</td>"),
                nepriznato, desno);
        }
        o.Pisi(QStringLiteral("</table>"));
        o.Pisi(QStringLiteral("<div style=\"page-break-after: always\">&nbsp;</div>"));
        o.Pisi(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        o.Pisi(glava);
    };
    // Guards against a wrong-looking book: a rate whose column is hidden but whose base holds an
    // amount would vanish from the row, so the user is told which option to switch off.
    const auto upozori = [&](const IznosiURA& a, bool placanje) {
        for (const StopaKnjige& t : kStopeKnjige)
            if (!s.f(t.osnovica) && a[t.osnovica] != rtl::Currency())
                o.Upozorenje(
                    (placanje
                         ? QStringLiteral("Zbog specifičnog dohvata podataka NE prikazuju se kolone "
                                          "plaćanja Osnovice i poreza 5%, a to je krivo, pa vas molimo "
                                          "da u kartici Ostalo isključite Ispiši samo kolone poreza koje "
                                          "imaju promet i ponovite izvješće!")
                         : QStringLiteral("Zbog specifičnog dohvata podataka NE prikazuju se kolone "
                                          "Osnovice i poreza 5%, a to je krivo, pa vas molimo da u "
                                          "kartici Ostalo isključite Ispiši samo kolone poreza koje "
                                          "imaju promet i ponovite izvješće!"))
                        .replace(QStringLiteral(" 5%,"),
                                 QLatin1Char(' ') + QString::fromLatin1(t.naziv) + QLatin1Char(',')));
    };
    const auto opisVeze = [](const VezaURA& l) {
        return datum(l.datum) + QStringLiteral("; ") + l.kratkiNaziv.toHtmlEscaped() + QStringLiteral("; ") +
               QString::number(l.broj);
    };

    int automatski = 0;
    for (const RedakURA& r : d.redovi) {
        o.Korak();
        ++automatski;
        const IznosiURA& a = r.iznosi;
        // Collects pointers into the links of d, valid as long as d is not changed. The two lists
        // stay separate because the first yields the paid lines and the second the unrecognised
        // ones.
        const auto vlastite = [&r](const PlacenoURA& p) {
            std::vector<const VezaURA*> v;
            for (int k : p.Za(r.id))
                v.push_back(&p.veze[k]);
            return v;
        };
        const std::vector<const VezaURA*> kpi = vlastite(d.placeno), tem = vlastite(d.placenoTEM);
        rtl::Currency placenoUkupno;
        bool placen = false;
        // With all invoices selected nothing is summed: placenoUkupno stays zero, so no invoice
        // counts as settled in part and no settlement lines follow.
        if (!svi) {
            for (const VezaURA* l : kpi)
                placenoUkupno += l->dugovni;
            for (const VezaURA* l : tem)
                placenoUkupno += l->dugovni;
            placen = !kpi.empty() || !tem.empty();
            // In the unpaid book, settled means that both kinds of link together equal the invoice
            // total exactly. In the paid book the presence of a link is enough, whatever its
            // amount.
            if (neplaceni)
                placen = a[UkupniIznos] == placenoUkupno;
        }
        const bool uPeriodu = r.datumKnjizenja >= i.od && r.datumKnjizenja <= i.do_;
        const bool oznakaPerioda = !neplaceni && uPeriodu;
        // The paid book also lists an invoice without links if it was booked in the period.
        const bool odabran = svi || (neplaceni && !placen) || (placeni && (placen || uPeriodu));
        const bool djelomicno =
            neplaceni && placenoUkupno != rtl::Currency() && a[UkupniIznos] != placenoUkupno;
        rtl::Currency ispisaniUkupno;
        if (odabran) {
            // Some of the item has been closed when a booked amount differs from its open amount.
            // This affects the printing of the row; the running sum below is kept whether or not
            // the row appears.
            const bool zatvoreno = r.dugovni != r.dugovniOtvoren || r.potrazni != r.potrazniOtvoren;
            const bool ispis = !i.samoUkupnoZaPP && (!i.neIspisujNeplacene || zatvoreno);
            if (ispis) {
                QString t =
                    QStringLiteral("<tr><td class=\"cell\" style=\"text-align: right\">") +
                    (i.rbrIzKnjizenja ? QString::number(r.rbrKnjigeURA) : QString::number(automatski)) +
                    QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") + r.br +
                    QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") +
                    r.datumDokumenta + QStringLiteral("</td><td class=\"cell\" style=\"\">") + r.kupac +
                    QStringLiteral("&nbsp;</td>");
                if (!r.kupacKodDrzave.isEmpty() && r.kupacKodDrzave != QLatin1String("HR"))
                    t += QStringLiteral("<td class=\"cell\" style=\"\">") + r.kupacKodDrzave + r.kupacOIB +
                         QStringLiteral("&nbsp;</td>");
                else
                    t += QStringLiteral("<td class=\"cell\" style=\"\">") + r.kupacOIB +
                         QStringLiteral("<br>") + r.tem + QLatin1Char('-') + QString::number(r.broj) +
                         QLatin1Char('-') + QString::number(r.redniBroj) + QStringLiteral("&nbsp;</td>");
                o.Pisi(t + s.Celije(a, desnoNowrap) + QStringLiteral("</tr>"));
                upozori(a, false);
                // An invoice counts as two lines; the tax number cell of a domestic one contains a
                // line break.
                brojac += 2;
                if (!i.naplacene && oznakaPerioda && ImaIznoseZaXml(a, i.osnovica0))
                    xml.Dodaj(RacunIzIznosa(r.isporucitelj, a));
                ispisaniUkupno = a[UkupniIznos];
            }
            // An invoice settled in part is left out of the sum here, since its open rest is added
            // after the settlement lines; adding both would count that rest twice. The page check
            // waits too, so no break comes directly after the invoice row.
            if (!djelomicno) {
                if (uPeriodu)
                    kumulativ += a;
                provjeri(Poslije::Racun);
            }
        }
        // The settlements: with "Plaćeni" of every row, with "Neplaćeni" of an invoice not
        // settled in full.
        if (placeni || (neplaceni && a[UkupniIznos] != placenoUkupno)) {
            IznosiURA naplaceno;
            for (const VezaURA* l : kpi) {
                if (l->id == r.id)
                    continue;
                const Udio u = Udio::Veze(l->dugovni, a[UkupniIznos], true);
                const IznosiURA dio = u.Dio(a);
                naplaceno += dio;
                // Printing and line counting depend on the option, but the paid sums are kept in
                // any case, because the closing rows need them.
                if (!i.samoUkupnoZaPP) {
                    o.Pisi(QStringLiteral(
                               "<tr><td class=\"cell\" style=\"background: #F0F0F0\" "
                               "colspan=\"2\">PLAĆENO:</td><td class=\"cell\" style=\"background: #F0F0F0\" "
                               "colspan=\"3\">") +
                           opisVeze(*l) + QStringLiteral("</td>") + s.Celije(a, sivo, &u) +
                           QStringLiteral("</tr>"));
                    upozori(a, true);
                    ++brojac;
                }
                placenoUPeriodu += dio;
                provjeri(Poslije::Placanje);
            }
            if (i.naplacene && ImaIznoseZaXml(naplaceno, i.osnovica0))
                xml.Dodaj(RacunIzIznosa(r.isporucitelj, naplaceno));
            // Unrecognised settlements have their own running sum and are not part of naplaceno,
            // so they do not reach the file. Each line counts as two because one of its cells
            // holds a line break.
            for (const VezaURA* l : tem) {
                if (l->id == r.id)
                    continue;
                const Udio u = Udio::Veze(l->dugovni, a[UkupniIznos], true);
                o.Pisi(
                    QStringLiteral("<tr><td class=\"cell\" style=\"background: #F0F0F0\">NEPRIZNATO:</td><td "
                                   "class=\"cell\" style=\"background: #F0F0F0\">&nbsp;<br>&nbsp;</td><td "
                                   "class=\"cell\" style=\"background: #F0F0F0\" colspan=\"3\">") +
                    opisVeze(*l) + QStringLiteral("</td>") + s.Celije(a, sivo, &u) + QStringLiteral("</tr>"));
                brojac += 2;
                nepriznato += u.Dio(a);
                provjeri(Poslije::Placanje);
            }
        }
        // The unpaid rest of an invoice settled in part. Its share is of the invoice's own total
        // also when its row was not printed.
        if (djelomicno) {
            const rtl::Currency ukupno = ispisaniUkupno != rtl::Currency() ? ispisaniUkupno : a[UkupniIznos];
            // The rest is spread over the columns like a payment. With 500 settled of 1.250 the
            // rest is 750, or 60 %, so a base of 1.000 shows 600 and VAT of 250 shows 150, and the
            // running sum grows by 750.
            const Udio u = Udio::Veze(ukupno - placenoUkupno, ukupno, true);
            const QString celija = QStringLiteral("<td class=\"cell\" style=\"border-top: 1px solid silver; "
                                                  "background: #F0F0F0; text-align: right\">");
            o.Pisi(QStringLiteral(
                       "<tr><td class=\"cell\" style=\"border-top: 1px solid silver; background: #F0F0F0\" "
                       "colspan=\"2\">RAZLIKA:</td><td class=\"cell\" style=\"border-top: 1px solid silver; "
                       "background: #F0F0F0\" colspan=\"3\">&nbsp;</td>") +
                   s.Celije(a, celija, &u) + QStringLiteral("</tr>"));
            ++brojac;
            kumulativ += u.Dio(a);
            provjeri(Poslije::Razlika);
        }
    }

    // Taking the carry-forward off again leaves the amounts added by the rows above, including the
    // rests of invoices settled in part.
    IznosiURA uPeriodu = kumulativ - d.donos;
    s.Red(QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">U periodu:</td>"),
          uPeriodu, kDesno);
    if (placeni) {
        s.Red(labelaSive(QStringLiteral("Plaćeno u periodu:")), placenoUPeriodu, kSivo);
        s.Red(labelaSive(QStringLiteral("Nepriznato u periodu:")), nepriznato, kSivo);
    }
    s.Red(QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Ukupno:</td>"),
          kumulativ, kDesno);
    // The paid and unrecognised sums started from zero, unlike kumulativ, so their carry-forwards
    // are added here, on copies.
    if (placeni) {
        IznosiURA ukupnoPlaceno = placenoUPeriodu;
        ukupnoPlaceno += donosPlaceni;
        s.Red(labelaSive(QStringLiteral("Ukupno plaćeno:")), ukupnoPlaceno, kSivo);
        IznosiURA ukupnoNepriznato = nepriznato;
        ukupnoNepriznato += d.donosNepriznato;
        s.Red(labelaSive(QStringLiteral("Ukupno nepriznato:")), ukupnoNepriznato, kSivo);
    }
    o.Pisi(QStringLiteral("</table>"));
    o.Pisi(QStringLiteral("</body>"));
    o.Pisi(QStringLiteral("</html>"));
}

} // namespace tax::ura
