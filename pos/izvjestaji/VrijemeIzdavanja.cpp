/*
 * Prints how long each employee was issuing receipts, per posting date and cash register, as an
 * HTML table with a total for each employee. The span of a row runs from the first to the last
 * issue time in its group, so it is not a sum of working intervals. One function builds the SQL
 * from the parameters; the printing function runs it, writes the rows and adds up the hours and
 * minutes. The totals depend on the query returning the rows of one employee together.
 */
#include "pos/izvjestaji/VrijemeIzdavanja.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"

namespace pos::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Drops at most two leading zeros from the "hhh:mm" text of the query. The limit of two keeps the
// last hour digit: "012:30" becomes "12:30", "000:45" becomes "0:45".
QString KraciRazmak(QString razmak) {
    for (int i = 0; i < 2 && razmak.startsWith(QLatin1Char('0')); ++i)
        razmak.remove(0, 1);
    return razmak;
}

// Carries whole hours out of the minutes, which the caller sums without a limit: 5 hours and 135
// minutes give "07:15". The width of 2 is a minimum, so 120 hours print in full.
QString ZbrojRazmaka(long long sati, long long minute) {
    const long long prijenos = minute / 60;
    return QStringLiteral("%1:%2")
        .arg(sati + prijenos, 2, 10, QLatin1Char('0'))
        .arg(minute - 60 * prijenos, 2, 10, QLatin1Char('0'));
}

QString UpitVremenaIzdavanja(const ParametriPOS& p) {
    QString w = QStringLiteral(" WHERE z.RadnaOrganizacijaID = ") + KljucSql(p.radnaOrganizacijaID) +
                QStringLiteral(" AND z.Datum >= ") + DatumSqlPOS(p.od) + QStringLiteral(" AND z.Datum <= ") +
                DatumSqlPOS(p.do_);
    // Employee and register narrow the query only when a single one is chosen; otherwise the
    // report covers them all within the organisation and period.
    if (p.djelatnik.jedan())
        w += QStringLiteral(" AND z.FakturiraID = ") + KljucSql(p.djelatnik.id);
    if (p.blagajna.jedan())
        w += QStringLiteral(" AND z.POSBlagajnaBlagajnaID = ") + KljucSql(p.blagajna.id);
    // M: the minute boundaries crossed between the first and the last issue time of the group.
    const QString m =
        QStringLiteral("isnull((extract(epoch FROM date_trunc('minute', max(z.FisDatumVrijemeIzdavanja)) - "
                       "date_trunc('minute', min(z.FisDatumVrijemeIzdavanja))) / 60)::bigint, 0)");
    // The inner query computes M once per group and the outer one splits it: 135 gives "002:15", 2
    // and 15. DatumRed exists for sorting, because DD.MM.YYYY text would order by day before month
    // and year. Djelatnik must stay first in the ORDER BY, since the printing loop starts a new
    // total whenever the name changes.
    return QStringLiteral(
               "SELECT Djelatnik, Blagajna, Datum, OdDana, OdSati, DoDana, DoSati, lpad((M / 60)::text, 3, "
               "'0') || ':' || lpad((M % 60)::text, 2, '0') AS RazlikaSati, M / 60 AS RazlikaHH, M % 60 AS "
               "RazlikaMM FROM (SELECT dj.Naziv AS Djelatnik, b.Oznaka AS Blagajna, to_char(z.Datum, "
               "'DD.MM.YYYY') AS Datum, to_char(z.Datum, 'YYYY.MM.DD') AS DatumRed, "
               "isnull(to_char(min(z.FisDatumVrijemeIzdavanja), 'DD.MM.YYYY'), '') AS OdDana, "
               "isnull(to_char(min(z.FisDatumVrijemeIzdavanja), 'HH24:MI'), '') AS OdSati, "
               "isnull(to_char(max(z.FisDatumVrijemeIzdavanja), 'DD.MM.YYYY'), '') AS DoDana, "
               "isnull(to_char(max(z.FisDatumVrijemeIzdavanja), 'HH24:MI'), '') AS DoSati, ") +
           m +
           QStringLiteral(" AS M FROM POSBlagajnaZaglavlja z JOIN POSBlagajnaBlagajne b ON b.ID = "
                          "z.POSBlagajnaBlagajnaID JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID") +
           w +
           QStringLiteral(" GROUP BY dj.Naziv, to_char(z.Datum, 'DD.MM.YYYY'), to_char(z.Datum, "
                          "'YYYY.MM.DD'), b.Oznaka) g "
                          "ORDER BY Djelatnik, DatumRed, Blagajna");
}

void IspisiVrijemeIzdavanja(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta) {
    auto q = OtvoriPOSUpit(conn, UpitVremenaIzdavanja(p));
    GlavaPOSStranice(QStringLiteral("POS blagajna - Vrijeme izdavanja računa po djelatnicima"));
    ParametarPOS(QStringLiteral("Od datuma:"), DatumPOS(p.od));
    ParametarPOS(QStringLiteral("Do datuma:"), DatumPOS(p.do_));
    ParametarPOS(QStringLiteral("Valuta:"), valuta);
    ZaglavljePOS(QStringLiteral("POS blagajna"), QStringLiteral("Vrijeme izdavanja računa po djelatnicima"));
    const QString tb = QStringLiteral("okvirTB");
    GlavaTablicePOS(QStringLiteral("<tr>") + CelijaPOS(tb, "left", QStringLiteral("<b>Djelatnik</b>")) +
                    CelijaPOS(tb, "left", QStringLiteral("<b>Datum knjiženja</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Blagajna</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Od vremena</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Do vremena</b>")) +
                    CelijaPOS(tb, "right", QStringLiteral("<b>Razlika sati<br>[hh:mm]</b>")) +
                    QStringLiteral("</tr>"));
    const QString c = QStringLiteral("cell");
    QString djelatnik;
    long long sati = 0, minute = 0;
    bool prvi = true;
    // Captures by reference, so it prints the name and sums as they stand at the moment of the
    // call. The label spans five columns, leaving the sixth for the total.
    const auto zbroj = [&] {
        RepWrite(QStringLiteral("<tr>") +
                 CelijaPOS(tb, "right",
                           QStringLiteral("<b>Ukupno za ") + HtmlTekst(djelatnik) + QStringLiteral(":</b>"),
                           QStringLiteral("colspan=\"5\"")) +
                 CelijaPOS(tb, "right",
                           QStringLiteral("<b>") + ZbrojRazmaka(sati, minute) + QStringLiteral("</b>")) +
                 QStringLiteral("</tr>"));
    };
    for (q->First(); !q->Eof(); q->Next()) {
        const QString d = q->FieldByName(QStringLiteral("Djelatnik")).AsString();
        // The flag is needed beside the comparison: an empty name in the first row would equal the
        // initial djelatnik and open no group.
        const bool novi = prvi || d != djelatnik;
        if (novi) {
            // The previous employee's total has to be written before the name and sums are
            // overwritten below.
            if (!prvi)
                zbroj();
            prvi = false;
            djelatnik = d;
            sati = minute = 0;
            framework::izvjestaj::RepStep();
        }
        // Hours and minutes are added separately over all dates and registers of the employee;
        // minute may pass 59 until ZbrojRazmaka carries it.
        sati += q->FieldByName(QStringLiteral("RazlikaHH")).AsLargeInt();
        minute += q->FieldByName(QStringLiteral("RazlikaMM")).AsLargeInt();
        RepWrite(
            QStringLiteral("<tr>") + CelijaPOS(c, "left", novi ? HtmlTekst(d) : QString()) +
            CelijaPOS(c, "left", q->FieldByName(QStringLiteral("Datum")).AsString()) +
            CelijaPOS(c, "right", q->FieldByName(QStringLiteral("Blagajna")).AsString()) +
            CelijaPOS(c, "right",
                      q->FieldByName(QStringLiteral("OdDana")).AsString() + QStringLiteral(" ") +
                          q->FieldByName(QStringLiteral("OdSati")).AsString()) +
            CelijaPOS(c, "right",
                      q->FieldByName(QStringLiteral("DoDana")).AsString() + QStringLiteral(" ") +
                          q->FieldByName(QStringLiteral("DoSati")).AsString()) +
            CelijaPOS(c, "right", KraciRazmak(q->FieldByName(QStringLiteral("RazlikaSati")).AsString())) +
            QStringLiteral("</tr>"));
    }
    // The last employee has no following row to trigger the total, so it is written here. With no
    // rows at all there is no total.
    if (!prvi)
        zbroj();
    RepWrite(QStringLiteral("</table>"));
    KrajPOSStranice();
}

} // namespace pos::izvjestaji
