/*
 * Builds the query and the HTML for balances by account and partner, with one table per block and
 * one row per cost centre. A block stays open across calls of Redak: konto_ and partner_ hold the
 * names it was opened for, otvoren_ tells whether its table is open, and zbroj_ carries its
 * running totals. Redak closes the old block and opens the next when either name changes, and Kraj
 * closes the last one. The calls therefore have to come as Pocetak, then the rows, then Kraj.
 */
#include "ledger/izvjestaji/StanjePoPartneruIMjestuTroska.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/izvjestaji/StanjePoMjestuTroska.h"
#include "platform/ado/TDataSet.h"

namespace ledger::izvjestaji {

namespace {

// The order is that of the printed columns. Redak uses the same index for the cell and for zbroj_,
// so a change here must be matched in the table heads, in the size of zbroj_ and in the aliases of
// Sastavi.
const char* const kIznosiStanja[] = {"Dugovni", "Potrazni", "SaldoDugovni", "SaldoPotrazni", "Saldo"};
const QString kNovaStranica = QStringLiteral("cbNovaStranica");

} // namespace

Upit StanjePoPartneruIMjestuTroska::Sastavi(const Filteri& f) const {
    Upit u;
    // The sums are made first and the names joined to the finished groups. Items without a partner
    // have a null PoslovniPartnerID, which GROUP BY gathers into one group per cost centre and
    // account.
    const QString grupe =
        QStringLiteral(
            "SELECT s.PoslovniPartnerID, s.MjestoTroskaID, s.KontoID, SUM(s.Dugovni) AS Dugovni, "
            "SUM(s.Potrazni) AS Potrazni FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = "
            "s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID JOIN VrsteKonta v ON v.ID = "
            "k.VrstaKontaID WHERE v.Naziv IN ('Mjesto troška', 'Analitički s mjestom troška')") +
        UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) + UvjetKonta(u, f) + UvjetPartnera(u, f) +
        QStringLiteral(" GROUP BY s.PoslovniPartnerID, s.MjestoTroskaID, s.KontoID");
    // Only the cost-centre range is copied, so nothing else that f holds reaches
    // UvjetMjestaTroska.
    Filteri mjesta;
    mjesta.RasponMjestaTroska = f.RasponMjestaTroska;
    mjesta.OdMjestaTroska = f.OdMjestaTroska;
    mjesta.DoMjestaTroska = f.DoMjestaTroska;
    // Adding the absolute value and halving keeps a balance only on its own side. Debit 100 and
    // credit 30 give SaldoDugovni (70 + 70) / 2 = 70, SaldoPotrazni (-70 + 70) / 2 = 0 and Saldo
    // 70; swapped, they give 0, 70 and -70. The LEFT JOIN keeps groups without a partner, while
    // the inner join to MjestaTroska drops groups without a cost centre.
    u.sql = QStringLiteral("SELECT ") + Konto(f) +
            QStringLiteral(" || ' ' || COALESCE(k.Naziv, '') AS KontoNaziv, ") + Konto(f) +
            QStringLiteral(
                " AS Konto, CASE WHEN g.PoslovniPartnerID IS NULL THEN '[bez poslovnog partnera]' ELSE "
                "COALESCE(p.Naziv1, '') || ' ' || COALESCE(p.Naziv2, '') END AS PoslovniPartnerNaziv, "
                "m.Oznaka AS MjestoTroskaOznaka, m.Naziv AS MjestoTroskaNaziv, g.Dugovni, g.Potrazni, "
                "(g.Dugovni - g.Potrazni + abs(g.Dugovni - g.Potrazni)) / 2 AS SaldoDugovni, (g.Potrazni - "
                "g.Dugovni + abs(g.Potrazni - g.Dugovni)) / 2 AS SaldoPotrazni, g.Dugovni - g.Potrazni AS "
                "Saldo FROM (") +
            grupe +
            QStringLiteral(
                ") g JOIN KontniPlan k ON k.ID = g.KontoID JOIN MjestaTroska m ON m.ID = g.MjestoTroskaID "
                "LEFT JOIN PoslovniPartneri p ON p.ID = g.PoslovniPartnerID WHERE true") +
            UvjetMjestaTroska(u, mjesta) + QStringLiteral(" ORDER BY ") + Konto(f) +
            QStringLiteral(", p.Naziv1, m.Naziv");
    return u;
}

void StanjePoPartneruIMjestuTroska::Parametri(const Filteri& f) const {
    if (!f.PartnerID.isEmpty())
        Parametar(QStringLiteral("Poslovni partner"), Html(f.PartnerNaziv));
    ParametriMjestaTroska(f);
}

void StanjePoPartneruIMjestuTroska::Pocetak(const Filteri&) {
    // Every block is a table of its own.
    Red(QStringLiteral("</table>"));
    // Keeps a printed row from being split between two pages.
    Red(QStringLiteral("<style>tr {page-break-inside: avoid; page-break-after: auto; }</style>"));
    konto_.clear();
    partner_.clear();
    otvoren_ = false;
}

// Prints the totals row and ends the table. Without an open block it does nothing, so Redak can
// call it before the first block and Kraj after a report with no rows.
void StanjePoPartneruIMjestuTroska::ZatvoriBlok(bool josRedova, const Filteri& f) {
    if (!otvoren_)
        return;
    QString r = QStringLiteral("<tr><td class=\"okvirT\" colspan=\"2\">&nbsp;</td>");
    for (rtl::Currency& z : zbroj_) {
        r += QStringLiteral("<td class=\"okvirT\" style=\"text-align: right\"><b>") + Iznos(z) +
             QStringLiteral("</b></td>");
        // z refers to the element of zbroj_ itself, so this clears the total for the next block
        // once it is printed.
        z = rtl::Currency();
    }
    Red(r + QStringLiteral("</tr>"));
    Red(QStringLiteral("</table>"));
    // With the page option the break is written only if another block follows; otherwise the
    // report would end in an empty page.
    if (!f.Opcija(kNovaStranica))
        Red(QStringLiteral("<div>&nbsp;</div>"));
    else if (josRedova)
        Red(QStringLiteral("<div style=\"page-break-after: always\">&nbsp;</div>"));
    otvoren_ = false;
}

void StanjePoPartneruIMjestuTroska::Redak(const ado::TDataSet& r, const Filteri& f) {
    const QString konto = r.FieldByName(QStringLiteral("KontoNaziv")).AsString();
    const QString partner = r.FieldByName(QStringLiteral("PoslovniPartnerNaziv")).AsString();
    if (!otvoren_ || konto != konto_ || partner != partner_) {
        // True for the very first row only. It has to be worked out before konto_ and partner_
        // take the new names below.
        const bool prvi = !otvoren_ && konto_.isEmpty() && partner_.isEmpty();
        ZatvoriBlok(true, f);
        // With a page per block the entity's header heads every block (the first has it).
        if (f.Opcija(kNovaStranica) && !prvi) {
            framework::izvjestaj::RepHeader(QStringLiteral("Financijsko knjigovodstvo"), Naziv());
            Red(QStringLiteral("<div>&nbsp;</div>"));
        }
        konto_ = konto;
        partner_ = partner;
        otvoren_ = true;
        Red(QStringLiteral("Konto: <b>") + Html(konto) + QStringLiteral("</b><br>"));
        Red(QStringLiteral("Poslovni partner: <b>") + Html(partner) + QStringLiteral("</b><br><br>"));
        Red(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        const QString siva = QStringLiteral("border-bottom: 1px solid gray; border-right: 1px solid gray; ");
        Red(QStringLiteral("<thead style=\"display: table-header-group\"><tr>"));
        // The head takes two rows: the second holds only the debit and credit cells under the
        // first "Saldo", and the other heads span both. That makes seven columns, two of text and
        // the five amounts.
        Red(QStringLiteral("<th class=\"okvirLTRB\" rowspan=\"2\" style=\"") + siva +
            QStringLiteral("text-align: left\">Prof.centar/mj.troška</th>"));
        Red(QStringLiteral("<th class=\"okvirTRB\" rowspan=\"2\" style=\"") + siva +
            QStringLiteral("text-align: left\">Oznaka</th>"));
        Red(QStringLiteral("<th class=\"okvirTRB\" rowspan=\"2\" style=\"") + siva +
            QStringLiteral("text-align: right\">Dugovni</th>"));
        Red(QStringLiteral("<th class=\"okvirTRB\" rowspan=\"2\" style=\"") + siva +
            QStringLiteral("text-align: right\">Potražni</th>"));
        Red(QStringLiteral("<th class=\"okvirTRB\" colspan=\"2\" style=\"") + siva +
            QStringLiteral("text-align: center\">Saldo</th>"));
        Red(QStringLiteral(
            "<th class=\"okvirTRB\" rowspan=\"2\" style=\"border-bottom: 1px solid gray; text-align: "
            "right\">Saldo</th>"));
        Red(QStringLiteral("</tr><tr>"));
        Red(QStringLiteral("<th class=\"okvirRB\" style=\"") + siva +
            QStringLiteral("text-align: right\">Dugovni</th>"));
        Red(QStringLiteral("<th class=\"okvirRB\" style=\"") + siva +
            QStringLiteral("text-align: right\">Potražni</th>"));
        Red(QStringLiteral("</tr></thead>"));
    }
    const QString rub = QStringLiteral("border-bottom: 1px solid gray; border-right: 1px solid gray");
    QString red =
        QStringLiteral("<tr><td class=\"cell\" style=\"text-align: left; ") + rub + QStringLiteral("\">") +
        Html(r.FieldByName(QStringLiteral("MjestoTroskaNaziv")).AsString()) +
        QStringLiteral("</td><td class=\"cell\" style=\"text-align: left; ") + rub + QStringLiteral("\">") +
        Html(r.FieldByName(QStringLiteral("MjestoTroskaOznaka")).AsString()) + QStringLiteral("</td>");
    for (int i = 0; i < 5; ++i) {
        const rtl::Currency x = Novac(r, QString::fromLatin1(kIznosiStanja[i]));
        zbroj_[i] += x;
        red += QStringLiteral("<td class=\"cell\" style=\"text-align: right; ") + rub +
               QStringLiteral("\">") + Iznos(x) + QStringLiteral("</td>");
    }
    Red(red + QStringLiteral("</tr>"));
}

void StanjePoPartneruIMjestuTroska::Kraj(const Filteri& f) {
    // False because no block follows, so no page break is written after the last table.
    ZatvoriBlok(false, f);
    // The frame closes the page's table.
    Red(QStringLiteral("<table>"));
}

} // namespace ledger::izvjestaji
