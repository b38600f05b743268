/*
 * Builds printable HTML records of price changes and of VAT rate changes for sales documents. The
 * two public entry points at the end open a report, let one of the two printing functions write
 * each document into it, then add the closing tags and finish it. A printing function reads the
 * document header and its lines by ID, writes the company header, and then streams one table with
 * running totals. The report itself is shared state behind the Rep functions, so the printing
 * functions need a report that is already open, and the order of the writes is the order of the
 * page.
 */
#include "sales/ispis/IspisZapisnika.h"

#include "framework/Cursor.h"
#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <memory>

namespace sales::ispis {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// Money and percentage rates both go through here with two decimals; quantities call the formatter
// directly with four. Rounding happens only in the text, so the sums keep the full value.
QString iznos(long double x) {
    return shell::FormatirajIznos(x, 2);
}

struct Zaglavlje {
    QString jedinica;
    QDate datum;
    QString broj;
};

// The LEFT JOIN keeps the header row when the document has no matching business unit; the date and
// number are then still printed.
Zaglavlje procitajZaglavlje(ado::TADOConnection& conn, const QString& id) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT pj.Naziv AS PoslovnaJedinica, z.Datum, z.Broj FROM FakturiranjeZaglavlja z "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID WHERE z.ID = :id");
    q.Parameters.ParamByName("id").SetValue(id);
    q.Open();
    return {q.FieldByName("PoslovnaJedinica").AsString(), q.FieldByName("Datum").Value().toDate(),
            q.FieldByName("Broj").AsString()};
}

// The four rows of the record's header block, as the parameters of the company header.
void blokZaglavlja(ado::TADOConnection& conn, const Zaglavlje& z, const QString& otvaranje,
                   const QString& naslov) {
    // The currency label is looked up for midnight of the document's date, not for today, so
    // reprinting an old record shows the currency that belongs to that date.
    const QString valuta = funkcije::OznakaDomaceValute(conn, QDateTime(z.datum, QTime(0, 0)));
    framework::izvjestaj::RepClear();
    framework::izvjestaj::RepAppend(otvaranje);
    // The rows are inserted as raw HTML, so the texts that come from the database pass through
    // HtmlTekst here. The caller supplies the opening table tag and this function closes it, so
    // otvaranje must open exactly one table.
    const std::pair<const char*, QString> redovi[] = {{"Poslovna jedinica:", HtmlTekst(z.jedinica)},
                                                      {"Datum:", funkcije::KratkiDatum(z.datum)},
                                                      {"Valuta:", HtmlTekst(valuta)},
                                                      {"Broj:", HtmlTekst(z.broj)}};
    for (const auto& [oznaka, vrijednost] : redovi)
        framework::izvjestaj::RepAppend("<tr><td><b>" + QString::fromUtf8(oznaka) + "</b></td><td>" +
                                        vrijednost + "</td></tr>");
    framework::izvjestaj::RepAppend("</table>");
    // The rows have to be appended before this call, because the header is produced from what
    // RepClear and RepAppend have gathered.
    framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"), naslov);
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
}

// The text goes into the markup unchanged, so callers must pass free text through HtmlTekst first.
// The extra attributes follow a closing quote directly and must begin with a space: " nowrap"
// gives align="right" nowrap.
QString celija(const QString& tekst, const char* poravnanje, const QString& dodatak = {}) {
    return "<td class=\"cell\" align=\"" + QString::fromLatin1(poravnanje) + "\"" + dodatak + ">" + tekst +
           "</td>";
}
QString broj(long double x) {
    return celija(iznos(x), "right");
}
QString zbroj(long double x) {
    return "<td class=\"sum\" align=\"right\">" + iznos(x) + "</td>";
}
// Fills the totals row under columns where adding up makes no sense, such as rates and unit
// prices, and keeps the remaining totals under their own columns.
const QString prazanZbroj = QStringLiteral("<td class=\"sum\">&nbsp;</td>");

// The numeric columns read through this are wrapped in ISNULL by both queries, so a missing value
// arrives as 0 and can go straight into the sums.
long double vrijednost(ado::TADOQuery& q, const char* polje) {
    return static_cast<long double>(q.FieldByName(QString::fromLatin1(polje)).AsFloat());
}

} // namespace

// Prints the price change record. Tax is worked out here from the gross amounts, while the rounded
// amounts come from the query. The last parameter is ignored, as the title is fixed. The query is
// held by pointer so that it can be released early when opening fails.
void IspisiZapisnikOPromjeniCijena(ado::TADOConnection& conn, const QString& zaglavljeID, const QString&) {
    const Zaglavlje z = procitajZaglavlje(conn, zaglavljeID);
    auto q = std::make_unique<ado::TADOQuery>();
    q->SetConnection(&conn);
    // PNP is net price / 100 * rate * quantity: a net price of 10, a rate of 3 and a quantity of 5
    // give 1.50. A null old VAT rate falls back to the current one. RazlikaIznos rounds the price
    // difference times quantity, so it can differ from the two rounded amounts subtracted: 0.333
    // to 0.666 for one piece gives 0.33, not 0.67 - 0.33 = 0.34. Dokument describes the earliest
    // line whose IzlazniDokumentID points at this line, and is null if there is none.
    q->SQL.SetText(
        "SELECT s.RedniBroj, r.Oznaka, r.BarCode, r.Masa, ISNULL(s.UlaznaKolicina, 0) AS Kolicina, "
        "jm.Oznaka AS JM, s.RobaNaziv, ISNULL(s.PorezNaPotrosnjuPosto, 0) AS PNP, "
        "ROUND(ISNULL(s.StaraProdajnaCijenaBezPDVa, 0) / 100 * ISNULL(s.PorezNaPotrosnjuPosto, 0) * "
        "ISNULL(s.UlaznaKolicina, 0), 2) AS StariPNPIznos, "
        "ROUND(ISNULL(s.ProdajnaCijenaBezPDVa, 0) / 100 * ISNULL(s.PorezNaPotrosnjuPosto, 0) * "
        "ISNULL(s.UlaznaKolicina, 0), 2) AS NoviPNPIznos, "
        "ISNULL(ISNULL(s.StariPDVPosto, s.PorezNaDodanuVrijednostPosto), 0) AS StariPDVPosto, "
        "ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS NoviPDVPosto, "
        "ISNULL(s.StaraProdajnaCijenaSPDVom, 0) AS StaraCijena, "
        "ROUND(ISNULL(s.StaraProdajnaCijenaSPDVom, 0) * ISNULL(s.UlaznaKolicina, 0), 2) AS StaraIznos, "
        "ISNULL(s.ProdajnaCijenaSPDVom, 0) AS NovaCijena, "
        "ROUND(ISNULL(s.ProdajnaCijenaSPDVom, 0) * ISNULL(s.UlaznaKolicina, 0), 2) AS NovaIznos, "
        "ISNULL(s.ProdajnaCijenaSPDVom, 0) - ISNULL(s.StaraProdajnaCijenaSPDVom, 0) AS RazlikaCijena, "
        "ROUND((ISNULL(s.ProdajnaCijenaSPDVom, 0) - ISNULL(s.StaraProdajnaCijenaSPDVom, 0)) * "
        "ISNULL(s.UlaznaKolicina, 0), 2) AS RazlikaIznos, "
        "(SELECT 'Dokument ' || d.Naziv || ' broj ' || z2.Broj || ' od ' || to_char(z2.Datum, 'DD.MM.YYYY') "
        "|| "
        "', stavka br. ' || s2.RedniBroj FROM FakturiranjeStavke s2 "
        "JOIN FakturiranjeZaglavlja z2 ON z2.ID = s2.ZaglavljeID "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z2.DokumentFakturiranjaID "
        "WHERE s2.IzlazniDokumentID = s.ID ORDER BY z2.Datum, z2.Broj, s2.RedniBroj LIMIT 1) AS Dokument "
        "FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "WHERE s.ZaglavljeID = :id ORDER BY s.RedniBroj");
    q->Parameters.ParamByName("id").SetValue(zaglavljeID);
    try {
        // Opened before anything is written, so a failing query leaves no half-printed record of
        // this document in the report.
        q->Open();
    } catch (const std::exception& e) {
        // The query is released before the message appears, so it is not held while the user reads
        // it. From here on q is null, and the code after the catch block dereferences it; Abort
        // therefore has to leave by throwing. The entry points catch that exception, close the
        // report and pass it on.
        q.reset();
        framework::NormalCursor();
        framework::ShowMessage(QStringLiteral("Došlo je do greške u dohvatu podataka: \r\n\r\n") +
                               QString::fromUtf8(e.what()));
        framework::Abort();
    }
    blokZaglavlja(conn, z, QStringLiteral("<table style=\"width: 100%; border: none;\" cellspacing=\"0\">"),
                  QStringLiteral("Zapisnik o promjeni cijena"));

    RepWrite(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">"));
    // The table-header-group style lets the browser repeat the column headings on each printed
    // page.
    RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">"));
    // The table has 20 columns: six descriptive, three for PNP, four old, four new and three for
    // the difference. Oznaka has no rowspan because Naziv sits beneath it in the second heading
    // row. Any change of columns must be made in both heading rows, the line cells and the totals
    // row together.
    RepWrite(QStringLiteral(
        "<tr><td class=\"okvirRB\" rowspan=\"2\" align=\"right\">Rbr.</td><td class=\"okvirRB\">Oznaka</td>"
        "<td class=\"okvirRB\" rowspan=\"2\">Bar kod</td><td class=\"okvirRB\" rowspan=\"2\">Masa</td>"
        "<td class=\"okvirRB\" rowspan=\"2\" align=\"right\">Količina</td><td class=\"okvirRB\" "
        "rowspan=\"2\">JM</td>"
        "<td class=\"okvirRB\" colspan=\"3\" align=\"center\">PNP</td>"
        "<td class=\"okvirRB\" colspan=\"4\" align=\"center\">Stara</td>"
        "<td class=\"okvirRB\" colspan=\"4\" align=\"center\">Nova</td>"
        "<td class=\"okvirB\" colspan=\"3\" align=\"center\">Razlika</td></tr>"));
    RepWrite(QStringLiteral(
        "<tr><td class=\"okvirRB\">Naziv</td><td class=\"okvirRB\" align=\"right\">Stopa</td>"
        "<td class=\"okvirRB\" align=\"right\">Stari</td><td class=\"okvirRB\" align=\"right\">Novi</td>"
        "<td class=\"okvirRB\" align=\"right\">Stopa</td><td class=\"okvirRB\" align=\"right\">Cijena</td>"
        "<td class=\"okvirRB\" align=\"right\">Porez</td><td class=\"okvirRB\" align=\"right\">Iznos</td>"
        "<td class=\"okvirRB\" align=\"right\">Stopa</td><td class=\"okvirRB\" align=\"right\">Cijena</td>"
        "<td class=\"okvirRB\" align=\"right\">Porez</td><td class=\"okvirRB\" align=\"right\">Iznos</td>"
        "<td class=\"okvirRB\" align=\"right\">Cijena</td><td class=\"okvirRB\" align=\"right\">Porez</td>"
        "<td class=\"okvirB\" align=\"right\">Iznos</td></tr>"));
    RepWrite(QStringLiteral("</thead>"));

    long double sStariPNP = 0, sNoviPNP = 0, sStariPDV = 0, sStaraIznos = 0, sNoviPDV = 0, sNovaIznos = 0,
                sRazlikaPDV = 0, sRazlikaIznos = 0;
    int rb = 0;
    for (; !q->Eof(); q->Next()) {
        framework::izvjestaj::RepStep();
        const long double P = vrijednost(*q, "PNP");
        const long double stariPDVPosto = vrijednost(*q, "StariPDVPosto");
        const long double noviPDVPosto = vrijednost(*q, "NoviPDVPosto");
        const long double staraIznos = vrijednost(*q, "StaraIznos");
        const long double novaIznos = vrijednost(*q, "NovaIznos");
        // The amount includes both PDV and PNP, each charged on the same base, so the two rates
        // are added before dividing. With an amount of 128, PDV 25 and PNP 3, the base is 128 /
        // 1.28 = 100 and the PDV is 25.
        const long double staraOsnovica = staraIznos / (1 + (stariPDVPosto + P) / 100);
        const long double novaOsnovica = novaIznos / (1 + (noviPDVPosto + P) / 100);
        const long double stariPDV = staraOsnovica * stariPDVPosto / 100;
        const long double noviPDV = novaOsnovica * noviPDVPosto / 100;
        const long double razlikaPDV = noviPDV - stariPDV;
        sStariPNP += vrijednost(*q, "StariPNPIznos");
        sNoviPNP += vrijednost(*q, "NoviPNPIznos");
        // The tax is added up unrounded, so a total may differ from the sum of the printed cells:
        // two lines of 0.014 show 0.01 each but total 0.03.
        sStariPDV += stariPDV;
        sStaraIznos += staraIznos;
        sNoviPDV += noviPDV;
        sNovaIznos += novaIznos;
        sRazlikaPDV += razlikaPDV;
        sRazlikaIznos += vrijednost(*q, "RazlikaIznos");
        RepWrite("<tr>" + celija(QString::number(++rb), "right") +
                 celija(HtmlTekst(q->FieldByName("Oznaka").AsString()), "left") +
                 celija(HtmlTekst(q->FieldByName("BarCode").AsString()), "left") +
                 celija(HtmlTekst(q->FieldByName("Masa").AsString()), "left") +
                 celija(shell::FormatirajIznos(vrijednost(*q, "Kolicina"), 4), "right") +
                 celija(HtmlTekst(q->FieldByName("JM").AsString()), "left") +
                 celija(iznos(P), "right", QStringLiteral(" nowrap")) +
                 broj(vrijednost(*q, "StariPNPIznos")) + broj(vrijednost(*q, "NoviPNPIznos")) +
                 broj(stariPDVPosto) + broj(vrijednost(*q, "StaraCijena")) + broj(stariPDV) +
                 broj(staraIznos) + broj(noviPDVPosto) + broj(vrijednost(*q, "NovaCijena")) + broj(noviPDV) +
                 broj(novaIznos) + broj(vrijednost(*q, "RazlikaCijena")) + broj(razlikaPDV) +
                 broj(vrijednost(*q, "RazlikaIznos")) + "</tr>");
        // The name gets a row of its own under the code, matching the two-level heading, and the
        // row is left out when the name is empty.
        const QString naziv = q->FieldByName("RobaNaziv").AsString();
        if (!naziv.isEmpty())
            RepWrite("<tr><td class=\"cell\">&nbsp;</td>" +
                     celija(HtmlTekst(naziv), "left", " colspan=\"16\"") + "</tr>");
        if (!q->FieldByName("Dokument").IsNull())
            RepWrite("<tr><td class=\"cell\">&nbsp;</td>" +
                     celija(HtmlTekst(q->FieldByName("Dokument").AsString()), "left", " colspan=\"16\"") +
                     "</tr>");
    }
    // The label spans the six descriptive columns; the 14 cells after it must follow the order of
    // the line cells.
    RepWrite("<tr><td class=\"sum\" colspan=\"6\" align=\"left\">Ukupno:</td>" + prazanZbroj +
             zbroj(sStariPNP) + zbroj(sNoviPNP) + prazanZbroj + prazanZbroj + zbroj(sStariPDV) +
             zbroj(sStaraIznos) + prazanZbroj + prazanZbroj + zbroj(sNoviPDV) + zbroj(sNovaIznos) +
             prazanZbroj + zbroj(sRazlikaPDV) + zbroj(sRazlikaIznos) + "</tr>");
    RepWrite(QStringLiteral("</table>"));
    q->Close();
}

// Prints the VAT change record. Unlike the price record, it takes the tax amounts from the query
// and has the goods name in a column of its own. An exception raised here goes straight to the
// entry point, which closes the report.
void IspisiZapisnikOPromjeniPDVa(ado::TADOConnection& conn, const QString& zaglavljeID, const QString&) {
    const Zaglavlje z = procitajZaglavlje(conn, zaglavljeID);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The lateral subquery names the old and new gross price, the PNP rate and the quantity once,
    // for use in the tax formulas. PDV is what remains of the gross price after removing PNP and
    // the stored net price: gross 128, PNP 3, PDV 25, net 100 and quantity 2 give (128 - 3) * 2 -
    // 200 = 50. These tax amounts are not rounded, and a null old rate counts as 0 here.
    q.SQL.SetText(
        "SELECT r.Oznaka, jm.Oznaka AS JM, s.RobaNaziv, ISNULL(s.UlaznaKolicina, 0) AS Kolicina, "
        "ISNULL(s.PorezNaPotrosnjuPosto, 0) AS PNP, "
        "ROUND(ISNULL(s.StaraProdajnaCijenaBezPDVa, 0) / 100 * ISNULL(s.PorezNaPotrosnjuPosto, 0) * "
        "ISNULL(s.UlaznaKolicina, 0), 2) AS StariPNPIznos, "
        "ROUND(ISNULL(s.ProdajnaCijenaBezPDVa, 0) / 100 * ISNULL(s.PorezNaPotrosnjuPosto, 0) * "
        "ISNULL(s.UlaznaKolicina, 0), 2) AS NoviPNPIznos, "
        "ISNULL(s.StariPDVPosto, 0) AS StariPDVPosto, ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS "
        "NoviPDVPosto, "
        "ISNULL(s.StaraProdajnaCijenaSPDVom, 0) AS StaraCijena, "
        "ROUND(ISNULL(s.StaraProdajnaCijenaSPDVom, 0) * ISNULL(s.UlaznaKolicina, 0), 2) AS "
        "StariProdajniIznosSPDVom, "
        "ISNULL(s.ProdajnaCijenaSPDVom, 0) AS NovaCijena, "
        "ISNULL(s.ProdajnaCijenaSPDVom, 0) - ISNULL(s.StaraProdajnaCijenaSPDVom, 0) AS Razlika, "
        "ROUND((ISNULL(s.ProdajnaCijenaSPDVom, 0) - ISNULL(s.StaraProdajnaCijenaSPDVom, 0)) * "
        "ISNULL(s.UlaznaKolicina, 0), 2) AS RazlikaIznos, "
        "(G1 - G1 * P / (P + ISNULL(s.StariPDVPosto, 0) + 100)) * Q - ISNULL(s.StaraProdajnaCijenaBezPDVa, "
        "0) * Q "
        "AS StariPDVIznos, "
        "(G2 - G2 * P / (P + ISNULL(s.PorezNaDodanuVrijednostPosto, 0) + 100)) * Q - "
        "ISNULL(s.ProdajnaCijenaBezPDVa, 0) * Q AS PDVIznos "
        "FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "CROSS JOIN LATERAL (SELECT ISNULL(s.StaraProdajnaCijenaSPDVom, 0) AS G1, "
        "ISNULL(s.ProdajnaCijenaSPDVom, 0) AS G2, ISNULL(s.PorezNaPotrosnjuPosto, 0) AS P, "
        "ISNULL(s.UlaznaKolicina, 0) AS Q) v "
        "WHERE s.ZaglavljeID = :id ORDER BY s.RedniBroj");
    q.Parameters.ParamByName("id").SetValue(zaglavljeID);
    q.Open();
    blokZaglavlja(conn, z, QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"),
                  QStringLiteral("Zapisnik o promjeni PDV-a"));

    RepWrite(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">"));
    RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">"));
    // This table has 18 columns, and within the old and new groups the tax comes before the price,
    // the reverse of the price record. Line cells and totals follow that order.
    RepWrite(QStringLiteral(
        "<tr><td class=\"okvirRB\" rowspan=\"2\" align=\"right\">Rbr.</td><td class=\"okvirRB\" "
        "rowspan=\"2\">Oznaka</td><td class=\"okvirRB\" rowspan=\"2\">Naziv robe</td>"
        "<td class=\"okvirRB\" rowspan=\"2\" align=\"right\">Količina</td><td class=\"okvirRB\" "
        "rowspan=\"2\">Mjera</td><td class=\"okvirRB\" colspan=\"3\" align=\"center\">PNP</td>"
        "<td class=\"okvirRB\" colspan=\"4\" align=\"center\">Stara</td>"
        "<td class=\"okvirRB\" colspan=\"4\" align=\"center\">Nova</td>"
        "<td class=\"okvirB\" colspan=\"2\" align=\"center\">Razlika</td></tr>"));
    RepWrite(QStringLiteral(
        "<tr><td class=\"okvirRB\" align=\"right\">Stopa</td><td class=\"okvirRB\" align=\"right\">Stari</td>"
        "<td class=\"okvirRB\" align=\"right\">Novi</td>"
        "<td class=\"okvirRB\" align=\"right\">Stopa</td><td class=\"okvirRB\" align=\"right\">Porez</td>"
        "<td class=\"okvirRB\" align=\"right\">Cijena</td><td class=\"okvirRB\" align=\"right\">Iznos</td>"
        "<td class=\"okvirRB\" align=\"right\">Stopa</td><td class=\"okvirRB\" align=\"right\">Porez</td>"
        "<td class=\"okvirRB\" align=\"right\">Cijena</td><td class=\"okvirRB\" align=\"right\">Iznos</td>"
        "<td class=\"okvirRB\" align=\"right\">Cijena</td><td class=\"okvirB\" "
        "align=\"right\">Iznos</td></tr>"));
    RepWrite(QStringLiteral("</thead>"));

    const QString gore = QStringLiteral(" valign=\"top\"");
    // Both helpers align cells to the top, so the figures stay level with the first line of a long
    // name. Only the text helper calls HtmlTekst, since the formatted numbers need no escaping.
    auto b = [&gore](long double x) { return celija(iznos(x), "right", gore); };
    auto t = [&gore](const QString& x) { return celija(HtmlTekst(x), "left", gore); };
    long double sStariPNP = 0, sNoviPNP = 0, sStariPDV = 0, sStariIznos = 0, sPDV = 0, sNoviIznos = 0,
                sRazlikaIznos = 0;
    int rb = 0;
    for (; !q.Eof(); q.Next()) {
        framework::izvjestaj::RepStep();
        // The new amount is not rounded; the old one was rounded by the query.
        const long double noviIznos = vrijednost(q, "NovaCijena") * vrijednost(q, "Kolicina");
        sStariPNP += vrijednost(q, "StariPNPIznos");
        sNoviPNP += vrijednost(q, "NoviPNPIznos");
        sStariPDV += vrijednost(q, "StariPDVIznos");
        sStariIznos += vrijednost(q, "StariProdajniIznosSPDVom");
        sPDV += vrijednost(q, "PDVIznos");
        // Three lines of one piece at 0.333 print as 0.33 each, yet this total prints as 1.00.
        sNoviIznos += noviIznos;
        sRazlikaIznos += vrijednost(q, "RazlikaIznos");
        RepWrite("<tr>" + celija(QString::number(++rb), "right", gore) +
                 t(q.FieldByName("Oznaka").AsString()) + t(q.FieldByName("RobaNaziv").AsString()) +
                 celija(shell::FormatirajIznos(vrijednost(q, "Kolicina"), 4), "right", gore) +
                 t(q.FieldByName("JM").AsString()) + b(vrijednost(q, "PNP")) +
                 b(vrijednost(q, "StariPNPIznos")) + b(vrijednost(q, "NoviPNPIznos")) +
                 b(vrijednost(q, "StariPDVPosto")) + b(vrijednost(q, "StariPDVIznos")) +
                 b(vrijednost(q, "StaraCijena")) + b(vrijednost(q, "StariProdajniIznosSPDVom")) +
                 b(vrijednost(q, "NoviPDVPosto")) + b(vrijednost(q, "PDVIznos")) +
                 b(vrijednost(q, "NovaCijena")) + b(noviIznos) + b(vrijednost(q, "Razlika")) +
                 b(vrijednost(q, "RazlikaIznos")) + "</tr>");
    }
    RepWrite("<tr><td class=\"sum\" colspan=\"5\" align=\"right\">Ukupno:</td>" + prazanZbroj +
             zbroj(sStariPNP) + zbroj(sNoviPNP) + prazanZbroj + zbroj(sStariPDV) + prazanZbroj +
             zbroj(sStariIznos) + prazanZbroj + zbroj(sPDV) + prazanZbroj + zbroj(sNoviIznos) + prazanZbroj +
             zbroj(sRazlikaIznos) + "</tr>");
    RepWrite(QStringLiteral("</table>"));
}

// Shows the record of a single document. A missing right or an empty ID returns false before a
// report is opened, so nothing needs closing. Otherwise the result tells whether RepEnd returned
// an object.
bool PregledZapisnika(QWidget* forma, ado::TADOConnection& conn, const QString& zaglavljeID,
                      const QString& nazivDokumenta, bool promjenaPDVa) {
    if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"),
                                                     true))
        return false;
    if (zaglavljeID.isEmpty())
        return false;
    // The number of lines is passed to RepBegin because the printing loops call RepStep once per
    // line.
    const int stavki =
        framework::Skalar(conn, "SELECT COUNT(*) FROM FakturiranjeStavke WHERE ZaglavljeID = :id",
                          {{"id", zaglavljeID}})
            .toInt();
    framework::izvjestaj::RepBegin(stavki, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Prodaja - ") + nazivDokumenta);
    try {
        if (promjenaPDVa)
            IspisiZapisnikOPromjeniPDVa(conn, zaglavljeID, nazivDokumenta);
        else
            IspisiZapisnikOPromjeniCijena(conn, zaglavljeID, nazivDokumenta);
    } catch (...) {
        // The report is already open, so it must be closed on any exception, including the one
        // from Abort. Rethrowing leaves the handling to the caller.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
    return framework::izvjestaj::RepEnd(forma, false) != nullptr;
}

// Prints several documents of the same kind into one report, in the order of the list. An
// exception in one document ends the whole run: the report is closed and the remaining documents
// are not printed.
bool IspisiZapisnikeDokumenata(QWidget* forma, ado::TADOConnection& conn, const QStringList& dokumenti,
                               const QString& nazivDokumenta, bool promjenaPDVa) {
    if (dokumenti.isEmpty())
        return false;
    framework::izvjestaj::RepBegin(static_cast<int>(dokumenti.size()), false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Prodaja - ") + nazivDokumenta);
    try {
        for (int i = 0; i < dokumenti.size(); ++i) {
            if (promjenaPDVa)
                IspisiZapisnikOPromjeniPDVa(conn, dokumenti[i], nazivDokumenta);
            else
                IspisiZapisnikOPromjeniCijena(conn, dokumenti[i], nazivDokumenta);
            // The break goes between documents only, so three documents get two breaks and no
            // blank page follows the last one.
            if (i + 1 < dokumenti.size())
                RepWrite(QStringLiteral("<div style=\"page-break-after: always\">&nbsp;</div>"));
        }
    } catch (...) {
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    // The closing tags are written once, after the last document, and before RepEnd finishes the
    // report.
    RepWrite(QStringLiteral("</body>"));
    RepWrite(QStringLiteral("</html>"));
    return framework::izvjestaj::RepEnd(forma, false) != nullptr;
}

} // namespace sales::ispis
