/*
 * Lists the book entries whose VAT does not agree with the VAT of the invoices behind them. The
 * whole comparison is done in the SQL that Sastavi builds, so every row that comes back is already
 * a mismatch and is only printed. Pocetak writes the table head, Redak one table row per record
 * and Kraj a closing blank row. The column order is kept in two places, the heading table and the
 * chain of cells in Redak, and the two have to agree.
 */
#include "crafts/izvjestaji/Kontrole.h"

#include "platform/ado/TDataSet.h"

namespace crafts::izvjestaji {

using namespace ledger::izvjestaji;

namespace {

// The input VAT of one ObrtniciURA row over all rates. It is tied to the alias u of the subquery
// in Sastavi. COALESCE is applied per column, since one null rate would otherwise make the whole
// sum null.
const QString kPretporez = QStringLiteral(
    "COALESCE(u.Pretporez5MSO, 0) + COALESCE(u.Pretporez10MSO, 0) + COALESCE(u.Pretporez13MSO, 0) + "
    "COALESCE(u.Pretporez22MSO, 0) + COALESCE(u.Pretporez23MSO, 0) + COALESCE(u.Pretporez25MSO, 0)");
// The same sum for the Porez columns under a chosen alias: porez("i") starts with
// COALESCE(i.Porez5, 0) + COALESCE(i.Porez10, 0).
QString porez(const QString& a) {
    QStringList d;
    for (const char* s : {"Porez5", "Porez10", "Porez13", "Porez22", "Porez23", "Porez25"})
        d << QStringLiteral("COALESCE(%1.%2, 0)").arg(a, QLatin1String(s));
    return d.join(QStringLiteral(" + "));
}

// The alignment here serves the headings only; the cells get theirs from the flag passed to
// celija, so a change of alignment has to be made in both.
const struct {
    const char *naslov, *poravnanje;
} kStupciKontrole[] = {{"Dokument", "left"},        {"Broj", "right"},       {"Datum", "left"},
                       {"Konto", "left"},           {"Naziv konta", "left"}, {"Opis", "left"},
                       {"Dugovni", "right"},        {"Potražni", "right"},   {"PDV - KPI", "right"},
                       {"PDV - URA | IRA", "right"}};

// The content goes in as it is, so texts have to pass through Html first. Empty content becomes a
// non-breaking space, which keeps the cell from being empty.
QString celija(const QString& sadrzaj, bool desno) {
    return (desno ? QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">")
                  : QStringLiteral("<td class=\"cell\">")) +
           (sadrzaj.isEmpty() ? QStringLiteral("&nbsp;") : sadrzaj) + QStringLiteral("</td>");
}

} // namespace

// Links are followed in both directions, and UNION drops an item found twice; UNION ALL then keeps
// incoming and outgoing rows with equal amounts apart. For an entry of 50 against invoices of 125
// with VAT 25, the expected VAT is 50 / 125 * 25 = 10.00: an entry with 10.00 is left out, one
// with 12.50 is listed. The tiny addend keeps the divisor from being 0 when no invoice row is
// found. PDVRacuna is the invoices' full VAT, 25 here, not the share compared.
Upit KontrolaPDVaUKPI::Sastavi(const Filteri& f) const {
    Upit u;
    // Per entry: the totals and the VAT of the invoice rows it pays, summed once per row.
    u.sql =
        QStringLiteral(
            "SELECT d.Naziv AS Dokument, z.Broj, z.Datum, k.Konto, k.Naziv AS NazivKonta, s.Opis, "
            "s.Dugovni, s.Potrazni, COALESCE(kpi.PrimitakPDV, 0) + COALESCE(kpi.IzdatakPDV, 0) AS PDVKPI, "
            "r.PDV AS PDVRacuna FROM ObrtniciKPI kpi LEFT JOIN ObrtniciStavke s ON s.ID = kpi.StavkaID "
            "LEFT JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID LEFT JOIN ObrtniciZaglavlja z ON z.ID = "
            "s.ZaglavljeID LEFT JOIN ObrtniciDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID CROSS "
            "JOIN LATERAL (SELECT COALESCE(SUM(x.Ukupno), 0) AS Ukupno, COALESCE(SUM(x.PDV), 0) AS PDV "
            "FROM (SELECT u.UkupniIznos AS Ukupno, ") +
        kPretporez +
        QStringLiteral(
            " AS PDV FROM ObrtniciURA u WHERE u.StavkaID IN (SELECT v.Stavka2ID FROM ObrtniciVeze v "
            "WHERE v.Stavka1ID = s.ID UNION SELECT v.Stavka1ID FROM ObrtniciVeze v WHERE v.Stavka2ID = "
            "s.ID) UNION ALL SELECT i.UkupanIznos, ") +
        porez(QStringLiteral("i")) +
        QStringLiteral(
            " FROM ObrtniciIRA i WHERE i.StavkaID IN (SELECT v.Stavka2ID FROM ObrtniciVeze v WHERE "
            "v.Stavka1ID = s.ID UNION SELECT v.Stavka1ID FROM ObrtniciVeze v WHERE v.Stavka2ID = s.ID) "
            "OR i.ID IN (SELECT ik.IRAID FROM ObrtniciIRAKPI ik WHERE ik.KPIID = kpi.ID)) x) r WHERE "
            "COALESCE(kpi.PrimitakPDV, 0) + COALESCE(kpi.IzdatakPDV, 0) <> 0 AND round((kpi.PrimitakGotovina "
            "+ kpi.PrimitakZiro + kpi.PrimitakNarav + kpi.IzdatakGotovina + kpi.IzdatakZiro + "
            "kpi.IzdatakNarav + kpi.IzdatakClanak) / (0.000000000000001 + r.Ukupno) * r.PDV, 2) <> "
            "round(COALESCE(kpi.PrimitakPDV, 0) + COALESCE(kpi.IzdatakPDV, 0), 2)") +
        UvjetRadneOrganizacije(u, f) + UvjetPerioda(u, f.Od, f.Do) +
        QStringLiteral(" ORDER BY z.Datum, z.Broj");
    return u;
}

void KontrolaPDVaUKPI::Pocetak(const Filteri&) {
    Red(QStringLiteral("<thead style=\"display: table-header-group\">"));
    QString red = QStringLiteral("<tr>");
    const int n = int(std::size(kStupciKontrole));
    // The last heading gets no right border, as no column follows it.
    for (int i = 0; i < n; ++i)
        red += QStringLiteral("<th class=\"cell\" style=\"border-bottom: 1px solid gray; ") +
               (i + 1 < n ? QStringLiteral("border-right: 1px solid gray; ") : QString()) +
               QStringLiteral("text-align: ") + QLatin1String(kStupciKontrole[i].poravnanje) +
               QStringLiteral("\">") + QString::fromUtf8(kStupciKontrole[i].naslov) + QStringLiteral("</th>");
    Red(red + QStringLiteral("</tr>"));
    Red(QStringLiteral("</thead>"));
}

// The cells follow the order of kStupciKontrole. The lambda t escapes texts for HTML, while n
// formats amounts.
void KontrolaPDVaUKPI::Redak(const ado::TDataSet& r, const Filteri&) {
    auto t = [&r](const char* polje) { return Html(r.FieldByName(QLatin1String(polje)).AsString()); };
    auto n = [&r](const char* polje) { return Iznos(Novac(r, QLatin1String(polje))); };
    Red(QStringLiteral("<tr>") + celija(t("Dokument"), false) + celija(t("Broj"), true) +
        celija(DatumTekst(r.FieldByName(QStringLiteral("Datum")).AsDateTime().date()), false) +
        celija(t("Konto"), false) + celija(t("NazivKonta"), false) + celija(t("Opis"), false) +
        celija(n("Dugovni"), true) + celija(n("Potrazni"), true) + celija(n("PDVKPI"), true) +
        celija(n("PDVRacuna"), true) + QStringLiteral("</tr>"));
}

void KontrolaPDVaUKPI::Kraj(const Filteri&) {
    Red(QStringLiteral("<tr><td>&nbsp;</td></tr>"));
}

} // namespace crafts::izvjestaji
