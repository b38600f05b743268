/*
 * Builds and writes the list of goods documents grouped by business unit and document kind.
 * SqlSintetike returns one row per document, sorted so that the rows of a kind stand together,
 * with the kind's sums and the grand sums repeated beside each. IspisiSintetiku walks the rows
 * once, compares each with the one before to place headings and totals, and prints the sums the
 * database worked out. The partition, the sort order and the comparison in the loop must keep to
 * the same three keys: unit name, direction and kind name.
 */
#include "goods/izvjestaji/SintetikaDokumenata.h"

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

// Joins lines, kinds and goods for the filtered headers and groups them by header. Since the
// header's ID is in the grouping, two documents with equal number, date and partner remain two
// rows, unlike in the inventory book.
QString SqlSintetike(const ParametriSintetike& p) {
    // The sides follow Ulazni and Izlazni here, not Dugovni and Potrazni. Line values are summed
    // unrounded: two lines of 10.004 make 20.008, and two decimals are applied when the amount is
    // printed.
    const QString duguje =
        QStringLiteral("SUM(CASE WHEN isnull(FakturiranjeDokumenti.Ulazni, 0) = 1 THEN "
                       "isnull(FakturiranjeStavke.UlaznaNabavnaCijenaIznos, 0) ELSE 0 END)");
    const QString potrazuje =
        QStringLiteral("SUM(CASE WHEN isnull(FakturiranjeDokumenti.Izlazni, 0) = 1 THEN "
                       "isnull(FakturiranjeStavke.IzlaznaNabavnaCijenaIznos, 0) ELSE 0 END)");
    // The window of one kind's total. Missing unit names and null flags are folded to '' and 0
    // exactly as in the select list, so the partition matches the values the loop compares.
    const QString vrsta =
        QStringLiteral("(PARTITION BY isnull(FakturiranjePoslovneJedinice.Naziv, ''), "
                       "isnull(FakturiranjeDokumenti.Ulazni, 0), FakturiranjeDokumenti.Naziv)");
    reports::SqlIzvjestaja s;
    s << QStringLiteral(
        "SELECT isnull(FakturiranjePoslovneJedinice.Naziv, '') AS PoslovnaJedinica, "
        "isnull(FakturiranjeDokumenti.Ulazni, 0) AS Ulazni, FakturiranjeDokumenti.Naziv AS Dokument, "
        "FakturiranjeZaglavlja.Broj, FakturiranjeZaglavlja.Datum, PoslovniPartneri.Naziv1 AS "
        "PoslovniPartner,");
    s << duguje + QStringLiteral(" AS Duguje, ") + potrazuje + QStringLiteral(" AS Potrazuje,");
    // The kind's run and the whole report summed beside each row.
    s << QStringLiteral("SUM(") + duguje + QStringLiteral(") OVER ") + vrsta +
             QStringLiteral(" AS VrstaDuguje, SUM(") + potrazuje + QStringLiteral(") OVER ") + vrsta +
             QStringLiteral(" AS VrstaPotrazuje,");
    // An empty OVER () covers all groups of the result, which gives the grand total without a
    // second query. The inner SUM is the document's, the outer one adds up the documents.
    s << QStringLiteral("SUM(") + duguje + QStringLiteral(") OVER () AS UkupnoDuguje, SUM(") + potrazuje +
             QStringLiteral(") OVER () AS UkupnoPotrazuje");
    s << QStringLiteral("FROM FakturiranjeZaglavlja");
    s << QStringLiteral(
        "INNER JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID");
    s << QStringLiteral("INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID");
    s << QStringLiteral("INNER JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
                        "FakturiranjeDokumenti.KlasaID");
    s << QStringLiteral("INNER JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID");
    // These joins keep headers and goods that have no partner, classifier, unit or status; a
    // document without a unit is listed under an empty unit name.
    s << QStringLiteral(
        "LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID");
    s << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                        "FakturiranjeRoba.KlasifikatorID");
    s << QStringLiteral("LEFT JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                        "FakturiranjeZaglavlja.PoslovnaJedinicaID");
    s << QStringLiteral(
        "LEFT JOIN StatusiKnjizenja ON StatusiKnjizenja.ID = FakturiranjeZaglavlja.StatusKnjizenjaID");
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             KljucSql(p.RadnaOrganizacijaID);
    // A kind flagged both ways passes once, stands in the run of the inputs because Ulazni is 1,
    // and has amounts on both sides.
    s << QStringLiteral(
        "AND 1 IN (isnull(FakturiranjeDokumenti.Ulazni, 0), isnull(FakturiranjeDokumenti.Izlazni, 0))");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.dokumentID);
    // The two direction filters are added independently. With both set, just the kinds flagged as
    // input and output at once would remain.
    if (p.samoUlazni)
        s << QStringLiteral("AND FakturiranjeDokumenti.Ulazni = 1");
    if (p.samoIzlazni)
        s << QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.poslovnaJedinicaID);
    if (!UvjetKlasifikatora(p).isEmpty())
        s << UvjetKlasifikatora(p);
    // A number range has meaning within one kind, so it needs the kind and both bounds above zero.
    // From 1 to 0, as for a kind without documents, adds no condition.
    if (!p.dokumentID.isEmpty() && p.odBroja > 0 && p.doBroja > 0)
        s << QStringLiteral("AND FakturiranjeZaglavlja.Broj BETWEEN %1 AND %2").arg(p.odBroja).arg(p.doBroja);
    // Half-open period: the day after the to date is excluded, which keeps documents of the last
    // day that carry a time.
    s << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + DatumSql(p.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + DatumSql(p.do_.addDays(1));
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.partnerID);
    s.Uvjet(QStringLiteral("FakturiranjeRoba.DobavljacID"), p.dobavljacID);
    if (!UvjetVrsta(p).isEmpty())
        s << UvjetVrsta(p);
    if (!UvjetStatusa(p).isEmpty())
        s << UvjetStatusa(p);
    s << QStringLiteral(
        "GROUP BY FakturiranjeZaglavlja.ID, FakturiranjeZaglavlja.Broj, FakturiranjeZaglavlja.Datum, "
        "isnull(FakturiranjePoslovneJedinice.Naziv, ''), PoslovniPartneri.Naziv1, "
        "isnull(FakturiranjeDokumenti.Ulazni, 0), FakturiranjeDokumenti.Naziv, "
        "FakturiranjeDokumenti.Izlazni");
    // Unit, direction and kind come first so that each run is unbroken; otherwise the loop would
    // print a heading and the same total several times. DESC puts the inputs (1) before the
    // outputs (0), and the number orders the documents within a run.
    s << QStringLiteral(
        "ORDER BY isnull(FakturiranjePoslovneJedinice.Naziv, ''), isnull(FakturiranjeDokumenti.Ulazni, "
        "0) DESC, FakturiranjeDokumenti.Naziv, FakturiranjeZaglavlja.Broj");
    return s.tekst();
}

// Writes the report in one pass over the rows, always ending in the viewer call. Headings open
// when a key changes, and a kind's total is written when the next run begins or the rows end.
void IspisiSintetiku(ado::TADOConnection& conn, QWidget* forma, const ParametriSintetike& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 180;
    q.SQL.SetText(SqlSintetike(p));
    q.Open();
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    reports::GlavaStranice(QStringLiteral("Skladišno poslovanje - Sintetika dokumenata po nabavnoj cijeni"));
    ParametarRazdoblja(p);
    ParametarValute(conn, p);
    // The number bounds are shown just with a chosen kind, the same case in which the statement
    // can use them.
    if (!p.dokumentID.isEmpty()) {
        ParametarRed(QStringLiteral("Dokument:"), HtmlTekst(p.dokumentNaziv));
        ParametarRed(QStringLiteral("Od broja:"), QString::number(p.odBroja));
        ParametarRed(QStringLiteral("Do broja:"), QString::number(p.doBroja));
    }
    ParametarKlasifikatora(p);
    if (!p.dobavljacID.isEmpty())
        ParametarRed(QStringLiteral("Dobavljač:"), HtmlTekst(p.dobavljacNaziv));
    ParametarStatusa(p);
    ParametarVrsta(p);
    KrajParametaraRobe();
    framework::izvjestaj::RepHeader(QStringLiteral("Skladišno poslovanje"),
                                    QStringLiteral("Sintetika dokumenata po nabavnoj cijeni"));
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\">"));
    const QString desno =
        QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
    const QString lijevo = QStringLiteral("<td class=\"cell\">");
    const QString zbroj =
        QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap\">");
    // The column titles are written when there are rows; an empty report has one cell across all
    // five columns instead, followed by the closing sums.
    if (q.IsEmpty())
        RepWrite(QStringLiteral("<tr><td class=\"cell\" colspan=\"5\">") + NemaPodataka() +
                 QStringLiteral("</td></tr>"));
    else
        RepWrite(QStringLiteral(
            "<thead style=\"display: table-header-group\"><tr><td class=\"okvirB\" style=\"text-align: "
            "right\"><b>Broj</b></td><td class=\"okvirB\"><b>Datum</b></td><td class=\"okvirB\"><b>Poslovni "
            "partner</b></td><td class=\"okvirB\" style=\"text-align: right\"><b>Duguje</b></td><td "
            "class=\"okvirB\" "
            "style=\"text-align: right\"><b>Potražuje</b></td></tr></thead>"));
    Currency ukDuguje, ukPotrazuje;
    QString jedinica, vrsta;
    int ulazni = 0;
    // Marks that no row has been handled yet. It cannot be replaced by comparing with the empty
    // start values: a first row without a unit has pj equal to jedinica, and its heading would be
    // lost.
    bool prvi = true;
    Currency vrDuguje, vrPotrazuje;
    // Captures by reference and prints what vrDuguje and vrPotrazuje hold when it is called. In
    // the loop that must be before they take the new row's sums, so that the total belongs to the
    // run just finished.
    const auto ukupnoVrste = [&] {
        RepWrite(QStringLiteral("<tr><td class=\"sum\" colspan=\"3\"><b>Ukupno:</b></td>") + zbroj +
                 Iznos(vrDuguje, 2) + QStringLiteral("</td>") + zbroj + Iznos(vrPotrazuje, 2) +
                 QStringLiteral("</td></tr><tr><td colspan=\"5\">&nbsp;</td></tr>"));
    };
    for (q.First(); !q.Eof(); q.Next()) {
        // On a stop the report is ended before Abort leaves the method; no return follows, so
        // Abort must not come back.
        if (!framework::izvjestaj::RepStep()) {
            framework::izvjestaj::RepEnd(forma, false);
            framework::Abort();
        }
        const QString pj = q.FieldByName(QStringLiteral("PoslovnaJedinica")).AsString();
        const QString dok = q.FieldByName(QStringLiteral("Dokument")).AsString();
        const int ul = q.FieldByName(QStringLiteral("Ulazni")).AsInteger();
        const bool novaJedinica = prvi || pj != jedinica;
        // A run is one kind of the unit: the name, and the direction its sums are taken by (an
        // input and an output kind may share a name).
        const bool novaVrsta = novaJedinica || dok != vrsta || ul != ulazni;
        // The order matters: the old run's total, then the unit heading, then the kind heading.
        if (!prvi && novaVrsta)
            ukupnoVrste();
        if (novaJedinica)
            RepWrite((pj.isEmpty()
                          ? QStringLiteral(
                                "<tr><td class=\"cell\" colspan=\"5\"><b>Poslovna jedinica: (nedefinirana)")
                          : QStringLiteral("<tr><td class=\"cell\" colspan=\"5\"><b>Poslovna jedinica: ")) +
                     (pj.isEmpty() ? QString() : HtmlTekst(pj)) + QStringLiteral("</b></td></tr>"));
        if (novaVrsta)
            RepWrite(QStringLiteral("<tr><td class=\"cell\" colspan=\"5\"><br><b>Dokument: ") +
                     HtmlTekst(dok) + QStringLiteral("</b></td></tr>"));
        prvi = false;
        jedinica = pj;
        vrsta = dok;
        ulazni = ul;
        // Equal in all rows of the run, so the last row read leaves the right sums for
        // ukupnoVrste; the grand sums work the same way for the end of the table.
        vrDuguje = q.FieldByName(QStringLiteral("VrstaDuguje")).AsCurrency();
        vrPotrazuje = q.FieldByName(QStringLiteral("VrstaPotrazuje")).AsCurrency();
        ukDuguje = q.FieldByName(QStringLiteral("UkupnoDuguje")).AsCurrency();
        ukPotrazuje = q.FieldByName(QStringLiteral("UkupnoPotrazuje")).AsCurrency();
        RepWrite(QStringLiteral("<tr>") + desno + q.FieldByName(QStringLiteral("Broj")).AsString() +
                 QStringLiteral("</td>") + lijevo +
                 reports::DatumTekst(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
                 QStringLiteral("</td>") + lijevo +
                 HtmlTekst(q.FieldByName(QStringLiteral("PoslovniPartner")).AsString()) +
                 QStringLiteral("</td>") + desno +
                 Iznos(q.FieldByName(QStringLiteral("Duguje")).AsCurrency(), 2) + QStringLiteral("</td>") +
                 desno + Iznos(q.FieldByName(QStringLiteral("Potrazuje")).AsCurrency(), 2) +
                 QStringLiteral("</td></tr>"));
    }
    // The last run has no following row to close it. Without rows there is no run, and no kind
    // total is printed.
    if (!prvi)
        ukupnoVrste();
    RepWrite(QStringLiteral("<tr><td class=\"sum\" colspan=\"3\"><b>Sveukupno:</b></td>") + zbroj +
             Iznos(ukDuguje, 2) + QStringLiteral("</td>") + zbroj + Iznos(ukPotrazuje, 2) +
             QStringLiteral("</td></tr>"));
    // Inputs less outputs: 500.00 in and 320.00 out leave 180.00, negative when more went out than
    // came in.
    RepWrite(QStringLiteral(
                 "<tr><td class=\"sum\" colspan=\"3\"><b>Saldo:</b></td><td class=\"sum\" colspan=\"2\" "
                 "style=\"text-align: right\">") +
             Iznos(ukDuguje - ukPotrazuje, 2) + QStringLiteral("</td></tr>"));
    RepWrite(QStringLiteral("</table>"));
    reports::KrajStranice();
    q.Close();
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace goods::izvjestaji
