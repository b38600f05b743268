/*
 * Builds the SQL of the goods book and writes its HTML page. The brought-forward query and the
 * period query take their amounts and their joins and filters from the same two helpers, so a
 * change there reaches both and the balances still add up. The printing function runs the queries
 * behind a progress window, which is gone before the report is started. It then walks the period's
 * rows once, writing each row kept and adding it to the totals, and closes with balances that join
 * both results. Once the report is begun, it is ended on success or closed on an exception.
 */
#include "sales/analize/KnjigaPopisa.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"
#include "sales/analize/VrijednostiStavaka.h"
#include "shell/CommonSql.h"

#include <QDateTime>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using rtl::Currency;

namespace {

// The debit and the credit of a document's lines at sale value (nulls as 0).
QString sumeKnjige() {
    // The header's factor is applied to the outgoing amount only; the sale amount with tax goes in
    // as stored.
    const QString R = FaktorPopustaSql(QStringLiteral("FakturiranjeZaglavlja"));
    const QString kredit =
        QStringLiteral("COALESCE(FakturiranjeDokumenti.IspisPrikazUKoloniPotrazujeUKnjiziPopisa, 0) = 1");
    // Each line is rounded before it is summed, so a document's total is the sum of its rounded
    // lines: two lines of 10.004 give 20.00, while rounding after the sum would give 20.01.
    const QString S = QStringLiteral("ROUND(COALESCE(FakturiranjeStavke.ProdajniIznosSPDVom, 0), 2)");
    const QString I = QStringLiteral("ROUND(COALESCE(FakturiranjeStavke.IzlazniIznos, 0) * %1, 2)").arg(R);
    // The credit flag picks the column and the other column gets 0, so a line is never counted in
    // both. Within the column, a kind that does not belong to that side enters with a minus:
    // without the flag and with Dugovni not 1, an outgoing amount of 100 at a factor of 0.9 gives
    // a debit of -90.00. With the flag and Potrazni = 1 the same line gives a credit of 90.00. The
    // outer COALESCE turns a sum over no lines into 0.
    return QStringLiteral(
               "COALESCE(SUM(CASE WHEN %1 THEN 0 WHEN FakturiranjeDokumenti.Dugovni = 1 THEN %2 ELSE -%3 "
               "END), "
               "0) AS Duguje, COALESCE(SUM(CASE WHEN NOT (%1) THEN 0 WHEN FakturiranjeDokumenti.Potrazni = 1 "
               "THEN %3 ELSE -%2 END), 0) AS Potrazuje")
        .arg(kredit, S, I);
}

// The FROM and WHERE shared by the queries, without a date condition: callers append their own,
// starting with AND, so the text must end inside the WHERE. Partner and classifier are left joins
// so that a document without a partner, or goods without a classifier, keep their lines.
QString izvorKnjige(const ParametriKnjigePopisa& p) {
    reports::SqlIzvjestaja s;
    s << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeZaglavlja.DokumentFakturiranjaID = "
                        "FakturiranjeDokumenti.ID")
      << QStringLiteral("JOIN FakturiranjeKlaseDokumenata ON FakturiranjeDokumenti.KlasaID = "
                        "FakturiranjeKlaseDokumenata.ID")
      << QStringLiteral(
             "LEFT JOIN PoslovniPartneri ON FakturiranjeZaglavlja.PoslovniPartnerID = PoslovniPartneri.ID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeStavke.RobaID = FakturiranjeRoba.ID")
      << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeRoba.KlasifikatorID = "
                        "FakturiranjeKlasifikatori.ID")
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND 1 IN (FakturiranjeDokumenti.Ulazni, FakturiranjeDokumenti.Izlazni, "
                        "FakturiranjeDokumenti.Dugovni, FakturiranjeDokumenti.Potrazni)")
      << QStringLiteral("AND FakturiranjeZaglavlja.PoslovnaJedinicaID = ") +
             reports::KljucSql(p.PoslovnaJedinicaID);
    QString vrste;
    // The index ties the choice in the parameters to the condition at the same place in
    // kVrsteRobe, so both must keep one order.
    for (std::size_t i = 0; i < kVrsteRobe.size(); ++i)
        if (p.vrsteRobe[i])
            vrste += QStringLiteral(" OR ") + QString::fromUtf8(kVrsteRobe[i].uvjet);
    // The 1=0 is a neutral start that lets each condition carry its own OR; the brackets keep
    // those ORs from loosening the other filters. With no kind chosen nothing is added and goods
    // of all kinds are taken.
    if (!vrste.isEmpty())
        s << QStringLiteral("AND (1=0") + vrste + ')';
    return s.tekst();
}

} // namespace

// It has no GROUP BY, so it yields exactly one row even when no document matches, and the caller
// can read the fields without testing for the end. For a from-date of 1 April the range is 1
// January up to, but not including, 1 April.
QString UpitDonosaKnjigePopisa(const ParametriKnjigePopisa& p) {
    return QStringLiteral("SELECT ") + sumeKnjige() + QStringLiteral("\r\n") + izvorKnjige(p) +
           QStringLiteral("  AND FakturiranjeZaglavlja.Datum >= ") +
           reports::DatumSql(QDate(p.od.year(), 1, 1)) +
           QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.od) +
           QStringLiteral("\r\n");
}

QString UpitKnjigePopisa(const ParametriKnjigePopisa& p) {
    // The upper bound is the day after the last one, with a strict less-than, so documents with a
    // time of day on the last date are included.
    const QString razdoblje = QStringLiteral("  AND FakturiranjeZaglavlja.Datum >= ") +
                              reports::DatumSql(p.od) +
                              QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") +
                              reports::DatumSql(p.do_.addDays(1)) + QStringLiteral("\r\n");
    // These serve the ordering only. They are wrapped in MAX because they are not in the GROUP BY
    // lists; the names must match those in the final ORDER BY.
    const QString zastavice = QStringLiteral(
        "MAX(COALESCE(FakturiranjeDokumenti.IspisGrupiranjeUKnjiziPopisa, 0)::integer) AS Grupiranje, "
        "MAX(COALESCE(FakturiranjeDokumenti.Ulazni, 0)::integer) AS Ulazni, "
        "MAX(COALESCE(FakturiranjeDokumenti.Izlazni, "
        "0)::integer) AS Izlazni");
    // The COALESCE keeps this from being null, so a document falls either under the condition or
    // under its NOT, and the two halves of the union neither lose nor repeat one.
    const QString grupirano =
        QStringLiteral("COALESCE(FakturiranjeDokumenti.IspisGrupiranjeUKnjiziPopisa, 0) = 1");
    // One row per kind name, number, date and partner name. Without grupirajDatum this half takes
    // all documents and the grouping flag has no effect on which rows come out.
    QString sql =
        QStringLiteral("SELECT * FROM (\r\nSELECT FakturiranjeDokumenti.Naziv AS Dokument, "
                       "FakturiranjeZaglavlja.Datum, ") +
        zastavice +
        QStringLiteral(", FakturiranjeZaglavlja.Broj::varchar(20) AS Broj, PoslovniPartneri.Naziv1 AS "
                       "PoslovniPartner, ") +
        sumeKnjige() + QStringLiteral("\r\n") + izvorKnjige(p) + razdoblje +
        (p.grupirajDatum ? QStringLiteral("  AND NOT (") + grupirano + QStringLiteral(")\r\n") : QString()) +
        QStringLiteral("  GROUP BY FakturiranjeDokumenti.Naziv, FakturiranjeZaglavlja.Broj, "
                       "FakturiranjeZaglavlja.Datum, PoslovniPartneri.Naziv1\r\n");
    // The flagged kinds, summed per date and kind name. Numbers 12 to 18 become "12.-18", a single
    // document stays "12"; the page adds the closing full stop. The range gives the lowest and
    // highest number only and does not say that those between are present. The columns must stay
    // in the same order as in the first half, since UNION ALL pairs them by position.
    if (p.grupirajDatum)
        sql += QStringLiteral("UNION ALL\r\nSELECT FakturiranjeDokumenti.Naziv AS Dokument, "
                              "FakturiranjeZaglavlja.Datum, ") +
               zastavice +
               QStringLiteral(
                   ", CASE WHEN MIN(FakturiranjeZaglavlja.Broj) <> MAX(FakturiranjeZaglavlja.Broj) THEN "
                   "MIN(FakturiranjeZaglavlja.Broj)::varchar(10) || '.-' || "
                   "MAX(FakturiranjeZaglavlja.Broj)::varchar(10) ELSE "
                   "MIN(FakturiranjeZaglavlja.Broj)::varchar(10) "
                   "END AS Broj, '' AS PoslovniPartner, ") +
               sumeKnjige() + QStringLiteral("\r\n") + izvorKnjige(p) + razdoblje + QStringLiteral("  AND ") +
               grupirano +
               QStringLiteral("\r\n  GROUP BY FakturiranjeZaglavlja.Datum, FakturiranjeDokumenti.Naziv\r\n");
    // The outer SELECT lets one ORDER BY cover both halves and use their aliases. Within a date,
    // documents listed singly (Grupiranje 0) come before the grouped ones.
    sql += p.grupirajDatum
               ? QStringLiteral(") AS Knjiga ORDER BY Datum, Grupiranje, Ulazni, Izlazni, Dokument, Broj")
               : QStringLiteral(") AS Knjiga ORDER BY Datum, Dokument, Broj");
    return sql;
}

void IspisiKnjiguPopisa(ado::TADOConnection& conn, QWidget* forma, const ParametriKnjigePopisa& p) {
    // False only when the period starts on 1 January, as there is then no earlier day of that year
    // to bring forward.
    const bool donos = p.od > QDate(p.od.year(), 1, 1);
    Currency donosDuguje, donosPotrazuje;
    // Declared outside the block because its rows are read after the progress window has closed.
    ado::TADOQuery q;
    {
        ProzorDohvata prozor(forma, QStringLiteral("Knjiga popisa"), QStringLiteral("Dohvat podataka..."));
        if (donos) {
            // Its failure is the database's own message; the window closes and the run ends.
            prozor.Tekst(QStringLiteral("Dohvat donosa..."));
            ado::TADOQuery d;
            d.SetConnection(&conn);
            d.CommandTimeout = 300;
            d.SQL.SetText(UpitDonosaKnjigePopisa(p));
            prozor.Otvori(d);
            donosDuguje = d.FieldByName(QStringLiteral("Duguje")).AsCurrency();
            donosPotrazuje = d.FieldByName(QStringLiteral("Potrazuje")).AsCurrency();
        }
        prozor.Tekst(QStringLiteral("Dohvat podataka..."));
        q.SetConnection(&conn);
        q.CommandTimeout = 600;
        q.SQL.SetText(UpitKnjigePopisa(p));
        prozor.Otvori(q, QStringLiteral("Dohvat podataka nije uspio."));
    }
    // The row count is given in advance and the loop steps once per row, so the two must agree.
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" - Knjiga popisa"));
        reports::Parametar(QStringLiteral("Poslovna jedinica:"), HtmlTekst(p.PoslovnaJedinica));
        reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
        reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
        // The currency is looked up for the last day of the period, and that one label stands for
        // the whole page.
        reports::Parametar(QStringLiteral("Valuta:"),
                           HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)))));
        if (p.vrijemeIzrade)
            reports::Parametar(QStringLiteral("Dokument izrađen:"),
                               QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        // The labels follow the page's own order, while the index still points into the same
        // arrays as the filter. The line is left out when no kind is chosen, which is also when
        // the query does not filter.
        QString vrste;
        for (int i : kRedoslijedVrstaNaStranici)
            if (p.vrsteRobe[i])
                vrste += HtmlTekst(QString::fromUtf8(kVrsteRobe[i].natpis)) + QStringLiteral(" &nbsp;");
        if (!vrste.isEmpty())
            reports::Parametar(QStringLiteral("Vrsta robe:"), vrste);
        if (p.prikaz == 1)
            reports::Parametar(QStringLiteral("Vrsta prikaza:"),
                               QStringLiteral("Prikaz samo dugovnih stavki / iznosa"));
        else if (p.prikaz == 2)
            reports::Parametar(QStringLiteral("Vrsta prikaza:"),
                               QStringLiteral("Prikaz samo potražnih stavki / iznosa"));
        // The parameter rows end here; a further parameter has to be added above this line.
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepAppend(QStringLiteral("<br>"));
        framework::izvjestaj::RepHeader(p.modul, QStringLiteral("Knjiga popisa"));
        RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
        QString h = QStringLiteral("<thead style=\"display: table-header-group\"><tr>");
        // Titles and alignment are matched by index, and the loop's bound of 7 and the colspans of
        // 5 and 2 below rest on the same column count.
        const char* naslovi[] = {"R.br.",  "Datum",    "Dokument", "Broj", "Poslovni partner",
                                 "Duguje", "Potražuje"};
        const bool desno[] = {true, false, false, true, false, true, true};
        for (int i = 0; i < 7; ++i)
            h += QStringLiteral(
                     "<th class=\"cell\" style=\"text-align: %1; %2border-bottom: 1px solid gray\">")
                     .arg(desno[i] ? QStringLiteral("right") : QStringLiteral("left"),
                          i < 6 ? QStringLiteral("border-right: 1px solid gray; ") : QString()) +
                 QString::fromUtf8(naslovi[i]) + QStringLiteral("</th>");
        RepWrite(h + QStringLiteral("</tr></thead>"));
        const QString iznosTd =
            QStringLiteral("<td class=\"cell\" style=\"text-align: right; white-space: nowrap\">");
        // The brought-forward amounts are kept apart from the period's totals and join them only
        // in the closing rows. They are shown only in the full view; for a period from 1 April the
        // label runs to 31 March.
        if (p.prikaz == 0 && donos)
            RepWrite(
                QStringLiteral(
                    "<tr><td class=\"cell\" style=\"text-align: left; border-bottom: 1px solid gray\" "
                    "colspan=\"5\"><b>DONOS od 1.1.%1 do %2:</b></td>")
                    .arg(p.od.year())
                    .arg(reports::DatumTekst(p.od.addDays(-1))) +
                QStringLiteral("<td class=\"cell\" style=\"text-align: right; border-bottom: 1px solid gray; "
                               "white-space: nowrap\">") +
                reports::Iznos(donosDuguje) +
                QStringLiteral(
                    "</td><td class=\"cell\" style=\"text-align: right; border-bottom: 1px solid gray; "
                    "white-space: nowrap\">") +
                reports::Iznos(donosPotrazuje) + QStringLiteral("</td></tr>"));
        Currency duguje, potrazuje;
        int rb = 0;
        const auto f = [&](const char* ime) -> ado::TField& {
            return q.FieldByName(QString::fromLatin1(ime));
        };
        for (q.First(); !q.Eof(); q.Next()) {
            // Stepped before the filter, so that rows left out of the page still count towards the
            // progress.
            framework::izvjestaj::RepStep();
            // Rounded before the test and the adding, so the totals equal the sum of the printed
            // figures.
            const Currency d = shell::ZaokruziNa(2, f("Duguje").AsCurrency());
            const Currency t = shell::ZaokruziNa(2, f("Potrazuje").AsCurrency());
            // A skipped row gets neither a number nor a share in the totals. Only zero is dropped:
            // a negative amount in the chosen column stays.
            if ((p.prikaz == 1 && d == Currency()) || (p.prikaz == 2 && t == Currency()))
                continue;
            duguje += d;
            potrazuje += t;
            RepWrite(
                QStringLiteral("<tr><td class=\"cell\" style=\"text-align: right\">%1. </td>").arg(++rb) +
                QStringLiteral("<td class=\"cell\" style=\"text-align: left\">") +
                reports::DatumTekst(f("Datum").AsDate()) +
                QStringLiteral("</td><td class=\"cell\" style=\"text-align: left\">") +
                HtmlTekst(f("Dokument").AsString()) +
                QStringLiteral("</td><td class=\"cell\" style=\"text-align: right\">") +
                HtmlTekst(f("Broj").AsString()) +
                QStringLiteral(". </td><td class=\"cell\" style=\"text-align: left\">") +
                HtmlTekst(f("PoslovniPartner").AsString()) + QStringLiteral("</td>") + iznosTd +
                reports::Iznos(d) + QStringLiteral("</td>") + iznosTd + reports::Iznos(t) +
                QStringLiteral("</td></tr>"));
        }
        const QString razdoblje =
            reports::DatumTekst(p.od) + QStringLiteral(" - ") + reports::DatumTekst(p.do_);
        const QString oznaka = QStringLiteral(
            "<td class=\"sum\" style=\"text-align: left; padding-left: 10mm\" colspan=\"5\"><b>");
        const QString sumTd =
            QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap\">");
        const QString saldoTd = QStringLiteral(
            "<td class=\"sum\" style=\"text-align: right; padding-right: 15mm\" colspan=\"2\">");
        RepWrite(QStringLiteral("<tr>") + oznaka + QStringLiteral("Promet u periodu ") + razdoblje +
                 QStringLiteral(": </b></td>") + sumTd + reports::Iznos(duguje) + QStringLiteral("</td>") +
                 sumTd + reports::Iznos(potrazuje) + QStringLiteral("</td></tr>"));
        // The balances need both columns, so a view limited to one side ends with the turnover row
        // alone.
        if (p.prikaz == 0) {
            RepWrite(QStringLiteral("<tr>") + oznaka + QStringLiteral("Saldo prometa u periodu ") +
                     razdoblje + QStringLiteral(": </b></td>") + saldoTd +
                     reports::Iznos(duguje - potrazuje) + QStringLiteral("</td></tr>"));
            // With 1000 and 400 brought forward and 500 and 300 in the period, the period's
            // balance above is 200, this row shows 1500 and 700, and the last one 800.
            if (donos) {
                RepWrite(
                    QStringLiteral("<tr><td class=\"sum\" style=\"text-align: left\" colspan=\"5\">DONOS I "
                                   "PROMET:</td>") +
                    sumTd + reports::Iznos(donosDuguje + duguje) + QStringLiteral("</td>") + sumTd +
                    reports::Iznos(donosPotrazuje + potrazuje) + QStringLiteral("</td></tr>"));
                RepWrite(QStringLiteral(
                             "<tr><td class=\"sum\" style=\"text-align: left\" colspan=\"5\"><b>SALDO DONOSA "
                             "I PROMETA:</b></td>") +
                         saldoTd + reports::Iznos((donosDuguje + duguje) - (donosPotrazuje + potrazuje)) +
                         QStringLiteral("</td></tr>"));
            }
        }
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (...) {
        // Closes the begun report before the exception goes on to the caller; RepEnd below is
        // reached only by a complete page.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
