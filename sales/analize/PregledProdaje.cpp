/*
 * Builds one grouped SQL statement for the sales of a period and prints its rows either as an HTML
 * page or as fixed-width text for a POS printer. Both printing functions read through the same
 * helper, so they share the filters, the order of rows and the totals. The statement carries the
 * classifier totals and the grand total on its rows, so the printers add nothing up themselves.
 * They do rely on the rows arriving sorted by classifier, because they start a new group when the
 * classifier text changes. The read comes before the report is opened, and an error while writing
 * closes the report and goes on to the caller.
 */
#include "sales/analize/PregledProdaje.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/TekstRacuna.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"
#include "shell/CommonPrint.h"
#include "shell/CommonText.h"

#include <QDateTime>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// Gives the sort expression that goes after ORDER BY. As the statement is grouped, an expression
// must use grouped columns or be the bare name of an output column; IzlaznaKolicina and
// IzlazniIznos are such names and sort by the sums. Numeric codes are stripped of commas and
// padded to ten characters, so where blanks sort before digits 7 comes before 42, though as plain
// text "42" comes first. lpad also cuts, so a longer numeric code is compared by its first ten
// characters.
QString kljuc(PoredakPregleda p) {
    switch (p) {
    case PoredakPregleda::Oznaka:
        return QStringLiteral("CASE WHEN isnumeric(CAST(FakturiranjeRoba.Oznaka AS text)) = 1 "
                              "THEN lpad(replace(CAST(FakturiranjeRoba.Oznaka AS text), ',', ''), 10) ELSE "
                              "CAST(FakturiranjeRoba.Oznaka AS text) END");
    case PoredakPregleda::KataloskaOznaka:
        return QStringLiteral("FakturiranjeRoba.KataloskaOznaka");
    case PoredakPregleda::Kolicina:
        return QStringLiteral("IzlaznaKolicina");
    case PoredakPregleda::Iznos:
        return QStringLiteral("IzlazniIznos");
    // Naziv leaves the switch and shares the final return, so a value outside the enum also sorts
    // by name.
    case PoredakPregleda::Naziv:
        break;
    }
    return QStringLiteral("FakturiranjeRoba.Naziv");
}

} // namespace

// Yields the column as an integer if it holds one to nine digits with optional blanks around them,
// otherwise NULL: ' 12 ' gives 12, 'A1' gives NULL. Nine digits reach at most 999999999, which
// fits an integer, so the cast cannot overflow. The column text is inserted as it is, in both
// places, and must therefore be a column expression from the code, never user input.
QString BrojSmjeneSql(const QString& stupac) {
    return QStringLiteral(
               "(CASE WHEN CAST(%1 AS text) ~ '^ *[0-9]{1,9} *$' THEN CAST(trim(CAST(%1 AS text)) AS "
               "integer) END)")
        .arg(stupac);
}

// Puts the statement together in the order SQL demands: columns, joins, conditions, grouping,
// sorting. Each condition line brings its own AND, since the WHERE clause opens with the entity,
// which is a condition in every case. Both dates must be valid; the end date counts in full
// because the test is "before the next day", so a Datum with a time on that day is still included.
QString UpitPregledaProdaje(const ParametriPregledaProdaje& p) {
    // Only the exact prefix POSBlagajna reads the till's tables; any other value, an empty one
    // included, reads the invoicing tables.
    const bool pos = p.prefiksTablice == QLatin1String("POSBlagajna");
    // The two tables are fixed names, never a text from outside.
    const QString z = pos ? QStringLiteral("POSBlagajnaZaglavlja") : QStringLiteral("FakturiranjeZaglavlja");
    const QString st = pos ? QStringLiteral("POSBlagajnaStavke") : QStringLiteral("FakturiranjeStavke");
    // These sums are kept as text because they are repeated in the columns, in the average price
    // and inside the window totals. A change here reaches all of these places together.
    const QString kolicina =
        QStringLiteral("SUM(CAST(isnull(") + st + QStringLiteral(".IzlaznaKolicina, 0) AS numeric))");
    const QString iznos = QStringLiteral("SUM(isnull(") + st + QStringLiteral(".IzlazniIznos, 0))");
    // The partition of the group totals. It must match the two classifier columns of the SELECT,
    // or the totals would cover other rows than the groups the printers show. Goods without a
    // classifier form one group, printed as "* - Bez klasifikatora".
    const QString grupa = QStringLiteral("isnull(FakturiranjeKlasifikatori.Oznaka, '*'), "
                                         "isnull(FakturiranjeKlasifikatori.Naziv, 'Bez klasifikatora')");
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT isnull(FakturiranjeKlasifikatori.Oznaka, '*') AS KlasifikatorOznaka,")
      << QStringLiteral(
             "  isnull(FakturiranjeKlasifikatori.Naziv, 'Bez klasifikatora') AS KlasifikatorNaziv,")
      << QStringLiteral(
             "  FakturiranjeRoba.ID AS ID, FakturiranjeRoba.Naziv AS Naziv, isnull(FakturiranjeRoba.Oznaka, "
             "'') AS Oznaka, isnull(FakturiranjeRoba.KataloskaOznaka, '') AS KataloskaOznaka, "
             "isnull(FakturiranjeRoba.Barcode, '') AS Barcode,")
      << QStringLiteral("  isnull(FakturiranjeJediniceMjere.Oznaka, '') AS Mjera,");
    // Stock is receipts less issues, from 1 January of the year of the start date to the end date
    // inclusive: a period from 15 March to 20 April counts from 1 January to 20 April. It is taken
    // from the invoicing tables even when the sales come from the till. The subquery refers to the
    // business unit of the outer row, which is why that column joins the GROUP BY when stock is
    // shown. The aliases FZ, FS and FD keep the inner tables apart from the outer ones of the same
    // name.
    if (p.stanje) {
        QString stanje =
            QStringLiteral(
                "  (SELECT isnull(SUM(CASE WHEN FD.Ulazni = 1 THEN CAST(isnull(FS.UlaznaKolicina, 0) AS "
                "numeric) ELSE 0 END), 0) - isnull(SUM(CASE WHEN FD.Izlazni = 1 THEN "
                "CAST(isnull(FS.IzlaznaKolicina, 0) AS numeric) ELSE 0 END), 0) FROM FakturiranjeZaglavlja "
                "FZ "
                "JOIN FakturiranjeStavke FS ON FZ.ID = FS.ZaglavljeID JOIN FakturiranjeDokumenti FD ON "
                "FZ.DokumentFakturiranjaID = FD.ID WHERE FZ.RadnaOrganizacijaID = ") +
            reports::KljucSql(p.RadnaOrganizacijaID) + QStringLiteral(" AND FZ.PoslovnaJedinicaID = ") + z +
            QStringLiteral(".PoslovnaJedinicaID AND FZ.Datum >= ") +
            reports::DatumSql(QDate(p.od.year(), 1, 1)) + QStringLiteral(" AND FZ.Datum < ") +
            reports::DatumSql(p.do_.addDays(1)) + QStringLiteral(" AND FS.RobaID = FakturiranjeRoba.ID)");
        // One shift chosen: the till's sales of the to-date in the later shifts go back on the stock.
        if (!p.SmjenaID.isEmpty())
            stanje +=
                QStringLiteral(" + (SELECT isnull(SUM(CAST(PS.IzlaznaKolicina AS numeric)), 0) FROM "
                               "POSBlagajnaZaglavlja PZ "
                               "JOIN POSBlagajnaStavke PS ON PS.ZaglavljeID = PZ.ID JOIN POSBlagajnaSmjene "
                               "SM ON SM.ID = "
                               "PZ.POSBlagajnaSmjenaID WHERE PZ.Datum >= ") +
                reports::DatumSql(p.do_) + QStringLiteral(" AND PZ.Datum < ") +
                reports::DatumSql(p.do_.addDays(1)) +
                QStringLiteral(
                    " AND PS.RobaID = FakturiranjeRoba.ID AND EXISTS (SELECT 1 FROM POSBlagajnaSmjene "
                    "IZ WHERE IZ.ID = ") +
                reports::KljucSql(p.SmjenaID) + QStringLiteral(" AND CASE WHEN ") +
                BrojSmjeneSql(QStringLiteral("SM.Oznaka")) + QStringLiteral(" IS NOT NULL AND ") +
                BrojSmjeneSql(QStringLiteral("IZ.Oznaka")) + QStringLiteral(" IS NOT NULL THEN ") +
                BrojSmjeneSql(QStringLiteral("SM.Oznaka")) + QStringLiteral(" > ") +
                BrojSmjeneSql(QStringLiteral("IZ.Oznaka")) +
                QStringLiteral(" ELSE CAST(SM.Oznaka AS text) > CAST(IZ.Oznaka AS text) END))");
        // Shift labels are compared as numbers when both are numeric, otherwise as text: shift 10
        // is then later than shift 9, while as text '10' would come before '9'. The added part
        // ends its own subquery, so the alias is appended only after it.
        s << stanje + QStringLiteral(" AS Stanje,");
    }
    // Missing tax rates count as 0, so they share a row with true zeros; the GROUP BY repeats the
    // same expressions. Cijena is the average price, the amount divided by the quantity: 3 pieces
    // for 10.00 give 3.33. When returns cancel the sales and the quantity is 0, the CASE gives 0
    // instead of dividing by zero. The window sums run over the already grouped rows, hence a SUM
    // of a SUM, and repeat the classifier total and the grand total on each row. The LEFT JOINs
    // keep goods that have no unit of measure or no classifier.
    s << QStringLiteral("  isnull(") + st +
             QStringLiteral(".PorezNaDodanuVrijednostPosto, 0) AS PorezNaDodanuVrijednostPosto,")
      << QStringLiteral("  isnull(") + st +
             QStringLiteral(".PorezNaPotrosnjuPosto, 0) AS PorezNaPotrosnjuPosto,")
      << QStringLiteral("  ") + kolicina + QStringLiteral(" AS IzlaznaKolicina, ") + iznos +
             QStringLiteral(" AS IzlazniIznos,")
      << QStringLiteral("  CASE WHEN ") + kolicina + QStringLiteral(" = 0 THEN 0 ELSE ROUND(") + iznos +
             QStringLiteral(" / ") + kolicina + QStringLiteral(", 2) END AS Cijena,")
      << QStringLiteral("  SUM(") + kolicina + QStringLiteral(") OVER (PARTITION BY ") + grupa +
             QStringLiteral(") AS GrupaKolicina, SUM(") + iznos + QStringLiteral(") OVER (PARTITION BY ") +
             grupa + QStringLiteral(") AS GrupaIznos,")
      << QStringLiteral("  SUM(") + kolicina + QStringLiteral(") OVER () AS UkupnoKolicina, SUM(") + iznos +
             QStringLiteral(") OVER () AS UkupnoIznos")
      << QStringLiteral("FROM ") + z
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = ") + z +
             QStringLiteral(".DokumentFakturiranjaID")
      << QStringLiteral("JOIN ") + st + QStringLiteral(" ON ") + st + QStringLiteral(".ZaglavljeID = ") + z +
             QStringLiteral(".ID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = ") + st + QStringLiteral(".RobaID")
      << QStringLiteral("LEFT JOIN FakturiranjeJediniceMjere ON FakturiranjeJediniceMjere.ID = "
                        "FakturiranjeRoba.JedinicaMjereID")
      << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                        "FakturiranjeRoba.KlasifikatorID")
      << QStringLiteral("WHERE ") + z + QStringLiteral(".RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND ISNULL(FakturiranjeDokumenti.ProdajaNeUlaziUAnalizuProdaje, 0) = 0")
      << QStringLiteral("AND ") + z + QStringLiteral(".Datum >= ") + reports::DatumSql(p.od) +
             QStringLiteral(" AND ") + z + QStringLiteral(".Datum < ") + reports::DatumSql(p.do_.addDays(1));
    // The time of day is tested on InsertTime, while the days are tested on Datum. The limits
    // apply to each day separately: 08:00:00 to 12:00:00 over three days selects three mornings,
    // not one unbroken span. Both ends are included, and a start later than the end selects
    // nothing.
    if (p.vrijeme)
        s << QStringLiteral("AND CAST(") + z + QStringLiteral(".InsertTime AS time) BETWEEN ") +
                 rtl::QuotedStr(p.odVremena.toString(QStringLiteral("HH:mm:ss"))) + QStringLiteral(" AND ") +
                 rtl::QuotedStr(p.doVremena.toString(QStringLiteral("HH:mm:ss")));
    s.Uvjet(z + QStringLiteral(".PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    // A chosen document type replaces the test for output documents, so its own Izlazni flag no
    // longer matters.
    if (!p.DokumentID.isEmpty())
        s.Uvjet(z + QStringLiteral(".DokumentFakturiranjaID"), p.DokumentID);
    else
        s << QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    // QString::number writes a decimal point whatever the locale, as SQL needs, and fifteen
    // significant digits in the g format leave no trailing zeros: 25 gives "25" and 13.5 gives
    // "13.5".
    if (p.pdvJedan)
        s << QStringLiteral("AND ") + st + QStringLiteral(".PorezNaDodanuVrijednostPosto = ") +
                 QString::number(p.pdvStopa, 'g', 15);
    // Three cases: one given rate, no tax at all, or no condition. The zero case also takes the
    // items whose rate is missing.
    if (p.pnp == ParametriPregledaProdaje::Pnp::Jedan)
        s << QStringLiteral("AND isnull(") + st + QStringLiteral(".PorezNaPotrosnjuPosto, 0) = ") +
                 QString::number(p.pnpStopa, 'g', 15);
    else if (p.pnp == ParametriPregledaProdaje::Pnp::Nula)
        s << QStringLiteral("AND isnull(") + st + QStringLiteral(".PorezNaPotrosnjuPosto, 0) = 0");
    s.Uvjet(QStringLiteral("FakturiranjeDokumenti.KlasaID"), p.KlasaID);
    // Both ends are included, and equal ends select a single code. Codes are compared as text, so
    // '10' lies before '2'. Goods without a classifier have NULL here, fail the comparison and
    // drop out as soon as a range is given.
    if (!p.OdKlasifikatora.isEmpty())
        s << QStringLiteral("AND CAST(FakturiranjeKlasifikatori.Oznaka AS text) >= ") +
                 reports::TekstSql(p.OdKlasifikatora) +
                 QStringLiteral(" AND CAST(FakturiranjeKlasifikatori.Oznaka AS text) <= ") +
                 reports::TekstSql(p.DoKlasifikatora);
    s.Uvjet(QStringLiteral("FakturiranjeRoba.DobavljacID"), p.DobavljacID);
    s.Uvjet(z + QStringLiteral(".FakturiraID"), p.DjelatnikID);
    s.Uvjet(z + QStringLiteral(".PoslovniPartnerID"), p.KupacID);
    // The till, shift and position conditions are added only when the till's tables are read; for
    // invoicing documents these parameters do not narrow the rows.
    if (pos) {
        s.Uvjet(z + QStringLiteral(".PosBlagajnaBlagajnaID"), p.BlagajnaID);
        s.Uvjet(z + QStringLiteral(".PosBlagajnaSmjenaID"), p.SmjenaID);
        // A negative position means no limit, so 0 is a limit like any other. The lower and the
        // upper limit work independently.
        if (p.odPozicije >= 0)
            s << QStringLiteral("AND ") + z + QStringLiteral(".Pozicija >= ") +
                     rtl::QuotedStr(QString::number(p.odPozicije));
        if (p.doPozicije >= 0)
            s << QStringLiteral("AND ") + z + QStringLiteral(".Pozicija <= ") +
                     rtl::QuotedStr(QString::number(p.doPozicije));
    }
    // The returned text goes straight after the other conditions, so it has to begin with its own
    // AND. An empty text means no restriction by kind.
    const QString vrste = UvjetVrsteRobe(p.vrste);
    if (!vrste.isEmpty())
        s << vrste.trimmed();
    // An item sold at two tax rates gets two rows, and with stock shown also one row per business
    // unit, since the stock differs between units. Any plain column added to the SELECT or to the
    // sort key has to be listed here too.
    s << QStringLiteral("GROUP BY FakturiranjeKlasifikatori.Oznaka, FakturiranjeKlasifikatori.Naziv, ") +
             (p.stanje ? z + QStringLiteral(".PoslovnaJedinicaID, ") : QString()) +
             QStringLiteral("FakturiranjeRoba.ID, FakturiranjeRoba.Naziv, FakturiranjeRoba.Oznaka, "
                            "FakturiranjeRoba.KataloskaOznaka, FakturiranjeRoba.Barcode, "
                            "FakturiranjeJediniceMjere.Oznaka, "
                            "isnull(") +
             st + QStringLiteral(".PorezNaDodanuVrijednostPosto, 0), isnull(") + st +
             QStringLiteral(".PorezNaPotrosnjuPosto, 0)");
    // The classifier code leads whatever order is chosen, since the printers need the rows of a
    // code together; goods without a classifier come first. DESC applies to the chosen key only,
    // not to the classifiers and not to the second key.
    QString red = QStringLiteral("ORDER BY FakturiranjeKlasifikatori.Oznaka NULLS FIRST, ") +
                  kljuc(p.poredak) + (p.opadajuce ? QStringLiteral(" DESC") : QString());
    // Equal quantities or amounts are likely, so only these two orders take a second key to settle
    // ties.
    if (p.poredak == PoredakPregleda::Kolicina || p.poredak == PoredakPregleda::Iznos)
        red += QStringLiteral(", ") + kljuc(p.dodatniPoredak);
    s << red;
    return s.tekst();
}

namespace {

// The overview's statement read under its window; a failed read is told with the server's text.
void otvoriPregled(ado::TADOConnection& conn, QWidget* forma, ado::TADOQuery& q,
                   const ParametriPregledaProdaje& p) {
    q.SetConnection(&conn);
    // The limit is in seconds, so a long period may be read for up to ten minutes.
    q.CommandTimeout = 600;
    q.SQL.SetText(UpitPregledaProdaje(p));
    ProzorDohvata prozor(forma, QStringLiteral("Pregled prodaje"), QStringLiteral("Dohvat podataka..."));
    try {
        q.Open();
    } catch (const ado::EDatabaseError& e) {
        // The progress window is closed before the message is shown, so that it does not stay up
        // while the message waits for an answer. As the callers open their report only after this
        // function returns, a failed read leaves no report half written.
        prozor.Zatvori();
        framework::ShowMessage(e.message());
        framework::Abort();
    }
}

} // namespace

// Prints the HTML form: the filters in use, then a table with a block for each classifier. The
// second argument, false, has to be the same in RepBegin, RepClose and RepEnd; the POS form passes
// true to all three.
void IspisiPregledProdaje(ado::TADOConnection& conn, QWidget* forma, const ParametriPregledaProdaje& p) {
    ado::TADOQuery q;
    otvoriPregled(conn, forma, q, p);
    const auto polje = [&](const char* f) -> ado::TField& { return q.FieldByName(QLatin1String(f)); };
    // The record count announces the number of steps, matched by one RepStep for each printed row.
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" - Pregled prodaje"));
        if (!p.PoslovnaJedinicaID.isEmpty())
            reports::Parametar(QStringLiteral("Poslovna jedinica:"), HtmlTekst(p.PoslovnaJedinica));
        if (!p.KlasaID.isEmpty())
            reports::Parametar(QStringLiteral("Klasa dokumenta:"), HtmlTekst(p.Klasa));
        if (!p.DobavljacID.isEmpty())
            reports::Parametar(QStringLiteral("Dobavljač:"), HtmlTekst(p.Dobavljac));
        if (!p.KupacID.isEmpty())
            reports::Parametar(QStringLiteral("Kupac:"), HtmlTekst(p.Kupac));
        if (!p.DokumentID.isEmpty())
            reports::Parametar(QStringLiteral("Dokument:"), HtmlTekst(p.Dokument));
        reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
        reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
        // The currency is looked up for the end date of the period, not for today, so an older
        // period shows the one that applied then.
        reports::Parametar(QStringLiteral("Valuta:"),
                           HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)))));
        if (p.vrijeme) {
            reports::Parametar(QStringLiteral("Od vremena:"),
                               p.odVremena.toString(QStringLiteral("HH:mm:ss")));
            reports::Parametar(QStringLiteral("Do vremena:"),
                               p.doVremena.toString(QStringLiteral("HH:mm:ss")));
        }
        if (p.vrijemeIzrade)
            reports::Parametar(QStringLiteral("Dokument izrađen:"),
                               QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        // Equal ends are printed as one line for a single classifier instead of a range.
        if (!p.OdKlasifikatora.isEmpty()) {
            if (p.OdKlasifikatora == p.DoKlasifikatora) {
                reports::Parametar(QStringLiteral("Za klasifikator:"),
                                   HtmlTekst(p.OdKlasifikatora + ' ' + p.OdKlasifikatoraNaziv));
            } else {
                reports::Parametar(QStringLiteral("Od klasifikatora:"),
                                   HtmlTekst(p.OdKlasifikatora + ' ' + p.OdKlasifikatoraNaziv));
                reports::Parametar(QStringLiteral("Do klasifikatora:"),
                                   HtmlTekst(p.DoKlasifikatora + ' ' + p.DoKlasifikatoraNaziv));
            }
        }
        // The kinds are listed only when they restrict the report; with all of them marked the
        // line is left out.
        if (!SveOznacene(p.vrste))
            reports::Parametar(QStringLiteral("Vrsta robe:"), PopisVrstaRobe(p.vrste));
        if (!p.DjelatnikID.isEmpty())
            reports::Parametar(QStringLiteral("Djelatnik:"), HtmlTekst(p.Djelatnik));
        if (!p.BlagajnaID.isEmpty())
            reports::Parametar(QStringLiteral("Blagajna:"), HtmlTekst(p.Blagajna));
        if (!p.SmjenaID.isEmpty())
            reports::Parametar(QStringLiteral("Smjena:"), HtmlTekst(p.Smjena));
        if (p.pdvJedan)
            reports::Parametar(QStringLiteral("Porez na dodanu vrijednost:"),
                               QString::number(p.pdvStopa) + QStringLiteral(" %"));
        if (p.pnp == ParametriPregledaProdaje::Pnp::Jedan)
            reports::Parametar(QStringLiteral("Porez na potrošnju:"),
                               QString::number(p.pnpStopa) + QStringLiteral(" %"));
        else if (p.pnp == ParametriPregledaProdaje::Pnp::Nula)
            reports::Parametar(QStringLiteral("Porez na potrošnju:"), QStringLiteral("0 %"));
        // Ends the table that holds the filter lines, so any further Parametar call has to come
        // before this.
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepAppend(QStringLiteral("<br>"));
        framework::izvjestaj::RepHeader(p.modul, QStringLiteral("Pregled prodaje"));

        // The title goes in as ready HTML, which lets "&nbsp;" through, and is read as UTF-8
        // because of letters such as the č in "Količina". It is joined on after arg, so a percent
        // sign in a title would not be taken for a placeholder.
        const auto th = [](const char* klasa, const char* naslov, bool desno) {
            return QStringLiteral("<td class=\"%1\" style=\"text-align: %2; white-space: nowrap\"><b>")
                       .arg(QLatin1String(klasa), desno ? QStringLiteral("right") : QStringLiteral("left")) +
                   QString::fromUtf8(naslov) + QStringLiteral("</b></td>");
        };
        // The heading row is kept as text because it is written at the top and again before each
        // later classifier.
        QString glava =
            QStringLiteral("  <tr>") + th("okvirLTRB", "Rbr.", true) + th("okvirTRB", "Oznaka", false);
        // The stock form drops the catalogue code and bar code and gains the stock and an empty
        // column, so the table has ten columns either way. The rows written with colspan 10 depend
        // on that, as do the cells of the data rows, which follow the same two conditions.
        if (!p.stanje)
            glava += th("okvirTRB", "Kat.ozn.", false) + th("okvirTRB", "Bar kod", false);
        glava += th("okvirTRB", "Naziv", false) + th("okvirTRB", "Mjera", false) +
                 th("okvirTRB", "PDV", false) + th("okvirTRB", "Količina", true);
        if (p.stanje)
            glava += th("okvirTB", "Stanje", true) + th("okvirTRB", "&nbsp;", false);
        glava += th("okvirTRB", "Cijena", true) + th("okvirTRB", "Iznos", true) + QStringLiteral("</tr>");
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        // A table-header-group repeats the heading on each printed page. mid(2) takes off the two
        // leading blanks of the row.
        RepWrite(QStringLiteral(" <thead style=\"display: table-header-group\">") + glava.mid(2) +
                 QStringLiteral("</thead>"));
        const auto iznos = [&](const char* f) { return reports::Iznos(polje(f).AsCurrency()); };
        // Both cell helpers insert their text unchanged, so texts from the database must pass
        // through HtmlTekst first.
        const auto desno = [](const QString& v) {
            return QStringLiteral("<td style=\"text-align: right; white-space: nowrap\">") + v +
                   QStringLiteral("</td>");
        };
        const auto lijevo = [](const QString& v) {
            return QStringLiteral("<td>") + v + QStringLiteral("</td>");
        };
        // The number of columns before the quantity, which the label of a total spans: number,
        // code, name, unit and tax make 5, and the catalogue code and bar code make it 7.
        const int zbirnih = p.stanje ? 5 : 7;
        const auto zbroj = [&](const QString& oznaka, const QString& kolicina, const QString& vrijednost) {
            RepWrite(
                QStringLiteral("  <tr><td class=\"okvirT\" colspan=\"%1\" style=\"text-align: right\"><b>")
                    .arg(zbirnih) +
                oznaka + QStringLiteral("</b></td><td class=\"okvirT\" style=\"text-align: right\">") +
                kolicina + QStringLiteral("</td>") +
                (p.stanje ? QStringLiteral("<td class=\"okvirT\"></td><td class=\"okvirT\"></td>")
                          : QString()) +
                QStringLiteral(
                    "<td class=\"okvirT\"></td><td class=\"okvirT\" style=\"text-align: right\">") +
                vrijednost + QStringLiteral("</td></tr>"));
        };
        // The grand totals start as a formatted zero, so a period without sales still prints its
        // UKUPNO line. A null grupa means that no group has begun; the text built for a row
        // contains " - " and so is never null.
        QString grupa, grupaKolicina, grupaIznos, ukKolicina = reports::Iznos(rtl::Currency()),
                                                  ukIznos = ukKolicina;
        int rbr = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            const QString g = polje("KlasifikatorOznaka").AsString() + QStringLiteral(" - ") +
                              polje("KlasifikatorNaziv").AsString();
            // On a change of classifier the query already stands on the first row of the new
            // group, so the total is printed from the texts saved on earlier rows. The first group
            // prints neither a total nor a heading, as the thead has just given one.
            if (g != grupa) {
                if (!grupa.isNull()) {
                    zbroj(QStringLiteral("Ukupno za klasifikator:"), grupaKolicina, grupaIznos);
                    RepWrite(QStringLiteral("  <tr><td colspan=\"10\">&nbsp;</td></tr>"));
                    RepWrite(glava);
                }
                grupa = g;
                // Row numbers start again at 1 in each classifier.
                rbr = 0;
                RepWrite(QStringLiteral("  <tr><td colspan=\"10\"><b>") + HtmlTekst(g) +
                         QStringLiteral("</b></td></tr>"));
            }
            // Each row of a group carries the same totals, so overwriting them is harmless; what
            // counts is that they are saved after the test for a new group and not before it.
            grupaKolicina = iznos("GrupaKolicina");
            grupaIznos = iznos("GrupaIznos");
            ukKolicina = iznos("UkupnoKolicina");
            ukIznos = iznos("UkupnoIznos");
            QString red = QStringLiteral("  <tr>") + desno(QString::number(++rbr) + '.') +
                          lijevo(HtmlTekst(polje("Oznaka").AsString()));
            if (!p.stanje)
                red += lijevo(HtmlTekst(polje("KataloskaOznaka").AsString())) +
                       lijevo(HtmlTekst(polje("Barcode").AsString()));
            red += lijevo(HtmlTekst(polje("Naziv").AsString())) +
                   lijevo(HtmlTekst(polje("Mjera").AsString())) +
                   lijevo(QString::number(polje("PorezNaDodanuVrijednostPosto").AsFloat())) +
                   desno(iznos("IzlaznaKolicina"));
            // The underscores fill the column with the blank title, leaving a line to write on
            // beside the stock.
            if (p.stanje)
                red += desno(iznos("Stanje")) +
                       QStringLiteral("<td style=\"white-space: nowrap\"> __________ </td>");
            red += desno(iznos("Cijena")) + desno(iznos("IzlazniIznos"));
            RepWrite(red + QStringLiteral("</tr>"));
            framework::izvjestaj::RepStep();
        }
        // The last group has no change of classifier after it, so its total is written here. With
        // no rows there is no group to close.
        if (!grupa.isNull()) {
            zbroj(QStringLiteral("Ukupno za klasifikator:"), grupaKolicina, grupaIznos);
            RepWrite(QStringLiteral("  <tr><td colspan=\"10\">&nbsp;</td></tr>"));
        }
        zbroj(QStringLiteral("UKUPNO:"), ukKolicina, ukIznos);
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (...) {
        // Closes the report opened by RepBegin and passes the error on; RepEnd is reached only
        // when everything was written.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, false);
}

// Prints the same rows as plain text in three columns: name, quantity and amount. The text is
// first written to the report file and sent to the printer only once that file is finished.
void IspisiPregledProdajeNaPOS(ado::TADOConnection& conn, QWidget* forma, const ParametriPregledaProdaje& p) {
    ado::TADOQuery q;
    otvoriPregled(conn, forma, q, p);
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const auto conv = [&](const QString& t) {
        return shell::PretvoriZaPOSPrinter(conn, t, env.oznakaPosPrintera);
    };
    const auto pad = [](const QString& t, int n, const char* strana) {
        return shell::PoravnajTekst(t, n, QString::fromLatin1(strana));
    };
    const auto polje = [&](const char* f) -> ado::TField& { return q.FieldByName(QLatin1String(f)); };
    // The widths of the title, label and date lines, of the name and the number columns.
    int naslov = 40, oznaka = 35, datum = 25, naziv = 15, broj = 11;
    // The paper width is read for BlagajnaRadneStanice, not for the till chosen as a filter in
    // BlagajnaID. Only a width of 32 selects the narrow layout, where the columns fill the row
    // exactly: 14 + 9 + 9 = 32. Otherwise they take 15 + 11 + 11 = 37.
    if (!p.BlagajnaRadneStanice.isEmpty() &&
        conn.ExecuteScalar(
                QStringLiteral("SELECT SirinaRedaZaIspisTXTRacuna FROM POSBlagajnaBlagajne WHERE ID = ") +
                reports::KljucSql(p.BlagajnaRadneStanice))
                .toInt() == 32) {
        naslov = oznaka = datum = 32;
        naziv = 14;
        broj = 9;
    }
    // The name is converted for the printer before it is padded, so the column width is counted on
    // the text that is really printed.
    const auto red = [&](const QString& t, const QString& kolicina, const QString& iznos) {
        return pad(conv(t), naziv, "L") + pad(kolicina, broj, "R") + pad(iznos, broj, "R");
    };
    framework::izvjestaj::RepBegin(1, true);
    try {
        // A print of its own: the printer is reset and set to its code page first.
        funkcije::IspisiZaglavljeSaldaBlagajne(conn, true);
        RepWrite(QString());
        RepWrite(pad(shell::VelikaSlova(conv(p.modul + QStringLiteral(" - Pregled prodaje"))), naslov, "L"));
        RepWrite(QString());
        RepWrite(p.PoslovnaJedinicaID.isEmpty()
                     ? pad(QStringLiteral("PJ: Sve"), naslov, "L")
                     : pad(conv(QStringLiteral("PJ: ") + p.PoslovnaJedinicaOznaka + ' ' + p.PoslovnaJedinica),
                           naslov, "L"));
        RepWrite(pad(QStringLiteral("Od datuma: ") + reports::DatumTekst(p.od), datum, "L"));
        RepWrite(pad(QStringLiteral("Do datuma: ") + reports::DatumTekst(p.do_), datum, "L"));
        RepWrite(pad(QStringLiteral("Valuta: ") +
                         funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0))),
                     datum, "L"));
        if (!p.OdKlasifikatora.isEmpty()) {
            RepWrite(QString());
            RepWrite(pad(
                conv(QStringLiteral("Od klasifikatora: ") + p.OdKlasifikatora + ' ' + p.OdKlasifikatoraNaziv),
                oznaka, "L"));
            RepWrite(pad(
                conv(QStringLiteral("Do klasifikatora: ") + p.DoKlasifikatora + ' ' + p.DoKlasifikatoraNaziv),
                oznaka, "L"));
        }
        if (!p.DjelatnikID.isEmpty()) {
            RepWrite(QString());
            RepWrite(pad(conv(QStringLiteral("Djelatnik: ") + p.Djelatnik), oznaka, "L"));
        }
        // The till writes the blank line only if the employee line above has not already done so,
        // which keeps the two together as one block.
        if (!p.BlagajnaID.isEmpty()) {
            if (p.DjelatnikID.isEmpty())
                RepWrite(QString());
            RepWrite(pad(conv(QStringLiteral("Blagajna: ") + p.Blagajna), datum, "L"));
        }
        if (!p.SmjenaID.isEmpty())
            RepWrite(pad(conv(QStringLiteral("Smjena: ") + p.Smjena), datum, "L"));
        // All the texts are built in advance, whether they are needed or not; the flag beside each
        // decides if it is printed.
        const std::pair<bool, QString> dodatni[] = {
            {!p.KlasaID.isEmpty(), QStringLiteral("Klasa: ") + p.Klasa},
            {!p.DokumentID.isEmpty(), QStringLiteral("Dokument: ") + p.Dokument},
            {!p.DobavljacID.isEmpty(), QStringLiteral("Dobavljač: ") + p.Dobavljac},
            {!p.KupacID.isEmpty(), QStringLiteral("Kupac: ") + p.Kupac},
            {p.vrijemeIzrade,
             QStringLiteral("Datum/Vrijeme: ") +
                 QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))}};
        for (const auto& [da, tekst] : dodatni)
            if (da) {
                RepWrite(QString());
                RepWrite(pad(conv(tekst), oznaka, "L"));
            }
        // Unlike the HTML form, this lists the kinds even when all are marked and leaves them out
        // only when none is.
        if (!NistaOznaceno(p.vrste)) {
            RepWrite(pad(QStringLiteral("Vrsta:"), 6, "L"));
            RepWrite(pad(KraticeVrstaRobe(p.vrste), oznaka, "L"));
        }
        RepWrite(QString());
        // A name width of 14 serves as the mark of the narrow layout, so changing that number
        // above means changing this test as well.
        RepWrite(naziv == 14 ? pad(conv(QStringLiteral("Naziv           Količina   Iznos")), 32, "L")
                             : pad(conv(QStringLiteral("Naziv             Količina      Iznos")), 37, "L"));
        QString grupa;
        // The loop has no step of its own because the inner loop moves the query on. That one runs
        // at least once, as the current row always matches the group text just taken from it, so
        // the outer loop cannot stall.
        for (q.First(); !q.Eof();) {
            grupa = polje("KlasifikatorOznaka").AsString() + QStringLiteral(" - ") +
                    polje("KlasifikatorNaziv").AsString();
            RepWrite(QString());
            RepWrite(pad(conv(grupa), oznaka, "L"));
            QString kolicina, iznos;
            // The end is tested first, so no field is read past the last row.
            while (!q.Eof() && polje("KlasifikatorOznaka").AsString() + QStringLiteral(" - ") +
                                       polje("KlasifikatorNaziv").AsString() ==
                                   grupa) {
                RepWrite(red(polje("Naziv").AsString(), reports::Iznos(polje("IzlaznaKolicina").AsCurrency()),
                             reports::Iznos(polje("IzlazniIznos").AsCurrency())));
                // The group totals must be taken before Next, after which the fields may already
                // belong to the following classifier.
                kolicina = reports::Iznos(polje("GrupaKolicina").AsCurrency());
                iznos = reports::Iznos(polje("GrupaIznos").AsCurrency());
                q.Next();
            }
            RepWrite(red(QStringLiteral(" Uk. ") + grupa, kolicina, iznos));
        }
        RepWrite(QString());
        // The rows have been read to the end, so the query goes back to the first one, which
        // carries the grand totals like any other. An empty result has no row to read and prints
        // zeros.
        const bool ima = !q.IsEmpty();
        if (ima)
            q.First();
        RepWrite(
            red(QStringLiteral("UKUPNO:"),
                ima ? reports::Iznos(polje("UkupnoKolicina").AsCurrency()) : reports::Iznos(rtl::Currency()),
                ima ? reports::Iznos(polje("UkupnoIznos").AsCurrency()) : reports::Iznos(rtl::Currency())));
        RepWrite(QString());
        funkcije::IspisiPodnozjeSaldaBlagajne(conn);
    } catch (...) {
        framework::izvjestaj::RepClose(forma, true);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, true);
    // Printing comes after RepEnd, when the file is complete. An error while writing leaves
    // through the catch above, so a partial report is not sent to the printer.
    shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
}

} // namespace sales::analize
