/*
 * Builds the statement of the inventory book and writes its HTML page. SqlKnjigePopisa turns the
 * filters into one statement that returns the finished rows in print order, each also carrying the
 * totals of the whole book. IspisiKnjiguPopisa runs it first, since the report is begun with the
 * row count, then writes the head, the rows and the two closing sums, adding nothing up itself.
 * The page goes out strictly in sequence through RepWrite, so the order of the calls is the order
 * on the paper.
 */
#include "goods/izvjestaji/KnjigaPopisa.h"

#include "framework/EAbort.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

namespace goods::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using reports::DatumSql;
using reports::Iznos;
using reports::KljucSql;
using rtl::Currency;

// Works in two levels: the derived table v sums the lines per ZaglavljeID, and the outer query
// joins the header back by that key to fetch names, number and date. The filters sit inside v, so
// a header whose lines all fall out gives no row.
QString SqlKnjigePopisa(const FiltriRobe& f) {
    // The lines summed per document first (on keys), the documents then grouped by their names.
    const QString duguje =
        QStringLiteral("SUM(CASE WHEN isnull(FakturiranjeDokumenti.Dugovni, 0) = 1 THEN "
                       "ROUND(isnull(FakturiranjeStavke.UlaznaNabavnaCijenaIznos, 0), 2) ELSE 0 END)");
    // A kind with both Dugovni and Potrazni set fills both columns, each from its own value: the
    // input value on the debit side, the output value on the credit side. Rounding comes before
    // the sum, so two lines of 10.004 give 20.00 and not 20.01.
    const QString potrazuje =
        QStringLiteral("SUM(CASE WHEN isnull(FakturiranjeDokumenti.Potrazni, 0) = 1 THEN "
                       "ROUND(isnull(FakturiranjeStavke.IzlaznaNabavnaCijenaIznos, 0), 2) ELSE 0 "
                       "END)");
    reports::SqlIzvjestaja s;
    s << QStringLiteral(
        "SELECT FakturiranjeDokumenti.Naziv AS Dokument, FakturiranjeZaglavlja.Broj, "
        "FakturiranjeZaglavlja.Datum, PoslovniPartneri.Naziv1 AS PoslovniPartner, SUM(v.Duguje) AS "
        "Duguje, SUM(v.Potrazuje) AS Potrazuje,");
    // The totals of the whole book beside every row.
    s << QStringLiteral(
        "SUM(SUM(v.Duguje)) OVER () AS UkupnoDuguje, SUM(SUM(v.Potrazuje)) OVER () AS UkupnoPotrazuje");
    s << QStringLiteral("FROM (SELECT FakturiranjeStavke.ZaglavljeID, ") + duguje +
             QStringLiteral(" AS Duguje, ") + potrazuje + QStringLiteral(" AS Potrazuje");
    s << QStringLiteral("FROM FakturiranjeZaglavlja");
    s << QStringLiteral(
        "INNER JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID");
    s << QStringLiteral("INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID");
    s << QStringLiteral("INNER JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
                        "FakturiranjeDokumenti.KlasaID");
    s << QStringLiteral("INNER JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID");
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             KljucSql(f.RadnaOrganizacijaID);
    // One flag of the four is enough to let a kind in. A kind with Ulazni or Izlazni but neither
    // Dugovni nor Potrazni is therefore listed with zero in both columns.
    s << QStringLiteral(
        "AND 1 IN (isnull(FakturiranjeDokumenti.Ulazni, 0), isnull(FakturiranjeDokumenti.Izlazni, 0), "
        "isnull(FakturiranjeDokumenti.Dugovni, 0), isnull(FakturiranjeDokumenti.Potrazni, 0))");
    // The upper bound is the day after the to date, exclusive, so a document of the last day
    // counts whatever time its Datum carries: up to 31 March means before 1 April 00:00.
    s << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + DatumSql(f.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + DatumSql(f.do_.addDays(1));
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), f.poslovnaJedinicaID);
    if (!UvjetVrsta(f).isEmpty())
        s << UvjetVrsta(f);
    s << QStringLiteral("GROUP BY FakturiranjeStavke.ZaglavljeID) v");
    s << QStringLiteral("INNER JOIN FakturiranjeZaglavlja ON FakturiranjeZaglavlja.ID = v.ZaglavljeID");
    s << QStringLiteral("INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID");
    // The partner is optional: an inner join would drop documents without one and change the
    // totals too.
    s << QStringLiteral(
        "LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID");
    // The key is not among the grouping columns, so headers that agree in kind name, number, date
    // and partner name come out as one row with their sums added. The window sums above run over
    // these groups, after the grouping.
    s << QStringLiteral(
        "GROUP BY FakturiranjeDokumenti.Naziv, FakturiranjeZaglavlja.Broj, FakturiranjeZaglavlja.Datum, "
        "PoslovniPartneri.Naziv1");
    s << QStringLiteral("ORDER BY FakturiranjeZaglavlja.Datum, FakturiranjeDokumenti.Naziv DESC, "
                        "FakturiranjeZaglavlja.Broj");
    return s.tekst();
}

// Runs the statement with a five-minute limit and writes the book. With no rows the page is still
// complete: head, column titles, the row from NemaPodataka and the sums.
void IspisiKnjiguPopisa(ado::TADOConnection& conn, QWidget* forma, const FiltriRobe& f, bool uPreglednik) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 300;
    q.SQL.SetText(SqlKnjigePopisa(f));
    q.Open();
    // Needs the open query for its row count; a statement that fails in Open therefore leaves no
    // half-begun report behind.
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    reports::GlavaStranice(QStringLiteral("Skladišno poslovanje - Knjiga popisa po nabavnoj cijeni"));
    if (!f.poslovnaJedinicaID.isEmpty())
        ParametarRed(QStringLiteral("Poslovna jedinica:"), HtmlTekst(f.poslovnaJedinicaNaziv));
    ParametarRazdoblja(f);
    ParametarValute(conn, f);
    ParametarVrsta(f);
    KrajParametaraRobe();
    framework::izvjestaj::RepHeader(QStringLiteral("Skladišno poslovanje"),
                                    QStringLiteral("Knjiga popisa po nabavnoj cijeni"));
    RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\">"));
    RepWrite(QStringLiteral(
        "<thead style=\"display: table-header-group\"><tr><td class=\"okvirRB\" style=\"text-align: "
        "right\"><b>R.br.</b></td><td class=\"okvirRB\"><b>Datum</b></td><td "
        "class=\"okvirRB\"><b>Dokument</b></td><td class=\"okvirRB\" style=\"text-align: "
        "right\"><b>Broj</b></td><td "
        "class=\"okvirRB\"><b>Poslovni partner</b></td><td class=\"okvirRB\" style=\"text-align: "
        "right\"><b>Duguje</b></td><td class=\"okvirB\" style=\"text-align: "
        "right\"><b>Potražuje</b></td></tr></thead>"));
    if (q.IsEmpty())
        RepWrite(QStringLiteral("<tr><td class=\"cell\" colspan=\"7\">") + NemaPodataka() +
                 QStringLiteral("</td></tr>"));
    // Declared outside the loop because the sums below the table are taken from the last row read.
    Currency duguje, potrazuje;
    int broj = 0;
    const QString desno =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    const QString lijevo = QStringLiteral("<td class=\"cell\">");
    for (q.First(); !q.Eof(); q.Next()) {
        // A false RepStep means the run is to stop: the report is ended first, then Abort leaves
        // the method. There is no return here, so the loop relies on Abort not coming back.
        if (!framework::izvjestaj::RepStep()) {
            framework::izvjestaj::RepEnd(forma, false);
            framework::Abort();
        }
        // The same value stands in each row, so overwriting it is enough; adding it up would
        // multiply the total by the number of rows.
        duguje = q.FieldByName(QStringLiteral("UkupnoDuguje")).AsCurrency();
        potrazuje = q.FieldByName(QStringLiteral("UkupnoPotrazuje")).AsCurrency();
        RepWrite(QStringLiteral("<tr>") + desno + QString::number(++broj) + QStringLiteral(". </td>") +
                 lijevo + reports::DatumTekst(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
                 QStringLiteral("</td>") + lijevo +
                 HtmlTekst(q.FieldByName(QStringLiteral("Dokument")).AsString()) + QStringLiteral("</td>") +
                 desno + q.FieldByName(QStringLiteral("Broj")).AsString() + QStringLiteral(". </td>") +
                 lijevo + HtmlTekst(q.FieldByName(QStringLiteral("PoslovniPartner")).AsString()) +
                 QStringLiteral("</td>") + desno +
                 Iznos(q.FieldByName(QStringLiteral("Duguje")).AsCurrency(), 2) + QStringLiteral("</td>") +
                 desno + Iznos(q.FieldByName(QStringLiteral("Potrazuje")).AsCurrency(), 2) +
                 QStringLiteral("</td></tr>"));
    }
    const QString zbroj =
        QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap\">");
    // Label cells span five columns and two amounts follow, matching the seven columns of the
    // head. A new column needs these spans and the one of the empty row changed as well.
    RepWrite(QStringLiteral("<tr><td class=\"sum\" colspan=\"5\"><b>Sveukupno:</b></td>") + zbroj +
             Iznos(duguje, 2) + QStringLiteral("</td>") + zbroj + Iznos(potrazuje, 2) +
             QStringLiteral("</td></tr>"));
    // Debit less credit: 500.00 against 320.00 gives 180.00, and a larger credit side gives a
    // negative balance.
    RepWrite(QStringLiteral(
                 "<tr><td class=\"sum\" colspan=\"5\"><b>Saldo:</b></td><td class=\"sum\" colspan=\"2\" "
                 "style=\"text-align: right; padding-right: 20mm\">") +
             Iznos(duguje - potrazuje, 2) + QStringLiteral("</td></tr>"));
    RepWrite(QStringLiteral("</table>"));
    reports::KrajStranice();
    q.Close();
    if (uPreglednik)
        framework::izvjestaj::RepEnd(forma, false);
    else
        framework::izvjestaj::RepClose(forma, false);
}

} // namespace goods::izvjestaji
