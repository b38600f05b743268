/*
 * Reads the payroll rows of one run and lays them out as an HTML page. Redovi runs the query and
 * returns rows already ordered by cost centre and rounded to two decimals; Html takes those rows,
 * reads the heading of the run with a second query and forms the totals while it writes. Html
 * starts a new block whenever the cost centre name changes, so it relies on the order Redovi
 * gives. Both methods should get the same IzborKL, as the sort choice also decides how names are
 * printed.
 */
#include "payroll/obrasci/KontrolnaListaMT.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "payroll/obrasci/ObrasciPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QLocale>
#include <utility>

namespace payroll::obrasci {

namespace {

// The order here is a contract: position i is the index into RedKL::iznosi, the order of the
// printed columns and the basis for hiding indexes 2 and 3 in Html. The names must match the
// aliases in the query of Redovi.
const char* const kStupciKL[] = {"SatiUkupno",          "BrutoUkupno",   "PriznatiIzdatakIznos",
                                 "DodatniIzdatakIznos", "NetoUkupno",    "PorezIznos",
                                 "PrirezIznos",         "IznosNaknada",  "IznosIsplataNaRuke",
                                 "IznosObustava",       "IznosZaIsplatu"};

QString HtmlKL(const QString& t) {
    return framework::izvjestaj::HtmlTekst(t);
}

} // namespace

// The connection is kept as a reference, so it must outlive this object.
KontrolnaListaMT::KontrolnaListaMT(ado::TADOConnection& conn, QString radnaOrganizacijaID, QString modul)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)), modul_(std::move(modul)) {}

std::vector<RedKL> KontrolnaListaMT::Redovi(const IzborKL& izbor) const {
    // A row qualifies when gross, net or hours is above zero, with null read as 0. A row that
    // carries just an allowance of 100 and no hours is therefore left out, and so is one whose
    // three values are all negative or zero.
    QString uvjet = "Z.ObracunID = " + funkcije::GuidLiteral(izbor.obracunID) +
                    " AND Z.RadnaOrganizacijaID = " + funkcije::GuidLiteral(ro_) +
                    " AND (coalesce(Z.BrutoUkupno, 0) > 0 OR coalesce(Z.NetoUkupno, 0) > 0 OR "
                    "coalesce(Z.SatiUkupno, 0) > 0)";
    if (!izbor.mjestoTroskaID.isEmpty())
        uvjet += " AND Z.DjelatnikMjestoTroskaID = " + funkcije::GuidLiteral(izbor.mjestoTroskaID);
    if (!izbor.djelatnikID.isEmpty())
        uvjet += " AND Z.DjelatnikID = " + funkcije::GuidLiteral(izbor.djelatnikID);
    const QString poredak = izbor.poredak == PoredakKL::ImePrezime   ? QStringLiteral("D.Ime, D.Prezime")
                            : izbor.poredak == PoredakKL::PrezimeIme ? QStringLiteral("D.Prezime, D.Ime")
                                                                     : QStringLiteral("D.OznakaRadnika");
    // Null becomes 0 and each amount is rounded in the query, so the totals add up the rounded
    // figures: two rows of 10.004 give 10.00 + 10.00 = 20.00, not 20.01.
    const auto r = [](const char* s) {
        return QStringLiteral("round(coalesce(Z.%1, 0), 2)").arg(QString::fromLatin1(s));
    };
    // The payment in hand less the annual correction of tax and surtax, shared by two columns.
    // With 1000 in hand, corrections of 20 and 2, KrizniPorezIznos 10 and deductions of 100, this
    // is 978; IznosIsplataNaRuke shows 978 + 10 = 988 and IznosZaIsplatu 978 - 100 = 878. The same
    // corrections are added to the tax and surtax columns, so they move the opposite way.
    const QString naRuke =
        "round(coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
        "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)), 2)";
    ado::TADOQuery q(nullptr, QStringLiteral("qPodaci"));
    q.SetConnection(&conn_);
    // The left join keeps rows without a cost centre; they get the substitute name and, through
    // NULLS FIRST, come before the others. The inner join drops a row whose employee does not
    // exist. Ordering by cost centre name must stay first, ahead of the chosen order, or the
    // blocks in Html fall apart.
    q.SQL.SetText(
        "SELECT coalesce(M.Naziv, '* nedefinirano') AS MTNaziv, coalesce(D.Ime, ' ') AS Ime, "
        "coalesce(D.Prezime, ' ') AS Prezime, coalesce(D.OznakaRadnika, ' ') AS OznakaRadnika, " +
        r("SatiUkupno") + " AS SatiUkupno, " + r("BrutoUkupno") + " AS BrutoUkupno, " +
        r("PriznatiIzdatakIznos") + " AS PriznatiIzdatakIznos, " + r("DodatniIzdatakIznos") +
        " AS DodatniIzdatakIznos, " + r("NetoUkupno") +
        " AS NetoUkupno, round(coalesce(Z.PorezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPorezIznos, 0), 2) "
        "AS PorezIznos, round(coalesce(Z.PrirezIznos, 0) + coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0), 2) "
        "AS PrirezIznos, " +
        r("IznosNaknada") + " AS IznosNaknada, " + naRuke + " + " + r("KrizniPorezIznos") +
        " AS IznosIsplataNaRuke, " + r("IznosObustava") + " AS IznosObustava, " + naRuke + " - " +
        r("IznosObustava") +
        " AS IznosZaIsplatu FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici D ON D.ID = Z.DjelatnikID "
        "LEFT JOIN MjestaTroska M ON M.ID = Z.DjelatnikMjestoTroskaID WHERE " +
        uvjet + " ORDER BY M.Naziv NULLS FIRST, " + poredak);
    q.Open();
    std::vector<RedKL> v;
    for (q.First(); !q.Eof(); q.Next()) {
        RedKL k;
        k.mjestoTroska = q.FieldByName("MTNaziv").AsString();
        k.ime = q.FieldByName("Ime").AsString();
        k.prezime = q.FieldByName("Prezime").AsString();
        k.oznaka = q.FieldByName("OznakaRadnika").AsString();
        for (int i = 0; i < 11; ++i)
            k.iznosi[i] = q.FieldByName(QString::fromLatin1(kStupciKL[i])).AsCurrency();
        v.push_back(k);
    }
    return v;
}

// With no rows the block loop is skipped and the page consists of the heading and the grand total
// line.
QString KontrolnaListaMT::Html(const IzborKL& izbor, const std::vector<RedKL>& redovi) const {
    // The two expense columns are hidden for exactly this module name and shown for any other.
    const bool izdaci = modul_ != QStringLiteral("Plaće");
    const QLocale hr(QLocale::Croatian);
    QString h = HtmlGlava(modul_ + QStringLiteral(" - Kontrolna lista po mjestu troška"));
    ado::TADOQuery q(nullptr, QStringLiteral("qObracun"));
    q.SetConnection(&conn_);
    // The organisation is joined by the fixed ID, not by a column of the run, so the run's row
    // comes back even when no organisation matches, then with an empty name.
    q.SQL.SetText(
        "SELECT O.GodinaObracuna, O.MjesecObracuna, O.BrojObracunaUGodini, O.DatumObracuna, O.DatumIsplate, "
        "coalesce(R.Naziv, '') AS Naziv FROM PlacaObracunParametri O LEFT JOIN RadneOrganizacije R ON R.ID "
        "= " +
        funkcije::GuidLiteral(ro_) + " WHERE O.ID = " + funkcije::GuidLiteral(izbor.obracunID));
    q.Open();
    // A null date prints as nothing instead of a made-up date.
    const auto datum = [&q](const char* n) {
        const ado::TField& f = q.FieldByName(QString::fromLatin1(n));
        return f.IsNull() ? QString() : f.AsDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    };
    h += QStringLiteral(
             "<table width=\"100%\" cellspacing=\"0\"><tr><td class=\"fontVeliki bojaSiva\" colspan=\"2\">"
             "<b>%1 - KONTROLNA LISTA PO MJESTU TROŠKA</b></td></tr>\r\n")
             .arg(HtmlKL(modul_.toUpper()));
    // The first call fills %1 to %4 together, and the three single calls then fill %5, %6 and %7
    // in that order.
    h += QStringLiteral(
             "<tr><td>Poslovni subjekt: <b>%1</b><br>Datum obračuna: %2<br>Datum isplate: %3%4</td>"
             "<td align=\"right\"><table class=\"okvirLTRB\" cellspacing=\"0\"><tr><td>Godina</td><td>"
             "Mjesec</td><td>Broj</td></tr><tr><td>%5</td><td>%6</td><td>%7</td></tr></table></td></tr>"
             "</table>\r\n")
             .arg(HtmlKL(q.FieldByName("Naziv").AsString()), datum("DatumObracuna"), datum("DatumIsplate"),
                  izbor.datumIspisa.isEmpty() ? QString()
                                              : QStringLiteral("<br>Datum ispisa: ") + izbor.datumIspisa)
             .arg(q.FieldByName("GodinaObracuna").AsInteger())
             .arg(q.FieldByName("MjesecObracuna").AsInteger())
             .arg(q.FieldByName("BrojObracunaUGodini").AsInteger());
    // Must agree with the optional pair of headings below: 3 leading cells and 9 amounts when
    // hidden, 3 and 11 when shown.
    const auto stupac = [izdaci](int i) { return izdaci || (i != 2 && i != 3); };
    // Employee rows, subtotals and the grand total all use this, so their columns stay aligned.
    const auto iznosi = [&](const Currency* c, const char* klasa) {
        QString r;
        for (int i = 0; i < 11; ++i)
            if (stupac(i))
                r += QStringLiteral("<td class=\"%1\" align=\"right\">%2</td>")
                         .arg(QString::fromLatin1(klasa), IznosIspisa(c[i]));
        return r;
    };
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\">\r\n");
    Currency sve[11];
    size_t i = 0;
    // The inner loop advances the same index, so each outer pass starts at the first row of the
    // next cost centre: for rows A, A, B it runs with i = 0 and i = 2. The first row always equals
    // mt, so every pass consumes at least one row. Cost centres that share a name fall into one
    // block.
    while (i < redovi.size()) {
        const QString mt = redovi[i].mjestoTroska;
        h += QStringLiteral("<tr><td colspan=\"16\">Mjesto troška: <b>%1</b></td></tr>\r\n").arg(HtmlKL(mt));
        h += QStringLiteral(
                 "<tr><td class=\"okvirTB\">R.br.</td><td class=\"okvirTB\">%1</td><td class=\"okvirTB\">%2"
                 "</td><td class=\"okvirTB\">Sati</td><td class=\"okvirTB\">Bruto<br>dohodak</td>%3<td "
                 "class=\"okvirTB\">Neto<br>dohodak</td><td class=\"okvirTB\">Porez</td><td "
                 "class=\"okvirTB\">Prirez</td><td class=\"okvirTB\">Naknade</td><td class=\"okvirTB\">Neto"
                 "<br>plaća</td><td class=\"okvirTB\">Obustave</td><td "
                 "class=\"okvirTB\">Isplata</td></tr>\r\n")
                 .arg(izbor.poredak == PoredakKL::ImePrezime ? QStringLiteral("IME I PREZIME")
                                                             : QStringLiteral("PREZIME I IME"),
                      izbor.ispisOznake ? QStringLiteral("Oznaka") : QString(),
                      izdaci ? QStringLiteral("<td class=\"okvirTB\">Priznati<br>izdatak</td><td "
                                              "class=\"okvirTB\">Dodatni<br>izdatak</td>")
                             : QString());
        // Declared inside the loop so that the subtotal and the row number start afresh for each
        // cost centre, while sve runs on.
        Currency mtZbroj[11];
        int rb = 0;
        for (; i < redovi.size() && redovi[i].mjestoTroska == mt; ++i) {
            const RedKL& r = redovi[i];
            // Surname first also applies when sorting by the employee's code, in line with the
            // heading above.
            const QString ime = izbor.poredak == PoredakKL::ImePrezime ? (r.ime + " " + r.prezime).toUpper()
                                                                       : (r.prezime + ", " + r.ime).toUpper();
            // Upper-casing is done before HtmlKL, since afterwards it would also alter any markup
            // HtmlKL puts in.
            h += QStringLiteral("<tr><td>%1.</td><td>%2</td><td>%3</td>")
                     .arg(++rb)
                     .arg(HtmlKL(ime), izbor.ispisOznake ? HtmlKL(r.oznaka) : QString()) +
                 iznosi(r.iznosi, "") + QStringLiteral("</tr>\r\n");
            // All eleven amounts are added, hidden ones included; stupac decides at printing what
            // is seen.
            for (int k = 0; k < 11; ++k) {
                mtZbroj[k] += r.iznosi[k];
                sve[k] += r.iznosi[k];
            }
        }
        // One empty cell and a label over two columns take the place of the three leading cells of
        // an employee row.
        h += QStringLiteral("<tr><td></td><td class=\"okvirT\" colspan=\"2\"><b>UKUPNO MT:</b></td>") +
             iznosi(mtZbroj, "okvirT") +
             QStringLiteral("</tr>\r\n<tr><td colspan=\"16\">&nbsp;</td></tr>\r\n");
    }
    h += QStringLiteral("<tr><td></td><td class=\"okvirTB\" colspan=\"2\"><b>UKUPNO SVE:</b></td>") +
         iznosi(sve, "okvirTB") + QStringLiteral("</tr>\r\n</table>\r\n</body>\r\n</html>\r\n");
    return h;
}

} // namespace payroll::obrasci
