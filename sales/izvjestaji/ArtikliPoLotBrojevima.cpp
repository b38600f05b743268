/*
 * Builds and prints the movements of articles by lot number for a period, in pieces and in
 * quantity, with a total per lot. PrikaziLot first counts the rows of the query from UpitLot and
 * stops with a message when there are none; otherwise IspisiLot runs the same query again and
 * writes the page. The printing goes through the rows once and closes a lot when the number
 * changes, so it depends on the query's sorting by lot. The balance covers only documents dated
 * within the period and so leaves out earlier stock.
 */
#include "sales/izvjestaji/ArtikliPoLotBrojevima.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"
#include "shell/CommonSql.h"

#include <array>

namespace sales::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// The column names of the query in the order of the printed headings. The same index selects the
// column and its sum in IspisiLot.
const char* const kStupciLot[] = {"UlazKomada",     "IzlazKomada",     "StanjeKomada",
                                  "UlaznaKolicina", "IzlaznaKolicina", "StanjeKolicina"};

} // namespace

// These are names of flag columns in FakturiranjeRoba. UpitLot puts them into the SQL without
// quotes, so each must match a column exactly. The list is built at the first call and then
// shared.
const QStringList& VrsteRobe() {
    static const QStringList v{
        QStringLiteral("Usluga"),       QStringLiteral("Roba"),          QStringLiteral("Proizvod"),
        QStringLiteral("Poluproizvod"), QStringLiteral("TrgovackaRoba"), QStringLiteral("Repromaterijal"),
        QStringLiteral("Ambalaza"),     QStringLiteral("KomisionaRoba"), QStringLiteral("OpasnaKemikalija"),
        QStringLiteral("OsnovnaRoba"),  QStringLiteral("IzvedenaRoba")};
    return v;
}

// Returns the complete SELECT without a closing semicolon, as PrikaziLot also wraps it in a
// subquery.
QString UpitLot(const ParametriLot& p) {
    QString id = p.radnaOrganizacijaID;
    id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    // The company id is required, since an empty text fails in the cast to uuid. Lines without a
    // lot number are left out. The document kind needs at least one of the four flags; a kind with
    // only Dugovni or Potrazni lists its articles but adds 0 to all the sums.
    QString w = QStringLiteral("z.RadnaOrganizacijaID = ") + rtl::QuotedStr(id) +
                QStringLiteral("::uuid AND z.Datum >= ") + DatumSql(p.od) +
                QStringLiteral(" AND z.Datum <= ") + DatumSql(p.do_) +
                QStringLiteral(
                    " AND isnull(s.LOTBroj, '') <> '' AND (d.Ulazni = 1 OR d.Izlazni = 1 OR d.Dugovni = 1 OR "
                    "d.Potrazni = 1)");
    if (!p.poslovnaJedinicaID.isEmpty()) {
        QString pj = p.poslovnaJedinicaID;
        pj.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        w += QStringLiteral(" AND z.PoslovnaJedinicaID = ") + rtl::QuotedStr(pj) + QStringLiteral("::uuid");
    }
    // One filled bound is enough to apply both conditions. Articles without a classifier then drop
    // out in spite of the LEFT JOIN, because a comparison with NULL is not true.
    if (!p.klasifikatorOd.isEmpty() || !p.klasifikatorDo.isEmpty())
        w += QStringLiteral(" AND kl.Oznaka >= ") + rtl::QuotedStr(p.klasifikatorOd) +
             QStringLiteral(" AND kl.Oznaka <= ") + rtl::QuotedStr(p.klasifikatorDo);
    // The chosen kinds are alternatives. "Roba" with "Neoznaceno" gives (r.Roba = 1 OR (all flags
    // are 0)), so an article needs to meet just one of them. A name that is neither "Neoznaceno"
    // nor in VrsteRobe is skipped.
    if (!p.vrste.isEmpty()) {
        QStringList ili;
        for (const QString& v : p.vrste) {
            if (v == QLatin1String("Neoznaceno")) {
                QStringList nula;
                for (const QString& f : VrsteRobe())
                    nula << QStringLiteral("isnull(r.%1, 0) = 0").arg(f);
                ili << QStringLiteral("(") + nula.join(QStringLiteral(" AND ")) + QStringLiteral(")");
            } else if (VrsteRobe().contains(v)) {
                ili << QStringLiteral("r.%1 = 1").arg(v);
            }
        }
        // If all names were skipped, no condition is added, since empty parentheses would be
        // invalid SQL.
        if (!ili.isEmpty())
            w += QStringLiteral(" AND (") + ili.join(QStringLiteral(" OR ")) + QStringLiteral(")");
    }
    // Adds a column only on documents whose kind has the flag set. A line with UlazKomada 5 counts
    // 5 when d.Ulazni = 1 and 0 otherwise, so a value in the wrong direction has no effect.
    const auto zbroj = [](const char* stupac, const char* zastavica) {
        return QStringLiteral("sum(CASE WHEN d.%2 = 1 THEN isnull(s.%1, 0) ELSE 0 END)")
            .arg(QString::fromLatin1(stupac), QString::fromLatin1(zastavica));
    };
    // Balances repeat the full sums because a SELECT list cannot use its own aliases. Grouping by
    // r.ID keeps articles with the same name apart. The 2 in ORDER BY is the second column, the
    // name with its replacement text for empty ones.
    return QStringLiteral(
               "SELECT r.ID AS RobaID, CASE WHEN isnull(r.Naziv, '') = '' THEN 'Neupisan naziv robe' ELSE "
               "r.Naziv END AS Naziv, CASE WHEN isnull(r.Oznaka, '') = '' THEN ' - ' ELSE r.Oznaka END AS "
               "OznakaRobe, CASE WHEN isnull(r.KataloskaOznaka, '') = '' THEN '-' ELSE r.KataloskaOznaka "
               "END AS KataloskaOznaka, CASE WHEN isnull(r.BarCode, '') = '' THEN ' - ' ELSE r.BarCode END "
               "AS BarCode, s.LOTBroj, ") +
           zbroj("UlazKomada", "Ulazni") + QStringLiteral(" AS UlazKomada, ") +
           zbroj("IzlazKomada", "Izlazni") + QStringLiteral(" AS IzlazKomada, ") +
           zbroj("UlazKomada", "Ulazni") + QStringLiteral(" - ") + zbroj("IzlazKomada", "Izlazni") +
           QStringLiteral(" AS StanjeKomada, ") + zbroj("UlaznaKolicina", "Ulazni") +
           QStringLiteral(" AS UlaznaKolicina, ") + zbroj("IzlaznaKolicina", "Izlazni") +
           QStringLiteral(" AS IzlaznaKolicina, ") + zbroj("UlaznaKolicina", "Ulazni") +
           QStringLiteral(" - ") + zbroj("IzlaznaKolicina", "Izlazni") +
           QStringLiteral(
               " AS StanjeKolicina FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON s.ZaglavljeID = "
               "z.ID JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeRoba r "
               "ON r.ID = s.RobaID JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID LEFT "
               "JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID WHERE ") +
           w +
           QStringLiteral(" GROUP BY s.LOTBroj, r.Naziv, r.Oznaka, r.KataloskaOznaka, r.BarCode, r.ID ORDER "
                          "BY s.LOTBroj, "
                          "2");
}

void IspisiLot(ado::TADOConnection& conn, const ParametriLot& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // ADO counts this in seconds, so the grouping over a long period has three minutes to finish.
    q.CommandTimeout = 180;
    q.SQL.SetText(UpitLot(p));
    q.Open();
    GlavaStranice(p.modul + QStringLiteral(" - Pregled artikala po LOT brojevima"),
                  QStringLiteral("td { padding: 1mm }"));
    Parametar(QStringLiteral("Poslovna jedinica:"),
              p.poslovnaJedinicaID.isEmpty() ? QStringLiteral("SVE") : p.poslovnaJedinica);
    Parametar(QStringLiteral("Od datuma:"), Datum(p.od));
    Parametar(QStringLiteral("Do datuma:"), Datum(p.do_));
    if (!p.klasifikatorOd.isEmpty() || !p.klasifikatorDo.isEmpty()) {
        // Equal bounds mean a single classifier and are shown as one line instead of a range.
        if (p.klasifikatorOd != p.klasifikatorDo) {
            Parametar(QStringLiteral("Od klasifikatora:"),
                      p.klasifikatorOd + QStringLiteral(" ") + p.klasifikatorOdNaziv);
            Parametar(QStringLiteral("Do klasifikatora:"),
                      p.klasifikatorDo + QStringLiteral(" ") + p.klasifikatorDoNaziv);
        } else {
            Parametar(QStringLiteral("Za klasifikator:"),
                      p.klasifikatorOd + QStringLiteral(" ") + p.klasifikatorOdNaziv);
        }
    }
    framework::izvjestaj::RepAppend(QStringLiteral("</table><div>&nbsp;</div>"));
    framework::izvjestaj::RepHeader(p.modul, QStringLiteral("Pregled artikala po LOT brojevima"));
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    RepWrite(
        QStringLiteral("<table style=\"width: 100%; border: none\" cellpadding=\"0\" cellspacing=\"0\">"));
    QString glava =
        QStringLiteral("<thead style=\"display: table-header-group\"><tr><td class=\"okvirLTRB bojaSiva\" "
                       "align=\"right\">R.br.</td><td class=\"okvirTRB bojaSiva\" align=\"left\">Naziv</td>"
                       "<td class=\"okvirTRB bojaSiva\" align=\"left\">Oznaka</td>");
    for (const char* t : {"Ulaz komada", "Izlaz komada", "Stanje komada", "Ulaz količina", "Izlaz količina",
                          "Stanje količina"})
        glava += QStringLiteral("<td class=\"okvirTRB bojaSiva\" align=\"right\">") + QString::fromUtf8(t) +
                 QStringLiteral("</td>");
    RepWrite(glava + QStringLiteral("</tr></thead>"));
    // Sums of the current lot, in the order of kStupciLot.
    std::array<long double, 6> zbroj{};
    QString lot;
    bool prvi = true;
    int rb = 0;
    // Writes the total from lot and zbroj as they stand at the call, so it has to run before
    // either is changed for the next lot.
    const auto ukupno = [&] {
        QString r =
            QStringLiteral("<tr><td class=\"okvirT\" colspan=\"3\" align=\"right\"><b>Ukupno za LOT broj ") +
            HtmlTekst(lot) + QStringLiteral(":</b></td>");
        for (long double x : zbroj)
            r += QStringLiteral("<td class=\"okvirT\" align=\"right\" nowrap>") +
                 shell::FormatirajIznos(x, 3) + QStringLiteral("</td>");
        RepWrite(r + QStringLiteral("</tr>"));
    };
    for (q.First(); !q.Eof(); q.Next()) {
        const QString l = q.FieldByName(QStringLiteral("LOTBroj")).AsString();
        // For lots A, A, B the first row opens A, the third writes A's total, clears the sums and
        // opens B. prvi keeps a total from being written before the first lot.
        if (prvi || l != lot) {
            if (!prvi)
                ukupno();
            prvi = false;
            lot = l;
            zbroj = {};
            RepWrite(QStringLiteral("<tr><td class=\"okvirB\" colspan=\"9\">LOT broj: <b>") + HtmlTekst(l) +
                     QStringLiteral("</b></td></tr>"));
        }
        // The row number runs through the whole report and does not start again with a new lot.
        QString r =
            QStringLiteral(
                "<tr><td align=\"right\">%1.</td><td align=\"left\">%2</td><td align=\"left\">%3</td>")
                .arg(++rb)
                .arg(HtmlTekst(q.FieldByName(QStringLiteral("Naziv")).AsString()),
                     HtmlTekst(q.FieldByName(QStringLiteral("OznakaRobe")).AsString()));
        for (std::size_t i = 0; i < zbroj.size(); ++i) {
            // Rounding comes before adding, so the total equals the sum of the printed figures:
            // two rows of 1.0004 print as 1.000 each and total 2.000, while the unrounded sum
            // 2.0008 would print as 2.001.
            const long double x = shell::ZaokruziNa(
                3, static_cast<long double>(q.FieldByName(QString::fromLatin1(kStupciLot[i])).AsFloat()));
            zbroj[i] += x;
            r += QStringLiteral("<td align=\"right\" nowrap>") + shell::FormatirajIznos(x, 3) +
                 QStringLiteral("</td>");
        }
        RepWrite(r + QStringLiteral("</tr>"));
        framework::izvjestaj::RepStep();
    }
    // The last lot is closed here, as no further row does it.
    if (!prvi)
        ukupno();
    RepWrite(QStringLiteral("</table>"));
    KrajStranice();
}

// Returns false without opening a page when nothing is found.
bool PrikaziLot(QWidget* forma, ado::TADOConnection& conn, const ParametriLot& p) {
    // Each row of the query is one article in one lot, so the count equals the number of printed
    // article rows and of RepStep calls. PostgreSQL before version 16 requires the alias x on the
    // subquery.
    const int redova =
        conn.ExecuteScalar(QStringLiteral("SELECT count(*) FROM (") + UpitLot(p) + QStringLiteral(") x"))
            .toInt();
    if (redova == 0) {
        framework::ShowMessage(QStringLiteral("Ne postoje stavke za tražene uvjete."));
        return false;
    }
    return PrikaziStranicu(forma, redova, [&] { IspisiLot(conn, p); });
}

} // namespace sales::izvjestaji
