/*
 * Two checks of the general ledger that list only the vouchers failing them: those whose debit and
 * credit differ, and those whose posted VAT differs from the VAT in the invoice books. The
 * comparison is done wholly in the SQL of each Sastavi, so every row that reaches Redak is a
 * mismatch and an empty table body means none was found. Pocetak writes the headings through the
 * shared helpers, and Redak fills the cells in the same order.
 */
#include "ledger/izvjestaji/Kontrole.h"

#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {

// A header row of a control: the captions with their alignment, the last without a right border.
void ZaglavljeKontrole(const QList<QPair<QString, QString>>& stupci) {
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    QString red = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < stupci.size(); ++i)
        red += QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; ") +
               (i + 1 < stupci.size() ? QStringLiteral("border-right: 1px solid gray; ") : QString()) +
               QStringLiteral("text-align: ") + stupci[i].second + QStringLiteral("\">") + stupci[i].first +
               QStringLiteral("</th>");
    Red(red + QStringLiteral("</tr>"));
    Red(QStringLiteral("</thead>"));
}

// Only real text passes through Html. The filler for an empty value is already markup and would
// lose its meaning if it were escaped.
QString TekstKontrole(const QString& t, bool desno = false) {
    return (desno ? QStringLiteral("<td class=\"cell\" style=\"text-align: right\">")
                  : QStringLiteral("<td class=\"cell\">")) +
           (t.isEmpty() ? QStringLiteral("&nbsp;") : Html(t)) + QStringLiteral("</td>");
}

// Wrapping is turned off so that an amount never breaks over two lines in a narrow column.
QString IznosKontrole(rtl::Currency x) {
    return QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">") + Iznos(x) +
           QStringLiteral("</td>");
}

// One term of a sum: %1 is the table alias, %2 the column. Each column needs its own COALESCE,
// because in SQL a single null makes the whole addition null, and SUM would then skip that row
// together with its other rates.
const QString kZbrojPDVa = QStringLiteral("COALESCE(%1.%2, 0)");

// For alias x and the columns Porez10 and Porez13 this gives COALESCE(x.Porez10, 0) +
// COALESCE(x.Porez13, 0). The list must not be empty, since the result is placed inside SUM( ).
QString ZbrojStupaca(const QString& alias, const QStringList& stupci) {
    QStringList d;
    for (const QString& s : stupci)
        d << kZbrojPDVa.arg(alias, s);
    return d.join(QStringLiteral(" + "));
}

} // namespace

Upit KontrolaUparenosti::Sastavi(const Filteri& f) const {
    Upit u;
    u.sql =
        QStringLiteral(
            "SELECT z.ID, z.Datum, d.Naziv AS Dokument, z.Broj, (SELECT x.Opis FROM FinancijskoStavke x "
            "WHERE x.ZaglavljeID = z.ID AND x.Opis <> '' ORDER BY x.RedniBroj LIMIT 1) AS Opis, t.UkDug, "
            "t.UkPot FROM FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
            "z.DokumentKnjizenjaID JOIN LATERAL (SELECT COALESCE(SUM(s.Dugovni), 0) AS UkDug, "
            "COALESCE(SUM(s.Potrazni), 0) AS UkPot FROM FinancijskoStavke s WHERE s.ZaglavljeID = z.ID) t "
            "ON true WHERE t.UkDug <> t.UkPot") +
        UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) +
        QStringLiteral(" ORDER BY z.Datum, z.Broj");
    return u;
}

void KontrolaUparenosti::Pocetak(const Filteri&) {
    ZaglavljeKontrole({{QStringLiteral("Datum"), QStringLiteral("left")},
                       {QStringLiteral("Dokument"), QStringLiteral("left")},
                       {QStringLiteral("Broj"), QStringLiteral("right")},
                       {QStringLiteral("Opis"), QStringLiteral("left")},
                       {QStringLiteral("Dugovni"), QStringLiteral("right")},
                       {QStringLiteral("Potražni"), QStringLiteral("right")}});
}

void KontrolaUparenosti::Redak(const ado::TDataSet& r, const Filteri&) {
    Red(QStringLiteral(
        "<tr><td colspan=\"5\" style=\"font-size: 2px; border-bottom: 1px solid black\"></td></tr>"));
    Red(QStringLiteral("<tr>") +
        TekstKontrole(DatumTekst(r.FieldByName(QStringLiteral("Datum")).AsDateTime().date()), true) +
        TekstKontrole(r.FieldByName(QStringLiteral("Dokument")).AsString()) +
        TekstKontrole(r.FieldByName(QStringLiteral("Broj")).AsString(), true) +
        TekstKontrole(r.FieldByName(QStringLiteral("Opis")).AsString()) +
        IznosKontrole(Novac(r, QStringLiteral("UkDug"))) + IznosKontrole(Novac(r, QStringLiteral("UkPot"))) +
        QStringLiteral("</tr>"));
}

void KontrolaUparenosti::Kraj(const Filteri&) {
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
}

// Debit and credit are added, not subtracted, because the book side also adds input and output
// VAT: a voucher with 25 debited and 50 credited on VAT accounts gives 75, matching 25 from
// received and 50 from issued invoices. The two books are summed in separate subqueries, so their
// rows are not multiplied by the voucher's items. Both sides are rounded to two decimals, so
// 12.501 and 12.50 agree. VAT posted without any book row is listed too.
Upit KontrolaPDVa::Sastavi(const Filteri& f) const {
    Upit u;
    // The VAT columns of the received-invoice book, one per rate; the next list does the same for
    // issued invoices. A rate left out of its list would be missing from the book side, and
    // vouchers posted with it would appear as mismatches.
    const QStringList pretporez{"Pretporez10MSO", "Pretporez13MSO", "Pretporez22MSO",
                                "Pretporez23MSO", "Pretporez5MSO",  "Pretporez25MSO"};
    const QStringList porez{"Porez10", "Porez13", "Porez22", "Porez23", "Porez5", "Porez25"};
    // Per voucher of the period: debit plus credit on VAT accounts, and the VAT of its items in
    // the received- and issued-invoice books.
    u.sql = QStringLiteral(
                "SELECT z.Datum, d.Naziv AS Dokument, z.Broj, v.Knjizeno, v.PorezIzKnjige FROM "
                "FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID "
                "JOIN LATERAL (SELECT COALESCE(SUM(CASE WHEN o.Naziv = 'PDV' THEN COALESCE(s.Dugovni, 0) + "
                "COALESCE(s.Potrazni, 0) END), 0) AS Knjizeno, COALESCE((SELECT SUM(") +
            ZbrojStupaca(QStringLiteral("x"), pretporez) +
            QStringLiteral(
                ") FROM FinancijskoURA x JOIN FinancijskoStavke y ON y.ID = x.StavkaID WHERE y.ZaglavljeID = "
                "z.ID), 0) + COALESCE((SELECT SUM(") +
            ZbrojStupaca(QStringLiteral("x"), porez) +
            QStringLiteral(
                ") FROM FinancijskoIRA x JOIN FinancijskoStavke y ON y.ID = x.StavkaID WHERE y.ZaglavljeID = "
                "z.ID), 0) AS PorezIzKnjige FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID "
                "LEFT JOIN OpisiKonta o ON o.ID = k.OpisKontaID WHERE s.ZaglavljeID = z.ID) v ON true WHERE "
                "round(v.Knjizeno, 2) <> round(v.PorezIzKnjige, 2)") +
            UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) +
            QStringLiteral(" ORDER BY d.Naziv, z.Broj");
    return u;
}

// Posted VAT comes before the VAT from the books, as in the cells of Redak; swapping only one of
// them would put the amounts under the wrong captions.
void KontrolaPDVa::Pocetak(const Filteri&) {
    ZaglavljeKontrole({{QStringLiteral("Datum"), QStringLiteral("left")},
                       {QStringLiteral("Dokument"), QStringLiteral("left")},
                       {QStringLiteral("Broj"), QStringLiteral("right")},
                       {QStringLiteral("Knjiženo"), QStringLiteral("right")},
                       {QStringLiteral("Porez iz knjige"), QStringLiteral("right")}});
}

void KontrolaPDVa::Redak(const ado::TDataSet& r, const Filteri&) {
    Red(QStringLiteral("<tr>") +
        TekstKontrole(DatumTekst(r.FieldByName(QStringLiteral("Datum")).AsDateTime().date())) +
        TekstKontrole(r.FieldByName(QStringLiteral("Dokument")).AsString()) +
        TekstKontrole(r.FieldByName(QStringLiteral("Broj")).AsString(), true) +
        IznosKontrole(Novac(r, QStringLiteral("Knjizeno"))) +
        IznosKontrole(Novac(r, QStringLiteral("PorezIzKnjige"))) + QStringLiteral("</tr>"));
}

void KontrolaPDVa::Kraj(const Filteri&) {
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
}

} // namespace ledger::izvjestaji
