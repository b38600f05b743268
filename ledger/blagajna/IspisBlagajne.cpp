/*
 * Builds four cash-desk printouts as HTML: a single voucher, a period report with balances, a list
 * of notes and a ledger posting voucher. Each print function opens its queries, starts the
 * document with RepPocetakHTML, writes table rows through RepWrite while walking the result, then
 * writes totals or closing tags and returns true. The report being written is not passed as an
 * argument, so the order of the Rep calls is the order of the page. The row count and the period
 * report share one FROM/WHERE text, which keeps the count equal to the rows printed. Helpers at
 * the top open parameterised queries and format money, dates and optional keys in one way for all
 * printouts.
 */
#include "ledger/blagajna/IspisBlagajne.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

namespace ledger::blagajna {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// Every money column and total goes through here, so changing the 2 changes them all together.
// Quantities do not use it; they are formatted separately with 3.
QString iznosBlagajne(const rtl::Currency& c) {
    return shell::FormatirajIznos(c, 2);
}

QString nazivSubjektaBlagajne(ado::TADOConnection& conn, const QString& ro) {
    return framework::Skalar(
               conn, QStringLiteral("SELECT Naziv FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)"),
               {{QStringLiteral("ro"), ro}})
        .toString();
}

// Two-digit day and month, so 5 March 2024 prints as 05.03.2024. An invalid QDate gives an empty
// string.
QString datumBlagajne(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Each name in vrijednosti must match a :name in sql. The text is set before the parameters
// because they are looked up by the names it contains, and Open comes last so that it runs with
// all values bound. The callers own q and read it straight away from its first row, without a call
// to move there.
void otvoriUpitBlagajne(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& sql,
                        std::initializer_list<framework::Vrijednost> vrijednosti) {
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    for (const auto& [ime, v] : vrijednosti)
        q.Parameters.ParamByName(ime).SetValue(v);
    q.Open();
}

// The condition of the chosen cost centre (":mt" is its key, or null for all).
const char* const kUvjetMjesta = " AND (CAST(:mt AS uuid) IS NULL OR z.MjestoTroskaID = CAST(:mt AS uuid))";

// An empty key means "no filter". It has to become a null value, because the conditions test
// CAST(:x AS uuid) IS NULL and an empty string is not a uuid. Any other string is passed on
// unchanged.
QVariant kljucIliNull(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

} // namespace

// Uses two queries: z for the one voucher header and s for its items. The organisation is joined
// on the :ro argument, not on a column of the voucher, so the letterhead is that of
// RadnaOrganizacijaID. Returns false if RepStep stops the item loop; the table, total and
// signature block are then not written, so the output must not be used as a finished voucher.
bool IspisiBlagajnu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                    const QString& ZaglavljeID) {
    ado::TADOQuery z;
    otvoriUpitBlagajne(
        z, conn,
        QStringLiteral(
            "SELECT r.Naziv, r.Adresa, r.Adresa_KucniBroj, r.Adresa_DodatakKucnomBroju, r.PorezniBroj AS "
            "OIB, "
            "r.MaticniBroj, p.Naziv AS Mjesto, d.Naziv AS Dokument, z.Broj, z.Datum, z.Opis1, z.Opis2, "
            "z.Opis3 FROM BlagajnaZaglavlja z JOIN RadneOrganizacije r ON r.ID = CAST(:ro AS uuid) "
            "LEFT JOIN Poste p ON p.ID = r.PostaID LEFT JOIN BlagajnaDokumenti d ON d.ID = z.DokumentID "
            "WHERE z.ID = CAST(:id AS uuid)"),
        {{QStringLiteral("ro"), RadnaOrganizacijaID}, {QStringLiteral("id"), ZaglavljeID}});
    ado::TADOQuery s;
    otvoriUpitBlagajne(
        s, conn,
        QStringLiteral("SELECT u.Naziv AS Usluga, s.Opis, s.Cijena, s.Kolicina, s.Iznos FROM "
                       "BlagajnaStavke s LEFT JOIN BlagajnaUsluge u ON u.ID = s.UslugaID WHERE "
                       "s.ZaglavljeID = CAST(:id AS uuid) ORDER BY s.RedniBroj"),
        {{QStringLiteral("id"), ZaglavljeID}});
    // Captures z by reference and reads its current row. Nothing moves z, so the same header row
    // serves the letterhead above the items and the place and date below them.
    auto t = [&z](const char* ime) { return z.FieldByName(QString::fromLatin1(ime)).AsString(); };
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Glavna blagajna - Ispis"));
    // Assembled as plain text and passed through HtmlTekst once, when written. Mjesto "Split",
    // Adresa "Ulica", number "5" and suffix "a" give "Split, Ulica 5a"; with no Mjesto the comma
    // is dropped and it reads "Ulica 5a".
    QString adresa = t("Mjesto");
    if (!t("Adresa").isEmpty())
        adresa += (adresa.isEmpty() ? QString() : QStringLiteral(", ")) + t("Adresa");
    if (!t("Adresa_KucniBroj").isEmpty())
        adresa += " " + t("Adresa_KucniBroj");
    // Added without a space, so that the suffix sits directly against the house number; an empty
    // one changes nothing.
    adresa += t("Adresa_DodatakKucnomBroju");
    RepWrite(HtmlTekst(t("Naziv")) + "<br>");
    RepWrite(HtmlTekst(adresa) + "<br>");
    RepWrite("OIB: " + HtmlTekst(t("OIB")) + "&nbsp;&nbsp; MB: " + HtmlTekst(t("MaticniBroj")) + "<br>");
    RepWrite(QStringLiteral("<hr>"));
    RepWrite("<p align=\"center\" style=\"font-weight: bold; font-size: 5mm\">" + HtmlTekst(t("Dokument")) +
             " br " + HtmlTekst(t("Broj")) + "</p>");
    RepWrite(HtmlTekst(t("Opis1")) + "<br>" + HtmlTekst(t("Opis2")) + "<br>" + HtmlTekst(t("Opis3")) +
             "<br>");
    RepWrite(
        QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\"><tr><th>Usluga</th><th>Opis</th>"
                       "<th>Cijena</th><th>Količina</th><th>Iznos</th></tr>"));
    // The total adds the stored Iznos of each item and does not recompute price times quantity.
    // Items stored as 10.00 and 2.50 total 12.50 whatever their Cijena and Kolicina say.
    rtl::Currency ukupno;
    for (; !s.Eof(); s.Next()) {
        if (!framework::izvjestaj::RepStep())
            return false;
        const rtl::Currency iznos = s.FieldByName(QStringLiteral("Iznos")).AsCurrency();
        ukupno += iznos;
        RepWrite("<tr><td>" + HtmlTekst(s.FieldByName(QStringLiteral("Usluga")).AsString()) + "</td><td>" +
                 HtmlTekst(s.FieldByName(QStringLiteral("Opis")).AsString()) + "</td><td align=\"right\">" +
                 iznosBlagajne(s.FieldByName(QStringLiteral("Cijena")).AsCurrency()) +
                 "</td><td align=\"right\">" +
                 shell::FormatirajIznos2(s.FieldByName(QStringLiteral("Kolicina")).AsCurrency(), 3) +
                 "</td><td align=\"right\">" + iznosBlagajne(iznos) + "</td></tr>");
    }
    // The label spans the first four of the five columns, which puts the total under Iznos. Adding
    // a column to the table means changing this colspan too.
    RepWrite("<tr><td colspan=\"4\" align=\"right\"><b>UKUPNO:</b></td><td align=\"right\"><b>" +
             iznosBlagajne(ukupno) + "</b></td></tr></table>");
    const QDate datum = z.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
    RepWrite("<p>" + HtmlTekst(t("Mjesto")) + ", " + datumBlagajne(datum) + "</p>");
    RepWrite(QStringLiteral(
        "<table width=\"100%\"><tr><td>Blagajnik:</td><td>Primalac:</td></tr><tr><td><div "
        "style=\"width: 50mm; border-bottom: 1px solid black\">&nbsp;</div></td><td><div "
        "style=\"width: 50mm; border-bottom: 1px solid black\">&nbsp;</div></td></tr></table>"));
    RepWrite(QStringLiteral("</body></html>"));
    return true;
}

namespace {

// Shared tail of the count and the period report. It starts with a space because it is glued to a
// SELECT list, and ends inside WHERE so that kUvjetMjesta can add its AND. Items are left-joined:
// a document with three items gives three rows, and one with none still gives one row. The date
// range includes :od and excludes :do1.
const char* const kRedoviIzvjestaja =
    " FROM BlagajnaZaglavlja z JOIN BlagajnaDokumenti d ON d.ID = z.DokumentID LEFT JOIN BlagajnaStavke s ON "
    "s.ZaglavljeID = z.ID LEFT JOIN BlagajnaUsluge u ON u.ID = s.UslugaID LEFT JOIN KontniPlan k ON k.ID = "
    "u.KontoID WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.BlagajnaID = CAST(:bl AS uuid) AND "
    "z.Datum >= :od AND z.Datum < :do1";

} // namespace

// Counts the rows that IspisiBlagajnickiIzvjestaj will print, including the single row of a
// document without items. The five values must be bound as they are there, or the two results
// drift apart. do1 is midnight after the last day: for 1 to 31 March it is 1 April 00:00, so an
// entry made at 15:30 on 31 March is included.
int BrojRedovaBlagajnickogIzvjestaja(ado::TADOConnection& conn, const ParametriIzvjestajaBlagajne& p) {
    return framework::Skalar(conn, QStringLiteral("SELECT COUNT(*)") + kRedoviIzvjestaja + kUvjetMjesta,
                             {{QStringLiteral("ro"), p.RadnaOrganizacijaID},
                              {QStringLiteral("bl"), p.BlagajnaID},
                              {QStringLiteral("od"), QDateTime(p.od, QTime(0, 0))},
                              {QStringLiteral("do1"), QDateTime(p.do_.addDays(1), QTime(0, 0))},
                              {QStringLiteral("mt"), kljucIliNull(p.MjestoTroskaID)}})
        .toInt();
}

// Works in three stages: sums for the part of the year before the period, the rows of the period
// with their own sums, and closing lines that combine both. Receipts come from document types with
// Dugovno = 1 and payments from those with Potrazno = 1; the two flags are tested separately, so a
// type with both set counts on both sides.
bool IspisiBlagajnickiIzvjestaj(ado::TADOConnection& conn, const ParametriIzvjestajaBlagajne& p) {
    ado::TADOQuery prethodno;
    // Runs from 1 January of the year of p.od up to, but not including, p.od. The period query
    // starts exactly at p.od, so no day is missed or counted twice. When p.od is 1 January the
    // range is empty and both sums are 0.
    otvoriUpitBlagajne(
        prethodno, conn,
        QStringLiteral(
            "SELECT ISNULL(SUM(CASE WHEN d.Dugovno = 1 THEN s.Iznos END), 0) AS R0, ISNULL(SUM(CASE "
            "WHEN d.Potrazno = 1 THEN s.Iznos END), 0) AS P0 FROM BlagajnaZaglavlja z JOIN "
            "BlagajnaDokumenti d ON d.ID = z.DokumentID JOIN BlagajnaStavke s ON s.ZaglavljeID = z.ID "
            "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.BlagajnaID = CAST(:bl AS uuid) AND "
            "z.Datum >= :pocetak AND z.Datum < :od") +
            kUvjetMjesta,
        {{QStringLiteral("ro"), p.RadnaOrganizacijaID},
         {QStringLiteral("bl"), p.BlagajnaID},
         {QStringLiteral("pocetak"), QDateTime(QDate(p.od.year(), 1, 1), QTime(0, 0))},
         {QStringLiteral("od"), QDateTime(p.od, QTime(0, 0))},
         {QStringLiteral("mt"), kljucIliNull(p.MjestoTroskaID)}});
    // Can be read without an Eof test: an aggregate without GROUP BY gives one row even when
    // nothing matches, and ISNULL turns its empty sums into 0.
    const rtl::Currency r0 = prethodno.FieldByName(QStringLiteral("R0")).AsCurrency();
    const rtl::Currency p0 = prethodno.FieldByName(QStringLiteral("P0")).AsCurrency();
    // For equal date and number, types with Potrazno unset or 0 sort before those with 1, so
    // receipts are listed ahead of payments; the items of a document then follow RedniBroj.
    ado::TADOQuery q;
    otvoriUpitBlagajne(
        q, conn,
        QStringLiteral("SELECT z.Datum, d.Naziv AS Vrsta, z.Broj, k.Konto, u.Naziv AS Usluga, s.Opis, "
                       "CASE WHEN d.Dugovno = 1 THEN s.Iznos END AS Primitak, CASE WHEN d.Potrazno = "
                       "1 THEN s.Iznos END AS Izdatak") +
            kRedoviIzvjestaja + kUvjetMjesta +
            " ORDER BY z.Datum, z.Broj, ISNULL(d.Potrazno, 0), s.RedniBroj",
        {{QStringLiteral("ro"), p.RadnaOrganizacijaID},
         {QStringLiteral("bl"), p.BlagajnaID},
         {QStringLiteral("od"), QDateTime(p.od, QTime(0, 0))},
         {QStringLiteral("do1"), QDateTime(p.do_.addDays(1), QTime(0, 0))},
         {QStringLiteral("mt"), kljucIliNull(p.MjestoTroskaID)}});
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Glavna blagajna - Blagajnički izvještaj"));
    framework::izvjestaj::RepAppend("<table><tr><td><b>Poslovni subjekt:</b></td><td>" +
                                    HtmlTekst(nazivSubjektaBlagajne(conn, p.RadnaOrganizacijaID)) +
                                    "</td></tr><tr><td><b>Od datuma:</b></td><td>" + datumBlagajne(p.od) +
                                    "</td></tr><tr><td><b>Do datuma:</b></td><td>" + datumBlagajne(p.do_) +
                                    "</td></tr><tr><td><b>Valuta:</b></td><td>" + HtmlTekst(p.Valuta) +
                                    "</td></tr><tr><td><b>Blagajna:</b></td><td>" +
                                    HtmlTekst(p.BlagajnaNaziv) + "</td></tr></table>");
    framework::izvjestaj::RepHeader(QStringLiteral("Glavna blagajna"),
                                    QStringLiteral("Blagajnički izvještaj"));
    RepWrite(QStringLiteral(
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\"><thead><tr><th>Datum</th>"
        "<th>Vrsta</th><th>Broj</th><th>Konto</th><th>Usluga</th><th>Opis</th><th>Primitak</th>"
        "<th>Izdatak</th></tr></thead><tbody>"));
    rtl::Currency r1, p1;
    for (; !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        // The CASE expressions have no ELSE, so the side that does not apply arrives as NULL. Both
        // sides are still added for every row, which relies on AsCurrency reading NULL as an
        // amount that adds nothing.
        const rtl::Currency primitak = q.FieldByName(QStringLiteral("Primitak")).AsCurrency();
        const rtl::Currency izdatak = q.FieldByName(QStringLiteral("Izdatak")).AsCurrency();
        r1 += primitak;
        p1 += izdatak;
        RepWrite("<tr><td>" + datumBlagajne(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
                 "</td><td>" + HtmlTekst(q.FieldByName(QStringLiteral("Vrsta")).AsString()) +
                 "</td><td align=\"right\">" + HtmlTekst(q.FieldByName(QStringLiteral("Broj")).AsString()) +
                 "</td><td>" + HtmlTekst(q.FieldByName(QStringLiteral("Konto")).AsString()) + "</td><td>" +
                 HtmlTekst(q.FieldByName(QStringLiteral("Usluga")).AsString()) + "</td><td>" +
                 HtmlTekst(q.FieldByName(QStringLiteral("Opis")).AsString()) + "</td><td align=\"right\">" +
                 iznosBlagajne(primitak) + "</td><td align=\"right\">" + iznosBlagajne(izdatak) +
                 "</td></tr>");
    }
    // Writes one closing line with a receipts and a payments figure; the label spans the six
    // columns before them. The arguments go into the markup as they are, so pass only fixed labels
    // and formatted amounts.
    auto redak = [](const QString& natpis, const QString& lijevo, const QString& desno) {
        RepWrite("<tr><td colspan=\"6\" align=\"right\"><b>" + natpis + "</b></td><td align=\"right\">" +
                 lijevo + "</td><td align=\"right\">" + desno + "</td></tr>");
    };
    // Writes a single net figure across both amount columns, for the balances that belong to
    // neither side.
    auto preko = [](const QString& natpis, const rtl::Currency& iznos) {
        RepWrite("<tr><td colspan=\"6\" align=\"right\"><b>" + natpis +
                 "</b></td><td colspan=\"2\" align=\"right\">" + iznosBlagajne(iznos) + "</td></tr>");
    };
    // With 500 received and 200 paid earlier, and 100 received and 50 paid in the period, the
    // lines read: turnover 100 and 50, earlier 500 and 200, state 600 and 250, previous balance
    // 300, balance 350. The last equals the previous balance plus the period's receipts less its
    // payments.
    redak(QStringLiteral("Promet blagajne:"), iznosBlagajne(r1), iznosBlagajne(p1));
    redak(QStringLiteral("Prethodno stanje:"), iznosBlagajne(r0), iznosBlagajne(p0));
    redak(QStringLiteral("STANJE:"), iznosBlagajne(r0 + r1), iznosBlagajne(p0 + p1));
    preko(QStringLiteral("PRETHODNI SALDO:"), r0 - p0);
    preko(QStringLiteral("SALDO:"), (r0 + r1) - (p0 + p1));
    RepWrite(QStringLiteral("</tbody></table><br><br>"));
    RepWrite(QStringLiteral(
        "<table width=\"100%\"><tr><td>Blagajnik:</td><td>Kontrolirao:</td></tr><tr><td><div "
        "style=\"width: 50mm; border-bottom: 1px solid black\">&nbsp;</div></td><td><div "
        "style=\"width: 50mm; border-bottom: 1px solid black\">&nbsp;</div></td></tr></table>"));
    RepWrite(QStringLiteral("</body></html>"));
    return true;
}

// Prints notes of documents whose type has Dugovno = 1, leaving out null and empty notes.
// p.BlagajnaID is not part of the filter, so the list covers every cash desk of the organisation.
// Cost centre and document kind are optional filters through kljucIliNull, and documents lacking
// either are kept by the left joins. A false return means RepStep stopped the loop and the closing
// tags were not written.
bool IspisiNapomene(ado::TADOConnection& conn, const ParametriIzvjestajaBlagajne& p) {
    ado::TADOQuery q;
    // The sort order carries the grouping: the loop compares each row only with the one before it,
    // so rows of the same cost centre and kind have to be adjacent. The comparison is by name, so
    // two cost centres with the same name share one group.
    otvoriUpitBlagajne(
        q, conn,
        QStringLiteral(
            "SELECT m.Naziv AS MjestoTroska, v.Naziv AS VrstaDokumenta, z.Broj, z.Napomena FROM "
            "BlagajnaZaglavlja z JOIN BlagajnaDokumenti d ON d.ID = z.DokumentID LEFT JOIN MjestaTroska m "
            "ON m.ID = z.MjestoTroskaID LEFT JOIN BlagajnaVrsteDokumenata v ON v.ID = z.VrstaDokumentaID "
            "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND ISNULL(z.Napomena, '') <> '' AND "
            "d.Dugovno = 1 AND z.Datum >= :od AND z.Datum < :do1 AND (CAST(:vd AS uuid) IS NULL OR "
            "z.VrstaDokumentaID = CAST(:vd AS uuid))") +
            kUvjetMjesta + " ORDER BY m.Naziv, v.Naziv, z.Broj",
        {{QStringLiteral("ro"), p.RadnaOrganizacijaID},
         {QStringLiteral("od"), QDateTime(p.od, QTime(0, 0))},
         {QStringLiteral("do1"), QDateTime(p.do_.addDays(1), QTime(0, 0))},
         {QStringLiteral("vd"), kljucIliNull(p.VrstaDokumentaID)},
         {QStringLiteral("mt"), kljucIliNull(p.MjestoTroskaID)}});
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Glavna blagajna - Ispis napomena"));
    const QString tablica = QStringLiteral("<table width=\"100%\" cellspacing=\"0\">");
    // Closes the current table before the page break, so tablica must be written right after it or
    // the following rows would stand outside a table.
    const QString prijelom = QStringLiteral("</table><div style=\"page-break-after: always\"></div>");
    RepWrite(tablica);
    bool prvi = true;
    QString mjesto, vrsta;
    for (; !q.Eof(); q.Next()) {
        if (!framework::izvjestaj::RepStep())
            return false;
        const QString m = q.FieldByName(QStringLiteral("MjestoTroska")).AsString();
        const QString v = q.FieldByName(QStringLiteral("VrstaDokumenta")).AsString();
        // prvi is needed besides the comparison: mjesto starts empty, and a first row without a
        // cost centre would otherwise look like a continuation and get no heading.
        const bool novoMjesto = prvi || m != mjesto;
        if (novoMjesto) {
            if (!prvi)
                RepWrite(prijelom + tablica);
            RepWrite("<tr><td colspan=\"2\" style=\"font-weight: bold; font-size: 1.5em; background-color: "
                     "#E0E0E0\">" +
                     HtmlTekst(m) + "</td></tr><tr><td colspan=\"2\">&nbsp;</td></tr>");
        }
        if (prvi || v != vrsta) {
            // A new cost centre has already broken the page above, so a second break here would
            // leave a blank page. For rows A/X, A/Y, B/Z there is one break before Y and one
            // before B.
            if (!prvi && !novoMjesto)
                RepWrite(prijelom + tablica);
            RepWrite("<tr><td colspan=\"2\" style=\"font-weight: bold; background-color: #F0F0F0\">" +
                     HtmlTekst(v) + "</td></tr>");
        }
        // Line ends are replaced after HtmlTekst, so the inserted break tags are not themselves
        // treated as note text. Only the pair \r\n is replaced.
        RepWrite("<tr><td width=\"100%\" style=\"padding: 1cm; border-bottom: 1px solid black\">" +
                 HtmlTekst(q.FieldByName(QStringLiteral("Napomena")).AsString()).replace("\r\n", "<br>") +
                 "</td><td align=\"right\" valign=\"middle\" style=\"border-bottom: 1px solid black\">" +
                 HtmlTekst(q.FieldByName(QStringLiteral("Broj")).AsString()) + "</td></tr>");
        // Updated last, since the tests above need the values of the previous row.
        prvi = false;
        mjesto = m;
        vrsta = v;
    }
    RepWrite(QStringLiteral("</table></body></html>"));
    return true;
}

// Prints the posting voucher of either ledger from one query template, in which k selects the
// tables, the title and the heading. ZaglavljeID must be a key from the chosen ledger's header
// table, as the two ledgers have separate ones. Returns false when RepStep stops the loop, before
// the totals and closing tags.
bool IspisiTemeljnicuBlagajne(ado::TADOConnection& conn, Knjigovodstvo k, const QString& RadnaOrganizacijaID,
                              const QString& ZaglavljeID) {
    const QString L = RijecKnjigovodstva(k);
    const QString knjigovodstvo = L + QStringLiteral(" knjigovodstvo");
    ado::TADOQuery q;
    // arg fills every %1 with one of two fixed prefixes, giving for example NeprofitnoStavke. The
    // financial chart of accounts has no prefix, so FinancijskoKontniPlan is turned back into
    // KontniPlan; this must follow arg, because the name exists only after it. For the other
    // prefix the replacement finds nothing.
    otvoriUpitBlagajne(
        q, conn,
        QStringLiteral(
            "SELECT z.Datum, z.Broj, d.Naziv AS Dokument, k.Konto, k.Naziv AS NazivKonta, "
            "ISNULL(p.Naziv1, '') || ' ' || ISNULL(m.Naziv, '') AS Partner, s.Opis, s.Dugovni, s.Potrazni "
            "FROM %1Stavke s JOIN %1Zaglavlja z ON z.ID = s.ZaglavljeID LEFT JOIN %1DokumentiKnjizenja d "
            "ON d.ID = z.DokumentKnjizenjaID LEFT JOIN %1KontniPlan k ON k.ID = s.KontoID LEFT JOIN "
            "PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT JOIN MjestaTroska m ON m.ID = "
            "s.MjestoTroskaID WHERE z.ID = CAST(:id AS uuid) ORDER BY s.RedniBroj")
            .arg(k == Knjigovodstvo::Financijsko ? QStringLiteral("Financijsko")
                                                 : QStringLiteral("Neprofitno"))
            .replace(QStringLiteral("FinancijskoKontniPlan"), QStringLiteral("KontniPlan")),
        {{QStringLiteral("id"), ZaglavljeID}});
    framework::izvjestaj::RepPocetakHTML(k == Knjigovodstvo::Neprofitno
                                             ? QStringLiteral("Neprofitno knjigovodstvo - Temeljnica")
                                             : QStringLiteral("Financijsko knjigovodstvo - Temeljnica"));
    framework::izvjestaj::RepAppend("<table><tr><td><b>Poslovni subjekt:</b></td><td>" +
                                    HtmlTekst(nazivSubjektaBlagajne(conn, RadnaOrganizacijaID)) +
                                    "</td></tr></table>");
    framework::izvjestaj::RepHeader(knjigovodstvo, QStringLiteral("Temeljnica"));
    RepWrite(
        QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\"><tr><td colspan=\"8\">&nbsp;"
                       "</td></tr>"));
    // Date, number and document kind are repeated on every item row, so they are taken from the
    // first one without moving q, and the loop below still starts there. A voucher without items
    // yields no rows and skips this line, but still gets column headings and a totals row.
    if (!q.IsEmpty())
        RepWrite(
            "<tr><td colspan=\"8\"><b>Datum: " +
            datumBlagajne(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
            "&nbsp;&nbsp;&nbsp;&nbsp; Broj: " + HtmlTekst(q.FieldByName(QStringLiteral("Broj")).AsString()) +
            "&nbsp;&nbsp;&nbsp;&nbsp; Dokument: " +
            HtmlTekst(q.FieldByName(QStringLiteral("Dokument")).AsString()) + "</b></td></tr>");
    RepWrite(QStringLiteral(
        "<tr><th>Konto</th><th>Naziv konta</th><th>Posl. part. / Prof. centar / mje. troška</th>"
        "<th>Opis</th><th>Dugovni</th><th>Potražni</th></tr>"));
    // Debit and credit are summed separately and printed side by side; nothing here compares them.
    rtl::Currency dug, pot;
    for (; !q.Eof(); q.Next()) {
        if (!framework::izvjestaj::RepStep())
            return false;
        const rtl::Currency d = q.FieldByName(QStringLiteral("Dugovni")).AsCurrency();
        const rtl::Currency p = q.FieldByName(QStringLiteral("Potrazni")).AsCurrency();
        dug += d;
        pot += p;
        // The partner text is two optional names joined by a space, each defaulted to empty so
        // that a missing one does not make the whole text NULL. trimmed drops the leftover space:
        // a cost centre "Uprava" without a partner arrives as " Uprava".
        RepWrite("<tr><td>" + HtmlTekst(q.FieldByName(QStringLiteral("Konto")).AsString()) + "</td><td>" +
                 HtmlTekst(q.FieldByName(QStringLiteral("NazivKonta")).AsString()) + "</td><td>" +
                 HtmlTekst(q.FieldByName(QStringLiteral("Partner")).AsString().trimmed()) + "</td><td>" +
                 HtmlTekst(q.FieldByName(QStringLiteral("Opis")).AsString()) + "</td><td align=\"right\">" +
                 iznosBlagajne(d) + "</td><td align=\"right\">" + iznosBlagajne(p) + "</td></tr>");
    }
    RepWrite("<tr><td colspan=\"4\">&nbsp;</td><td align=\"right\"><b>" + iznosBlagajne(dug) +
             "</b></td><td align=\"right\"><b>" + iznosBlagajne(pot) +
             "</b></td></tr></table></body></html>");
    return true;
}

} // namespace ledger::blagajna
