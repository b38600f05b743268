/*
 * Builds and prints the report of tips per employee, from the invoice tables or the till tables
 * depending on p.modul. PrikaziNagrade finds the currency mark and hands the printing to the page
 * frame as a callback; IspisiNagrade then runs the query from UpitNagrada and writes the HTML in
 * one pass over the rows. That pass starts a new group when the name changes, so it relies on the
 * query sorting by name first. Both functions test the module in the same way and must agree on
 * it, because the till column exists in both the SQL and the table layout.
 */
#include "sales/izvjestaji/AnalizaNagrada.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"

#include <array>

namespace sales::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// Ids may arrive with or without braces. The text must hold a UUID, because PostgreSQL rejects the
// cast of an empty string; callers therefore test optional ids for emptiness first.
QString uuidNagrade(const QString& id) {
    QString s = id;
    s.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return rtl::QuotedStr(s) + QStringLiteral("::uuid");
}

// The position in this list is the index into the sums and also the column of the table, so the
// order must match the headings in IspisiNagrade and the size of its arrays.
const char* const kIznosi[] = {"Iznos",      "NagradaGotovina", "NagradaKartice",
                               "NagradaCek", "NagradaOstalo",   "NagradaUkupno"};

} // namespace

QString UpitNagrada(const ParametriNagrada& p) {
    const bool pos = p.modul == QLatin1String("POS blagajna");
    const QString z = pos ? QStringLiteral("POSBlagajnaZaglavlja") : QStringLiteral("FakturiranjeZaglavlja");
    // Both end dates belong to the period. A document enters when at least one kind of tip is not
    // zero, so negative tips count too, and tips of 5 and -5 still bring it in with a total of 0.
    QString w =
        QStringLiteral("z.RadnaOrganizacijaID = ") + uuidNagrade(p.radnaOrganizacijaID) +
        QStringLiteral(" AND z.Datum >= ") + DatumSql(p.od) + QStringLiteral(" AND z.Datum <= ") +
        DatumSql(p.do_) +
        QStringLiteral(" AND (isnull(z.NagradaGotovina, 0) <> 0 OR isnull(z.NagradaKartice, 0) <> 0 OR "
                       "isnull(z.NagradaCek, 0) <> 0 OR isnull(z.NagradaOstalo, 0) <> 0)");
    if (!p.poslovnaJedinicaID.isEmpty())
        w += QStringLiteral(" AND z.PoslovnaJedinicaID = ") + uuidNagrade(p.poslovnaJedinicaID);
    // dj is the employee chosen by the join below, so the filter finds documents where he is the
    // recipient, and those he issued that name no recipient.
    if (!p.djelatnikID.isEmpty())
        w += QStringLiteral(" AND dj.ID = ") + uuidNagrade(p.djelatnikID);
    // The column of this filter belongs to the till documents, so a till id is ignored for the
    // other module.
    if (pos && !p.blagajnaID.isEmpty())
        w += QStringLiteral(" AND z.PosBlagajnaBlagajnaID = ") + uuidNagrade(p.blagajnaID);
    // Without a till the column Blagajna is an empty text, which gives both variants the same set
    // of columns. The inner joins leave out a document that has neither recipient nor issuer.
    // Sorting by dj.Ime first keeps the rows of a name together, as the subtotals require.
    return QStringLiteral("SELECT isnull(dj.Ime, '') AS NazivDjelatnika, ") +
           (pos ? QStringLiteral("b.Oznaka") : QStringLiteral("''")) +
           QStringLiteral(
               " AS Blagajna, pj.Naziv AS PoslovnaJedinica, z.Datum, z.Broj, isnull(z.FisIznosUkupno, 0) AS "
               "Iznos, isnull(z.NagradaGotovina, 0) AS NagradaGotovina, isnull(z.NagradaKartice, 0) AS "
               "NagradaKartice, isnull(z.NagradaCek, 0) AS NagradaCek, isnull(z.NagradaOstalo, 0) AS "
               "NagradaOstalo, isnull(z.NagradaGotovina, 0) + isnull(z.NagradaKartice, 0) + "
               "isnull(z.NagradaCek, 0) + isnull(z.NagradaOstalo, 0) AS NagradaUkupno FROM ") +
           z +
           QStringLiteral(
               " z JOIN FakturiranjeDjelatnici dj ON dj.ID = isnull(z.NagradaDjelatnikID, z.FakturiraID) "
               "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID") +
           (pos ? QStringLiteral(" JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID")
                : QString()) +
           QStringLiteral(" WHERE ") + w + QStringLiteral(" ORDER BY dj.Ime, pj.Naziv, z.Datum, z.Broj");
}

// The query is opened before any output, so an SQL error is raised before the page is begun.
// valuta is only printed; no amount is converted by it.
void IspisiNagrade(ado::TADOConnection& conn, const ParametriNagrada& p, const QString& valuta) {
    const bool pos = p.modul == QLatin1String("POS blagajna");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitNagrada(p));
    q.Open();
    GlavaStranice(QStringLiteral("Prodaja - Analiza nagrada po djelatnicima"));
    if (!p.poslovnaJedinicaID.isEmpty())
        Parametar(QStringLiteral("Poslovna jedinica:"), p.poslovnaJedinica);
    Parametar(QStringLiteral("Djelatnik:"),
              p.djelatnikID.isEmpty() ? QStringLiteral("Svi djelatnici") : p.djelatnik);
    Parametar(QStringLiteral("Od datuma:"), Datum(p.od));
    Parametar(QStringLiteral("Do datuma:"), Datum(p.do_));
    Parametar(QStringLiteral("Valuta:"), valuta);
    // The parameter rows are complete here, and their table is closed before the report's own
    // table begins.
    framework::izvjestaj::RepAppend(QStringLiteral("</table><div>&nbsp;</div>"));
    framework::izvjestaj::RepHeader(p.modul,
                                    QStringLiteral("Analiza nagrada po djelatnicima (po datumu knjiženja)"));
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\" cellpadding=\"0\">"));
    // The number of columns before the six amounts: unit, till, date and number, or three without
    // the till. Headings, subtotals and the grand total use it as their colspan, which keeps the
    // amounts aligned at 10 or 9 columns in all.
    const int raspon = pos ? 4 : 3;
    QString glava = QStringLiteral("<thead style=\"display: table-header-group\"><tr>");
    const auto th = [](const QString& t, bool desno) {
        return QStringLiteral("<td class=\"okvirTB\" align=\"%1\"><b>%2</b></td>")
            .arg(desno ? QStringLiteral("right") : QStringLiteral("left"), t);
    };
    // Without the list of documents the leading columns have no content, so one empty cell spans
    // them.
    if (p.poRacunima)
        glava += th(QStringLiteral("Poslovna jedinica"), false) +
                 (pos ? th(QStringLiteral("Blagajna"), true) : QString()) +
                 th(QStringLiteral("Datum"), true) + th(QStringLiteral("Broj"), true);
    else
        glava += QStringLiteral("<td class=\"okvirTB\" colspan=\"%1\"></td>").arg(raspon);
    for (const char* t :
         {"Iznos", "Nagrada gotovina", "Nagrada kartice", "Nagrada ček", "Nagrada ostalo", "Nagrada ukupno"})
        glava += th(QString::fromUtf8(t), true);
    RepWrite(glava + QStringLiteral("</tr></thead>"));
    // grupa starts again with each employee, sve runs to the end. The empty braces set all sums to
    // zero.
    std::array<rtl::Currency, 6> grupa{}, sve{};
    const auto zbrojevi = [&](const std::array<rtl::Currency, 6>& a, const QString& klasa) {
        QString r;
        for (const rtl::Currency& x : a)
            r += QStringLiteral("<td class=\"%1\" align=\"right\"><b>%2</b></td>").arg(klasa, Iznos(x));
        return r;
    };
    // A start value unlike a real name, so that even an employee with an empty name opens a group
    // with his heading.
    QString naziv = QStringLiteral("***");
    bool ima = false;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString n = q.FieldByName(QStringLiteral("NazivDjelatnika")).AsString();
        // For rows Ana, Ana, Ivo the first row writes Ana's heading, the third writes Ana's
        // subtotal and then Ivo's heading, and Ivo's subtotal follows after the loop. The subtotal
        // must be written before grupa and naziv are overwritten.
        if (n != naziv) {
            if (ima)
                RepWrite(
                    QStringLiteral("<tr><td class=\"okvirT\" colspan=\"%1\" align=\"right\"><b>UKUPNO ZA ")
                        .arg(raspon) +
                    HtmlTekst(naziv) + QStringLiteral(":</b></td>") +
                    zbrojevi(grupa, QStringLiteral("okvirT")) + QStringLiteral("</tr>"));
            grupa = {};
            naziv = n;
            RepWrite(
                QStringLiteral("<tr><td class=\"okvirB\" colspan=\"%1\" align=\"left\"><b>").arg(raspon + 6) +
                HtmlTekst(n) + QStringLiteral("</b></td></tr>"));
        }
        ima = true;
        std::array<rtl::Currency, 6> red{};
        // The sums are built for every row, including when the documents themselves are not
        // listed.
        for (std::size_t i = 0; i < red.size(); ++i) {
            red[i] = q.FieldByName(QString::fromLatin1(kIznosi[i])).AsCurrency();
            grupa[i] = grupa[i] + red[i];
            sve[i] = sve[i] + red[i];
        }
        if (p.poRacunima) {
            QString r = QStringLiteral("<tr><td class=\"cell\" align=\"left\">") +
                        HtmlTekst(q.FieldByName(QStringLiteral("PoslovnaJedinica")).AsString()) +
                        QStringLiteral("</td>");
            if (pos)
                r += QStringLiteral("<td class=\"cell\" align=\"right\">") +
                     HtmlTekst(q.FieldByName(QStringLiteral("Blagajna")).AsString()) +
                     QStringLiteral("</td>");
            r += QStringLiteral("<td class=\"cell\" align=\"right\">") +
                 Datum(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
                 QStringLiteral("</td><td class=\"cell\" align=\"right\">") +
                 HtmlTekst(q.FieldByName(QStringLiteral("Broj")).AsString()) + QStringLiteral("</td>");
            for (const rtl::Currency& x : red)
                r += QStringLiteral("<td class=\"cell\" align=\"right\">") + Iznos(x) +
                     QStringLiteral("</td>");
            RepWrite(r + QStringLiteral("</tr>"));
        }
        framework::izvjestaj::RepStep();
    }
    // The last group has no following name to close it. With no rows at all there is no group and
    // nothing is written here.
    if (ima)
        RepWrite(QStringLiteral("<tr><td class=\"okvirT\" colspan=\"%1\" align=\"right\"><b>UKUPNO ZA ")
                     .arg(raspon) +
                 HtmlTekst(naziv) + QStringLiteral(":</b></td>") + zbrojevi(grupa, QStringLiteral("okvirT")) +
                 QStringLiteral("</tr>"));
    // For a single employee this would repeat the subtotal. With all employees chosen and no rows
    // it prints zeros.
    if (p.djelatnikID.isEmpty())
        RepWrite(QStringLiteral(
                     "<tr><td class=\"okvirTB\" colspan=\"%1\" align=\"right\"><b>U K U P N O:</b></td>")
                     .arg(raspon) +
                 zbrojevi(sve, QStringLiteral("okvirTB")) + QStringLiteral("</tr>"));
    RepWrite(QStringLiteral("</table>"));
    KrajStranice();
}

// The currency mark is the one valid at the start of the last day of the period. The step count is
// a fixed 100, not the number of rows.
bool PrikaziNagrade(QWidget* forma, ado::TADOConnection& conn, const ParametriNagrada& p) {
    return PrikaziStranicu(forma, 100, [&] {
        IspisiNagrade(conn, p, funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0))));
    });
}

} // namespace sales::izvjestaji
