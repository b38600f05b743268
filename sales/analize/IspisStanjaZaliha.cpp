/*
 * Turns one stock statement into four outputs: an HTML stock table, a 40-column receipt for the
 * till's printer, a semicolon-separated export and an HTML register of dangerous chemicals sold.
 * Each output starts in otvori, which builds the statement from ParametriStanja and opens it, and
 * then walks the rows once from First to Eof. The table and the receipt take their figures from
 * VrednovanjeRedaka, while the export and the register read the columns themselves. Printed pages
 * are written between RepBegin and RepEnd or RepClose, and an empty result returns false before
 * RepBegin, so that no report is left begun.
 */
#include "sales/analize/IspisStanjaZaliha.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/TekstRacuna.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/WholeFile.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"
#include "sales/analize/PostavkePlanera.h"
#include "shell/CommonPrint.h"
#include "shell/CommonText.h"

#include <QDateTime>
#include <vector>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using rtl::Currency;

namespace {

// A run's output reads under the window "Dohvat podataka u tijeku..."; the export reopens the
// statement without it.
void otvori(ado::TADOConnection& conn, ado::TADOQuery& q, const reports::ParametriStanja& p, QWidget* forma,
            bool sProzorom = true) {
    q.SetConnection(&conn);
    // ADO counts this in seconds: the statement may run for three minutes before it is given up.
    q.CommandTimeout = 180;
    // The kinds the window looked up for its statement are kept, so that the run is the statement
    // it showed; a caller that gave none has them looked up here.
    reports::ParametriStanja sVrstama = p;
    // The lookup fills the local copy, so the caller's p stays unchanged. It has to come before
    // UpitStanjaZaliha, which builds the text from the completed copy.
    if (!sVrstama.vrsteDokumenata)
        sVrstama.vrsteDokumenata = reports::VrsteDokumenataStanja(conn, p);
    q.SQL.SetText(reports::UpitStanjaZaliha(sVrstama));
    // A whole period's lines are summed per goods item in memory, by one process, while three
    // others scan the lines, join them to their headers and work out each line's values.
    const PostavkePlanera planer(conn, QStringLiteral("128MB"), 3);
    // Both ways of opening lie inside the lifetime of planer, which ends when this function
    // returns. An open moved out to the callers would run without it.
    if (!sProzorom) {
        q.Open();
        return;
    }
    ProzorDohvata prozor(forma, {}, QStringLiteral("Dohvat podataka u tijeku..."));
    prozor.Otvori(q);
}

// Finds the column by name on each call. The long loop of the HTML table keeps field pointers
// instead.
QString s(ado::TADOQuery& q, const char* ime) {
    return q.FieldByName(QString::fromLatin1(ime)).AsString();
}

// For the cells of the total rows. The result is HTML, so it must not go through HtmlTekst, which
// would show the &nbsp; as text.
QString broj(Currency c, int decimala) {
    return reports::Iznos(c, decimala) + QStringLiteral("&nbsp;");
}

// A plain number with the user's decimal comma and no thousands separator.
QString obicanBroj(Currency c) {
    QString t = QString::number(c.roundedTo(3).toDouble(), 'f', 3);
    // Zeros are cut while a point is still there, and the point itself goes last: 12.500 becomes
    // 12.5, and 100.000 becomes 100. and then 100. The test for the point ends the loop there,
    // otherwise 100 would shrink to 1.
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Three running sums for the amount columns. What a, b and c hold depends on the run: debit,
// credit and balance, or with analizaNabavnih the balance, the balance to date and their
// difference. The lambda trojka in IspisiStanjeZaliha makes that choice for all three instances.
struct Trojka {
    Currency a, b, c;
    void dodaj(Currency x, Currency y, Currency z) {
        a += x;
        b += y;
        c += z;
    }
};

// The report's parameters, one row each, under its title.
void ParametriIspisa(const reports::ParametriStanja& p) {
    QString jedinica = HtmlTekst(p.PoslovnaJedinica);
    // With all units chosen, the warehouse kind is added to the text. The main and the consignment
    // kind cancel each other out: with both set neither is named, and the text stays SVE unless
    // unmarked warehouses are chosen too.
    if (p.sveJedinice()) {
        jedinica = QStringLiteral("SVE");
        if (p.glavnoSkladiste || p.komisionaSkladista || p.neoznacenaSkladista) {
            if (p.glavnoSkladiste && !p.komisionaSkladista)
                jedinica += QStringLiteral(" - GLAVNO SKLADIŠTE");
            if (p.komisionaSkladista && !p.glavnoSkladiste)
                jedinica += QStringLiteral(" - KOMISIONA SKLADIŠTA");
            if (p.neoznacenaSkladista)
                jedinica += QStringLiteral(" - NEOZNAČENA SKLADIŠTA");
        }
    }
    reports::Parametar(QStringLiteral("Poslovna jedinica:"), jedinica);
    if (p.grupirajPoPJ)
        reports::ParametarPreko(QStringLiteral("Grupiranje po poslovnim jedinicama"));
    reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
    reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
    if (p.vrijemeIzrade)
        reports::Parametar(QStringLiteral("Dokument izrađen:"),
                           QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    reports::Parametar(QStringLiteral("Poslovni partner:"),
                       p.partneri == reports::PartneriStanja::Jedan     ? HtmlTekst(p.Partner)
                       : p.partneri == reports::PartneriStanja::Interni ? QStringLiteral("Interni")
                       : p.partneri == reports::PartneriStanja::Vanjski ? QStringLiteral("Vanjski")
                                                                        : QStringLiteral("SVI"));
    // The numbers in the loop are indexes shared by p.vrste and NatpisiVrsta, so their order here
    // sets the printed order alone. A new kind needs its index added to this list, or it filters
    // the rows without being named in the heading.
    QString vrste;
    // Usluga ... Neoznačeno, then Opasna kemikalija, Osnovna roba, Izvedena roba.
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10})
        if (p.vrste[k])
            vrste += QString::fromUtf8(reports::NatpisiVrsta()[k]) + QStringLiteral(" &nbsp;");
    if (!vrste.isEmpty())
        reports::Parametar(QStringLiteral("Vrsta robe:"), vrste);
    // Same scheme as for the kinds: index 8 is printed before 7 and 6, and the flag and its
    // caption still share one index. With no status chosen the row is left out.
    QString statusi;
    for (int k : {0, 1, 2, 3, 4, 5, 8, 7, 6})
        if (p.statusi[k])
            statusi += QString::fromUtf8(reports::NatpisiStatusa()[k]) + QStringLiteral(" &nbsp;");
    if (!statusi.isEmpty())
        reports::Parametar(QStringLiteral("Status dokumenta:"), statusi);
    if (!p.klasifikatorOd.isEmpty()) {
        // Equal bounds mean a single classifier, which gets one row in place of a from and a to.
        if (p.klasifikatorOd == p.klasifikatorDo) {
            reports::Parametar(QStringLiteral("Za klasifikator:"), HtmlTekst(p.klasifikatorOd));
        } else {
            reports::Parametar(QStringLiteral("Od klasifikatora:"), HtmlTekst(p.klasifikatorOd));
            reports::Parametar(QStringLiteral("Do klasifikatora:"), HtmlTekst(p.klasifikatorDo));
        }
    }
    if (p.dokumenti == reports::DokumentiStanja::Jedan) {
        reports::Parametar(QStringLiteral("Dokument:"), HtmlTekst(p.Dokument));
        reports::Parametar(QStringLiteral("Od broja:"), QString::number(p.odBroja));
        reports::Parametar(QStringLiteral("Do broja:"), QString::number(p.doBroja));
    }
    if (p.stanjeRazlicitoOd0 || p.stanjeUvjet || p.nemaNabavneCijene) {
        QString u;
        if (p.stanjeRazlicitoOd0)
            u += QStringLiteral("Samo stavke sa stanjem različitim od 0") +
                 (p.stanjeUvjet ? QStringLiteral("<br>") : QString());
        if (p.stanjeUvjet)
            u += QStringLiteral("Samo stavke sa stanjem manjim od ") + reports::Iznos(p.stanjePrag, 2);
        if (p.nemaNabavneCijene)
            u += QStringLiteral("Samo stavke bez nabavne cijene");
        reports::Parametar(QStringLiteral("Uvjet:"), u);
    }
    if (!p.DobavljacID.isEmpty())
        reports::Parametar(QStringLiteral("Dobavljač:"), HtmlTekst(p.Dobavljac));
    if (!p.PoreznaGrupaID.isEmpty())
        reports::Parametar(QStringLiteral("Porezna grupa:"), HtmlTekst(p.PoreznaGrupa));
    // Indexed by the value of p.poredak, so the texts must stand in the order of that enumeration.
    // The nine entries cover the values 0 to 8; a new sort order needs its text at the matching
    // position, or the read goes past the end of the array.
    static const char* const poreci[] = {
        "Po nazivu robe",      "Po oznaci robe",       "Po kataloškoj oznaci robe",
        "Po ulaznoj količini", "Po izlaznoj količini", "Po stanju",
        "Po dugovnom iznosu",  "Po potražnom iznosu",  "Po saldu"};
    reports::Parametar(QStringLiteral("Poredak:"), QString::fromUtf8(poreci[static_cast<int>(p.poredak)]));
    if (p.manjeOdMinimalne || p.manjeOdOptimalne)
        reports::Parametar(
            QStringLiteral("Uvjeti:"),
            (p.manjeOdMinimalne ? QStringLiteral("Sa stanjem manjim od planske minimalne količine")
                                : QString()) +
                (p.manjeOdMinimalne && p.manjeOdOptimalne ? QStringLiteral("<br>") : QString()) +
                (p.manjeOdOptimalne ? QStringLiteral("Sa stanjem manjim od planske optimalne količine")
                                    : QString()));
}

// The table's heading row: a column per value the chosen options show.
void NasloviStupaca(const reports::ParametriStanja& p, bool pj) {
    // The first cell gets okvirLTRB and the later ones okvirTRB, without the L, since the right
    // edge of the neighbour already stands there.
    bool prvi = true;
    // The text t is written as HTML without escaping, because the name column passes a <br> in it.
    // A caption taken from data would need HtmlTekst first.
    const auto naslov = [&](const QString& t, bool lijevo) {
        RepWrite(QStringLiteral("<td class=\"") +
                 (prvi ? QStringLiteral("okvirLTRB") : QStringLiteral("okvirTRB")) +
                 QStringLiteral(" bojaSiva\" style=\"text-align: ") +
                 (lijevo ? QStringLiteral("left") : QStringLiteral("right")) +
                 QStringLiteral("; vertical-align: middle\"><b>") + t + QStringLiteral("</b></td>"));
        prvi = false;
    };
    naslov(QStringLiteral("R.br."), false);
    if (pj)
        naslov(QStringLiteral("Oznaka PJ"), true);
    QString nazivNaslov = QStringLiteral("Naziv");
    if (p.kataloskaOznaka || p.barKod)
        nazivNaslov +=
            QStringLiteral("<br>") +
            (p.kataloskaOznaka ? QStringLiteral("Kat.oznaka &nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") : QString()) +
            (p.barKod ? QStringLiteral("Bar kod") : QString());
    naslov(nazivNaslov, true);
    naslov(QStringLiteral("Oznaka"), true);
    for (const char* t : {"Ulaz", "Izlaz", "Stanje"})
        naslov(QString::fromLatin1(t), false);
    // The planned columns must come in the same order and number as the cells written per row in
    // IspisiStanjeZaliha, and as planskih counts them there. The minimum is shown for either
    // condition, the rest for their own.
    if (p.manjeOdMinimalne || p.manjeOdOptimalne)
        naslov(QStringLiteral("Min. kol."), false);
    if (p.manjeOdMinimalne)
        naslov(QStringLiteral("Razlika"), false);
    if (p.manjeOdOptimalne) {
        naslov(QStringLiteral("Optim. kol."), false);
        naslov(QStringLiteral("Narudžba"), false);
    }
    // Five captions with the purchase analysis, four without. The row loop picks its list of
    // values by the same flag, and N grows by one for the fifth.
    const QStringList iznosi =
        p.analizaNabavnih ? QStringList{"Nab.cijena", "Nab.saldo", "Nab.Do dat", "Saldo do", "Razlika"}
                          : QStringList{"Cijena", "Duguje", QStringLiteral("Potražuje"), "Saldo"};
    for (const QString& t : iznosi)
        naslov(t, false);
    // The caller opened this row and the thead. Both are closed here, so the caller goes straight
    // on to the body rows.
    RepWrite(QStringLiteral("</tr>"));
    RepWrite(QStringLiteral("</thead>"));
}

} // namespace

// Returns false when the statement gives no rows, with nothing written, and true once the report
// is finished. The sums are built in one pass: a group's totals are written when the next row
// shows that the group has ended, and the last group's after the loop.
bool IspisiStanjeZaliha(ado::TADOConnection& conn, QWidget* forma, const reports::ParametriStanja& p,
                        bool uPreglednik) {
    ado::TADOQuery q;
    otvori(conn, q, p, forma);
    if (q.IsEmpty())
        return false;
    const bool pj = p.oznakaPJURedu();
    // Counts the planned columns of NasloviStupaca: the minimum alone gives 1 + 1 = 2, the optimum
    // alone 1 + 2 = 3, and both together 1 + 1 + 2 = 4.
    const int planskih = (p.manjeOdMinimalne || p.manjeOdOptimalne ? 1 : 0) + (p.manjeOdMinimalne ? 1 : 0) +
                         (p.manjeOdOptimalne ? 2 : 0);
    // The ten fixed columns are the row number, name, code, three quantities and four amounts.
    // With the unit column, both planned conditions and the purchase analysis N is 10 + 1 + 4 + 1
    // = 16. Every colspan below is worked out from N or from prijeUlaza, so a column added to the
    // heading must be counted here as well.
    const int N = 10 + (pj ? 1 : 0) + planskih + (p.analizaNabavnih ? 1 : 0);
    const QString oznaka = reports::OznakaOsnove(p.osnova);
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" - Stanje zaliha (") + oznaka + QStringLiteral(")"),
                               QStringLiteral("td { padding: 1mm }"));
        ParametriIspisa(p);
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepAppend(QStringLiteral("<div>&nbsp;</div>"));
        framework::izvjestaj::RepHeader(p.modul,
                                        QStringLiteral("Stanje zaliha (") + oznaka + QStringLiteral(")"));
        RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        RepWrite(QStringLiteral(
            "<table style=\"width: 100%; border: none\" cellpadding=\"0\" cellspacing=\"0\">"));
        // A table-header-group is repeated by the browser at the top of each printed page, so the
        // captions stay above a table that runs over several pages.
        RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">"));
        RepWrite(QStringLiteral("<tr>"));
        NasloviStupaca(p, pj);

        const QString tekstCelija = QStringLiteral("<td style=\"text-align: left; vertical-align: middle\">");
        const QString brojCelija =
            QStringLiteral("<td style=\"text-align: right; white-space: nowrap; vertical-align: middle\">");
        const QString zbrojCelija =
            QStringLiteral("<td class=\"okvirT\" style=\"text-align: right; white-space: nowrap\">");
        const auto prazanRed = [&] {
            RepWrite(QStringLiteral("<tr><td colspan=\"%1\">&nbsp;</td></tr>").arg(N));
        };
        // The cells must add up to N. Without the unit, the planned columns and the purchase
        // analysis that is a label over 3, three quantities, one empty cell under the price and
        // three amounts: 3 + 3 + 1 + 3 = 10. Planned columns are left empty, hence planskih + 1.
        const auto redZbroja = [&](const QString& oznakaReda, int preko, Currency u, Currency i, Currency st,
                                   const Trojka& t) {
            QString r = QStringLiteral("<tr><td class=\"okvirT\" colspan=\"%1\" style=\"text-align: right\">")
                            .arg(preko) +
                        oznakaReda + QStringLiteral("</td>");
            for (Currency x : {u, i, st})
                r += zbrojCelija + broj(x, 3) + QStringLiteral("</td>");
            for (int k = 0; k < planskih + 1; ++k)
                r += QStringLiteral("<td class=\"okvirT\"></td>");
            for (Currency x : {t.a, t.b, t.c})
                r += zbrojCelija + broj(x, 2) + QStringLiteral("</td>");
            RepWrite(r + QStringLiteral("</tr>"));
        };
        // The columns left of Ulaz: row number, name and code, with the unit's code as a fourth.
        const int prijeUlaza = pj ? 4 : 3;
        // Names starting with g belong to the classifier group and those with a to the goods item.
        // Quantities are summed for these two levels alone; the closing UKUPNO row shows amounts
        // from ukupno.
        Currency gU, gI, gS, aU, aI, aS;
        Trojka grupa, artikal, ukupno;
        int redova = 0;
        QString zadnjiKlasifikator, zadnjiKlasifikatorNaziv, artikalID;
        bool imaZapisa = false, imaArtikla = false;
        const bool zbrojArtikla = p.grupirajPoPJ && p.zbrojiPoArtiklima;
        // Ends one goods item. The total is written just when it was asked for and the item had a
        // visible row, but the sums are cleared in any case, so the next item starts from zero. It
        // runs at each change of item and once more after the loop.
        const auto krajArtikla = [&] {
            if (zbrojArtikla && imaArtikla) {
                redZbroja(QStringLiteral("Ukupno za artikal:&nbsp;"), 4, aU, aI, aS, artikal);
                prazanRed();
            }
            aU = aI = aS = Currency();
            artikal = Trojka();
            imaArtikla = false;
        };
        // The columns are found once; a row is written into one buffer that keeps its capacity.
        reports::VrednovanjeRedaka vrednuj(conn, p, q);
        // Returns the address of a field belonging to q, so the pointers below are for use while q
        // is open. A column tied to an option stays nullptr when the option is off, and each later
        // use must therefore stand under the same condition as its lookup here.
        const auto polje = [&q](const char* ime) { return &q.FieldByName(QString::fromLatin1(ime)); };
        ado::TField* const robaID = zbrojArtikla ? polje("RobaID") : nullptr;
        ado::TField* const klasOznaka = p.grupirajPoKlasifikatoru ? polje("KlasifikatorOznaka") : nullptr;
        ado::TField* const klasNaziv = p.grupirajPoKlasifikatoru ? polje("KlasifikatorNaziv") : nullptr;
        ado::TField* const oznakaPJ = pj ? polje("OznakaPJ") : nullptr;
        ado::TField* const naziv = polje("Naziv");
        ado::TField* const oznakaRobe = polje("OznakaRobe");
        ado::TField* const kataloska = p.kataloskaOznaka ? polje("KataloskaOznaka") : nullptr;
        ado::TField* const barKod = p.barKod ? polje("BarCode") : nullptr;
        // Needed by both conditions, since the Min. kol. column is shown for either of them.
        ado::TField* const minimalna =
            p.manjeOdMinimalne || p.manjeOdOptimalne ? polje("PlanskaMinimalnaKolicina") : nullptr;
        ado::TField* const optimalna = p.manjeOdOptimalne ? polje("PlanskaOptimalnaKolicina") : nullptr;
        ado::TField* const zaNarudzbu = p.manjeOdOptimalne ? polje("PlanskaKolicinaZaNarudzbu") : nullptr;
        QString r;
        r.reserve(2048);
        for (q.First(); !q.Eof(); q.Next()) {
            // Called before any row can be skipped, so the steps reach the RecordCount given to
            // RepBegin.
            framework::izvjestaj::RepStep();
            // Items are told apart by comparing neighbouring rows, so the statement must deliver
            // all rows of an item together. The null artikalID marks the start, where there is no
            // earlier item to close.
            if (zbrojArtikla) {
                const QString id = robaID->AsString();
                if (!artikalID.isNull() && id != artikalID)
                    krajArtikla();
                artikalID = id;
            }
            const QString klasifikator = klasOznaka ? klasOznaka->AsString() : QString();
            // The sums of the ended group have to be written before they are cleared below. gU,
            // gI, gS and grupa still hold the old group here, while klasifikator already names the
            // new one.
            if (p.grupirajPoKlasifikatoru && (!imaZapisa || klasifikator != zadnjiKlasifikator)) {
                if (imaZapisa && !p.analizaNabavnih) {
                    redZbroja(QStringLiteral("Ukupno za klasifikator:&nbsp;"), prijeUlaza, gU, gI, gS, grupa);
                    prazanRed();
                    // The code takes the first column and the name the other N - 1. The arg call
                    // binds to its own literal alone, so a percent sign in the classifier's code
                    // or name is not taken for a placeholder.
                    RepWrite(
                        QStringLiteral("<tr><td class=\"okvirT bojaZuta\" style=\"text-align: center\"><b>") +
                        HtmlTekst(klasifikator) +
                        QStringLiteral(
                            "</b></td><td class=\"okvirT bojaZuta\" colspan=\"%1\" style=\"text-align: "
                            "left\"><b>")
                            .arg(N - 1) +
                        HtmlTekst(klasNaziv->AsString()) + QStringLiteral("</b></td></tr>"));
                }
                gU = gI = gS = Currency();
                grupa = Trojka();
                // Row numbers start again at 1 in each classifier group.
                redova = 0;
            }
            ++redova;
            const reports::VrijednostRetka v = vrednuj();
            // The skip stands before all the additions, so a hidden row is neither written nor
            // counted in any sum.
            if (v.skriven)
                continue;
            if (p.grupirajPoKlasifikatoru) {
                zadnjiKlasifikator = klasifikator;
                imaZapisa = true;
            }
            // A balance of 1500 now against 1200 to date gives 300. The difference is summed like
            // the other two, so the total in c equals a minus b.
            const Currency razlika = v.saldo - v.saldoDoDatuma;
            const auto trojka = [&](Trojka& t) {
                if (p.analizaNabavnih)
                    t.dodaj(v.saldo, v.saldoDoDatuma, razlika);
                else
                    t.dodaj(v.duguje, v.potrazuje, v.saldo);
            };
            // The group and item sums are kept in every run, whether or not their totals are
            // printed; the options are checked where the total rows are written.
            gU += v.ulaz;
            gI += v.izlaz;
            gS += v.stanje;
            aU += v.ulaz;
            aI += v.izlaz;
            aS += v.stanje;
            trojka(grupa);
            trojka(artikal);
            trojka(ukupno);
            imaArtikla = true;
            // Empties the text but keeps the 2048 characters reserved above; clear() would give
            // them back, and the buffer would have to grow again for each row.
            r.truncate(0);
            r += QLatin1String("<tr>");
            r += brojCelija;
            r += QString::number(redova);
            r += QLatin1String(".</td>");
            if (pj) {
                r += tekstCelija;
                r += HtmlTekst(oznakaPJ->AsString());
                r += QLatin1String("</td>");
            }
            r += tekstCelija;
            r += HtmlTekst(naziv->AsString());
            if (p.kataloskaOznaka || p.barKod) {
                r += QLatin1String("<br>");
                if (p.kataloskaOznaka) {
                    r += HtmlTekst(kataloska->AsString());
                    r += QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
                }
                if (p.barKod)
                    r += HtmlTekst(barKod->AsString());
            }
            r += QLatin1String("</td>");
            r += tekstCelija;
            r += HtmlTekst(oznakaRobe->AsString());
            r += QLatin1String("&nbsp;</td>");
            // Appends a number cell straight to r. Quantities are passed with 3 decimals and
            // amounts with 2, as in the total rows.
            const auto br = [&](Currency x, int d) {
                r += brojCelija;
                r += reports::Iznos(x, d);
                r += QLatin1String("&nbsp;</td>");
            };
            br(v.ulaz, 3);
            br(v.izlaz, 3);
            br(v.stanje, 3);
            if (p.manjeOdMinimalne || p.manjeOdOptimalne)
                br(minimalna->AsCurrency().roundedTo(3), 3);
            // What is missing up to the planned minimum: a minimum of 10 with 4 in stock shows 6.
            // Stock above the minimum gives a negative number.
            if (p.manjeOdMinimalne)
                br(minimalna->AsCurrency() - v.stanje, 3);
            if (p.manjeOdOptimalne) {
                br(optimalna->AsCurrency().roundedTo(3), 3);
                // A planned order quantity takes precedence when it is not zero; otherwise the
                // order is what fills the stock up to the optimum. With an optimum of 50 and a
                // stock of 12, a planned 24 shows 24 and a planned 0 shows 38.
                const Currency narudzba = zaNarudzbu->AsCurrency();
                br(narudzba != Currency() ? narudzba : optimalna->AsCurrency() - v.stanje, 3);
            }
            if (p.analizaNabavnih) {
                for (Currency x : {v.cijena, v.saldo, v.nabavnaDoDatuma, v.saldoDoDatuma, razlika})
                    br(x, 2);
            } else {
                for (Currency x : {v.cijena, v.duguje, v.potrazuje, v.saldo})
                    br(x, 2);
            }
            r += QLatin1String("</tr>");
            RepWrite(r);
        }
        // The last item has no following row to close it, so it is closed here, before the total
        // of the classifier group it belongs to.
        krajArtikla();
        // imaZapisa is set by visible rows alone, so a run whose rows were all hidden gets no
        // group total.
        if (p.grupirajPoKlasifikatoru && imaZapisa) {
            if (p.analizaNabavnih)
                RepWrite(QStringLiteral("<tr><td colspan=\"%1\"></td></tr>").arg(N));
            else
                redZbroja(QStringLiteral("Ukupno za klasifikator:&nbsp;"), prijeUlaza, gU, gI, gS, grupa);
            prazanRed();
        }
        // The label covers all but the last three columns. With N = 10 it spans 7, and the sums
        // stand under Duguje, Potražuje and Saldo.
        RepWrite(
            QStringLiteral("<tr><td class=\"okvirT\" colspan=\"%1\" style=\"text-align: right\">UKUPNO (%2 "
                           "stavki):&nbsp;</td>")
                .arg(N - 3)
                .arg(q.RecordCount()) +
            zbrojCelija + broj(ukupno.a, 2) + QStringLiteral("</td>") + zbrojCelija + broj(ukupno.b, 2) +
            QStringLiteral("</td>") + zbrojCelija + broj(ukupno.c, 2) + QStringLiteral("</td></tr>"));
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (...) {
        // A report once begun must be closed on the way out too. The exception then goes on
        // unchanged, so the caller has to deal with it.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    q.Close();
    // The flag decides how the report begun above is finished; the result is true either way.
    if (uPreglednik)
        framework::izvjestaj::RepEnd(forma, false);
    else
        framework::izvjestaj::RepClose(forma, false);
    return true;
}

// Builds the receipt as separate lines and prints nothing itself. Text is converted for the
// printer first and padded afterwards, so that the widths are measured on the text that gets
// printed.
QStringList TekstStanjaZaliha(ado::TADOConnection& conn, const reports::ParametriStanja& p,
                              int oznakaPrintera) {
    const auto conv = [&](const QString& t) { return shell::PretvoriZaPOSPrinter(conn, t, oznakaPrintera); };
    const auto pad = [](const QString& t, int n, const char* strana) {
        return shell::PoravnajTekst(t, n, QString::fromLatin1(strana));
    };
    ado::TADOQuery q;
    otvori(conn, q, p, nullptr);
    QStringList l;
    // The head is exactly 8 lines, up to and including the dashes. IspisiStanjeZalihaNaPOS
    // recognises an empty result by that number, so a line added or removed here must be matched
    // there.
    l << pad(shell::VelikaSlova(conv(p.modul + QStringLiteral(" - Stanje zaliha"))), 40, "L")
      << QStringLiteral(" ");
    l << (p.sveJedinice() ? pad(QStringLiteral("PJ: Sve"), 40, "L")
                          : pad(conv(QStringLiteral("PJ: ") + p.PoslovnaJedinicaOznaka + QStringLiteral(" ") +
                                     p.PoslovnaJedinica),
                                40, "L"));
    l << pad(QStringLiteral("Do datuma: ") + reports::DatumTekst(p.do_), 25, "L") << QStringLiteral(" ");
    l << pad(QStringLiteral("Naziv"), 40, "L") << QStringLiteral("         Ulaz        Izlaz        Stanje")
      << QString(40, QLatin1Char('-'));
    Currency zbroj;
    // Used on both sides of the group comparison when there is no grouping. The two are then
    // always equal, and the one total comes at the end of the rows.
    const QString bezGrupe;
    reports::VrednovanjeRedaka vrednuj(conn, p, q);
    // The loop header has no step: the body calls q.Next() itself, to look at the following row's
    // group. Everything needed from the current row must be read before that call.
    for (q.First(); !q.Eof();) {
        const reports::VrijednostRetka v = vrednuj();
        const QString grupa = p.grupirajPoKlasifikatoru ? s(q, "KlasifikatorNaziv") : bezGrupe;
        l << pad(conv(s(q, "Naziv")), 29, "L") + QStringLiteral(" ");
        // The widths 13 + 13 + 14 fill the 40 columns and match the caption line in the head.
        l << pad(reports::Iznos(v.ulaz, 3), 13, "R") + pad(reports::Iznos(v.izlaz, 3), 13, "R") +
                 pad(reports::Iznos(v.stanje, 3), 14, "R");
        zbroj += v.stanje;
        q.Next();
        // Eof is tested first, so no field is read past the last row. The break is on the
        // classifier's name, not on its code as in the HTML table.
        if (q.Eof() || (p.grupirajPoKlasifikatoru ? s(q, "KlasifikatorNaziv") : bezGrupe) != grupa) {
            // The total line also fills the width: 8 for the label, 20 for the group and 12 for
            // the sum. That sum covers the stock alone and starts again for the next group.
            l << QString(40, QLatin1Char('-'))
              << QStringLiteral("UKUPNO: ") + pad(conv(grupa), 20, "L") +
                     pad(reports::Iznos(zbroj, 3), 12, "R")
              << QString();
            zbroj = Currency();
        }
    }
    return l;
}

bool IspisiStanjeZalihaNaPOS(ado::TADOConnection& conn, QWidget* forma, const reports::ParametriStanja& p) {
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    // The lines are gathered before RepBegin, so a statement that fails or finds nothing leaves no
    // report begun. A single row already gives 8 + 2 + 3 = 13 lines.
    const QStringList redovi = TekstStanjaZaliha(conn, p, env.oznakaPosPrintera);
    if (redovi.size() <= 8) // the head alone: no rows
        return false;
    // The true given here, to RepEnd and to reportFile belongs together and must stay the same in
    // all three, so that the file sent to the printer is the one just written. The HTML reports
    // pass false.
    framework::izvjestaj::RepBegin(1, true);
    // A print of its own: the printer is reset and set to its code page first.
    funkcije::IspisiZaglavljeSaldaBlagajne(conn, true);
    for (const QString& r : redovi)
        RepWrite(r);
    funkcije::IspisiPodnozjeSaldaBlagajne(conn);
    framework::izvjestaj::RepEnd(forma, true);
    // Comes after RepEnd, because the finished file is what is sent to the printer.
    shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
    return true;
}

// One line per row with six fields, each closed by a semicolon, the last one too: unit code, goods
// code, bar code, name, price, stock. A row with no bar code, price 12.5 and stock 3 could read
// 01;A12;;Vijak;12,5;3; in the file.
QStringList RedoviIzvoza(ado::TADOConnection& conn, const reports::ParametriStanja& p, bool samoCijena0) {
    ado::TADOQuery q;
    otvori(conn, q, p, nullptr, false);
    QStringList l;
    for (q.First(); !q.Eof(); q.Next()) {
        const Currency cijena = q.FieldByName(QStringLiteral("CIJENA")).AsCurrency();
        // With samoCijena0 the export keeps just the goods whose price is exactly zero.
        if (samoCijena0 && cijena != Currency())
            continue;
        const QString oznaka = s(q, "OznakaRobe"), barKod = s(q, "BarCode"), naziv = s(q, "Naziv");
        // The texts " - " and "Neupisan naziv robe" stand for a missing value in the rows and are
        // exported as empty fields. If the statement's wording changes, these comparisons must
        // change with it, or the placeholders end up in the file.
        l << p.PoslovnaJedinicaOznaka + QStringLiteral(";") +
                 (oznaka == QLatin1String(" - ") ? QString() : oznaka) + QStringLiteral(";") +
                 (barKod == QLatin1String(" - ") ? QString() : barKod) + QStringLiteral(";") +
                 (naziv == QLatin1String("Neupisan naziv robe") ? QString() : naziv) + QStringLiteral(";") +
                 obicanBroj(cijena) + QStringLiteral(";") +
                 obicanBroj(q.FieldByName(QStringLiteral("STANJE")).AsCurrency()) + QStringLiteral(";");
    }
    return l;
}

// All rows are read before the file is touched, so a failing statement leaves an existing file as
// it was. A result without rows is no failure: the content is then empty, it is written all the
// same, and the function returns true.
bool IzveziStanjeZaliha(ado::TADOConnection& conn, const reports::ParametriStanja& p, bool samoCijena0,
                        const QString& datoteka) {
    const QStringList redovi = RedoviIzvoza(conn, p, samoCijena0);
    QByteArray sadrzaj;
    for (const QString& r : redovi)
        sadrzaj += framework::izvjestaj::toCp1250(r + QStringLiteral("\r\n"));
    QString razlog;
    if (rtl::writeWholeFile(datoteka, sadrzaj, &razlog))
        return true;
    // The user is told here, with the reason from writeWholeFile, so a caller that gets false need
    // not show a message of its own.
    framework::ShowMessage(QStringLiteral("Neuspio izvoz u datoteku ") + datoteka +
                           QStringLiteral(".\r\n\r\n") + razlog);
    return false;
}

bool IspisiZbirniOcevidnik(ado::TADOConnection& conn, QWidget* forma, const reports::ParametriStanja& p,
                           const QString& datumIspunjavanja) {
    ado::TADOQuery q;
    otvori(conn, q, p, forma);
    if (q.IsEmpty())
        return false;
    // A second query for the form's header, while q stays open for the rows. The LEFT JOIN keeps
    // an organisation that has no post office, and isnull turns its missing parts into empty
    // texts.
    ado::TADOQuery ro;
    ro.SetConnection(&conn);
    ro.SQL.SetText(
        QStringLiteral("SELECT ro.Naziv, isnull(ro.Adresa, '') AS Adresa, isnull(po.Broj, '') AS "
                       "BrojPoste, isnull(po.Naziv, '') AS NazivPoste FROM RadneOrganizacije ro LEFT JOIN "
                       "Poste po ON po.ID = ro.PostaID WHERE ro.ID = ") +
        reports::KljucSql(p.RadnaOrganizacijaID));
    ro.Open();
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" - Zbirni očevidnik o opasnim kemikalijama"));
        RepWrite(QStringLiteral("<table style=\"width: 100%; border: none;\" cellspacing=\"0\">"));
        RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">"));
        // The form's header is a table of its own inside one cell across all 5 columns. Standing
        // in the thead, it is repeated on each printed page together with the captions. The inner
        // table has 3 columns, so its rows are split 2 + 1, 1 + 2 or 3.
        RepWrite(QStringLiteral("<tr><td colspan=\"5\" style=\"padding: 0\">"));
        RepWrite(QStringLiteral("<table style=\"width: 100%; border: 1px;\" cellspacing=\"0\">"));
        RepWrite(QStringLiteral(
            "<tr><td class=\"okvirLTRB fontVeliki bojaSiva\" style=\"width: 85%\" colspan=\"2\"><b>ZBIRNI "
            "OČEVIDNIK O PROMETU OPASNIH KEMIKALIJA NA MALO</b></td><td class=\"okvirTRB fontSrednji "
            "bojaSiva\" style=\"text-align: center\"><b>Obrazac 9.</b></td></tr>"));
        // The value goes in as HTML, so the caller must escape data with HtmlTekst before adding
        // any markup such as &nbsp; to it.
        const auto red = [&](const char* oznaka, const QString& vrijednost) {
            RepWrite(QStringLiteral("<tr><td class=\"okvirLRB fontSrednji\" style=\"width: 25%\"><b>") +
                     QString::fromUtf8(oznaka) +
                     QStringLiteral("</b></td><td class=\"okvirRB fontSrednji\" colspan=\"2\">") +
                     vrijednost + QStringLiteral("</td></tr>"));
        };
        const auto f = [&](const char* ime) { return ro.FieldByName(QString::fromLatin1(ime)).AsString(); };
        red("Naziv pravne/fizičke osobe:", HtmlTekst(f("Naziv")) + QStringLiteral("&nbsp;"));
        // The address parts are joined first and escaped as one text; the &nbsp; is added outside,
        // where it stays an entity.
        red("Adresa pravne/fizičke osobe:", HtmlTekst(f("Adresa") + QStringLiteral(", ") + f("BrojPoste") +
                                                      QStringLiteral(" ") + f("NazivPoste")) +
                                                QStringLiteral("&nbsp;"));
        red("Razdoblje vođenja očevidnika:",
            reports::DatumTekst(p.od) + QStringLiteral(" - ") + reports::DatumTekst(p.do_));
        RepWrite(QStringLiteral(
            "<tr><td class=\"okvirB fontVeliki\" colspan=\"3\" style=\"text-align: center\">POPIS "
            "PROIZVODA KOJI SU PRODANI</td></tr>"));
        RepWrite(QStringLiteral("</table>"));
        RepWrite(QStringLiteral("</td></tr>"));
        RepWrite(QStringLiteral("<tr>"));
        bool prvi = true;
        for (const char* t : {"Kemikalija", "Proizvođač", "Količina<br>(kg/l)", "JM", "Znakovi opasnosti"}) {
            RepWrite(QStringLiteral("<td class=\"") +
                     (prvi ? QStringLiteral("okvirLRB") : QStringLiteral("okvirRB")) +
                     QStringLiteral(" bojaSiva fontSrednji\" style=\"text-align: center\"><b>") +
                     QString::fromUtf8(t) + QStringLiteral("</b></td>"));
            prvi = false;
        }
        RepWrite(QStringLiteral("</tr>"));
        RepWrite(QStringLiteral("</thead>"));
        const QString lijevo =
            QStringLiteral("<td class=\"okvirRB fontSrednji\" style=\"text-align: left\">");
        for (q.First(); !q.Eof(); q.Next()) {
            framework::izvjestaj::RepStep();
            // The chemical's own name is preferred, and the goods name replaces it when the field
            // is NULL. An empty text that is not NULL is printed as it is.
            const QString kemikalija = q.FieldByName(QStringLiteral("NazivKemikalije")).IsNull()
                                           ? s(q, "Naziv")
                                           : s(q, "NazivKemikalije");
            // Converts pieces sold into the chemical's measure: 12 pieces with a coefficient of
            // 0.75 give 9. The unit printed beside it comes from MedjuodnosJedinicaMjere.
            const Currency kolicina =
                (q.FieldByName(QStringLiteral("IzlaznaKolicina")).AsCurrency() *
                 q.FieldByName(QStringLiteral("KoeficijentPoJediniciMjere")).AsCurrency())
                    .roundedTo(4);
            RepWrite(QStringLiteral("<tr><td class=\"okvirLRB fontSrednji\" style=\"text-align: left\">") +
                     HtmlTekst(kemikalija) + QStringLiteral("</td>") + lijevo +
                     HtmlTekst(s(q, "ProizvodacOpasneKemikalije")) +
                     QStringLiteral("&nbsp;</td><td class=\"okvirRB "
                                    "fontSrednji\" style=\"text-align: "
                                    "right\">") +
                     reports::Iznos(kolicina, 3) +
                     QStringLiteral("</td><td class=\"okvirRB fontSrednji\" style=\"text-align: center\">") +
                     HtmlTekst(s(q, "MedjuodnosJedinicaMjere")) + QStringLiteral("&nbsp;</td>") + lijevo +
                     HtmlTekst(s(q, "ZnakOpasnostiKemikalije")) + QStringLiteral("&nbsp;</td></tr>"));
        }
        RepWrite(QStringLiteral(
            "<tr><td class=\"okvirLRB\" colspan=\"2\">&nbsp;</td><td colspan=\"3\"></td></tr>"));
        // The name cell is left blank in the printout; the date below it comes from the caller as
        // ready text and is just escaped.
        RepWrite(QStringLiteral(
            "<tr><td class=\"okvirLRB fontSrednji\" colspan=\"2\"><b>Ime osobe koja je ispunila "
            "očevidnik:</b></td><td class=\"okvirRB\" colspan=\"3\">&nbsp;</td></tr>"));
        RepWrite(QStringLiteral("<tr><td class=\"okvirLRB fontSrednji\" colspan=\"2\"><b>Datum ispunjavanja "
                                "očevidnika:</b></td><td class=\"okvirRB fontSrednji\" colspan=\"3\">") +
                 HtmlTekst(datumIspunjavanja) + QStringLiteral("</td></tr>"));
        RepWrite(QStringLiteral(
            "<tr><td class=\"fontSrednji\" colspan=\"5\"><br>HRVATSKI ZAVOD ZA TOKSIKOLOGIJU<br>"
            "Martičeva 63a, 10000 Zagreb<br>Tel: 01/464-1369, 01/468-6910; Fax: 01/464-1368<br>"
            "Web: www.hzjz.hr; E-mail: toksikologija@hzjz.hr</td></tr>"));
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (const std::exception& e) {
        // Unlike the stock table, which passes its exception on, this one reports the failure
        // itself. The report is closed before the message appears, and Abort then has to leave the
        // function: if it returned, RepEnd below would run on a report already closed.
        framework::izvjestaj::RepClose(forma, false);
        framework::ShowMessage(QStringLiteral("Neuspjelo ispisivanje Zbirnog očevidnika.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        framework::Abort();
    }
    q.Close();
    framework::izvjestaj::RepEnd(forma, false);
    return true;
}

} // namespace sales::analize
