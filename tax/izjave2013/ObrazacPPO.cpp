/*
 * Builds the PPO form, a per-month list of domestic supplies with transferred tax liability, from
 * the ledger to its XML and printed HTML forms. The SQL text feeds a fetch that yields one row per
 * buyer number and month, and those rows reach the later steps inside an ObrazacPPO. The check,
 * the XML and the HTML each regroup them through the same month helper, so they agree on which
 * rows count and on the monthly totals. Nothing is kept between calls.
 */
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "tax/izjave2013/IspisIzjava.h"
#include "tax/izjave2013/Izjave2013.h"

namespace tax::izjave2013 {

namespace {

// Indexed by month number minus one, so the calendar order must stay. The names hold non-ASCII
// letters and are read back as UTF-8.
const char* const kMjeseci[] = {"Siječanj", "Veljača", "Ožujak", "Travanj",  "Svibanj", "Lipanj",
                                "Srpanj",   "Kolovoz", "Rujan",  "Listopad", "Studeni", "Prosinac"};

// The months of the period in order, each with its first and last day and its listed rows (a
// row that sums to nothing is not listed).
struct MjesecPPO {
    int mjesec;
    QDate od, do_;
    // Points into the redovi of the form passed to Mjeseci, so that form must outlive this value
    // and its rows must not be added to or removed meanwhile.
    std::vector<const RedakPPO*> redovi;
    rtl::Currency ukupno;
};

// Both ends of the period must lie in the same year, because only month numbers are compared and
// the year comes from the start date. A month without rows is still returned, with an empty list
// and a zero total.
std::vector<MjesecPPO> Mjeseci(const ObrazacPPO& o) {
    std::vector<MjesecPPO> m;
    for (int k = o.od.month(); k <= o.do_.month(); ++k) {
        MjesecPPO x{k, QDate(o.od.year(), k, 1), {}, {}, {}};
        // Stepping a month ahead and a day back finds the last day for any month length: 1
        // February 2013 becomes 1 March, then 28 February. The bounds are whole calendar months
        // even if the period starts or ends mid-month.
        x.do_ = x.od.addMonths(1).addDays(-1);
        for (const RedakPPO& r : o.redovi)
            if (r.mjesec == k && r.iznos != rtl::Currency()) {
                x.redovi.push_back(&r);
                x.ukupno += r.iznos;
            }
        m.push_back(x);
    }
    return m;
}

} // namespace

// Grouping is by buyer number and month, so partners sharing a number merge into one row. Buyers
// with a blank number or no partner record all fall under '***', one row per month. Single zero
// amounts are filtered out here, but a group such as 100 and -100 still comes back as 0 and is
// dropped later by Mjeseci. Rows are ordered by the latest document date in the group, then by
// number.
QString TekstUpitaPPO(const UpitIzjave& u) {
    return QStringLiteral(
               "SELECT coalesce(nullif(trim(PP.PorezniBroj::text), ''), '***') AS IdentBrojPrimatelja,"
               " round(SUM(B.TuzemniPrijenosPorezneObveze), 2)::numeric(19, 4) AS "
               "TuzemniPrijenosPorezneObveze,"
               " extract(month FROM Z.Datum)::int AS Mjesec"
               " FROM %1Stavke S JOIN %1IRA B ON S.ID = B.StavkaID JOIN %2 K ON K.ID = S.KontoID"
               " JOIN %1Zaglavlja Z ON Z.ID = S.ZaglavljeID JOIN PorezneKnjige PK ON PK.ID = B.KnjigaID"
               " LEFT JOIN PoslovniPartneri PP ON PP.ID = S.PoslovniPartnerID"
               " WHERE Z.RadnaOrganizacijaID = :RO AND Z.Datum >= :Od AND Z.Datum < :DoIskljucivo"
               " AND B.KnjigaID = :Knjiga AND coalesce(PK.NeUlaziUPDVObrazac, 0) = 0"
               " AND B.TuzemniPrijenosPorezneObveze <> 0"
               " GROUP BY 1, 3 ORDER BY max(Z.Datum), 1")
        .arg(u.prefiks, KontniPlanKnjige(u.prefiks));
}

std::vector<RedakPPO> DohvatiRetkePPO(ado::TADOConnection& conn, const UpitIzjave& u) {
    ado::TADOQuery q(nullptr, "qPodaci");
    q.SetConnection(&conn);
    q.SQL.SetText(TekstUpitaPPO(u));
    q.Parameters.ParamByName("RO").SetValue(u.radnaOrganizacijaID);
    q.Parameters.ParamByName("Knjiga").SetValue(u.knjigaID);
    q.Parameters.ParamByName("Od").SetValue(QDateTime(u.od, QTime(0, 0)));
    // The upper bound is midnight after the last day and is compared with "less than", so a
    // document stamped 15:30 on the last day is still included.
    q.Parameters.ParamByName("DoIskljucivo").SetValue(QDateTime(u.do_.addDays(1), QTime(0, 0)));
    q.Open();
    std::vector<RedakPPO> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("IdentBrojPrimatelja").AsString(),
                     q.FieldByName("TuzemniPrijenosPorezneObveze").AsCurrency(),
                     q.FieldByName("Mjesec").AsInteger()});
    return r;
}

// An empty result means no objection; otherwise the first bad row ends the search with one general
// message. Only the length is tested, which also catches the three-character '***' placeholder.
// Rows that sum to zero are not examined, since Mjeseci leaves them out.
QString ProvjeriRetkePPO(const ObrazacPPO& o) {
    for (const MjesecPPO& m : Mjeseci(o))
        for (const RedakPPO* r : m.redovi)
            if (r->oib.size() != 11)
                return QStringLiteral("- Postoje stavke s neupisanim ili neispravnim OIB-om primatelja.\r\n");
    return {};
}

QString ImenskiProstorPPO() {
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacPPO/v1-0");
}

XmlRedovi XmlObrascaPPO(const MaticniPodaciPDV& p, const ObrazacPPO& o, const Metapodaci& m) {
    const PodaciPodnositelja d = PodnositeljZP(p);
    XmlRedovi x;
    // The first argument is the indentation, two more per nesting level, and each Otvori needs a
    // Zatvori with the same name and depth.
    x.Otvori(0, "ObrazacPPO", {{"xmlns", ImenskiProstorPPO()}, {"verzijaSheme", "1.0"}});
    UpisiMetapodatke(x, m, 2);
    x.Otvori(2, "Zaglavlje");
    x.Otvori(4, "Razdoblje");
    x.Element(6, "DatumOd", o.od.toString("yyyy-MM-dd"));
    x.Element(6, "DatumDo", o.do_.toString("yyyy-MM-dd"));
    x.Element(6, "Tromjesecje", o.tromjesecje);
    x.Element(6, "Godina", o.godina);
    x.Zatvori(4, "Razdoblje");
    UpisiObveznika(x, d);
    x.Otvori(4, "ObracunSastavio");
    x.Element(6, "Ime", d.ime);
    x.Element(6, "Prezime", d.prezime);
    x.Zatvori(4, "ObracunSastavio");
    x.Element(4, "Ispostava", d.brojIspostave);
    x.Zatvori(2, "Zaglavlje");
    x.Otvori(2, "Tijelo");
    x.Otvori(4, "Isporuke");
    rtl::Currency ukupno;
    for (const MjesecPPO& mj : Mjeseci(o)) {
        x.Otvori(6, "Isporuka");
        x.Otvori(8, "Podaci");
        // Numbering restarts at 1 in every month.
        int rb = 0;
        for (const RedakPPO* r : mj.redovi) {
            x.Otvori(10, "Podatak");
            x.Element(12, "RedniBroj", QString::number(++rb));
            x.Element(12, "OIB", r->oib);
            x.Element(12, "Iznos", XmlIznos(r->iznos));
            x.Zatvori(10, "Podatak");
        }
        x.Zatvori(8, "Podaci");
        // A month without rows still gets its Isporuka element, with an empty Podaci and a zero
        // amount.
        x.Element(8, "Iznos", XmlIznos(mj.ukupno));
        x.Element(8, "DatumOd", mj.od.toString("yyyy-MM-dd"));
        x.Element(8, "DatumDo", mj.do_.toString("yyyy-MM-dd"));
        x.Zatvori(6, "Isporuka");
        ukupno += mj.ukupno;
    }
    x.Zatvori(4, "Isporuke");
    x.Element(4, "Ukupno", XmlIznos(ukupno));
    x.Zatvori(2, "Tijelo");
    x.Zatvori(0, "ObrazacPPO");
    return x;
}

// The period texts appear only in the heading; the months printed come from the dates in the form.
void UpisiHtmlObrascaPPO(const QString& modul, const MaticniPodaciPDV& p, const ObrazacPPO& o,
                         const QString& odTekst, const QString& doTekst) {
    using framework::izvjestaj::HtmlTekst;
    using framework::izvjestaj::RepWrite;
    const QString tablica = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">");
    framework::izvjestaj::RepPocetakHTML(modul + QStringLiteral(" - Obrazac PPO"));
    RepWrite(
        tablica +
        "<tr><td align=\"right\" style=\"font-weight: bold; font-size: 4mm\">OBRAZAC PPO</td></tr></table>");
    UpisiOkvireObveznika(p, false);
    RepWrite("<div>&nbsp;</div>");
    RepWrite(tablica +
             "<tr><td align=\"center\" style=\"font-weight: bold; font-size: 4mm\">PREGLED TUZEMNIH "
             "ISPORUKA S PRIJENOSOM POREZNE OBVEZE</td></tr><tr><td align=\"center\" style=\"font-weight: "
             "bold; font-size: 4mm\">od " +
             HtmlTekst(odTekst) + " do " + HtmlTekst(doTekst) + "</td></tr></table>");
    RepWrite(tablica);
    // The table-header-group style lets the column headings repeat on each printed page when the
    // table breaks across pages.
    RepWrite(
        "<thead style=\"display: table-header-group\"><tr><td class=\"okvirLTRB\">Razdoblje u kojem je "
        "iskazan<br>prijenos porezne obveze<br>(7)</td><td class=\"okvirTRB\" align=\"right\">Redni "
        "broj<br>(8)</td><td class=\"okvirTRB\">OIB primatelja isporuke<br>(9)</td><td class=\"okvirTRB\" "
        "align=\"right\">Vrijednost isporuka<br>(Obrazac PDV - red. br. I.1.)<br>(u valuti "
        "obračuna)<br>(10)</td></tr></thead>");
    rtl::Currency ukupno;
    // Line numbers for the monthly totals continue after column (10) of the heading. A quarter
    // gets 11, 12 and 13, while the grand total below is always labelled 17, which leaves room for
    // six months.
    int linija = 11;
    for (const MjesecPPO& mj : Mjeseci(o)) {
        framework::izvjestaj::RepStep();
        int rb = 0;
        for (const RedakPPO* r : mj.redovi)
            RepWrite("<tr><td class=\"okvirLR\">&nbsp;</td><td class=\"okvirR\" align=\"right\">" +
                     QString::number(++rb) + ". </td><td class=\"okvirR\">" + HtmlTekst(r->oib) +
                     "</td><td class=\"okvirR\" align=\"right\">" + shell::FormatirajIznos(r->iznos, 2) +
                     "</td></tr>");
        // The month's name stands on its closing total row, below its buyers, whose first column
        // is left blank. A month without buyers prints just this row.
        RepWrite("<tr><td class=\"okvirLTRB\">" + QString::fromUtf8(kMjeseci[mj.mjesec - 1]) +
                 "</td><td class=\"okvirTRB\" align=\"right\">Ukupno (" + QString::number(linija++) +
                 "): </td><td class=\"okvirTRB\">&nbsp;</td><td class=\"okvirTRB\" align=\"right\">" +
                 shell::FormatirajIznos(mj.ukupno, 2) + "</td></tr>");
        ukupno += mj.ukupno;
    }
    RepWrite(
        "<tr><td class=\"okvirLRB\">UKUPNO (17):</td><td class=\"okvirRB\" colspan=\"3\" align=\"right\">" +
        shell::FormatirajIznos(ukupno, 2) + "</td></tr>");
    RepWrite("<tr><td colspan=\"4\">&nbsp;</td></tr>");
    RepWrite("<tr><td class=\"okvirB\" colspan=\"4\">NAPOMENA:<br>" + HtmlTekst(o.napomena) + "</td></tr>");
    RepWrite("</table>");
    RepWrite("<div>&nbsp;</div>");
    // Closes the page begun by RepPocetakHTML, so nothing may be written to the report after this.
    RepWrite("</body>");
    RepWrite("</html>");
}

} // namespace tax::izjave2013
