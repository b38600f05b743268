/*
 * Builds one SQL statement that sums document lines in stages and prints its rows as an HTML table
 * with running totals. The statement's order drives the printing: rows arrive by customer, then by
 * classifier when that grouping is on, and a change from the previous row closes one group and
 * opens the next. Filters are built in two halves because the conditions on headers apply before
 * the first sum and the conditions on names after it. Where the purchase price basis calls for it,
 * the purchase amount is not read from the sums but priced row by row while printing.
 */
#include "sales/analize/AnalizaPoKupcimaIRobi.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"
#include "sales/analize/PostavkePlanera.h"
#include "sales/analize/VrijednostiStavaka.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <array>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using rtl::Currency;

namespace {

// True when rows are priced by lookup instead of by the stored purchase value. The unit then has
// to stay in the grouping keys, because the lookup takes it as an argument. With nabavnaCijena off
// the result is false whatever osnova holds.
bool poJedinici(const ParametriKupacRoba& p) {
    return p.nabavnaCijena && p.osnova != reports::OsnovaNabavneCijene::Nabavna;
}
// Implies poJedinici, since NabavnaDoDatuma is not Nabavna: a date among the keys comes together
// with the unit.
bool poDatumu(const ParametriKupacRoba& p) {
    return p.nabavnaCijena && p.osnova == reports::OsnovaNabavneCijene::NabavnaDoDatuma;
}

} // namespace

// Writes its rows into the parameter table of a page already begun, so it belongs after
// GlavaStranice and before the caller writes the closing table tag.
void ParametriKupacRobaZaglavlje(ado::TADOConnection& conn, const ParametriKupacRoba& p) {
    if (!p.PoslovnaJedinicaID.isEmpty())
        reports::Parametar(QStringLiteral("Poslovna jedinica:"), HtmlTekst(p.PoslovnaJedinica));
    // A chosen document outranks sviIzlazni, in the same order of tests as in
    // UvjetiZaglavljaKupacRoba. The two must stay in step, or the page would describe a different
    // selection from the one summed.
    reports::Parametar(QStringLiteral("Dokument:"), !p.DokumentID.isEmpty() ? HtmlTekst(p.Dokument)
                                                    : p.sviIzlazni ? QStringLiteral("Svi izlazni dokumenti")
                                                                   : QStringLiteral("Svi računi"));
    // The same test on odBroja switches the number filter on, so the rows appear when the range is
    // applied.
    if (p.odBroja > 0) {
        reports::Parametar(QStringLiteral("Od broja:"), QString::number(p.odBroja));
        reports::Parametar(QStringLiteral("Do broja:"), QString::number(p.doBroja));
    }
    reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
    reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
    // The currency mark is the one for midnight at the start of the period's last day, so a period
    // that spans a change of currency shows the later one.
    reports::Parametar(QStringLiteral("Valuta:"),
                       HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)))));
    // A range whose two ends are equal is printed as one classifier, otherwise as two rows.
    if (!p.odKlasifikatora.isEmpty()) {
        if (p.odKlasifikatora == p.doKlasifikatora) {
            reports::Parametar(QStringLiteral("Za klasifikator:"),
                               HtmlTekst(p.odKlasifikatora + ' ' + p.odNazivaKlasifikatora));
        } else {
            reports::Parametar(QStringLiteral("Od klasifikatora:"),
                               HtmlTekst(p.odKlasifikatora + ' ' + p.odNazivaKlasifikatora));
            reports::Parametar(QStringLiteral("Do klasifikatora:"),
                               HtmlTekst(p.doKlasifikatora + ' ' + p.doNazivaKlasifikatora));
        }
    }
}

// Opens the WHERE clause, so further conditions can simply be appended with AND. `z` and `s` are
// the table names of headers and lines; FakturiranjeDokumenti and FakturiranjeKlaseDokumenata must
// be joined under their own names, as the conditions on document kinds name them directly.
QString UvjetiZaglavljaKupacRoba(const ParametriKupacRoba& p, const QString& z, const QString& s) {
    reports::SqlIzvjestaja w;
    // The upper bound is the day after do_, exclusive. With do_ at 31 March the test is Datum < 1
    // April, which keeps documents that carry a time of day on the 31st; a test of <= 31 March
    // would lose them.
    w << QStringLiteral("WHERE ") + z + QStringLiteral(".RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND ") + z + QStringLiteral(".Datum >= ") + reports::DatumSql(p.od) +
             QStringLiteral(" AND ") + z + QStringLiteral(".Datum < ") + reports::DatumSql(p.do_.addDays(1));
    w.Uvjet(z + QStringLiteral(".PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    if (p.odBroja > 0)
        w << QStringLiteral("AND %1.Broj >= %2 AND %1.Broj <= %3").arg(z).arg(p.odBroja).arg(p.doBroja);
    // One of three selections applies: the chosen document, else the kinds marked as output, else
    // the two invoice classes found by name. The OR is bracketed so that it does not undo the
    // conditions joined by AND around it.
    if (!p.DokumentID.isEmpty())
        w.Uvjet(z + QStringLiteral(".DokumentFakturiranjaID"), p.DokumentID);
    else if (p.sviIzlazni)
        w << QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    else
        w << QStringLiteral(
            "AND (FakturiranjeKlaseDokumenata.Naziv = 'Računi' OR FakturiranjeKlaseDokumenata.Naziv = "
            "'Gotovinski računi')");
    w.Uvjet(z + QStringLiteral(".PoslovniPartnerID"), p.PoslovniPartnerID);
    w.Uvjet(s + QStringLiteral(".RobaID"), p.RobaID);
    return w.tekst();
}

// Gives conditions that begin with AND and no WHERE of their own, so the text can follow
// UvjetiZaglavljaKupacRoba or a neutral WHERE TRUE. PoslovniPartneri, FakturiranjeKlasifikatori
// and FakturiranjeRoba must be joined at the level where it is placed.
QString UvjetiNazivaKupacRoba(const ParametriKupacRoba& p) {
    reports::SqlIzvjestaja w;
    // Any value other than 1 or 2 adds no condition. An external customer may have the flag empty:
    // in SQL a NULL compared with <> 1 is not true, so without the IS NULL test such customers
    // would be dropped.
    if (p.vrstaPartnera == 1)
        w << QStringLiteral("AND PoslovniPartneri.InternaOrganizacijskaJedinica = 1");
    else if (p.vrstaPartnera == 2)
        w << QStringLiteral("AND (PoslovniPartneri.InternaOrganizacijskaJedinica <> 1 OR "
                            "PoslovniPartneri.InternaOrganizacijskaJedinica IS NULL)");
    // Both ends are inclusive, so the same code at both ends selects that one classifier. The
    // range is switched on by its lower end.
    if (!p.odKlasifikatora.isEmpty())
        w << QStringLiteral("AND FakturiranjeKlasifikatori.Oznaka >= ") +
                 reports::TekstSql(p.odKlasifikatora) +
                 QStringLiteral(" AND FakturiranjeKlasifikatori.Oznaka <= ") +
                 reports::TekstSql(p.doKlasifikatora);
    w.Uvjet(QStringLiteral("FakturiranjeRoba.DobavljacID"), p.DobavljacID);
    return w.tekst();
}

// For statements that join headers, lines, goods, customers and classifiers at one level. The
// order matters, as the first half supplies the WHERE that the second continues.
QString UvjetiKupacRoba(const ParametriKupacRoba& p, const QString& z, const QString& s) {
    return UvjetiZaglavljaKupacRoba(p, z, s) + UvjetiNazivaKupacRoba(p);
}

// Nests four selects, written from the outside in: names around Sume, Sume around Linije, Linije
// around Stavka, and Stavka around the real tables. The closing brackets, aliases and GROUP BY
// clauses follow in reverse order, so a piece added to one level has to go on the right side of
// the nested FROM.
QString UpitAnalizePoKupcimaIRobi(const ParametriKupacRoba& p) {
    const QString z = p.prefiks + QStringLiteral("Zaglavlja");
    const QString s = p.prefiks + QStringLiteral("Stavke");
    // Till tables have no discount columns in this statement: the keys leave them out and the
    // discount factor becomes 1.
    const bool pos = p.prefiks == QLatin1String("POSBlagajna");
    // The unit and the date of a row where the purchase-price basis needs them.
    const auto dodatni = [&](const QString& tablica) {
        // The table is an argument because the same columns are named again at each level, first
        // from the headers, then from Stavka and Linije. The leading comma lets the text follow a
        // key list directly and vanish when the basis needs neither column.
        return (poJedinici(p) ? QStringLiteral(", ") + tablica + QStringLiteral(".PoslovnaJedinicaID")
                              : QString()) +
               (poDatumu(p) ? QStringLiteral(", ") + tablica + QStringLiteral(".Datum") : QString());
    };
    // First the lines alone, of the headers and kinds chosen, are summed by item, customer, purpose,
    // rate and the header's discounts: few rows, grouped in memory, with no name joined yet. Then the sums
    // by rate and purpose are taken over those rows, where the goods, the purposes, the customers
    // and the classifiers are joined and their filters apply.
    // A document's discounts and commission are kept on its header (the save writes them there,
    // none on its lines): every line of the document takes the header's factor.
    const QString popusti = pos ? QString() : QStringLiteral(", %1.Popust1, %1.Popust2, %1.Provizija").arg(z);
    // These are the columns the innermost select passes up, under their bare names. kljuceviStavke
    // must name the same set through the alias Stavka: a key missing here could not be read there.
    const QString kljuceviLinija = QStringLiteral("%1.RobaID, %2.PoslovniPartnerID").arg(s, z) + dodatni(z) +
                                   QStringLiteral(", %1.NamjenaID, %1.PorezNaDodanuVrijednostPosto").arg(s) +
                                   popusti;
    const QString st = QStringLiteral("Stavka");
    // Serves both as the select list and as the GROUP BY of Linije, which keeps the two identical
    // as SQL requires for columns that are not aggregated.
    const QString kljuceviStavke =
        QStringLiteral("Stavka.RobaID, Stavka.PoslovniPartnerID") + dodatni(st) +
        QStringLiteral(", Stavka.NamjenaID, Stavka.PorezNaDodanuVrijednostPosto") +
        (pos ? QString() : QStringLiteral(", Stavka.Popust1, Stavka.Popust2, Stavka.Provizija"));
    // Each line's keys and values are taken first, in a subquery kept apart: the processes that
    // scan the lines in parallel work out the products of each line there, and the one process that
    // sums them only adds. Price times quantity serves only lines whose price is net of VAT, the
    // stored purchase value only where no basis prices the rows: a million products are not taken
    // for nothing.
    const bool nabavni = !(pos || poJedinici(p));
    // The CASE has no ELSE, so a line whose price includes VAT gives NULL. SUM passes over NULLs,
    // and the COALESCE one level up turns a group made of NULLs alone into 0. For example, 2
    // pieces at 50 give 100 on a net-price line and NULL otherwise.
    const QString stavke =
        QStringLiteral("SELECT ") + kljuceviLinija +
        QStringLiteral(
            ", %1.IzlazniIznos, CASE WHEN %1.NamjenaID IN (SELECT ID FROM FakturiranjeNamjene WHERE "
            "PorezUCijeni = 0) THEN %1.IzlaznaCijena * %1.IzlaznaKolicina END AS CijenaPutaKolicina, "
            "%1.IzlaznaKolicina")
            .arg(s) +
        (nabavni ? QStringLiteral(", %1.IzlaznaNabavnaCijena * %1.IzlaznaKolicina AS NabavniIznos").arg(s)
                 : QString());
    // IzlazniNabavniIznos is selected in either case, as a constant 0 when no stored value is
    // wanted, so that the outer sums and the field lookup in the report need no second form. The
    // factors may stand beside the sums because they are worked out from grouping keys.
    const QString linije =
        QStringLiteral("SELECT ") + kljuceviStavke +
        QStringLiteral(
            ", SUM(Stavka.IzlazniIznos) AS IzlazniIznos, COALESCE(SUM(Stavka.CijenaPutaKolicina), 0) "
            "AS CijenaPutaKolicina, COALESCE(SUM(Stavka.IzlaznaKolicina), 0) AS IzlaznaKolicina") +
        (nabavni ? QStringLiteral(", COALESCE(SUM(Stavka.NabavniIznos), 0) AS IzlazniNabavniIznos")
                 : QStringLiteral(", 0::numeric AS IzlazniNabavniIznos")) +
        // The discount and rate factors of the keys, worked out once per sum: the expressions of
        // the sums below would otherwise work each of them out several times on every row.
        (pos ? QString() : QStringLiteral(", ") + FaktorPopustaSql(st) + QStringLiteral(" AS Faktor")) +
        QStringLiteral(", ") + FaktorStopeSql(st) + QStringLiteral(" AS FaktorStope");
    // The value formulas are pointed at the columns already prepared in Linije. A till statement
    // passes the literal 1 since its Linije has no Faktor column.
    const VrijednostiStavaka v(
        QStringLiteral("Linije"), pos ? QStringLiteral("1") : QStringLiteral("Linije.Faktor"),
        QStringLiteral("FakturiranjeNamjene"), QStringLiteral("Linije.CijenaPutaKolicina"),
        QStringLiteral("Linije.FaktorStope"));
    // Purpose, rate and discounts are no longer keys here, so rows that differ in those alone
    // merge. An item sold to one customer at two VAT rates makes two rows in Linije and one in
    // Sume. The classifier comes from the item itself and does not split it further.
    const QString kljuceviSuma =
        QStringLiteral("Linije.RobaID, Linije.PoslovniPartnerID, FakturiranjeRoba.KlasifikatorID") +
        dodatni(QStringLiteral("Linije"));
    reports::SqlIzvjestaja q;
    q << QStringLiteral(
        "SELECT Sume.*, PoslovniPartneri.Naziv1 AS PoslovniPartner, FakturiranjeKlasifikatori.Oznaka AS "
        "KlasifikatorOznaka, FakturiranjeKlasifikatori.Naziv AS KlasifikatorNaziv, FakturiranjeRoba.Naziv "
        "AS RobaNaziv, FakturiranjeRoba.Oznaka AS OznakaRobe, FakturiranjeRoba.BarCode AS BarCodeRobe");
    // The report reads UgovorniCjenikCijena under the same condition. Without a chosen price list
    // the unit's own is used, which depends on the join of FakturiranjePoslovneJedinice further
    // down; that join is present because the planned basis makes poJedinici true.
    if (p.nabavnaCijena && p.osnova == reports::OsnovaNabavneCijene::Planska)
        q << QStringLiteral(", ") +
                 reports::PlanskaCijenaSql(
                     p.PlanskiCjenikID.isEmpty()
                         ? QStringLiteral("FakturiranjePoslovneJedinice.RobnoPlanskiCjenikID")
                         : reports::KljucSql(p.PlanskiCjenikID),
                     QStringLiteral("Sume.RobaID")) +
                 QStringLiteral(" AS UgovorniCjenikCijena");
    // From here the second level is written; its FROM is filled by the two nested selects that
    // follow.
    q << QStringLiteral("FROM (SELECT ") + kljuceviSuma;
    q << QStringLiteral(", ") + v.iznosNeto() + QStringLiteral(" AS Iznos, ") + v.osnovica() +
             QStringLiteral(" AS Osnovica, ") + v.pdv() + QStringLiteral(" AS PDV, ") + v.ukupno() +
             QStringLiteral(" AS Ukupno");
    q << QStringLiteral(", SUM(Linije.IzlaznaKolicina) AS IzlaznaKolicina, SUM(Linije.IzlazniNabavniIznos) "
                        "AS IzlazniNabavniIznos");
    q << QStringLiteral("FROM (") + linije;
    q << QStringLiteral("FROM (") + stavke;
    q << QStringLiteral("FROM %1 JOIN %2 ON %1.ID = %2.ZaglavljeID").arg(z, s)
      << QStringLiteral("JOIN FakturiranjeDokumenti ON %1.DokumentFakturiranjaID = FakturiranjeDokumenti.ID")
             .arg(z)
      << QStringLiteral("JOIN FakturiranjeKlaseDokumenata ON FakturiranjeDokumenti.KlasaID = "
                        "FakturiranjeKlaseDokumenata.ID");
    // Just the conditions on headers, document kinds and lines fit here, as goods, customers and
    // classifiers are not joined at this level.
    q << UvjetiZaglavljaKupacRoba(p, z, s).trimmed();
    // In PostgreSQL OFFSET 0 keeps the planner from merging a subquery into the one around it.
    // Without it the products of each line could be moved up into the summing step.
    q << QStringLiteral("OFFSET 0) AS Stavka");
    q << QStringLiteral("GROUP BY ") + kljuceviStavke + QStringLiteral(") AS Linije");
    q << QStringLiteral("JOIN FakturiranjeRoba ON Linije.RobaID = FakturiranjeRoba.ID")
      << QStringLiteral("JOIN FakturiranjeNamjene ON Linije.NamjenaID = FakturiranjeNamjene.ID")
      << QStringLiteral("JOIN PoslovniPartneri ON Linije.PoslovniPartnerID = PoslovniPartneri.ID")
      << QStringLiteral("JOIN FakturiranjeKlasifikatori ON FakturiranjeRoba.KlasifikatorID = "
                        "FakturiranjeKlasifikatori.ID");
    // The conditions begin with AND, so WHERE TRUE gives them something to follow; with no
    // conditions the clause is left out.
    const QString nazivi = UvjetiNazivaKupacRoba(p).trimmed();
    if (!nazivi.isEmpty())
        q << QStringLiteral("WHERE TRUE ") + nazivi;
    // Sume carries just IDs and amounts, so goods, customers and classifiers are joined a second
    // time for their names. The classifiers come through a derived table under the usual table
    // name, which also supplies the OznakaPoretka used for sorting.
    q << QStringLiteral("GROUP BY ") + kljuceviSuma + QStringLiteral(") AS Sume")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = Sume.RobaID")
      << QStringLiteral("JOIN PoslovniPartneri ON PoslovniPartneri.ID = Sume.PoslovniPartnerID")
      << QStringLiteral("JOIN (") + reports::KlasifikatoriSPoretkom() +
             QStringLiteral(
                 ") FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = Sume.KlasifikatorID");
    // A LEFT JOIN, so that a row whose unit is not found still appears in the report.
    if (poJedinici(p))
        q << QStringLiteral("LEFT JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                            "Sume.PoslovnaJedinicaID");
    // The names and codes are ordered by their lower-case text, as their case-blind type compares
    // them, worked out once per row instead of in every comparison of the sort.
    q << QStringLiteral("ORDER BY lower((PoslovniPartneri.Naziv1)::text), ") +
             (p.grupirajPoKlasifikatoru ? QStringLiteral("FakturiranjeKlasifikatori.OznakaPoretka, ")
                                        : QString()) +
             QStringLiteral("lower((FakturiranjeRoba.Naziv)::text), Sume.RobaID") +
             (poJedinici(p) ? QStringLiteral(", Sume.PoslovnaJedinicaID") : QString()) +
             (poDatumu(p) ? QStringLiteral(", Sume.Datum") : QString());
    return q.tekst();
}

// Runs the query first and opens the report afterwards, so a failing statement leaves no report
// begun. Once begun, the report ends in one of three ways: RepEnd after the last row, RepEnd early
// on cancelling, or RepClose when an exception passes through.
void IspisiAnalizuPoKupcimaIRobi(ado::TADOConnection& conn, QWidget* forma, const ParametriKupacRoba& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitAnalizePoKupcimaIRobi(p));
    {
        // A period's lines are many beside its headers: they are joined by hashing. Two workers
        // scan and join the lines while this process sums them: once the document kinds and
        // classes have their statistics, the planner sees the million lines it gathers and,
        // costing each of them, would keep the whole run in one process, taking half as long again.
        const PostavkePlanera planer(conn, QStringLiteral("64MB"), 2, true);
        // The query opens while planer is alive. The inner block ends right after it, so the
        // object is gone before the price lookups and the printing start.
        q.Open();
    }
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" Analiza prodaje po kupcima i robi/uslugama"));
        ParametriKupacRobaZaglavlje(conn, p);
        if (p.nabavnaCijena) {
            QString o;
            switch (p.osnova) {
            case reports::OsnovaNabavneCijene::Nabavna:
                o = QStringLiteral("Po nabavnoj cijeni.");
                break;
            case reports::OsnovaNabavneCijene::NabavnaDoDatuma:
                o = QStringLiteral("Po nabavnoj cijeni do datuma.");
                break;
            case reports::OsnovaNabavneCijene::ZadnjaUlazna:
                o = QStringLiteral("Po zadnjoj ulaznoj nabavnoj cijeni.");
                break;
            case reports::OsnovaNabavneCijene::Planska:
                // The name of the price list is added in brackets when there is one, before the
                // full stop.
                o = QStringLiteral("Po planskoj cijeni") +
                    (p.PlanskiCjenik.isEmpty() ? QString() : QStringLiteral(" (") + p.PlanskiCjenik + ')') +
                    '.';
                break;
            }
            reports::Parametar(QStringLiteral("Obrada nabavne cijene:"), HtmlTekst(o));
        }
        // Ends the table that holds the parameter rows; a parameter written after this would fall
        // outside it.
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepAppend(QStringLiteral("<div>&nbsp;</div>"));
        framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"),
                                        QStringLiteral("Analiza po kupcima i robi/uslugama"));
        RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));

        // Quantity, Iznos, Popust, purchase, margin, Osnovica, PDV, Ukupno.
        using Zbroj = std::array<Currency, 8>;
        // Three running totals with different lives: klas restarts at each classifier group, kupac
        // at each customer, and sve runs through the whole report. The empty braces set the
        // amounts to zero.
        Zbroj klas{}, kupac{}, sve{};
        // A user barred from purchase prices gets neither the purchase amounts nor the margins.
        const auto stupac = [&p](int i) { return !p.bezNabavnih || (i != 3 && i != 4); };
        // Two text columns and eight amounts make 10; without purchase amount and margin 8 remain.
        // Headings that span the table use this number.
        const int stupaca = p.bezNabavnih ? 8 : 10;
        // Writes one totals row. The label takes the place of the two text columns, and the
        // amounts pass through stupac so that they stay under the right headings. Quantity has
        // three decimals, money two.
        const auto zbroj = [&stupac](const QString& oznaka, const Zbroj& z, bool razmak) {
            QString r =
                QStringLiteral("  <tr><td class=\"sum\" colspan=\"2\" style=\"text-align: right\"><b>") +
                HtmlTekst(oznaka) + QStringLiteral("</b></td>");
            for (int i = 0; i < 8; ++i)
                if (stupac(i))
                    r += QStringLiteral("<td class=\"sum\" style=\"text-align: right\">") +
                         reports::Iznos(z[i], i == 0 ? 3 : 2) + QStringLiteral("</td>");
            RepWrite(r + QStringLiteral("</tr>"));
            if (razmak)
                RepWrite(QStringLiteral("  <tr><td>&nbsp;</td></tr>"));
        };
        const QString sivo = QStringLiteral("border-bottom: 1px solid gray");
        // The headings are written anew for each customer block. The list starts with two text
        // columns, so heading i belongs to amount i - 2: headings 5 and 6 are amounts 3 and 4, the
        // ones stupac can hide.
        const auto naslovi = [&] {
            const char* n[] = {"Naziv",
                               "Oznaka<br>Bar code",
                               "Izlazna<br>količina",
                               "Iznos",
                               "Popust",
                               "Nabavni<br>iznos",
                               "Razlika<br>u cijeni",
                               "Osnovica",
                               "PDV",
                               "Ukupno"};
            QString r = QStringLiteral("  <tr>");
            for (int i = 0; i < 10; ++i)
                if (i < 2 || stupac(i - 2))
                    r += QStringLiteral("<th class=\"cell\" style=\"text-align: %1; %2%3\">")
                             .arg(i < 2 ? QStringLiteral("left") : QStringLiteral("right"), sivo,
                                  i < 9 ? QStringLiteral("; border-right: 1px solid gray") : QString()) +
                         QString::fromUtf8(n[i]) + QStringLiteral("</th>");
            RepWrite(r + QStringLiteral("</tr>"));
        };
        reports::NabavneCijene cijene(conn, p.RadnaOrganizacijaID);
        // The columns are found once; a row is written into one buffer that keeps its capacity.
        const auto f = [&](const char* ime) { return &q.FieldByName(QString::fromLatin1(ime)); };
        // Some columns are in the statement for certain bases only. They are asked for only then;
        // otherwise the pointer is null and has to be tested or left unused.
        const auto fAko = [&](bool treba, const char* ime) { return treba ? f(ime) : nullptr; };
        ado::TField* const partner = f("PoslovniPartner");
        ado::TField* const klasifikator = f("KlasifikatorOznaka");
        ado::TField* const klasifikatorNaziv = f("KlasifikatorNaziv");
        ado::TField* const kolicina = f("IzlaznaKolicina");
        ado::TField* const iznosPolje = f("Iznos");
        ado::TField* const osnovicaPolje = f("Osnovica");
        ado::TField* const nabavniPolje = f("IzlazniNabavniIznos");
        ado::TField* const pdv = f("PDV");
        ado::TField* const ukupno = f("Ukupno");
        ado::TField* const robaNaziv = f("RobaNaziv");
        ado::TField* const oznakaRobe = f("OznakaRobe");
        ado::TField* const barCode = f("BarCodeRobe");
        // Must stay the same test as poJedinici, which decides whether the statement selects
        // PoslovnaJedinicaID.
        const bool poCijeni = p.nabavnaCijena && p.osnova != reports::OsnovaNabavneCijene::Nabavna;
        ado::TField* const robaID = fAko(poCijeni, "RobaID");
        ado::TField* const jedinicaID = fAko(poCijeni, "PoslovnaJedinicaID");
        ado::TField* const datumReda = fAko(poCijeni && poDatumu(p), "Datum");
        ado::TField* const planskaPolje =
            fAko(poCijeni && p.osnova == reports::OsnovaNabavneCijene::Planska, "UgovorniCjenikCijena");
        QString kupacNaziv, klasOznaka;
        QString r;
        r.reserve(2048);
        // Marks the row before which no group exists. Comparing names would not be enough, since
        // an empty name in the first row equals the initial kupacNaziv and would get no heading.
        bool prvi = true;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString k = partner->AsString();
            const QString ko = klasifikator->AsString();
            const bool noviKupac = prvi || k != kupacNaziv;
            // The classifier total comes before the customer's, inner group first. A new customer
            // also ends the classifier group: if one customer finishes with code 10 and the next
            // begins with 10, the codes are equal but the total is still due.
            if (!prvi && p.grupirajPoKlasifikatoru && (noviKupac || ko != klasOznaka)) {
                zbroj(QStringLiteral("Ukupno za klasifikator:"), klas, true);
                klas = {};
            }
            if (noviKupac) {
                if (!prvi) {
                    zbroj(QStringLiteral("Ukupno za poslovnog partnera:"), kupac, true);
                    kupac = {};
                }
                // Asked once per customer, not per row. On cancelling, the finished blocks stay,
                // the table and page are closed properly, and the grand total is left out because
                // it would cover a part of the data.
                if (!KorakSOdustajanjem()) {
                    RepWrite(QStringLiteral("</table>"));
                    reports::KrajStranice();
                    framework::izvjestaj::RepEnd(forma, false);
                    return;
                }
                RepWrite(
                    QStringLiteral("  <tr><th class=\"cell\" colspan=\"%1\" style=\"text-align: left; %2\">")
                        .arg(stupaca)
                        .arg(sivo) +
                    HtmlTekst(k) + QStringLiteral("</th></tr>"));
                naslovi();
            }
            // Still compares with the previous row, so kupacNaziv and klasOznaka may be updated
            // only after this test.
            if (p.grupirajPoKlasifikatoru && (noviKupac || ko != klasOznaka))
                RepWrite(
                    QStringLiteral("  <tr><td class=\"sum\" colspan=\"%1\" style=\"text-align: left; %2\">")
                        .arg(stupaca)
                        .arg(sivo) +
                    HtmlTekst(ko + QStringLiteral(" - ") + klasifikatorNaziv->AsString()) +
                    QStringLiteral("</td></tr>"));
            prvi = false;
            kupacNaziv = k;
            klasOznaka = ko;

            const Currency kol = kolicina->AsCurrency();
            const Currency iznos = iznosPolje->AsCurrency();
            const Currency osnovica = osnovicaPolje->AsCurrency();
            Currency nabavni = nabavniPolje->AsCurrency();
            // Replaces the zero that the statement selects for these bases. The planned price and
            // the row date are passed as 0 and an empty date when the basis has no such column.
            if (poCijeni) {
                const double planska = planskaPolje ? planskaPolje->AsFloat() : 0;
                const QDate datum = datumReda ? datumReda->AsDate() : QDate();
                const double c = cijene.cijena(p.osnova, robaID->AsString(), jedinicaID->AsString(), datum,
                                               p.do_, p.do_, planska);
                // Quantity times the unit price found: 3 pieces at 12.50 give 37.50.
                nabavni = kol * Currency::fromDouble(c);
            }
            // The order has to match the headings and the indexes 3 and 4 in stupac. Discount is
            // the base less Iznos, so a reduction is negative: with Iznos 100, Osnovica 90 and
            // purchase 60, the discount is -10 and the margin 30.
            const Zbroj red{kol,
                            iznos,
                            osnovica - iznos,
                            nabavni,
                            osnovica - nabavni,
                            osnovica,
                            pdv->AsCurrency(),
                            ukupno->AsCurrency()};
            r.truncate(0);
            r += QLatin1String("  <tr><td class=\"cell\" style=\"text-align: left\">");
            r += HtmlTekst(robaNaziv->AsString());
            r += QLatin1String("</td><td class=\"cell\" style=\"text-align: left\">");
            r += HtmlTekst(oznakaRobe->AsString());
            r += QLatin1String("<br>");
            r += HtmlTekst(barCode->AsString());
            r += QLatin1String("</td>");
            for (int i = 0; i < 8; ++i) {
                // Rounded before it is added, so that a total equals the sum of the figures
                // printed above it: two rows of 1.004 show 1.00 each and total 2.00, not 2.01.
                // Hidden columns are added too, though no totals row prints them.
                const Currency x = shell::ZaokruziNa(i == 0 ? 3 : 2, red[i]);
                if (stupac(i)) {
                    r += QLatin1String("<td class=\"cell\" style=\"text-align: right\">");
                    r += reports::Iznos(x, i == 0 ? 3 : 2);
                    r += QLatin1String("</td>");
                }
                klas[i] += x;
                kupac[i] += x;
                sve[i] += x;
            }
            r += QLatin1String("</tr>");
            RepWrite(r);
        }
        // The last groups have no following row to close them, so it is done here. An empty result
        // skips this and prints the grand total alone, in zeros.
        if (!prvi) {
            if (p.grupirajPoKlasifikatoru)
                zbroj(QStringLiteral("Ukupno za klasifikator:"), klas, true);
            zbroj(QStringLiteral("Ukupno za poslovnog partnera:"), kupac, true);
        }
        zbroj(QStringLiteral("Ukupno za sve:"), sve, false);
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (...) {
        // The begun report is closed before the error goes on to the caller.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
