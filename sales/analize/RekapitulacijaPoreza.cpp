/*
 * Turns the sales items of one unit and period into an HTML tax report. UpitRekapitulacijePoreza
 * assembles a statement that does all the arithmetic, IspisiRekapitulacijuPoreza runs it for the
 * whole and then for the two parts, and IspisiDio writes a result as one table. Statement and
 * table meet only through column aliases: the names in the Stupac list must match those in the
 * SELECT, so a rename has to be made in both. The overall data is fetched before the report is
 * begun, the parts while it is open, which is why failures are handled differently in the two
 * phases.
 */
#include "sales/analize/RekapitulacijaPoreza.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"
#include "shell/CommonText.h"

#include <QDateTime>
#include <memory>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// The item's rates and amount as numeric, a null as 0; the document discount factor.
const QString P =
    QStringLiteral("CAST(isnull(FakturiranjeStavke.PorezNaDodanuVrijednostPosto, 0) AS numeric)");
// The text is used both in the select list and in GROUP BY, where the two must be the same
// expression, so it is kept in one place.
const QString Q = QStringLiteral("CAST(isnull(FakturiranjeStavke.PorezNaPotrosnjuPosto, 0) AS numeric)");
const QString A = QStringLiteral("CAST(isnull(FakturiranjeStavke.IzlazniIznos, 0) AS numeric)");
const QString N = QStringLiteral("CAST(isnull(FakturiranjeStavke.PovratnaNaknadaIznos, 0) AS numeric)");
const QString D =
    QStringLiteral("(1 - CAST(isnull(FakturiranjeZaglavlja.Popust1, 0) AS numeric) / 100) * (1 - "
                   "CAST(isnull(FakturiranjeZaglavlja.Popust2, 0) AS numeric) / 100) * (1 - "
                   "CAST(isnull(FakturiranjeZaglavlja.Provizija, 0) AS numeric) / 100)");

// Consumption tax contained in an item's gross amount. Both taxes are charged on the same net
// value, so the gross is divided by one plus both rates: 128 with 25% VAT and 3% consumption tax
// gives 128 / 1.28 = 100, and 3% of that is 3. A zero rate gives 0. The document discounts are not
// in it; the caller multiplies by D where they apply.
QString T() {
    return QStringLiteral("CASE WHEN %2 <> 0 THEN %3 / (1 + %1 / 100 + %2 / 100) / 100 * %2 ELSE 0 END")
        .arg(P, Q, A);
}

// One amount column of the printed table. The heading goes out as markup, since it holds line
// breaks, and the other two texts are aliases from UpitRekapitulacijePoreza. IspisiDio leaves the
// total's cell blank for a null alias or when istaStopa is set and the rates differ.
struct Stupac {
    const char* naslov;
    const char* vrijednost; // the row's column
    const char* zbroj;      // the total's column; null: an empty cell
    bool istaStopa;         // the total only when every row has the same VAT rate
};

} // namespace

// Gives the statement for the whole or for one part; the parts differ only in the goods condition,
// so all other filters stay equal and the sections can be compared. An item without a purpose, or
// whose purpose holds no Oporezivo value, fails the "= 0" test and is therefore treated as
// taxable. The end date is included: the range runs to before the next day, so a document dated in
// the afternoon of the last day still counts.
QString UpitRekapitulacijePoreza(const ParametriRekapitulacijePoreza& p, DioRekapitulacije dio) {
    reports::SqlIzvjestaja s;
    // The inner select r gives unrounded sums per rate, and the outer one splits them and adds
    // totals with OVER (), which repeats them on each row. A taxable 125 at 25% gives base 100 and
    // VAT 25; another 10 of non-taxable amount raises the base to 110 and leaves the VAT alone.
    // Totals are rounded once, after summing, so they can differ by a cent from the sum of the
    // printed rows: three bases of 0.004 print as 0.00 each but total 0.01.
    s << QStringLiteral("SELECT r.*,")
      << QStringLiteral(
             "  ROUND(r.IznosZaNeoporezivo + r.IznosZaPDV / (1 + r.PDVPosto / 100), 2) AS PDVOsnovica,")
      << QStringLiteral("  ROUND(r.IznosZaPDV * (1 - 1 / (1 + r.PDVPosto / 100)), 2) AS PDVIznos,")
      << QStringLiteral(
             "  ROUND(SUM(r.IznosZaNeoporezivo + r.IznosZaPDV / (1 + r.PDVPosto / 100)) OVER (), 2) "
             "AS UkPDVOsnovica,")
      << QStringLiteral(
             "  ROUND(SUM(r.IznosZaPDV * (1 - 1 / (1 + r.PDVPosto / 100))) OVER (), 2) AS UkPDVIznos,")
      << QStringLiteral("  ROUND(SUM(r.PorezNaPotrosnjuOsnovica) OVER (), 2) AS UkPorezNaPotrosnjuOsnovica,")
      << QStringLiteral("  ROUND(SUM(r.PorezNaPotrosnjuIznos) OVER (), 2) AS UkPorezNaPotrosnjuIznos,")
      << QStringLiteral("  ROUND(SUM(r.Ukupno) OVER (), 2) AS UkUkupno,")
      << QStringLiteral(
             "  CASE WHEN MIN(r.PDVPosto) OVER () = MAX(r.PDVPosto) OVER () THEN 1 ELSE 0 END AS IstaStopa")
      << QStringLiteral("FROM (SELECT isnull(PoreziNaDodanuVrijednostZaglavlja.Oznaka, '') AS PDVOznaka,")
      << QStringLiteral("  isnull(PoreziNaDodanuVrijednostZaglavlja.Naziv, '') AS PDVNaziv,")
      << P + QStringLiteral(" AS PDVPosto,")
      << QStringLiteral("  MAX(CAST(isnull(FakturiranjePoslovneJedinice.PovratnaNaknada, 0) AS integer)) AS "
                        "pjPovratnaNaknada,")
      << QStringLiteral("  MAX(CAST(isnull(FakturiranjePoslovneJedinice.PorezNaPotrosnju, 0) AS integer)) AS "
                        "pjPorezNaPotrosnju,")
      << Q + QStringLiteral(" AS PorezNaPotrosnjuPosto,")
      << QStringLiteral("  SUM(CASE WHEN %2 <> 0 THEN %3 / (1 + %1 / 100 + %2 / 100) ELSE 0 END) AS "
                        "PorezNaPotrosnjuOsnovica,")
             .arg(P, Q, A)
      << QStringLiteral("  SUM(") + T() + QStringLiteral(") AS PorezNaPotrosnjuIznos,")
      << QStringLiteral("  SUM(") + N + QStringLiteral(") AS PovratnaNaknadaIznos,")
      << QStringLiteral("  SUM(") + A + QStringLiteral(" * ") + D + QStringLiteral(") AS Ukupno,")
      << QStringLiteral("  SUM(CASE WHEN FakturiranjeNamjene.Oporezivo = 0 THEN ") + A +
             QStringLiteral(" * ") + D + QStringLiteral(" ELSE 0 END) AS IznosZaNeoporezivo,")
      // A line of a non-taxable purpose is in the base through IznosZaNeoporezivo alone: it carries
      // no VAT whatever rate it holds.
      << QStringLiteral("  SUM(CASE WHEN FakturiranjeNamjene.Oporezivo = 0 THEN 0 ELSE (") + A +
             QStringLiteral(" - ") + N + QStringLiteral(" - ") + T() + QStringLiteral(") * ") + D +
             QStringLiteral(" END) AS IznosZaPDV")
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral("JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                        "FakturiranjeZaglavlja.PoslovnaJedinicaID")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID")
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID")
      << QStringLiteral(
             "LEFT JOIN FakturiranjeNamjene ON FakturiranjeNamjene.ID = FakturiranjeStavke.NamjenaID")
      << QStringLiteral(
             "LEFT JOIN PoreziNaDodanuVrijednostZaglavlja ON PoreziNaDodanuVrijednostZaglavlja.ID = "
             "FakturiranjeStavke.PorezNaDodanuVrijednostID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID")
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.PoslovnaJedinicaID = ") +
             reports::KljucSql(p.PoslovnaJedinicaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    // With Svi neither branch applies and documents of every kind stay in.
    if (p.dokumenti == DokumentiRekapitulacije::Jedan)
        s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    else if (p.dokumenti == DokumentiRekapitulacije::Izlazni)
        s << QStringLiteral("AND ISNULL(FakturiranjeDokumenti.Izlazni, 0) = 1");
    s.Uvjet(QStringLiteral("FakturiranjeDokumenti.KlasaID"), p.KlasaID);
    const QString vrste = UvjetVrsteRobe(p.vrste);
    if (!vrste.isEmpty())
        s << vrste.trimmed();
    // The two conditions complement each other: an item with either flag at 1 is a product, one
    // with both flags at 0 or null is other goods. No item falls into both parts, and
    // IspisiRekapitulacijuPoreza relies on this when it decides whether to print them.
    if (dio == DioRekapitulacije::Proizvodi)
        s << QStringLiteral(
            "AND (ISNULL(FakturiranjeRoba.Proizvod, 0) = 1 OR ISNULL(FakturiranjeRoba.Poluproizvod, 0) = 1)");
    else if (dio == DioRekapitulacije::Roba)
        s << QStringLiteral("AND ISNULL(FakturiranjeRoba.Proizvod, 0) = 0")
          << QStringLiteral("AND ISNULL(FakturiranjeRoba.Poluproizvod, 0) = 0");
    // Grouping also takes in the VAT code and name, so two codes with the same rate stay separate
    // rows. The unit's flags are not grouped, which is why the select wraps them in MAX; with a
    // single unit in the WHERE they are the same in each row anyway. The closing bracket ends the
    // derived table r, and the order belongs to the outer select.
    s << QStringLiteral("GROUP BY ") + P + QStringLiteral(", ") + Q +
             QStringLiteral(
                 ", PoreziNaDodanuVrijednostZaglavlja.Oznaka, PoreziNaDodanuVrijednostZaglavlja.Naziv) r")
      << QStringLiteral("ORDER BY r.PDVPosto, r.PorezNaPotrosnjuPosto, r.PDVOznaka");
    return s.tekst();
}

namespace {

// One section: the layout of its first row, a row per rate and the total row.
void IspisiDio(ado::TADOQuery& q, const QString& naslov) {
    // The layout follows the unit's two flags. They are read from the first row alone, since the
    // statement covers one unit, and the return fee wins if both are set. Nijedan stands for a
    // result without rows, which has no flags to read.
    enum class Izgled { Nijedan, Standardno, PovratnaNaknada, PorezNaPotrosnju };
    Izgled izgled = Izgled::Nijedan;
    if (!q.IsEmpty()) {
        q.First();
        if (q.FieldByName(QStringLiteral("pjPovratnaNaknada")).AsInteger() == 1)
            izgled = Izgled::PovratnaNaknada;
        else if (q.FieldByName(QStringLiteral("pjPorezNaPotrosnju")).AsInteger() == 1)
            izgled = Izgled::PorezNaPotrosnju;
        else
            izgled = Izgled::Standardno;
    }
    // The base is totalled only when all rows share one VAT rate, while the VAT amount is totalled
    // regardless. A rate has no total, hence the null.
    std::vector<Stupac> stupci = {{"PDV<br>osnovica", "PDVOsnovica", "UkPDVOsnovica", true},
                                  {"PDV<br>stopa", "PDVPosto", nullptr, false},
                                  {"PDV<br>iznos", "PDVIznos", "UkPDVIznos", false}};
    if (izgled == Izgled::PovratnaNaknada)
        stupci.push_back({"Povratna<br>naknada", "PovratnaNaknadaIznos", nullptr, false});
    // IstaStopa compares VAT rates alone, so the total of this base also depends on the VAT rate
    // and not on the consumption-tax rate.
    if (izgled == Izgled::PorezNaPotrosnju) {
        stupci.push_back({"PNP<br>stopa", "PorezNaPotrosnjuPosto", nullptr, false});
        stupci.push_back({"PNP<br>osnovica", "PorezNaPotrosnjuOsnovica", "UkPorezNaPotrosnjuOsnovica", true});
        stupci.push_back({"PNP<br>iznos", "PorezNaPotrosnjuIznos", "UkPorezNaPotrosnjuIznos", false});
    }
    // Must be added last: the heading loop below leaves out the right border on the final column.
    stupci.push_back({"Ukupno", "Ukupno", "UkUkupno", false});
    // The two extra columns are Oznaka and Naziv, which are written apart from the list. With the
    // consumption-tax layout that makes 3 + 3 + 1 + 2 = 9.
    const int brojStupaca = izgled == Izgled::Nijedan ? 0 : int(stupci.size()) + 2;
    const QString rub = QStringLiteral("border-top: 1px solid gray; border-bottom: 1px solid gray;");
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
    RepWrite(QStringLiteral(" <thead style=\"display: table-header-group\">"));
    RepWrite(QStringLiteral("  <tr><td colspan=\"%1\" style=\"text-align: left\"><b>").arg(brojStupaca) +
             HtmlTekst(naslov) + QStringLiteral("</b></td></tr>"));
    QString glava =
        QStringLiteral("  <tr><td class=\"cell\" style=\"text-align: left; ") + rub +
        QStringLiteral(" border-right: 1px solid gray\">Oznaka</td><td class=\"cell\" style=\"text-align: "
                       "left; ") +
        rub + QStringLiteral(" border-right: 1px solid gray\">Naziv</td>");
    for (size_t i = 0; i < stupci.size(); ++i)
        glava += QStringLiteral("<td class=\"cell\" style=\"text-align: right; ") + rub +
                 (i + 1 < stupci.size() ? QStringLiteral(" border-right: 1px solid gray") : QString()) +
                 QStringLiteral("\">") + QString::fromUtf8(stupci[i].naslov) + QStringLiteral("</td>");
    RepWrite(glava + QStringLiteral("</tr>"));
    RepWrite(QStringLiteral(" </thead>"));
    // Reads from whichever row the query stands on, so it serves both the rows and, after the
    // return to the first row, the totals. Rates go through the same formatting as amounts.
    const auto iznos = [&](const char* stupac) {
        return reports::Iznos(q.FieldByName(QLatin1String(stupac)).AsCurrency());
    };
    // Starts as true so that a section without rows prints zero totals in its base columns instead
    // of blanks. The window function gives each row the same value, so it does not matter which
    // row sets it last.
    bool istaStopa = true;
    for (q.First(); !q.Eof(); q.Next()) {
        istaStopa = q.FieldByName(QStringLiteral("IstaStopa")).AsInteger() == 1;
        QString red = QStringLiteral("  <tr><td class=\"cell\">") +
                      HtmlTekst(q.FieldByName(QStringLiteral("PDVOznaka")).AsString()) +
                      QStringLiteral("</td><td class=\"cell\">") +
                      HtmlTekst(q.FieldByName(QStringLiteral("PDVNaziv")).AsString()) +
                      QStringLiteral("</td>");
        for (const Stupac& c : stupci)
            red += QStringLiteral("<td class=\"cell\" style=\"text-align: right\">") + iznos(c.vrijednost) +
                   QStringLiteral("</td>");
        RepWrite(red + QStringLiteral("</tr>"));
        framework::izvjestaj::RepStep();
    }
    // The totals come with every row; without rows they are zero.
    const bool ima = !q.IsEmpty();
    // The loop above ended past the last row, so the query has to be put back on a row before the
    // totals can be read.
    if (ima)
        q.First();
    QString ukupno = QStringLiteral("  <tr><td class=\"sum\" colspan=\"2\">UKUPNO:</td>");
    for (const Stupac& c : stupci) {
        QString v;
        // With rates 13 and 25 in one section the base totals stay blank, while the VAT and the
        // overall total are still printed.
        if (c.zbroj && (!c.istaStopa || istaStopa))
            v = ima ? iznos(c.zbroj) : reports::Iznos(rtl::Currency());
        ukupno +=
            QStringLiteral("<td class=\"sum\" style=\"text-align: right\">") + v + QStringLiteral("</td>");
    }
    RepWrite(ukupno + QStringLiteral("</tr>"));
    RepWrite(QStringLiteral("</table>"));
}

// Opens the statement on a connection it only borrows and hands the open query to the caller, who
// owns it. If opening throws, the unique_ptr frees the query and the error passes on to the
// caller's handler.
std::unique_ptr<ado::TADOQuery> otvori(ado::TADOConnection& conn, const QString& sql) {
    auto q = std::make_unique<ado::TADOQuery>();
    q->SetConnection(&conn);
    q->CommandTimeout = 120;
    q->SQL.SetText(sql);
    q->Open();
    return q;
}

} // namespace

void IspisiRekapitulacijuPoreza(ado::TADOConnection& conn, QWidget* forma,
                                const ParametriRekapitulacijePoreza& p) {
    // Declared outside the block below because the rows are read long after the progress window
    // has gone. The other two stay null until the overall section has been printed.
    std::unique_ptr<ado::TADOQuery> q, q2, q3;
    {
        ProzorDohvata prozor(forma, QStringLiteral("Rekapitulacija poreza"),
                             QStringLiteral("Dohvat podataka..."));
        try {
            q = otvori(conn, UpitRekapitulacijePoreza(p));
        } catch (const ado::EDatabaseError& e) {
            // The window is closed before the message is shown.
            prozor.Zatvori();
            framework::ShowMessage(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") + e.message());
            // This call must not return: q is still null here and is dereferenced right after the
            // block.
            framework::Abort();
        }
    }
    // Begun only now, when the row count is known and the first fetch has succeeded, so a failure
    // above leaves no report to clean up.
    framework::izvjestaj::RepBegin(q->RecordCount(), false);
    try {
        reports::GlavaStranice(QStringLiteral("Prodaja - Rekapitulacija poreza"));
        reports::Parametar(QStringLiteral("Poslovna jedinica:"), HtmlTekst(p.PoslovnaJedinica));
        if (!p.KlasaID.isEmpty())
            reports::Parametar(QStringLiteral("Klasa dokumenta:"), HtmlTekst(p.Klasa));
        if (p.dokumenti == DokumentiRekapitulacije::Jedan)
            reports::ParametarPreko(HtmlTekst(shell::VelikaSlova(p.Dokument)));
        else if (p.dokumenti == DokumentiRekapitulacije::Izlazni)
            reports::ParametarPreko(QStringLiteral("IZLAZNI DOKUMENTI"));
        reports::Parametar(QStringLiteral("Od - do datuma:"),
                           reports::DatumTekst(p.od) + QStringLiteral(" - ") + reports::DatumTekst(p.do_));
        // Taken for the last day of the period, so a period that spans a change of currency is
        // labelled with the later one.
        reports::Parametar(QStringLiteral("Valuta:"),
                           HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)))));
        if (p.vrijemeIzrade)
            reports::Parametar(QStringLiteral("Dokument izrađen:"),
                               QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        // Appended as a raw table row, so it has to come before the parameter table is closed
        // below.
        if (!SveOznacene(p.vrste))
            framework::izvjestaj::RepAppend(
                QStringLiteral(" <tr><td style=\"vertical-align: top\"><b>Vrsta robe:</b></td><td>") +
                PopisVrstaRobe(p.vrste) + QStringLiteral("</td></tr>"));
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepAppend(QStringLiteral("<div>&nbsp;</div>"));
        framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"), QStringLiteral("Rekapitulacija poreza"));
        IspisiDio(*q, QStringLiteral("UKUPNA REKAPITULACIJA"));
        // Both parts are fetched before either is printed, since the decision needs to know
        // whether each has rows.
        q2 = otvori(conn, UpitRekapitulacijePoreza(p, DioRekapitulacije::Proizvodi));
        q3 = otvori(conn, UpitRekapitulacijePoreza(p, DioRekapitulacije::Roba));
        // If one part is empty, the other holds the same items as the overall section and would
        // only repeat it, so both are left out.
        if (!q2->IsEmpty() && !q3->IsEmpty()) {
            IspisiDio(*q2, QStringLiteral("REKAPITULACIJA PROIZVODA I POLUPROIZVODA"));
            IspisiDio(*q3, QStringLiteral("REKAPITULACIJA ROBE"));
        }
    } catch (const ado::EDatabaseError& e) {
        // The error is told and not rethrown: control goes on to the closing calls below, and the
        // report ends with the sections written so far.
        framework::ShowMessage(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") + e.message());
    } catch (...) {
        // Any other exception closes the begun report here, because the normal ending below is
        // skipped.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    reports::KrajStranice();
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
