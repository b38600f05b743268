/*
 * Reports the turnover and balance of each cost centre as one table row. The database does all the
 * arithmetic: Sastavi sums the entries per centre and derives the balances, and Redak prints the
 * result without keeping any totals. Sastavi, Pocetak and Redak each ask BezOznake(f) whether the
 * Oznaka column is left out, so the sort order, the heading and the rows must follow the same
 * answer.
 */
#include "ledger/izvjestaji/PregledPoMjestuTroska.h"

#include "ledger/izvjestaji/StanjePoMjestuTroska.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

Upit PregledPoMjestuTroska::Sastavi(const Filteri& f) const {
    Upit u;
    QString raspon;
    // Both ends belong to the range. COALESCE lets a centre with a NULL Oznaka be compared as
    // empty text; a comparison with NULL would drop it whatever the bounds.
    if (f.RasponMjestaTroska)
        raspon = QStringLiteral(" AND COALESCE(m.Oznaka, '') >= ") + u.tekst(f.OdMjestaTroska) +
                 QStringLiteral(" AND COALESCE(m.Oznaka, '') <= ") + u.tekst(f.DoMjestaTroska);
    // The inner query groups before the names are joined, and entries without a cost centre fall
    // out at that join. The range is appended to the join's ON condition, which for an inner join
    // filters as WHERE would. Debit 300 and credit 500 give DugovniS 0, PotrazniS 200 and Saldo
    // -200.
    u.sql =
        QStringLiteral(
            "SELECT COALESCE(m.Oznaka, '') AS Oznaka, m.Naziv AS MjestoTroska, b.MjestoTroskaID, "
            "b.Dugovni, b.Potrazni, GREATEST(b.Dugovni - b.Potrazni, 0) AS DugovniS, GREATEST(b.Potrazni "
            "- b.Dugovni, 0) AS PotrazniS, b.Dugovni - b.Potrazni AS Saldo FROM (SELECT s.MjestoTroskaID, "
            "COALESCE(SUM(s.Dugovni), 0) AS Dugovni, COALESCE(SUM(s.Potrazni), 0) AS Potrazni FROM "
            "FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k "
            "ON k.ID = s.KontoID JOIN VrsteKonta v ON v.ID = k.VrstaKontaID WHERE true") +
        UvjetRadneOrganizacije(u, f) + UvjetKontaMjestaTroska(f) + UvjetPerioda(u, f.Od, f.Do) +
        QStringLiteral(" GROUP BY s.MjestoTroskaID) b JOIN MjestaTroska m ON m.ID = b.MjestoTroskaID") +
        raspon +
        (BezOznake(f) ? QStringLiteral(" ORDER BY m.Naziv")
                      : QStringLiteral(" ORDER BY m.Oznaka NULLS FIRST"));
    return u;
}

void PregledPoMjestuTroska::Parametri(const Filteri& f) const {
    ParametriMjestaTroska(f);
}

void PregledPoMjestuTroska::Pocetak(const Filteri& f) {
    // Left open after "text-align: ", so each use must add the alignment, any span and the closing
    // of the tag.
    const QString c =
        QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; border-right: 1px "
                       "solid gray; text-align: ");
    // This display value lets the heading repeat on each printed page.
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    Red(QStringLiteral("<tr>") +
        (BezOznake(f) ? QString() : c + QStringLiteral("center\" rowspan=\"2\">Oznaka</th>")) + c +
        QStringLiteral("center\" rowspan=\"2\">Profitni centar / mjesto troška</th>") + c +
        QStringLiteral("right\" rowspan=\"2\">Dugovni</th>") + c +
        QStringLiteral("right\" rowspan=\"2\">Potražni</th>") + c +
        QStringLiteral("center\" colspan=\"2\">Saldo</th><th class=\"cell\" style=\"border-bottom: 1px solid "
                       "gray; text-align: right\" rowspan=\"2\">Saldo</th></tr>"));
    // Holds just the two cells under the spanned "Saldo"; the other headings reach down through
    // rowspan.
    Red(QStringLiteral("<tr>") + c + QStringLiteral("right\">Dugovni</th>") + c +
        QStringLiteral("right\">Potražni</th></tr>"));
    Red(QStringLiteral("</thead>"));
}

void PregledPoMjestuTroska::Redak(const ado::TDataSet& r, const Filteri& f) {
    QString red = QStringLiteral("<tr>") +
                  (BezOznake(f) ? QString()
                                : QStringLiteral("<td style=\"text-align: left\">") +
                                      Html(r.FieldByName(QStringLiteral("Oznaka")).AsString()) +
                                      QStringLiteral("</td>")) +
                  QStringLiteral("<td style=\"text-align: left\">") +
                  Html(r.FieldByName(QStringLiteral("MjestoTroska")).AsString()) + QStringLiteral("</td>");
    // The order must match the heading: two turnovers, the balance split by side, then the signed
    // balance.
    for (const char* x : {"Dugovni", "Potrazni", "DugovniS", "PotrazniS", "Saldo"})
        red += QStringLiteral("<td style=\"text-align: right; white-space: nowrap\">") +
               Iznos(Novac(r, QString::fromLatin1(x))) + QStringLiteral("</td>");
    Red(red + QStringLiteral("</tr>"));
}

void PregledPoMjestuTroska::Kraj(const Filteri&) {
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
}

} // namespace ledger::izvjestaji
