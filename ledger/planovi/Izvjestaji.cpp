/*
 * Builds two printed reports as SQL text and HTML rows: contracts with their instalments, and the
 * recapitulation of credits, where mjeseci_ and detaljno_ select one of four forms. Sastavi
 * composes the query; Redak turns each row into output and compares it with remembered values to
 * notice where a new contract, customer or month begins. That works only on sorted rows, so the
 * ORDER BY, the key given to BrojGrupa and KljucKoraka must be changed together. In the
 * recapitulation, Pocetak resets the state that Redak builds up and Kraj writes the last total
 * from it.
 */
#include "ledger/planovi/Izvjestaji.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TDataSet.h"

namespace ledger::planovi {

using izvjestaji::DatumTekst;
using izvjestaji::Html;
using izvjestaji::Iznos;
using izvjestaji::Novac;
using izvjestaji::Parametar;
using izvjestaji::Red;

namespace {

// Returns the raw text of a column. Callers wrap names, codes and addresses in Html before they go
// into the page, and print the numbers Rata and BrojRata as they are.
QString polje(const ado::TDataSet& r, const char* ime) {
    return r.FieldByName(QString::fromLatin1(ime)).AsString();
}

// A null date gives an empty cell instead of being formatted as a date.
QString datum(const ado::TDataSet& r, const char* ime) {
    const ado::TField& p = r.FieldByName(QString::fromLatin1(ime));
    return p.IsNull() ? QString() : DatumTekst(p.AsDateTime().date());
}

// A paragraph cannot stand between table rows, so this is written only after one table has been
// closed and before the next is opened.
const QString kPrijelom = QStringLiteral("<p style=\"page-break-after: always\">&nbsp;</p>");

// The number of groups of the result in every row ("BrojKoraka"): a row's rank among the groups
// counted from the first and from the last add up to their number and one.
QString BrojGrupa(const QString& kljuc) {
    QString silazno;
    // DESC applies to one sort column only, so it is added to each: "p.Naziv1, h.Naziv" becomes
    // "p.Naziv1 DESC, h.Naziv DESC". The split is on comma and space, so an expression in the key
    // must not contain that pair itself.
    for (const QString& k : kljuc.split(QStringLiteral(", ")))
        silazno += (silazno.isEmpty() ? QString() : QStringLiteral(", ")) + k + QStringLiteral(" DESC");
    // With three groups, a row of the second has rank 2 from both ends, and 2 + 2 - 1 = 3; a row
    // of the first has 1 + 3 - 1 = 3. PostgreSQL puts nulls last ascending and first descending,
    // so a null key fits the sum too. The window function counts groups without folding the rows.
    return QStringLiteral("dense_rank() OVER (ORDER BY ") + kljuc +
           QStringLiteral(") + dense_rank() OVER (ORDER BY ") + silazno +
           QStringLiteral(") - 1 AS BrojKoraka");
}

// Only the opening tag: the caller adds the content and the closing tag.
const QString kDesno = QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");

} // namespace

// Gives one row per instalment with the contract's columns repeated in each. The joins are inner,
// so a contract without instalments, account, customer or repayment period does not appear.
Upit PregledUgovora::Sastavi(const Filteri& f) const {
    Upit u;
    QString sql =
        QStringLiteral("SELECT m.Naziv AS NazivUgovora, m.Oznaka AS OznakaUgovora, m.KlasaUgovora, "
                       "m.UrBrojUgovora, m.Datum, "
                       "m.UkupanIznos, m.BrojRata, ") +
        izvjestaji::Konto(f) +
        QStringLiteral(
            " AS Konto, k.Naziv AS KontoNaziv, p.Naziv1 AS KupacNaziv1, p.PorezniBroj AS KupacOIB, p.Adresa "
            "AS "
            "KupacAdresa, p.Mjesto AS KupacMjesto, s.Rata, s.Datum AS DatumRate, s.Opis AS OpisRate, s.Iznos "
            "AS "
            "IznosRate, s.DatumValute AS DatumValuteRate, po.Naziv AS PeriodOtplate, ") +
        BrojGrupa(QStringLiteral("m.Naziv")) +
        QStringLiteral(
            " FROM MjestaTroska m JOIN "
            "MjestaTroskaStavke s ON s.ZaglavljeID = m.ID JOIN KontniPlan k ON k.ID = m.KontoID JOIN "
            "PoslovniPartneri p "
            "ON p.ID = m.KupacID JOIN FinancijskoPeriodiOtplate po ON po.ID = m.PeriodOtplateID WHERE ");
    // For a single contract its ID is the whole condition; the entity and the dates of the filter
    // are not applied.
    if (!ugovor_.isEmpty())
        sql += QStringLiteral("m.ID = ") + u.kljuc(ugovor_) + QStringLiteral(" ORDER BY s.Rata");
    else {
        sql += QStringLiteral("m.RadnaOrganizacijaID = ") + u.kljuc(f.RadnaOrganizacijaID);
        if (f.Od.isValid())
            sql += QStringLiteral(" AND m.Datum >= ") + u.datum(f.Od);
        // The day after Do with "less than" includes the whole last day, whatever time the column
        // holds.
        if (f.Do.isValid())
            sql += QStringLiteral(" AND m.Datum < ") + u.datum(f.Do.addDays(1));
        // The name comes first because Redak starts a new contract whenever it changes; rows of
        // one contract must follow each other.
        sql += QStringLiteral(" ORDER BY m.Naziv, s.Rata");
    }
    u.sql = sql;
    return u;
}

// Starts a new page section when the contract's name changes, then writes the instalment. The
// section consists of a parameter block, the report header, a table with the contract's data and
// the head of the instalment table, which stays open for the rows that follow.
void PregledUgovora::Redak(const ado::TDataSet& r, const Filteri&) {
    const QString naziv = polje(r, "NazivUgovora");
    if (prethodni_.isNull() || naziv != prethodni_) {
        // Closes the previous contract's instalment table and breaks the page. The empty table
        // opened here is closed again a few lines below by the tag that, for the first contract,
        // ends the table already open when Redak is first called.
        if (!prethodni_.isNull())
            Red(QStringLiteral("</table>") + kPrijelom +
                QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        // The parameter block is emptied first, since otherwise the previous contract's lines
        // would stay in it, and is filled before RepHeader is called.
        framework::izvjestaj::RepClear();
        framework::izvjestaj::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
        Parametar(QStringLiteral("Konto:"),
                  Html(polje(r, "Konto") + QStringLiteral(" - ") + polje(r, "KontoNaziv")));
        Parametar(QStringLiteral("Naziv ugovora:"), Html(naziv));
        Parametar(QStringLiteral("Oznaka ugovora:"), Html(polje(r, "OznakaUgovora")));
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        Red(QStringLiteral("</table>"));
        framework::izvjestaj::RepHeader(QStringLiteral("Financijsko knjigovodstvo"),
                                        QStringLiteral("Pregled ugovora"));
        Red(QStringLiteral(
            "<div>&nbsp;</div><table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        // Makes a row of label, value, right-aligned label and value. The texts are inserted
        // unchanged, so escaping is left to the caller. With prvi the four cells get the line on
        // top of the block.
        auto red = [](const QString& a, const QString& b, const QString& c, const QString& d,
                      bool prvi = false) {
            const QString rub = prvi ? QStringLiteral(" style=\"border-top: 1px solid gray\"") : QString();
            return QStringLiteral("<tr><td class=\"cell\"") + rub + QStringLiteral("><b>") + a +
                   QStringLiteral("</b></td><td class=\"cell\"") + rub + QStringLiteral(">") + b +
                   QStringLiteral("</td><td class=\"cell\" style=\"text-align: right") +
                   (prvi ? QStringLiteral("; border-top: 1px solid gray") : QString()) +
                   QStringLiteral("\"><b>") + c + QStringLiteral("</b></td><td class=\"cell\"") + rub +
                   QStringLiteral(">") + d + QStringLiteral("</td></tr>");
        };
        Red(red(QStringLiteral("Kupac:"), Html(polje(r, "KupacNaziv1")), QStringLiteral("Datum:"),
                datum(r, "Datum"), true));
        Red(red(QString(), Html(polje(r, "KupacAdresa") + QStringLiteral(", ") + polje(r, "KupacMjesto")),
                QStringLiteral("Ukupan iznos:"), Iznos(Novac(r, QStringLiteral("UkupanIznos")))));
        Red(red(QString(), Html(QStringLiteral("OIB: ") + polje(r, "KupacOIB")), QStringLiteral("Broj rata:"),
                polje(r, "BrojRata")));
        Red(red(QStringLiteral("Klasa:"), Html(polje(r, "KlasaUgovora")), QStringLiteral("Period otplate:"),
                Html(polje(r, "PeriodOtplate"))));
        Red(red(QStringLiteral("Ur.broj:"), Html(polje(r, "UrBrojUgovora")), QString(), QString()));
        Red(QStringLiteral(
            "</table><div>&nbsp;</div><table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        const QString th = QStringLiteral(
            "<th class=\"cell\" style=\"border-bottom: 1px solid gray; border-right: 1px solid "
            "gray; text-align: ");
        Red(QStringLiteral("<tr>") + th + QStringLiteral("right\">Rata</th>") + th +
            QStringLiteral("right\">Datum</th>") + th + QStringLiteral("left\">Opis</th>") + th +
            QStringLiteral("right\">Iznos rate</th>") + th + QStringLiteral("right\">Valuta</th></tr>"));
        // Remembered so that the contract's further instalments skip the heading and only add
        // rows.
        prethodni_ = naziv;
    }
    Red(QStringLiteral("<tr>") + kDesno + polje(r, "Rata") + QStringLiteral(". </td>") + kDesno +
        datum(r, "DatumRate") + QStringLiteral("</td><td class=\"cell\">") + Html(polje(r, "OpisRate")) +
        QStringLiteral("</td>") + kDesno + Iznos(Novac(r, QStringLiteral("IznosRate"))) +
        QStringLiteral("</td>") + kDesno + datum(r, "DatumValuteRate") + QStringLiteral("</td></tr>"));
}

// There is no total to write; the last instalment table is left open, as the recapitulation also
// ends with an open table.
void PregledUgovora::Kraj(const Filteri&) {}

// A null row means an empty result. For the list of contracts that ends the run with a message;
// for a single contract the report goes on without one.
void PregledUgovora::PrviRed(const ado::TDataSet* r) {
    if (!r && ugovor_.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne postoje ugovori za tražene uvjete."));
        ado::Abort();
    }
}

namespace {

// Every row carries the same number, so the current one is enough. An empty result has no row to
// read and counts as 0.
int BrojKorakaReda(const ado::TDataSet& q) {
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("BrojKoraka")).AsInteger();
}

// Used for forms that are printed without the viewer's own header and footer.
void BezZaglavljaIPodnozja(framework::izvjestaj::TfrmIzvjestaj& v) {
    v.FHeader.clear();
    v.FFooter = QStringLiteral(" ");
}

} // namespace

// Only the list of contracts counts its steps by groups; a single contract keeps the count of the
// base class.
int PregledUgovora::BrojKoraka(const ado::TDataSet& q) const {
    return ugovor_.isEmpty() ? BrojKorakaReda(q) : Izvjestaj::BrojKoraka(q);
}

// Must change exactly where BrojGrupa counts a new group, here by the contract's name, or the
// steps passed would not match the number announced by BrojKoraka.
QString PregledUgovora::KljucKoraka(const ado::TDataSet& r) const {
    return ugovor_.isEmpty() ? r.FieldByName(QStringLiteral("NazivUgovora")).AsString() : QString();
}

int RekapitulacijaKredita::BrojKoraka(const ado::TDataSet& q) const {
    return detaljno_ ? BrojKorakaReda(q) : Izvjestaj::BrojKoraka(q);
}

QString RekapitulacijaKredita::KljucKoraka(const ado::TDataSet& r) const {
    if (!detaljno_)
        return {};
    // The label holds both month and year, so it tells apart the same groups as the year and month
    // given to BrojGrupa.
    if (mjeseci_)
        return r.FieldByName(QStringLiteral("Mjesec")).AsString();
    // A step is one credit of a customer, matching the key "p.Naziv1, h.Naziv". The line break
    // keeps the two names apart: without it "AB" with "C" and "A" with "BC" would give the same
    // key.
    return r.FieldByName(QStringLiteral("Kupac")).AsString() + QLatin1Char('\n') +
           r.FieldByName(QStringLiteral("NazivKredita")).AsString();
}

// Each contract in the list gets its header from Redak, so the viewer's own is taken away; a
// single contract keeps it.
void PregledUgovora::Preglednik(framework::izvjestaj::TfrmIzvjestaj& v) const {
    if (ugovor_.isEmpty())
        BezZaglavljaIPodnozja(v);
}

// Applies to both forms by customers, detailed or not; the monthly forms keep the viewer's header
// and footer.
void RekapitulacijaKredita::Preglednik(framework::izvjestaj::TfrmIzvjestaj& v) const {
    if (!mjeseci_)
        BezZaglavljaIPodnozja(v);
}

// Unlike the contracts, an empty result ends the run in all four forms.
void RekapitulacijaKredita::PrviRed(const ado::TDataSet* r) {
    if (!r) {
        framework::ShowMessage(QStringLiteral("Ne postoje krediti za tražene uvjete."));
        ado::Abort();
    }
}

QString RekapitulacijaKredita::Naziv() const {
    return mjeseci_ ? QStringLiteral("Rekapitulacija kredita po mjesecima")
                    : QStringLiteral("Rekapitulacija kredita po kupcima");
}

bool RekapitulacijaKredita::ZaglavljeIzvjestaja(const Filteri&) const {
    // The detailed recap by customers writes a parameter block per customer.
    return mjeseci_ || !detaljno_;
}

// All four forms share the condition below; they differ in their columns, grouping and order. The
// column aliases are read by name in Redak and KljucKoraka, so renaming one here means renaming it
// there.
Upit RekapitulacijaKredita::Sastavi(const Filteri& f) const {
    Upit u;
    // The condition names only columns of h, so it fits the full join as well as the shorter one
    // of the summary by customers. The dates limit the credit's date, not the instalment's: a
    // credit of November can bring instalments of later months into the monthly forms.
    QString uvjet = QStringLiteral(" WHERE h.RadnaOrganizacijaID = ") + u.kljuc(f.RadnaOrganizacijaID);
    if (f.Od.isValid())
        uvjet += QStringLiteral(" AND h.Datum >= ") + u.datum(f.Od);
    if (f.Do.isValid())
        uvjet += QStringLiteral(" AND h.Datum < ") + u.datum(f.Do.addDays(1));
    if (!f.PartnerID.isEmpty())
        uvjet += QStringLiteral(" AND h.KupacID = ") + u.kljuc(f.PartnerID);
    if (!f.MjestoTroskaID.isEmpty())
        uvjet += QStringLiteral(" AND h.MjestoTroskaID = ") + u.kljuc(f.MjestoTroskaID);
    // Gives "Mjesec: 11./2025.". It is built from the same month and year expressions that the
    // monthly queries group by, as PostgreSQL requires. Sorting uses those numbers and not the
    // label, because as text month 10 would come before month 2.
    const QString mjesec =
        QStringLiteral("'Mjesec: ' || extract(month FROM s.Datum)::int || './' || extract(year FROM "
                       "s.Datum)::int || '.'");
    // This join repeats a credit once per instalment. The summary by customers adds up
    // h.UkupanIznos and therefore does without it: a credit of 12 instalments would otherwise
    // count 12 times. The other forms sum s.Iznos, where each instalment counts once.
    const QString od = QStringLiteral(
        " FROM FinancijskoKreditiZaglavlja h JOIN FinancijskoKreditiStavke s ON s.ZaglavljeID = "
        "h.ID JOIN MjestaTroska m ON m.ID = h.MjestoTroskaID JOIN PoslovniPartneri p ON p.ID = "
        "h.KupacID");
    if (!mjeseci_ && detaljno_)
        u.sql =
            QStringLiteral(
                "SELECT p.Naziv1 AS Kupac, p.Oznaka AS OznakaKupca, m.Naziv AS Duznik, COALESCE(m.OIB, '') "
                "AS "
                "DuznikOIB, h.Datum, h.Naziv AS NazivKredita, h.UkupanIznos, h.Oznaka, s.Rata, s.Datum AS "
                "DatumRate, SUM(s.Iznos) AS Iznos, ") +
            BrojGrupa(QStringLiteral("p.Naziv1, h.Naziv")) + od + uvjet +
            QStringLiteral(" GROUP BY p.Naziv1, p.Oznaka, m.Naziv, m.OIB, h.Datum, h.Naziv, h.UkupanIznos, "
                           "h.Oznaka, s.Rata, "
                           "s.Datum ORDER BY Kupac, NazivKredita, s.Rata");
    else if (!mjeseci_)
        u.sql = QStringLiteral("SELECT p.Naziv1 AS Kupac, h.Oznaka, SUM(h.UkupanIznos) AS UkupanIznos FROM "
                               "FinancijskoKreditiZaglavlja h JOIN PoslovniPartneri p ON p.ID = h.KupacID") +
                uvjet + QStringLiteral(" GROUP BY p.Naziv1, h.Oznaka ORDER BY p.Naziv1, h.Oznaka");
    else if (detaljno_)
        u.sql = QStringLiteral("SELECT ") + mjesec +
                QStringLiteral(
                    " AS Mjesec, p.Naziv1 AS Kupac, m.Naziv AS Duznik, COALESCE(m.OIB, '') AS DuznikOIB, "
                    "h.Datum, h.Naziv "
                    "AS NazivKredita, h.UkupanIznos, s.Rata, s.Datum AS DatumRate, SUM(s.Iznos) AS Iznos, ") +
                BrojGrupa(QStringLiteral("extract(year FROM s.Datum), extract(month FROM s.Datum)")) + od +
                uvjet +
                QStringLiteral(
                    " GROUP BY extract(year FROM s.Datum), extract(month FROM s.Datum), p.Naziv1, m.Naziv, "
                    "m.OIB, "
                    "h.Datum, h.Naziv, h.UkupanIznos, s.Rata, s.Datum ORDER BY extract(year FROM s.Datum), "
                    "extract(month FROM s.Datum), h.Naziv, s.Rata");
    else
        u.sql = QStringLiteral("SELECT ") + mjesec +
                QStringLiteral(" AS Mjesec, SUM(s.Iznos) AS UkupanIznos") + od + uvjet +
                QStringLiteral(" GROUP BY extract(year FROM s.Datum), extract(month FROM s.Datum) ORDER BY "
                               "extract(year FROM "
                               "s.Datum), extract(month FROM s.Datum)");
    return u;
}

// Writes table rows only; the surrounding table is the caller's. Redak also calls it for each
// customer's section.
void RekapitulacijaKredita::Parametri(const Filteri& f) const {
    const QString nacin = mjeseci_ ? (detaljno_ ? QStringLiteral("ANALIZA PO KUPCIMA I DUŽNICIMA")
                                                : QStringLiteral("ANALIZA PO MJESECIMA"))
                                   : (detaljno_ ? QStringLiteral("ANALIZA PO DUŽNICIMA")
                                                : QStringLiteral("ANALIZA PO KUPCIMA"));
    framework::izvjestaj::RepAppend(QStringLiteral("<tr><td colspan=\"2\"><b>") + nacin +
                                    QStringLiteral("</b></td></tr>"));
    Parametar(QStringLiteral("Od datuma"), DatumTekst(f.Od));
    Parametar(QStringLiteral("Do datuma"), DatumTekst(f.Do));
    Parametar(QStringLiteral("Valuta"), Html(f.DomacaValuta));
    // Only the monthly forms name the customer here; in the detailed form by customers Redak adds
    // that line itself.
    if (mjeseci_ && !f.PartnerID.isEmpty())
        Parametar(QStringLiteral("Kupac"), Html(f.PartnerNaziv));
    if (!f.MjestoTroskaID.isEmpty())
        Parametar(QStringLiteral("Dužnik"), Html(f.MjestoTroskaNaziv));
}

// Clears everything Redak carries from row to row, so that totals and names of an earlier run do
// not leak into this one. The summary forms also get their column heads here, while the detailed
// forms write them at the start of each section.
void RekapitulacijaKredita::Pocetak(const Filteri&) {
    prvi_ = true;
    odjeljak_.clear();
    kredit_.clear();
    zbroj_ = ukupno_ = rtl::Currency();
    if (!detaljno_) {
        Red(QStringLiteral("<tr><th class=\"cell\" style=\"text-align: left; border-top: 1px solid black; "
                           "border-bottom: 1px "
                           "solid black\">") +
            (mjeseci_
                 ? QStringLiteral("MJESEC")
                 : QStringLiteral(
                       "KUPAC</th><th class=\"cell\" style=\"text-align: left; border-top: 1px solid black; "
                       "border-bottom: 1px solid black\">OZNAKA")) +
            QStringLiteral("</th><th class=\"cell\" style=\"text-align: right; border-top: 1px solid black; "
                           "border-bottom: 1px "
                           "solid black\">Ukupan iznos</th></tr>"));
    }
}

// Writes the total of the section held in odjeljak_ and zbroj_ and closes its table, so it has to
// run before either is replaced. The label spans all columns but the amount: 4 of 5 by months, 6
// of 7 by customers.
void RekapitulacijaKredita::ZatvoriOdjeljak() {
    Red(QStringLiteral("<tr><td class=\"cell\" colspan=\"") +
        (mjeseci_ ? QStringLiteral("4") : QStringLiteral("6")) +
        QStringLiteral("\" style=\"text-align: right; border-top: 1px solid black\">Ukupno za ") +
        Html(odjeljak_) +
        QStringLiteral("</td><td class=\"cell\" style=\"text-align: right; border-top: 1px solid black\">") +
        Iznos(zbroj_) + QStringLiteral("</td></tr></table>"));
}

// In the summary forms a row of the result is a row of the report. In the detailed forms the first
// row of a customer or month closes the previous section and opens its own before the instalment
// is written.
void RekapitulacijaKredita::Redak(const ado::TDataSet& r, const Filteri& f) {
    if (!detaljno_) {
        const rtl::Currency x = Novac(r, QStringLiteral("UkupanIznos"));
        // Only the summary forms add to ukupno_; the detailed ones total each section in zbroj_
        // and print no overall sum.
        ukupno_ += x;
        const QString b = QStringLiteral(" style=\"border-bottom: 1px solid black\"");
        Red(QStringLiteral("<tr><td class=\"cell\"") + b + QStringLiteral(">") +
            Html(polje(r, mjeseci_ ? "Mjesec" : "Kupac")) + QStringLiteral("</td>") +
            (mjeseci_ ? QString()
                      : QStringLiteral("<td class=\"cell\"") + b + QStringLiteral(">") +
                            Html(polje(r, "Oznaka")) + QStringLiteral("</td>")) +
            QStringLiteral(
                "<td class=\"cell\" style=\"text-align: right; border-bottom: 1px solid black\">") +
            Iznos(x) + QStringLiteral("</td></tr>"));
        return;
    }
    const QString odjeljak = polje(r, mjeseci_ ? "Mjesec" : "Kupac");
    // The first row is recognised by prvi_ and not by the name, since an empty name would equal
    // the cleared odjeljak_ and its section would get no heading.
    if (prvi_ || odjeljak != odjeljak_) {
        if (!prvi_) {
            // Called while odjeljak_ and zbroj_ still belong to the section that ends. Customers
            // then start on a new page, months follow one another on the same one.
            ZatvoriOdjeljak();
            if (!mjeseci_)
                Red(kPrijelom);
            Red(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        }
        zbroj_ = rtl::Currency();
        odjeljak_ = odjeljak;
        // Forgotten with the section, so that a credit of the same name under the next customer
        // shows its debtor, date and total again.
        kredit_.clear();
        if (!mjeseci_) {
            // Each customer's section has its own parameter block and the entity's header.
            Red(QStringLiteral("</table>"));
            framework::izvjestaj::RepClear();
            framework::izvjestaj::RepAppend(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
            Parametri(f);
            // When the report is for one customer, the name and the payment reference go into the
            // parameter block; otherwise they become rows above the column heads. The reference
            // joins the customer's code and the credit's: "0012" and "11/2025" give
            // "0012-11/2025".
            if (!f.PartnerID.isEmpty()) {
                Parametar(QStringLiteral("Kupac"), Html(f.PartnerNaziv));
                Parametar(QStringLiteral("Oznaka"), Html(polje(r, "Oznaka")));
                Parametar(QStringLiteral("Molimo Vas da u pozivu na broj navedete:"),
                          Html(polje(r, "OznakaKupca") + QStringLiteral("-") + polje(r, "Oznaka")));
            }
            framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
            framework::izvjestaj::RepHeader(QStringLiteral("Financijsko knjigovodstvo"), Naziv());
            Red(QStringLiteral(
                "<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\"><tr><td>&nbsp;</td></tr>"));
            if (f.PartnerID.isEmpty()) {
                Red(QStringLiteral("<tr><td colspan=\"7\">Kupac: <b>") + Html(odjeljak) +
                    QStringLiteral(" - Oznaka: ") + Html(polje(r, "Oznaka")) +
                    QStringLiteral("</b></td></tr>"));
                Red(QStringLiteral("<tr><td colspan=\"7\" style=\"border-bottom: 1px solid black\">Molimo "
                                   "Vas da u pozivu na "
                                   "broj navedete: <b>") +
                    Html(polje(r, "OznakaKupca") + QStringLiteral("-") + polje(r, "Oznaka")) +
                    QStringLiteral("</b></td></tr>"));
            }
            Red(QStringLiteral(
                "<tr><th class=\"cell\" style=\"text-align: left\">Dužnik</th><th class=\"cell\" "
                "style=\"text-align: "
                "left\">OIB</th><th class=\"cell\" style=\"text-align: right\">Datum</th><th class=\"cell\" "
                "style=\"text-align: right\">Ukupno</th><th class=\"cell\" style=\"text-align: right\">Broj "
                "rate</th><th class=\"cell\" style=\"text-align: right\">Datum rate</th><th class=\"cell\" "
                "style=\"text-align: right\">Iznos</th></tr>"));
        } else {
            // A month needs no parameter block or header of its own: the label spans the five
            // columns of the table.
            Red(QStringLiteral("<tr><td>&nbsp;</td></tr><tr><td colspan=\"5\" style=\"border-bottom: 1px "
                               "solid black\"><b>") +
                Html(odjeljak) + QStringLiteral("</b></td></tr>"));
            Red(QStringLiteral(
                "<tr><th class=\"cell\" style=\"text-align: left\">Kupac</th><th class=\"cell\" "
                "style=\"text-align: "
                "left\">Dužnik</th><th class=\"cell\" style=\"text-align: right\">Broj rate</th><th "
                "class=\"cell\" style=\"text-align: right\">Datum rate</th><th class=\"cell\" "
                "style=\"text-align: "
                "right\">Iznos</th></tr>"));
        }
        prvi_ = false;
    }
    const rtl::Currency iznos = Novac(r, QStringLiteral("Iznos"));
    // Added after the change of section, so the row that opens a section counts in the new total
    // and not in the one just printed.
    zbroj_ += iznos;
    const QString kredit = polje(r, "NazivKredita");
    const QString broj = polje(r, "Rata");
    // Neighbouring rows of a month can belong to different credits, so customer and debtor are
    // written in each of them.
    if (mjeseci_) {
        Red(QStringLiteral("<tr><td class=\"cell\">") + Html(polje(r, "Kupac")) +
            QStringLiteral("</td><td class=\"cell\">") + Html(polje(r, "Duznik")) + QStringLiteral("</td>") +
            kDesno + broj + QStringLiteral("</td>") + kDesno + datum(r, "DatumRate") +
            QStringLiteral("</td>") + kDesno + Iznos(iznos) + QStringLiteral("</td></tr>"));
        return;
    }
    // The debtor, OIB, date and total are shown on the credit's first row only; its other
    // instalments leave those cells empty. This relies on the query sorting by credit before Rata.
    const bool novi = kredit != kredit_;
    kredit_ = kredit;
    Red(QStringLiteral("<tr><td class=\"cell\">") + (novi ? Html(polje(r, "Duznik")) : QString()) +
        QStringLiteral("</td><td class=\"cell\">") + (novi ? Html(polje(r, "DuznikOIB")) : QString()) +
        QStringLiteral("</td>") + kDesno + (novi ? datum(r, "Datum") : QString()) + QStringLiteral("</td>") +
        kDesno + (novi ? Iznos(Novac(r, QStringLiteral("UkupanIznos"))) : QString()) +
        QStringLiteral("</td>") + kDesno + broj + QStringLiteral("</td>") + kDesno + datum(r, "DatumRate") +
        QStringLiteral("</td>") + kDesno + Iznos(iznos) + QStringLiteral("</td></tr>"));
}

// The summary forms get their overall total, whose label spans one column by months and two by
// customers. The detailed forms still owe the total of the last section, since Redak closes a
// section only when another one begins.
void RekapitulacijaKredita::Kraj(const Filteri&) {
    if (!detaljno_) {
        Red(QStringLiteral("<tr><td class=\"cell\" colspan=\"") +
            (mjeseci_ ? QStringLiteral("1") : QStringLiteral("2")) +
            QStringLiteral("\" style=\"text-align: right\">") +
            (mjeseci_ ? QStringLiteral("Ukupno za sve mjesece:") : QStringLiteral("Ukupno za sve kupce:")) +
            QStringLiteral("</td>") + kDesno + Iznos(ukupno_) + QStringLiteral("</td></tr>"));
        return;
    }
    // While prvi_ is true no row was written, so there is no section to close.
    if (!prvi_) {
        ZatvoriOdjeljak();
        // ZatvoriOdjeljak has closed the section's table, so a new one is opened and the output
        // ends inside a table, as it does in the summary forms.
        Red(QStringLiteral("<table>"));
    }
}

} // namespace ledger::planovi
