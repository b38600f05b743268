/*
 * Prints the received-invoice book as one HTML document and hands the amounts for the e-filing
 * file to RacuniXml on the way. The visible columns are settled first, and the table head, amount
 * cells and spans are derived from them. Pisac then makes one pass over the invoices, writing each
 * with its payments and stornos, breaking pages and closing each partner's group. Running totals
 * live in its fields, so the order in which they are added, copied and printed decides what a
 * carry-forward row shows. The rows must arrive grouped by partner.
 */
#include "tax/ura/KnjigaURAHtml.h"

#include <QSet>
#include <vector>

namespace tax::ura {

namespace {

// A printed amount column: a book column, or the input VAT total (-1).
constexpr int kUkupniPretporez = -1;

// The column layout shared by the head and the rows. N counts the visible base columns and K the
// same without the 0 % one; the spans of cells are computed from them.
struct Stupci {
    std::vector<int> redom; // the printed columns in the table's order
    int N = 0, K = 0;
    std::array<bool, 9> z{};
    // Valid only for the nine base columns Osnovica0 to Osnovica5_Usluge, as the flag's index is
    // the distance from Osnovica0.
    bool f(Stupac osnovica) const { return z[osnovica - Osnovica0]; }
};

// The order built here must match the head in zaglavljeTablice, or amounts land under the wrong
// titles. With the flags of Osnovica0, Osnovica25 and Osnovica25_Usluge set, the order is
// Neoporezivo, those three bases, UkupniIznos, the VAT total, Pretporez25MSO, Pretporez25NMSO,
// Pretporez25MSO_Usluge; N is 3 and K is 2.
Stupci stupci(const PodaciURA& d) {
    Stupci s;
    s.z = d.zastavice;
    s.redom.push_back(Neoporezivo);
    for (int b = Osnovica0; b <= Osnovica5_Usluge; ++b)
        if (s.f(Stupac(b))) {
            s.redom.push_back(b);
            ++s.N;
            if (b != Osnovica0)
                ++s.K;
        }
    s.redom.push_back(UkupniIznos);
    s.redom.push_back(kUkupniPretporez);
    const std::pair<Stupac, Stupac> stope[] = {{Osnovica5, Pretporez5MSO},
                                               {Osnovica10, Pretporez10MSO},
                                               {Osnovica13, Pretporez13MSO},
                                               {Osnovica23, Pretporez23MSO},
                                               {Osnovica25, Pretporez25MSO}};
    for (const auto& [b, p] : stope)
        if (s.f(b)) {
            s.redom.push_back(p);
            // The non-deductible column directly follows its deductible one in Stupac.
            s.redom.push_back(p + 1);
        }
    const std::pair<Stupac, Stupac> usluge[] = {{Osnovica25_Usluge, Pretporez25MSO_Usluge},
                                                {Osnovica10_Usluge, Pretporez10MSO_Usluge},
                                                {Osnovica5_Usluge, Pretporez5MSO_Usluge}};
    // Services get one VAT column each, the deductible one; their non-deductible amounts are read
    // only by the file.
    for (const auto& [b, p] : usluge)
        if (s.f(b))
            s.redom.push_back(p);
    return s;
}

// The base column of a rate whose columns the warning names, by its first VAT column.
struct Stopa {
    Stupac osnovica;
    Stupac pretporez;
    const char* naziv;
};
// Keeps the same rate order as the pairs in stupci, because the head walks this table while the
// cells follow the other.
const Stopa kStope[] = {{Osnovica5, Pretporez5MSO, "5%"},
                        {Osnovica10, Pretporez10MSO, "10%"},
                        {Osnovica13, Pretporez13MSO, "13%"},
                        {Osnovica23, Pretporez23MSO, "23%"},
                        {Osnovica25, Pretporez25MSO, "25%"}};

// The text goes in as markup, which lets titles carry <br>; raspon is a ready attribute such as
// rowspan="2".
QString th(const QString& tekst, const QString& raspon = {}) {
    return QStringLiteral("<th class=\"cell\" style=\"text-align: center; border-right: 1px solid gray; "
                          "border-bottom: 1px solid gray\"") +
           (raspon.isEmpty() ? QString() : QStringLiteral(" ") + raspon) + QStringLiteral(">") + tekst +
           QStringLiteral("</th>\r\n");
}
QString rs(int n) {
    return QStringLiteral("rowspan=\"%1\"").arg(n);
}
QString cs(int n) {
    return QStringLiteral("colspan=\"%1\"").arg(n);
}

// Builds three head rows whose spans must add up to five leading columns plus the entries of
// redom. Cells that span downwards are left out of the rows below, so a column added to the layout
// needs its cell in the right row and a wider group title above it.
QString zaglavljeTablice(const Stupci& s) {
    const char* osnovice[] = {"0%",  "5%",         "10%",        "13%",      "23%",
                              "25%", "Usluge 25%", "Usluge 13%", "Usluge 5%"};
    int stopa = 0, usluga = 0;
    // A visible rate takes two VAT columns and a visible service one: two rates and one service
    // give a PRETPOREZ span of 5.
    for (const Stopa& t : kStope)
        stopa += s.f(t.osnovica);
    for (Stupac u : {Osnovica25_Usluge, Osnovica10_Usluge, Osnovica5_Usluge})
        usluga += s.f(u);
    QString h = QStringLiteral("<thead style=\"display: table-header-group\">\r\n<tr>\r\n");
    h += th(QStringLiteral("Rbr"), rs(3));
    h += th(QStringLiteral("RAČUN"), cs(2));
    // The five are name, OIB, Neoporezivo, invoice total and VAT total; the N visible bases stand
    // among them.
    h += th(QStringLiteral("DOBAVLJAČ (isporučitelj dobra/usluge)"), cs(5 + s.N));
    // With no VAT column visible the group title is dropped, since a span of 0 would not describe
    // an empty group.
    if (2 * stopa + usluga > 0)
        h += th(QStringLiteral("PRETPOREZ"), cs(2 * stopa + usluga));
    h += QStringLiteral("</tr>\r\n<tr>\r\n");
    h += th(QStringLiteral("Broj"), rs(2));
    h += th(QStringLiteral("Datum<br>Valuta"), rs(2));
    h += th(QStringLiteral("Ime, prezime i<br>sjed/preb/borav"), rs(2));
    h += th(QStringLiteral("OIB/VAT No<br>Tem."), rs(2));
    h += th(QStringLiteral("Neopo-<br>rezivo"), rs(2));
    if (s.N > 0)
        h += th(QStringLiteral("POREZNA OSNOVICA"), cs(s.N));
    h += th(QStringLiteral("Ukupan iznos<br>računa<br>s porezom"), rs(2));
    h += th(QStringLiteral("Ukupno"), rs(2));
    // These cells have no rowspan, so each must have its counterpart in the third row: two under a
    // rate, one under a service.
    for (const Stopa& t : kStope)
        if (s.f(t.osnovica))
            h += th(QString::fromLatin1(t.naziv), cs(2));
    if (s.f(Osnovica25_Usluge))
        h += th(QStringLiteral("Usluge 25%"));
    if (s.f(Osnovica10_Usluge))
        h += th(QStringLiteral("Usluge 13%"));
    if (s.f(Osnovica5_Usluge))
        h += th(QStringLiteral("Usluge 5%"));
    h += QStringLiteral("</tr>\r\n<tr>\r\n");
    // The titles in osnovice are indexed from Osnovica0, so their order is that of the enum.
    for (int b = Osnovica0; b <= Osnovica5_Usluge; ++b)
        if (s.f(Stupac(b)))
            h += th(QString::fromLatin1(osnovice[b - Osnovica0]));
    for (const Stopa& t : kStope)
        if (s.f(t.osnovica))
            h += th(QStringLiteral("Može se<br>odbiti")) + th(QStringLiteral("Ne može<br>se odbiti"));
    for (Stupac u : {Osnovica25_Usluge, Osnovica10_Usluge, Osnovica5_Usluge})
        if (s.f(u))
            h += th(QStringLiteral("Može<br>se odbiti"));
    h += QStringLiteral("</tr>\r\n</thead>\r\n");
    return h;
}

// Empty or unreadable text gives the fallback rather than an error.
int broj(const QString& t, int inace) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : inace;
}

// An amount typed in the regional form (grouping dots, decimal comma).
rtl::Currency iznosIzTeksta(const QString& t) {
    // Text that is no amount counts as zero, so as a limit it is met by a sum of zero or more.
    return IznosIzUnosa(t).value_or(rtl::Currency());
}

// Chooses the text celije warns with when an amount falls in a hidden column: for an invoice, for
// a payment, or no warning.
enum class Upozori { Ne, Racun, Placanje };

// Serves one print: the totals start at zero and are not reset as a whole, so a second run needs a
// new object. The data, settings and both outputs are held by reference and must outlive it.
class Pisac {
public:
    Pisac(const PodaciURA& d, const IzgledURA& i, IzlazKnjige& izlaz, RacuniXml& xml)
        : d_(d), i_(i), o_(izlaz), xml_(xml), s_(stupci(d)) {}

    bool Pisi();

private:
    // Appends one cell per printed column, opened by prefiks and closed here, so the caller
    // supplies the leading cells and the row tags. With a share, each amount is scaled before
    // printing.
    void celije(QString& red, const IznosiURA& a, const QString& prefiks, Upozori upozori, const Udio* udio) {
        red.reserve(red.size() + static_cast<qsizetype>(s_.redom.size()) * (prefiks.size() + 24));
        for (int c : s_.redom) {
            // The VAT total is scaled as one amount, not summed from scaled columns. Two VAT
            // amounts of 0.01 at a share of one half print as 0,01 each, and their total also as
            // 0,01.
            rtl::Currency v = c == kUkupniPretporez ? a.UkupniPretporez() : a[Stupac(c)];
            if (udio)
                v = udio->Dio(v);
            red += prefiks;
            DodajIznosKnjige(red, v);
            red += QLatin1String("</td>");
        }
        // A rate whose flag is off has no cells, so a non-zero base there would vanish from the
        // print unnoticed. The test uses the full invoice amount, before any share, and warns once
        // per such rate and row. The replacement swaps the 5% in the text for the rate concerned,
        // such as 25%.
        if (upozori != Upozori::Ne)
            for (const Stopa& t : kStope)
                if (!s_.f(t.osnovica) && a[t.osnovica] != rtl::Currency())
                    o_.Upozorenje(
                        (upozori == Upozori::Placanje
                             ? QStringLiteral(
                                   "Zbog specifičnog dohvata podataka NE prikazuju se kolone plaćeno "
                                   "Osnovice i poreza 5%, a to je krivo, pa vas molimo da u kartici Ostalo "
                                   "isključite Ispiši samo kolone poreza koje imaju promet i ponovite "
                                   "izvješće!")
                             : QStringLiteral(
                                   "Zbog specifičnog dohvata podataka NE prikazuju se kolone Osnovice i "
                                   "poreza 5%, a to je krivo, pa vas molimo da u kartici Ostalo isključite "
                                   "Ispiši samo kolone poreza koje imaju promet i ponovite izvješće!"))
                            .replace(QStringLiteral(" 5%,"), QStringLiteral(" ") +
                                                                 QString::fromLatin1(t.naziv) +
                                                                 QStringLiteral(",")));
    }

    // For total and carry-forward rows: the label must be a complete cell covering the five
    // leading columns. No warning is raised, because the rows behind the sums have their own.
    void red(const QString& labela, const IznosiURA& a, const QString& prefiks) {
        o_.Pisi(QStringLiteral("<tr>"));
        o_.Pisi(labela);
        QString r;
        celije(r, a, prefiks, Upozori::Ne, nullptr);
        o_.Pisi(r);
        o_.Pisi(QStringLiteral("</tr>"));
    }

    // Writes a framed summary of invoiced, paid and unpaid, the last being the difference of the
    // first two: 500 invoiced and 200 paid leave 300. The title goes in as markup.
    void okvir(const QString& naslov, int raspon, const QString& prvi, rtl::Currency racuna,
               rtl::Currency placeno, bool zadnjiRedak) {
        o_.Pisi(QStringLiteral("<tr>"));
        o_.Pisi(QStringLiteral("<td class=\"okvirT\" style=\"text-align: left; white-space: nowrap\" "
                               "colspan=\"2\"><b>") +
                naslov + QStringLiteral("</b></td>"));
        o_.Pisi(QStringLiteral("<td class=\"okvirT\" style=\"text-align: right; white-space: nowrap\" "
                               "colspan=\"%1\">")
                    .arg(raspon + 5));
        o_.Pisi(prvi + IznosKnjige(racuna) + QStringLiteral("<br>"));
        o_.Pisi(QStringLiteral("ukupan iznos plaćenih: ") + IznosKnjige(placeno) + QStringLiteral("<br>"));
        // A closing <br> is left out where zadnjiRedak is set, which spares the frame an empty
        // last line.
        o_.Pisi(QStringLiteral("ukupan iznos neplaćenih: ") + IznosKnjige(racuna - placeno) +
                (zadnjiRedak ? QString() : QStringLiteral("<br>")));
        o_.Pisi(QStringLiteral("</td>"));
        o_.Pisi(QStringLiteral("</tr>"));
    }

    // Prints the copy in prijenos_, not the live total, so the caller must refresh that copy
    // before a page test.
    void zaPrijenos() {
        red(QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Za prijenos:</td>"),
            prijenos_, QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap\">"));
    }
    // Each page is a table of its own, so the open one is closed before the break and the head is
    // written again from glava_, which Pisi has to fill before the first row.
    void novaStranica() {
        o_.Pisi(QStringLiteral("</table>"));
        o_.Pisi(QStringLiteral("<div style=\"page-break-after: always\">&nbsp;</div>"));
        o_.Pisi(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        o_.Pisi(glava_);
    }
    // The page test after an invoice row (placeniUvijek false) or a link (true).
    void provjeriStranicu(bool placeniUvijek) {
        // An invoice adds 2 to the counter and a link 1. With a first limit of 35 and no links,
        // the break comes after the 18th invoice, at 36; the counter restarts at 1 and the next
        // limit of 43 is reached 21 invoices later.
        if (brojac_ < granica_)
            return;
        brojac_ = 1;
        ++stranica_;
        // From the second page on the larger limit applies.
        granica_ = L_;
        zaPrijenos();
        // After a link the paid carry-forward is printed whatever the criterion; after an invoice
        // row only when paid invoices are listed.
        if (placeniUvijek || i_.kriterij == Kriterij::Placeni)
            red(QStringLiteral("<td class=\"sum\" style=\"border: none; text-align: left\" colspan=\"5\">Za "
                               "prijenos plaćeni:</td>"),
                prijenosPlaceni_,
                QStringLiteral(
                    "<td class=\"sum\" style=\"border: none; text-align: right; white-space: nowrap\">"));
        if (i_.ukupnoZaPP)
            okvir(QStringLiteral("ZA PRIJENOS"), s_.K, QStringLiteral("ukupan iznos računa: "), tekuciRacuna_,
                  tekuciPlaceno_, false);
        novaStranica();
    }

    const PodaciURA& d_;
    const IzgledURA& i_;
    IzlazKnjige& o_;
    RacuniXml& xml_;
    Stupci s_;
    // The finished table head, kept as text because it is repeated on each new page.
    QString glava_;
    // kumulativ_ starts from the opening balance and runs to the end, while partner_ restarts
    // after each printed partner total. The prijenos pair are copies taken just before a page
    // test.
    IznosiURA kumulativ_, partner_, placenoUPeriodu_, stornoUPeriodu_, prijenos_, prijenosPlaceni_;
    // The partner sums are moved into the svi sums at a change of partner; the tekuci sums run on
    // across partners and feed the carry-forward frame.
    rtl::Currency partnerRacuna_, partnerPlaceno_, sviRacuna_, sviPlaceno_, tekuciRacuna_, tekuciPlaceno_;
    // F_ is the limit of the first page, L_ that of later ones, and granica_ the one in force.
    // automatski_ numbers the printed invoices.
    int brojac_ = 0, stranica_ = 1, F_ = 0, L_ = 0, granica_ = 0, automatski_ = 0;
};

// Returns false when Korak() stops the print. The output then ends in the middle of the table,
// without totals or closing tags, and the invoices already given to the file stay there.
bool Pisac::Pisi() {
    const bool neplaceni = i_.kriterij == Kriterij::Neplaceni;
    const bool placeni = i_.kriterij == Kriterij::Placeni;
    // The short form: partner frames without invoice rows, link rows or period totals.
    const bool bezStavki = i_.ukupnoZaPP && i_.ukupnoZaPPbezStavki;
    const QString naslov = NaslovKnjigeURA(i_);
    PisiGlavuKnjige(o_, naslov, true);
    const auto datum = [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); };
    const auto param = [this](const QString& labela, const QString& v) {
        o_.Parametar(QStringLiteral("<tr><td><b>") + labela + QStringLiteral("</b></td><td>") + v +
                     QStringLiteral("</td></tr>"));
    };
    o_.Parametar(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
    o_.Parametar(QStringLiteral(" <tr><td><b>Od datuma:</b></td><td>") + datum(i_.od) +
                 QStringLiteral("</td></tr>"));
    o_.Parametar(QStringLiteral(" <tr><td><b>Do datuma:</b></td><td>") + datum(i_.do_) +
                 QStringLiteral("</td></tr>"));
    o_.Parametar(QStringLiteral(" <tr><td><b>Valuta:</b></td><td>") + i_.valuta +
                 QStringLiteral("</td></tr>"));
    if (i_.datumiKnjizenja) {
        param(QStringLiteral("Knjiženi od datuma:"), datum(i_.odDatumaKnjizenja));
        param(QStringLiteral("Knjiženi do datuma:"), datum(i_.doDatumaKnjizenja));
    }
    // The two due-date settings use separate fields: the "until" form reads doDatumaValute1, the
    // "from-to" form doDatumaValute.
    if (neplaceni && i_.rok == RokPlacanja::DoDatuma)
        param(QStringLiteral("Neplaćeni do datuma:"), datum(i_.doDatumaValute1));
    if (neplaceni && i_.rok == RokPlacanja::OdDoDatuma) {
        param(QStringLiteral("Neplaćeni od datuma:"), datum(i_.odDatumaValute));
        param(QStringLiteral("Neplaćeni do datuma:"), datum(i_.doDatumaValute));
    }
    if (neplaceni)
        o_.Parametar(QStringLiteral("<tr><td colspan=\"2\"><b>Neplaćeni računi</b></td></tr>"));
    o_.Parametar(QStringLiteral("</table>"));
    o_.Zaglavlje(QStringLiteral("Financijsko knjigovodstvo"), naslov);
    o_.Pisi(QStringLiteral("<div>&nbsp;</div>"));
    o_.Pisi(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
    glava_ = zaglavljeTablice(s_);
    o_.Pisi(glava_);

    if (!i_.samoUkupnoZaPP && !bezStavki)
        red(QStringLiteral("<td class=\"cell\" colspan=\"5\">DONOS</td>"), d_.donos,
            QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">"));
    // Starting from the opening balance lets the last row print the total directly, while the
    // period row subtracts the balance again.
    kumulativ_ = d_.donos;

    // Partners that meet the unpaid criterion.
    QSet<QString> kvalificirani;
    // A pass ahead of the print, because whether a partner's first invoice is listed can depend on
    // the sum and count of all that partner's invoices.
    if (neplaceni) {
        rtl::Currency zbroj;
        int brojNeplacenih = 0;
        const rtl::Currency granicaIznosa = iznosIzTeksta(i_.ukupanIznos);
        const int granicaBroja = broj(i_.brojNeplacenih, 0);
        for (size_t k = 0; k < d_.redovi.size(); ++k) {
            const RedakURA& r = d_.redovi[k];
            // Paid in part or paid over both count as unpaid, and the full invoice total enters
            // the sum, not what remains of it.
            if (d_.placeno.Za(r.id).empty() || d_.placeno.Placeno(r.id) != r.iznosi[UkupniIznos]) {
                zbroj += r.iznosi[UkupniIznos];
                ++brojNeplacenih;
            }
            // A group ends at the last row or where the next row has another partner. The index
            // test comes first, so the row past the end is never read.
            if (k + 1 == d_.redovi.size() || d_.redovi[k + 1].kupac != r.kupac) {
                // With both limits on, reaching either is enough: with limits of 1000 and 3
                // invoices, a partner with 600 over 4 invoices qualifies. With neither on, one
                // unpaid invoice does.
                if ((i_.dodatnoUkupanIznos && granicaIznosa <= zbroj) ||
                    (i_.dodatnoBrojNeplacenih && granicaBroja <= brojNeplacenih) ||
                    (!i_.dodatnoUkupanIznos && !i_.dodatnoBrojNeplacenih && brojNeplacenih > 0))
                    kvalificirani.insert(r.kupac);
                zbroj = {};
                brojNeplacenih = 0;
            }
        }
    }

    if (i_.zaPrijenos) {
        // An empty or unreadable setting falls back to 35 units upright and 13 sideways.
        F_ = i_.portret ? broj(i_.stavkiPortret, 35) : broj(i_.stavkiPejzaz, 13);
        L_ = F_ + 8;
        // Takes units off both limits. Upright with 35, an unpaid print without dodatno that hides
        // idle columns loses 1 + 3, so the limits become 31 and 39.
        int manje = 0;
        if (neplaceni)
            manje += i_.dodatno ? 2 : 1;
        if (i_.samoKolonePrometa && s_.K > 0)
            manje += i_.portret ? 3 : 1;
        F_ -= manje;
        L_ -= manje;
        granica_ = F_;
    }

    const QString prefiksRacuna = QStringLiteral(
        "<td class=\"okvirT\" style=\"background: none; text-align: right; white-space: nowrap\">");
    for (size_t k = 0; k < d_.redovi.size(); ++k) {
        // Asked before each invoice, so a stop never cuts an invoice from its links.
        if (!o_.Korak())
            return false;
        const RedakURA& r = d_.redovi[k];
        const IznosiURA& a = r.iznosi;
        const std::vector<int>& veze = d_.placeno.Za(r.id);
        bool neplacen = false;
        if (neplaceni) {
            const rtl::Currency placeno = d_.placeno.Placeno(r.id);
            // Of an invoice of 100, one with 40 paid is listed and one with 100 paid is not. When
            // a limit is on, the partner must also have qualified in the first pass.
            neplacen = veze.empty() || (placeno != rtl::Currency() && placeno != a[UkupniIznos]);
            if (neplacen && (i_.dodatnoBrojNeplacenih || i_.dodatnoUkupanIznos))
                neplacen = kvalificirani.contains(r.kupac);
        }
        // In a paid print an invoice booked outside the period is still listed if it has links, so
        // that its payments have a row to stand under.
        const bool imaVeze = placeni && !veze.empty();
        const bool naveden = !neplaceni || neplacen;
        // Both ends of the period are included.
        const bool uPeriodu = naveden && r.datumKnjizenja >= i_.od && r.datumKnjizenja <= i_.do_;
        if (naveden && !i_.samoUkupnoZaPP) {
            // These sums feed the frames and take each listed invoice, also one booked outside the
            // period, unlike kumulativ_ below.
            partnerRacuna_ += a[UkupniIznos];
            tekuciRacuna_ += a[UkupniIznos];
            // The file takes the invoice also when the book shows only the partners' totals.
            if (!i_.naplacene && uPeriodu && ImaIznoseZaXml(a, i_.osnovica0))
                xml_.Dodaj(RacunIzIznosa(r.isporucitelj, a));
            if (!bezStavki && (uPeriodu || imaVeze)) {
                QString red = QStringLiteral("<tr>");
                o_.Pisi(red);
                red = prefiksRacuna;
                // A stored number of zero leaves the cell empty. The automatic number advances
                // only for rows that are printed.
                if (i_.rbrIzKnjizenja)
                    red += r.rbrKnjigeURA ? QString::number(r.rbrKnjigeURA) : QString();
                else
                    red += QString::number(++automatski_);
                red += QStringLiteral(
                           "</td><td class=\"okvirT\" style=\"background: none; text-align: right\">") +
                       r.br + QStringLiteral("</td>") + prefiksRacuna + r.datumDokumenta +
                       QStringLiteral("</td><td class=\"okvirT\" style=\"background: none; \">") + r.kupac +
                       QStringLiteral("&nbsp;</td>");
                // A partner with a country code other than HR gets the code in front of the
                // number; otherwise the cell holds the OIB and, below it, the posting reference.
                if (!r.kupacKodDrzave.isEmpty() && r.kupacKodDrzave != QLatin1String("HR"))
                    red += QStringLiteral("<td class=\"okvirT\" style=\"\">") + r.kupacKodDrzave +
                           r.kupacOIB + QStringLiteral("&nbsp;</td>");
                else
                    red += QStringLiteral("<td class=\"okvirT\" style=\"\">") + r.kupacOIB +
                           QStringLiteral("<br>") + r.tem + QLatin1Char('-') + QString::number(r.broj) +
                           QLatin1Char('-') + QString::number(r.redniBroj) + QStringLiteral("&nbsp;</td>");
                celije(red, a, prefiksRacuna, Upozori::Racun, nullptr);
                o_.Pisi(red);
                o_.Pisi(QStringLiteral("</tr>"));
                brojac_ += 2;
                // An invoice listed only for its links is printed but stays out of the totals.
                if (uPeriodu) {
                    kumulativ_ += a;
                    partner_ += a;
                }
                if (i_.zaPrijenos) {
                    // Copied before the page test, so that a break right after this invoice
                    // carries it forward.
                    prijenos_ = kumulativ_;
                    provjeriStranicu(false);
                }
            }
        }
        // Links are followed in a paid print for each invoice and in an unpaid print for the
        // listed ones; with other criteria no link is shown or summed.
        if (placeni || (neplaceni && neplacen)) {
            IznosiURA placenoRacuna, naplaceno;
            for (int v : veze) {
                const VezaURA& l = d_.placeno.veze[v];
                // A link bearing the invoice's own id is passed over, so the invoice does not
                // count as its own payment.
                if (l.id == r.id)
                    continue;
                // The iks flag marks a payment, which keeps its sign; without it the link is a
                // storno and its sign is evened out with the invoice's.
                const Udio u = Udio::Veze(l.dugovni, a[UkupniIznos], l.iks);
                // Rounded column by column, and it is these cents that are summed. For an invoice
                // of 125 with base 100 and VAT 25, a payment of 50 gives 50, 40 and 10.
                const IznosiURA dio = u.Dio(a);
                if (l.iks)
                    naplaceno += dio;
                if (!i_.samoUkupnoZaPP) {
                    // A link to an invoice with a zero total has no share, so it adds nothing to
                    // the frames either.
                    const rtl::Currency iznos = u.nula() ? rtl::Currency() : u.dugovni;
                    partnerPlaceno_ += iznos;
                    tekuciPlaceno_ += iznos;
                    if (!bezStavki) {
                        // Link rows are shaded in a paid print; in an unpaid one they stay plain
                        // and the remainder row is shaded.
                        const QString pozadina = placeni ? QStringLiteral("#F0F0F0") : QStringLiteral("none");
                        o_.Pisi(QStringLiteral("<tr>"));
                        o_.Pisi(QStringLiteral("<td class=\"cell\" style=\"background: ") + pozadina +
                                QStringLiteral("\" colspan=\"2\">") +
                                (l.iks ? QStringLiteral("PLAĆENO:") : QStringLiteral("STORNO:")) +
                                QStringLiteral("</td>"));
                        o_.Pisi(QStringLiteral("<td class=\"cell\" style=\"background: ") + pozadina +
                                QStringLiteral("\" colspan=\"3\">") + datum(l.datum) + QStringLiteral("; ") +
                                l.kratkiNaziv.toHtmlEscaped() + QStringLiteral("; ") +
                                QString::number(l.broj) + QStringLiteral("</td>"));
                        QString red;
                        // Gets the full invoice amounts together with the share: the cells are
                        // scaled, while the hidden-column test still sees the unscaled base.
                        celije(red, a,
                               QStringLiteral("<td class=\"cell\" style=\"background: ") + pozadina +
                                   QStringLiteral("; text-align: right; white-space: nowrap\">"),
                               Upozori::Placanje, &u);
                        o_.Pisi(red);
                        o_.Pisi(QStringLiteral("</tr>"));
                    }
                    // Counted even when the short form leaves the link row out.
                    ++brojac_;
                }
                // Payments and stornos both reduce what is owed, so both enter placenoRacuna;
                // naplaceno above holds payments alone.
                placenoRacuna += dio;
                if (l.iks)
                    placenoUPeriodu_ += dio;
                else
                    stornoUPeriodu_ += dio;
                if (i_.zaPrijenos) {
                    // Refreshed before the test for the same reason as prijenos_: a break here
                    // must carry this payment.
                    prijenosPlaceni_ = placenoUPeriodu_;
                    provjeriStranicu(true);
                }
            }
            // The payments of an invoice reach the file as one entry, and stornos are not part of
            // it.
            if (i_.naplacene && ImaIznoseZaXml(naplaceno, i_.osnovica0))
                xml_.Dodaj(RacunIzIznosa(r.isporucitelj, naplaceno));
            // An invoice with nothing linked needs no remainder row, as its own row already shows
            // the whole debt.
            if (neplaceni && neplacen && placenoRacuna[UkupniIznos] != rtl::Currency()) {
                if (!i_.samoUkupnoZaPP) {
                    o_.Pisi(QStringLiteral("<tr>"));
                    o_.Pisi(QStringLiteral(
                        "<td class=\"cell\" style=\"background: #F0F0F0\" colspan=\"2\">NEPLAĆENO:</td>"));
                    o_.Pisi(QStringLiteral(
                        "<td class=\"cell\" style=\"background: #F0F0F0\" colspan=\"3\">&nbsp;</td>"));
                    QString red;
                    celije(
                        red, a - placenoRacuna,
                        QStringLiteral("<td class=\"cell\" style=\"background: #F0F0F0; text-align: right; "
                                       "white-space: nowrap; white-space: nowrap\">"),
                        Upozori::Ne, nullptr);
                    o_.Pisi(red);
                    o_.Pisi(QStringLiteral("</tr>"));
                }
                // Leaves only the open part in the total. An invoice of 100 in the period with 40
                // paid added 100 above and loses 40 here, so 60 remains.
                kumulativ_ -= placenoRacuna;
            }
        }
        // End of the invoice; a change of partner.
        const bool promjena = k + 1 == d_.redovi.size() || d_.redovi[k + 1].kupac != r.kupac;
        if (!promjena)
            continue;
        if (i_.ukupnoZaPP)
            okvir(QStringLiteral("UKUPNO ZA<br>") + r.kupac, i_.zaPrijenos ? s_.K : s_.N,
                  QStringLiteral("ukupan iznos računa: "), partnerRacuna_, partnerPlaceno_, true);
        // Moved only after the frame has printed them, then cleared for the next partner.
        sviRacuna_ += partnerRacuna_;
        sviPlaceno_ += partnerPlaceno_;
        partnerRacuna_ = partnerPlaceno_ = {};
        // A partner that did not qualify has no listed invoice, so nothing of it stays in partner_
        // to leak into the next partner's total.
        if (neplaceni && kvalificirani.contains(r.kupac) &&
            (i_.poPartneru || i_.dodatnoUkupanIznos || i_.dodatnoBrojNeplacenih)) {
            red(QStringLiteral(
                    "<td class=\"sum\" colspan=\"5\" style=\"border-bottom: solid 1px black; text-align: "
                    "left\">") +
                    r.kupacNaziv + QStringLiteral("</td>"),
                partner_,
                QStringLiteral("<td class=\"sum\" style=\"border-bottom: solid 1px black; text-align: right; "
                               "white-space: nowrap\">"));
            partner_ = {};
            // The limit can fall to zero or below when a small setting is reduced, so it is
            // checked before the modulo, which would otherwise divide by zero.
            if (i_.zaPrijenos && granica_ > 0 && brojac_ % granica_ == 0) {
                zaPrijenos();
                novaStranica();
            }
        }
    }

    if (!bezStavki) {
        const QString desno =
            QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap\">");
        red(QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">U periodu:</td>"),
            kumulativ_ - d_.donos, desno);
        // Payments and stornos are reported apart and are not taken off the period total.
        if (placeni) {
            const QString siva =
                QStringLiteral("<td class=\"sum\" style=\"background: #F0F0F0; text-align: right; "
                               "white-space: nowrap; border: none\">");
            red(QStringLiteral(
                    "<td class=\"sum\" style=\"background: #F0F0F0; text-align: left; border: none\" "
                    "colspan=\"5\">Plaćeno u periodu:</td>"),
                placenoUPeriodu_, siva);
            red(QStringLiteral(
                    "<td class=\"sum\" style=\"background: #F0F0F0; text-align: left; border: none\" "
                    "colspan=\"5\">Storno u periodu:</td>"),
                stornoUPeriodu_, siva);
        }
        red(QStringLiteral("<td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Ukupno:</td>"),
            kumulativ_, desno);
    }
    if (i_.ukupnoZaPP)
        okvir(QStringLiteral("UKUPNO ZA SVE<br>POSLOVNE PARTNERE"), i_.zaPrijenos ? s_.K : s_.N,
              QStringLiteral("ukupan iznos - donos: "), sviRacuna_ - d_.donos[UkupniIznos], sviPlaceno_,
              true);
    // Closes the last table and the body and html elements that PisiGlavuKnjige left open.
    o_.Pisi(QStringLiteral("</table>"));
    o_.Pisi(QStringLiteral("</body>"));
    o_.Pisi(QStringLiteral("</html>"));
    return true;
}

} // namespace

// The name of a single book is escaped here because the title is written into the page as markup;
// callers must not escape it again.
QString NaslovKnjigeURA(const IzgledURA& i) {
    return i.sveKnjige ? QStringLiteral("KNJIGA ULAZNIH RAČUNA ZA DOBRA I USLUGE")
                       : i.nazivKnjige.toHtmlEscaped();
}

// Writes the document up to and including the opening body tag, so the caller has to close body
// and html. The title must come already escaped; uvlaka only indents the style rules.
void PisiGlavuKnjige(IzlazKnjige& izlaz, const QString& naslov, bool uvlaka) {
    const QString u = uvlaka ? QStringLiteral("  ") : QString();
    // The order is that of the document. The page declares windows-1250, so its bytes must be in
    // that encoding for the Croatian letters to show.
    for (const QString& r :
         {QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                         "\"http://www.w3.org/TR/html4/loose.dtd\">"),
          QStringLiteral("<html>"), QStringLiteral("<head>"),
          QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
          QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"),
          QStringLiteral("<title>"), naslov, QStringLiteral("</title>"),
          QStringLiteral("<style type=\"text/css\">"), u + QStringLiteral("th { padding: 1mm }"),
          u + QStringLiteral("td { padding: 1mm }"), u + QStringLiteral("th.cell { padding: 1mm }"),
          u + QStringLiteral("td.cell { padding: 1mm }"), u + QStringLiteral("th.sum { padding: 1mm }"),
          u + QStringLiteral("td.sum { padding: 1mm }"), QStringLiteral("</style>"),
          QStringLiteral("</head>"), QStringLiteral("<body>")})
        izlaz.Pisi(r);
}

// A new Pisac for each call keeps one print's totals out of the next; false means that the print
// was stopped.
bool IspisiKnjiguURA(const PodaciURA& d, const IzgledURA& i, IzlazKnjige& izlaz, RacuniXml& xml) {
    return Pisac(d, i, izlaz, xml).Pisi();
}

} // namespace tax::ura
