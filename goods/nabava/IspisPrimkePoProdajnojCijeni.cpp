/*
 * Renders one document of the Fakturiranje tables as HTML for the report writer, valued at selling
 * amounts including VAT. Two queries are opened once, one for the lines with the header fields
 * repeated on every row, the other for the tax recapitulation, and both result sets are replayed
 * for each copy. A copy builds its header block first, then the company header, then a single
 * string with the lines, total, notes, recapitulation and signature area. The small helpers above
 * the main function handle escaping, number cells and boxed text. Reading goes through the current
 * row of the line query, so the position of that cursor matters throughout.
 */
#include "goods/nabava/IspisPrimkePoProdajnojCijeni.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <QDateTime>

namespace goods::nabava {

using rtl::Currency;

namespace {

// Text is escaped here before it enters the markup, so a name such as "A & B <C>" prints literally
// and cannot break the table.
QString htmlPrimke(const QString& s) {
    return s.toHtmlEscaped();
}

QString iznosPrimke(Currency x) {
    return htmlPrimke(shell::FormatirajIznos(x, 2));
}

// The cell content goes in as it stands, so the caller must pass escaped text. The colspan
// attribute is written only for a span above 1.
QString celijaBroja(const QString& x, int span = 1) {
    return QStringLiteral("<td align=\"right\" nowrap%1>")
               .arg(span > 1 ? QStringLiteral(" colspan=\"%1\"").arg(span) : QString()) +
           x + QStringLiteral("</td>");
}

// The text is inserted as HTML, so callers escape it first and may add tags of their own. It is
// appended after arg() has run, which keeps a "%1" inside a user's text from being taken for a
// placeholder.
QString okvirPrimke(const QString& tekst, bool podebljano) {
    return QStringLiteral("<div style=\"text-align: justify; border: 1px solid black; padding: 3mm;%1\">")
               .arg(podebljano ? QStringLiteral(" font-weight: bold;") : QString()) +
           tekst + QStringLiteral("</div>");
}

// The date 30.12.1899 is day zero of the OLE date type and stands for an empty value here, just
// like null. Only the date part is compared, so a time of day stored on that date counts as empty
// too.
bool praznoVrijeme(const QVariant& v) {
    return v.isNull() || v.toDateTime().date() == QDate(1899, 12, 30);
}

} // namespace

// With zero or fewer copies nothing is written, though both queries still run. A document without
// lines gives an empty line query, so its copies hold the title, the column headings and the
// closing parts but no header details; the IsEmpty() checks below exist for that case.
void IspisiPrimkuPoProdajnojCijeni(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                   const QString& NazivDokumenta, bool, bool, int BrojPrimjeraka) {
    ado::TADOQuery q(nullptr, QStringLiteral("qIspis"));
    q.SetConnection(&conn);
    // The joins to lines, goods, business unit and document type are inner, so a line whose goods
    // record is missing drops out of the print. Partner, units of measure and delivery period are
    // optional and come back null. Amounts are cast to four decimals, the precision of Currency,
    // and null amounts become zero, so the later comparisons with Currency() cover both.
    q.SQL.SetText(QStringLiteral(
        "SELECT pj.Oznaka AS PJOznaka, pj.Naziv AS PJNaziv, ISNULL(pj.PorezNaPotrosnju, 0) AS "
        "PorezNaPotrosnju, "
        "z.Broj, z.Datum, z.Opis, z.Napomena, pp.Naziv1, pp.EMail, pp.Adresa, pp.Mjesto, pp.Telefon, "
        "pp.KontaktOsoba, s.RobaNaziv, r.Oznaka AS RobaOznaka, CAST(ISNULL(r.Masa, 0) AS numeric(19, 4)) AS "
        "Masa, "
        "jm.Oznaka AS JM, mjm.Oznaka AS MedjuJM, "
        "CAST(ISNULL(s.UlaznaKolicina, 0) AS numeric(19, 4)) AS UlaznaKolicina, "
        "CAST(ISNULL(s.UlaznaCijena, 0) AS numeric(19, 4)) AS UlaznaCijena, "
        "CAST(ISNULL(s.UlazniRabatPosto, 0) AS numeric(19, 4)) AS UlazniRabatPosto, "
        "CAST(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS numeric(19, 4)) AS PDVPosto, "
        "CAST(ISNULL(s.PorezNaPotrosnjuPosto, 0) AS numeric(19, 4)) AS PNPPosto, "
        "CAST(ISNULL(s.ProdajniIznosSPDVom, 0) AS numeric(19, 4)) AS ProdajniIznosSPDVom, "
        "CAST(ISNULL(s.PovratnaNaknadaCijena, 0) AS numeric(19, 4)) AS PovratnaNaknadaCijena, "
        "CAST(ISNULL(s.PovratnaNaknadaIznos, 0) AS numeric(19, 4)) AS PovratnaNaknadaIznos, "
        "s.Opis AS StavkaOpis, s.Napomena AS StavkaNapomena, s.DatumUsluge, "
        "pd.ID AS PeriodID, pd.Oznaka AS PeriodOznaka, pd.Naziv AS PeriodNaziv, pd.KontrolnoVrijemeOd, "
        "pd.KontrolnoVrijemeDo, d.TekstZaglavlja, d.TekstPodnozja "
        "FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID "
        "JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "LEFT JOIN FakturiranjeJediniceMjere mjm ON mjm.ID = r.MedjuodnosJedinicaMjereID "
        "LEFT JOIN ProizvodnjaPeriodiDostave pd ON pd.ID = z.PeriodDostaveID "
        "WHERE z.ID = :id ORDER BY s.RedniBroj"));
    q.Parameters.ParamByName("id").SetValue(documents::GuidParametar(ZaglavljeID), ado::ftGuid);
    q.Open();
    // The recapitulation: one row per VAT kind, VAT rate and consumption-tax rate of the items.
    ado::TADOQuery rek(nullptr, QStringLiteral("qRekapitulacija"));
    rek.SetConnection(&conn);
    // The base is worked back from the gross amount: the return fee is taken off first, then the
    // rest is divided by one plus both tax rates. For a gross of 126, a fee of 1, VAT 25 and no
    // consumption tax, (126 - 1) / 1.25 gives a base of 100 and VAT of 25, while the total stays
    // 126. Rounding comes after summing, once per group. A line without a VAT kind finds no match
    // in the inner join and is missing here, though it still counts in the total of the lines.
    rek.SQL.SetText(QStringLiteral(
        "SELECT p.Oznaka, p.Naziv, x.v, "
        "CAST(round(sum((x.IG - x.F) / (1 + x.v / 100 + x.p / 100)), 2) AS numeric(19, 2)) AS Osnovica, "
        "CAST(round(sum((x.IG - x.F) / (1 + x.v / 100 + x.p / 100) * x.v / 100), 2) AS numeric(19, 2)) AS "
        "PDV, "
        "CAST(round(sum(CASE WHEN x.p <> 0 THEN x.IN / 100 * x.p ELSE 0 END), 2) AS numeric(19, 2)) AS PNP, "
        "CAST(round(sum(x.F), 2) AS numeric(19, 2)) AS Naknada, "
        "CAST(round(sum(x.IG), 2) AS numeric(19, 2)) AS Ukupno "
        "FROM (SELECT s.PorezNaDodanuVrijednostID, CAST(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS "
        "numeric) AS v, "
        "CAST(ISNULL(s.PorezNaPotrosnjuPosto, 0) AS numeric) AS p, CAST(ISNULL(s.ProdajniIznosSPDVom, 0) AS "
        "numeric) AS IG, CAST(ISNULL(s.PovratnaNaknadaIznos, 0) AS numeric) AS F, "
        "CAST(ISNULL(s.ProdajniIznosBezPDVa, 0) AS numeric) AS IN FROM FakturiranjeStavke s WHERE "
        "s.ZaglavljeID = :id) x JOIN PoreziNaDodanuVrijednostZaglavlja p ON p.ID = "
        "x.PorezNaDodanuVrijednostID "
        "GROUP BY p.Oznaka, p.Naziv, x.PorezNaDodanuVrijednostID, x.v, x.p ORDER BY p.Oznaka, x.v, x.p"));
    rek.Parameters.ParamByName("id").SetValue(documents::GuidParametar(ZaglavljeID), ado::ftGuid);
    rek.Open();

    // Reads the named field from the row the query stands on at the time of the call, and returns
    // it already escaped.
    const auto t = [&q](const char* f) { return htmlPrimke(q.FieldByName(QLatin1String(f)).AsString()); };
    // The business unit decides, for the whole document, whether the consumption tax column
    // appears. The table widths and the recapitulation below depend on this flag and must change
    // together with it.
    const bool pnp = !q.IsEmpty() && q.FieldByName("PorezNaPotrosnju").AsInteger() == 1;
    const QDateTime dan = q.IsEmpty() ? QDateTime() : q.FieldByName("Datum").AsDateTime();
    // The currency abbreviation depends on the document date, so it is looked up only when there
    // is a valid one.
    const QString kratica = dan.isValid() ? htmlPrimke(funkcije::KraticaDomaceValute(conn, dan)) : QString();
    // Width of the text cell in the extra rows under a line. The table has 9 columns, or 10 with
    // consumption tax; an extra row has one empty cell on the left and one on the right, which
    // leaves 7 or 8.
    const int stupci = pnp ? 8 : 7;
    for (int kopija = 0; kopija < BrojPrimjeraka; ++kopija) {
        // The break comes before every copy but the first, so three copies get two breaks and no
        // blank page follows the last one.
        if (kopija > 0)
            framework::izvjestaj::RepWrite(
                QStringLiteral("<div style=\"page-break-after: always\"><br></div>"));
        // The line loop of the previous copy leaves the cursor past the end, so the header fields
        // would not be readable without going back.
        q.First();
        // The header block above the company header.
        framework::izvjestaj::RepClear();
        QString p = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
        // Appends one label and value row to the header block. Both texts go in unescaped, since
        // the partner's value carries its own line breaks; vrh aligns the label with the first
        // line of such a value.
        const auto red = [&p](const QString& naslov, const QString& vrijednost, bool vrh = false) {
            const QString v = vrh ? QStringLiteral(" valign=\"top\"") : QString();
            p += QStringLiteral("<tr><td%1><b>").arg(v) + naslov + QStringLiteral("</b></td><td%1>").arg(v) +
                 vrijednost + QStringLiteral("</td></tr>");
        };
        if (!q.IsEmpty()) {
            red(QStringLiteral("Poslovna jedinica:"), t("PJOznaka") + QStringLiteral(" ") + t("PJNaziv"));
            red(QStringLiteral("Datum:"), htmlPrimke(dan.toString(QStringLiteral("dd.MM.yyyy"))));
            red(QStringLiteral("Valuta:"), htmlPrimke(funkcije::OznakaDomaceValute(conn, dan)));
            red(QStringLiteral("Broj:"), t("Broj"));
            red(QStringLiteral("Poslovni partner:"),
                t("Naziv1") + QStringLiteral("<br>") + t("Adresa") + QStringLiteral(" ") + t("Mjesto") +
                    QStringLiteral("<br>") + t("Telefon") + QStringLiteral(" ") + t("KontaktOsoba"),
                true);
            // The period comes from a left join, so a null ID means that the document has none and
            // the row is left out.
            if (!q.FieldByName("PeriodID").IsNull()) {
                QString plan =
                    t("PeriodOznaka") + QStringLiteral(" ") + t("PeriodNaziv") + QStringLiteral(" ");
                // The time range is printed only when both ends are set; otherwise the mark and
                // name of the period stand alone.
                if (!praznoVrijeme(q.FieldByName("KontrolnoVrijemeOd").Value()) &&
                    !praznoVrijeme(q.FieldByName("KontrolnoVrijemeDo").Value()))
                    plan += QStringLiteral("(") +
                            htmlPrimke(shell::SQLDatum(q.FieldByName("KontrolnoVrijemeOd").AsDateTime())) +
                            QStringLiteral("-") +
                            htmlPrimke(shell::SQLDatum(q.FieldByName("KontrolnoVrijemeDo").AsDateTime())) +
                            QStringLiteral(")");
                red(QStringLiteral("Plan dostave:"), plan);
            }
        }
        p += QStringLiteral("</table>");
        // The block has to be appended before the company header is produced, or it would not
        // stand above it.
        framework::izvjestaj::RepAppend(p);
        framework::izvjestaj::RepHeader(QStringLiteral("Proizvodnja"), NazivDokumenta);
        QString out = QStringLiteral("<div><br><br></div>\n");
        // The emptiness test uses the raw field, while the printed text is escaped first and only
        // then gets its line breaks. In the reverse order the inserted tags would be escaped and
        // show up as text.
        if (!q.IsEmpty() && !q.FieldByName("Opis").AsString().isEmpty())
            out += okvirPrimke(QStringLiteral("Opis: ") + shell::ZamijeniNoveRedoveSBr(t("Opis")), true) +
                   QStringLiteral("<div>&nbsp;</div>\n");
        if (!q.IsEmpty() && !q.FieldByName("TekstZaglavlja").AsString().isEmpty())
            out += okvirPrimke(shell::ZamijeniNoveRedoveSBr(t("TekstZaglavlja")), false) +
                   QStringLiteral("<div>&nbsp;</div>\n");
        out += QStringLiteral(
                   "<table width=\"100%\"><tr><th>Rbr.</th><th>Naziv robe / usluge</th><th>Oznaka</th>"
                   "<th>JM</th><th align=\"right\">Količina</th><th align=\"right\">Cijena</th>"
                   "<th align=\"right\">Rabat %</th><th align=\"right\">PDV %</th>") +
               (pnp ? QStringLiteral("<th align=\"right\">PNP %</th>") : QString()) +
               QStringLiteral("<th align=\"right\">Iznos</th></tr>\n");
        // Declared inside the copy loop so that the sum and the line numbers start again for each
        // copy; otherwise the second copy would show double the total.
        Currency ukupno;
        int rb = 0;
        // Starts from the first row set at the top of the copy and leaves the cursor at the end.
        for (; !q.IsEmpty() && !q.Eof(); q.Next()) {
            ++rb;
            // Odd lines get the lighter shade. The fee and description rows reuse the same row
            // tag, so they read as part of their line.
            const QString boja = rb % 2 ? QStringLiteral("#FAFAFA") : QStringLiteral("#F0F0F0");
            const QString tr = QStringLiteral("<tr style=\"background-color: %1\">").arg(boja);
            const auto c = [&q](const char* f) { return q.FieldByName(QLatin1String(f)).AsCurrency(); };
            out += tr + QStringLiteral("<td>") + QString::number(rb) + QStringLiteral("</td><td>") +
                   t("RobaNaziv") + QStringLiteral("</td><td>") + t("RobaOznaka") +
                   QStringLiteral("</td><td>") + t("JM") + QStringLiteral("</td>") +
                   celijaBroja(htmlPrimke(shell::FormatirajIznos2(c("UlaznaKolicina"), 3))) +
                   celijaBroja(iznosPrimke(c("UlaznaCijena"))) +
                   celijaBroja(iznosPrimke(c("UlazniRabatPosto"))) + celijaBroja(iznosPrimke(c("PDVPosto"))) +
                   (pnp ? celijaBroja(iznosPrimke(c("PNPPosto"))) : QString()) +
                   celijaBroja(iznosPrimke(c("ProdajniIznosSPDVom"))) + QStringLiteral("</tr>\n");
            // The unit fee decides whether the row appears; the fee is already contained in the
            // price, so it is shown for information and not added to the total.
            if (c("PovratnaNaknadaCijena") != Currency())
                out += tr +
                       QStringLiteral(
                           "<td></td><td colspan=\"7\">- u cijenu je uključena povratna naknada od ") +
                       iznosPrimke(c("PovratnaNaknadaCijena")) + QStringLiteral(" ") + kratica +
                       QStringLiteral(", iznos: ") + iznosPrimke(c("PovratnaNaknadaIznos")) +
                       QStringLiteral(" ") + kratica + QStringLiteral(".</td><td></td></tr>\n");
            // Description, note and service date share one row, which is written when at least one
            // of them is present, so a line without them leaves no blank row.
            if (!q.FieldByName("StavkaOpis").AsString().isEmpty() ||
                !q.FieldByName("StavkaNapomena").AsString().isEmpty() ||
                !q.FieldByName("DatumUsluge").IsNull()) {
                QString opis;
                if (!q.FieldByName("StavkaOpis").AsString().isEmpty())
                    opis += shell::ZamijeniNoveRedoveSBr(t("StavkaOpis")) + QStringLiteral("<br>");
                if (!q.FieldByName("StavkaNapomena").AsString().isEmpty())
                    opis += shell::ZamijeniNoveRedoveSBr(t("StavkaNapomena")) + QStringLiteral("<br>");
                if (!q.FieldByName("DatumUsluge").IsNull())
                    opis +=
                        QStringLiteral("Datum: ") +
                        htmlPrimke(
                            q.FieldByName("DatumUsluge").AsDateTime().toString(QStringLiteral("dd.MM.yyyy")));
                out += tr + QStringLiteral("<td></td><td colspan=\"%1\">").arg(stupci) + opis +
                       QStringLiteral("</td><td></td></tr>\n");
            }
            // This is the mass from the goods record, not multiplied by the quantity of the line,
            // and its unit is the one from the second units join.
            if (c("Masa") != Currency())
                out += QStringLiteral("<tr><td></td><td colspan=\"%1\">Masa: ").arg(stupci) +
                       htmlPrimke(shell::FormatirajIznos(c("Masa"), 4)) + QStringLiteral(" ") + t("MedjuJM") +
                       QStringLiteral("</td><td></td></tr>\n");
            // Adds the same field that the last column shows, so the total matches the printed
            // lines.
            ukupno += c("ProdajniIznosSPDVom");
        }
        // The empty cell covers every column but the last, 8 of 9 or 9 of 10, which puts the sum
        // under the amounts.
        out += QStringLiteral("<tr><td class=\"sum\" colspan=\"%1\"></td><td class=\"sum\" align=\"right\">")
                   .arg(pnp ? 9 : 8) +
               iznosPrimke(ukupno) + QStringLiteral("</td></tr></table>\n");
        // The loop has run past the last row, so the cursor goes back before the note and footer
        // text are read.
        q.First();
        if (!q.IsEmpty() && !q.FieldByName("Napomena").AsString().isEmpty())
            out +=
                QStringLiteral("<div>&nbsp;</div>") +
                okvirPrimke(QStringLiteral("<b>Napomena:</b> ") + shell::ZamijeniNoveRedoveSBr(t("Napomena")),
                            false) +
                QStringLiteral("\n");
        if (!q.IsEmpty() && !q.FieldByName("TekstPodnozja").AsString().isEmpty())
            out += okvirPrimke(shell::ZamijeniNoveRedoveSBr(t("TekstPodnozja")), false) +
                   QStringLiteral("<div>&nbsp;</div>\n");
        // One column serves two purposes: consumption tax when the unit charges it, otherwise the
        // return fee. The rows below make the same choice, so heading and value must be changed
        // together.
        out += QStringLiteral(
                   "<div><br></div><table width=\"100%\"><tr><td class=\"okvirTB\">REKAPITULACIJA "
                   "POREZA:</td><td class=\"okvirTB\">Oznaka</td><td class=\"okvirTB\">Naziv</td>"
                   "<td class=\"okvirTB\" align=\"right\">Osnovica</td><td class=\"okvirTB\" "
                   "align=\"right\">PDV %</td><td class=\"okvirTB\" align=\"right\" width=\"10%\">PDV "
                   "iznos</td><td class=\"okvirTB\" align=\"right\" width=\"10%\">") +
               (pnp ? QStringLiteral("PNP iznos") : QStringLiteral("Povratna naknada")) +
               QStringLiteral("</td><td class=\"okvirTB\" align=\"right\" width=\"10%\">Ukupno</td><td "
                              "width=\"10%\"></td></tr>\n");
        // Rewinding here lets every copy print the recapitulation from the result set opened once
        // above.
        for (rek.First(); !rek.Eof(); rek.Next()) {
            const auto r = [&rek](const char* f) { return rek.FieldByName(QLatin1String(f)).AsCurrency(); };
            out += QStringLiteral("<tr><td></td><td>") + htmlPrimke(rek.FieldByName("Oznaka").AsString()) +
                   QStringLiteral("</td><td>") + htmlPrimke(rek.FieldByName("Naziv").AsString()) +
                   QStringLiteral("</td>") + celijaBroja(iznosPrimke(r("Osnovica"))) +
                   celijaBroja(iznosPrimke(r("v"))) + celijaBroja(iznosPrimke(r("PDV"))) +
                   celijaBroja(iznosPrimke(pnp ? r("PNP") : r("Naknada"))) +
                   celijaBroja(iznosPrimke(r("Ukupno"))) + QStringLiteral("<td></td></tr>\n");
        }
        out += QStringLiteral("</table>\n");
        out += QStringLiteral(
            "<div><br><br><br><br><br></div><table width=\"100%\"><tr><td></td><td "
            "align=\"center\">Izdao:</td>"
            "<td></td><td align=\"center\">M.P.</td><td></td><td align=\"center\">Primio:</td><td></td></tr>"
            "<tr><td></td><td style=\"width: 35mm; border-bottom: 1px solid black\">&nbsp;</td><td></td>"
            "<td style=\"width: 35mm\">&nbsp;</td><td></td><td style=\"width: 35mm; border-bottom: 1px solid "
            "black\">&nbsp;</td><td></td></tr></table>\n");
        // The body is handed over in one piece per copy, after the header, so the next copy can
        // clear and rebuild the header block on its own.
        framework::izvjestaj::RepWrite(out);
    }
}

} // namespace goods::nabava
