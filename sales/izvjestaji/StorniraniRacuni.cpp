/*
 * Lists documents with negative outgoing quantities and totals them by business unit.
 * PrikaziStornirane passes the viewer a callback that runs IspisiStornirane, which opens the query
 * of UpitStorniranihRacuna and then writes the page in a single pass over the rows. Subtotals come
 * from a control break on the unit name, so they hold only while the query sorts by that name
 * first. Two pairs of running sums are kept, one reset for each unit and one for the whole report.
 */
#include "sales/izvjestaji/StorniraniRacuni.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/izvjestaji/OkvirIzvjestaja.h"

namespace sales::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// Gives a quoted literal cast to uuid. An empty ID would become an empty literal, which PostgreSQL
// refuses to cast, so the optional filters are added only after a test for empty; the
// organisation's ID has no such test and must be filled in.
QString uuidStorna(const QString& id) {
    QString s = id;
    s.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return rtl::QuotedStr(s) + QStringLiteral("::uuid");
}

} // namespace

// The quantity condition removes the other lines before the sum is taken, while the invoice amount
// comes from the header. A document with lines of 100 and -30, the second with a negative
// quantity, shows a storno of -30 beside the header's full total. The period and the sort order
// use z.Datum, but the date and time shown are those of issue, so the printed dates need not run
// in order.
QString UpitStorniranihRacuna(const ParametriStorna& p) {
    QString w = QStringLiteral("z.RadnaOrganizacijaID = ") + uuidStorna(p.radnaOrganizacijaID) +
                QStringLiteral(" AND z.Datum >= ") + DatumSql(p.od) + QStringLiteral(" AND z.Datum <= ") +
                DatumSql(p.do_) + QStringLiteral(" AND d.Izlazni = 1 AND s.IzlaznaKolicina < 0");
    if (!p.poslovnaJedinicaID.isEmpty())
        w += QStringLiteral(" AND z.PoslovnaJedinicaID = ") + uuidStorna(p.poslovnaJedinicaID);
    if (!p.dokumentID.isEmpty())
        w += QStringLiteral(" AND z.DokumentFakturiranjaID = ") + uuidStorna(p.dokumentID);
    if (!p.djelatnikID.isEmpty())
        w += QStringLiteral(" AND z.FakturiraID = ") + uuidStorna(p.djelatnikID);
    return QStringLiteral(
               "SELECT pj.Naziv AS NazivPJ, dj.Naziv AS Djelatnik, z.Broj, "
               "isnull(to_char(z.FisDatumVrijemeIzdavanja, "
               "'DD.MM.YYYY'), '') AS Datum, isnull(to_char(z.FisDatumVrijemeIzdavanja, 'HH24:MI'), '') AS "
               "Vrijeme, "
               "CAST(sum(isnull(s.IzlazniIznos, 0)) AS numeric(19, 4)) AS IznosStorno, "
               "z.IznosUkupnoPotrazuje AS "
               "IznosRacuna FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
               "z.DokumentFakturiranjaID JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
               "z.PoslovnaJedinicaID JOIN "
               "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID JOIN FakturiranjeDjelatnici dj ON dj.ID = "
               "z.FakturiraID JOIN FakturiranjeStavke s ON s.ZaglavljeID = z.ID JOIN FakturiranjeRoba r ON "
               "r.ID = "
               "s.RobaID WHERE ") +
           w +
           QStringLiteral(" GROUP BY pj.Naziv, dj.Naziv, z.Datum, z.Broj, z.FisDatumVrijemeIzdavanja, "
                          "z.IznosUkupnoPotrazuje ORDER BY pj.Naziv, z.Datum, z.Broj");
}

void IspisiStornirane(ado::TADOConnection& conn, const ParametriStorna& p, const QString& valuta) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitStorniranihRacuna(p));
    // The query is opened before anything is written, so a failed fetch ends in a message and an
    // abort instead of a half-written page. Only database errors are handled here; other
    // exceptions go on to the caller.
    try {
        q.Open();
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Neuspio dohvat podataka za izvješće.\r\n\r\n") + e.message());
        framework::Abort();
    }
    GlavaStranice(QStringLiteral("Pregled storniranih računa"), QStringLiteral("td { padding: 1mm }"));
    if (!p.poslovnaJedinicaID.isEmpty())
        Parametar(QStringLiteral("Poslovna jedinica:"), p.poslovnaJedinica);
    ParametarPreko(p.dokumentID.isEmpty() ? QStringLiteral("Svi izlazni dokumenti") : p.dokument);
    if (!p.djelatnikID.isEmpty())
        Parametar(QStringLiteral("Djelatnik:"), p.djelatnik);
    Parametar(QStringLiteral("Od datuma:"), Datum(p.od));
    Parametar(QStringLiteral("Do datuma:"), Datum(p.do_));
    Parametar(QStringLiteral("Valuta:"), valuta);
    framework::izvjestaj::RepAppend(QStringLiteral("</table><div>&nbsp;</div>"));
    framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"), QStringLiteral("Pregled storniranih računa"));
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\" cellpadding=\"0\">"));
    RepWrite(QStringLiteral("<thead style=\"display: table-header-group\"><tr>"
                            "<td class=\"okvirTB\" align=\"right\"><b>Broj računa</b></td>"
                            "<td class=\"okvirTB\" align=\"right\"><b>Datum</b></td>"
                            "<td class=\"okvirTB\" align=\"left\"><b>Vrijeme</b></td>"
                            "<td class=\"okvirTB\" align=\"left\"><b>Djelatnik</b></td>"
                            "<td class=\"okvirTB\" align=\"right\"><b>Storno iznos</b></td>"
                            "<td class=\"okvirTB\" align=\"right\"><b>Iznos računa</b></td></tr></thead>"));
    // The first pair belongs to the current unit, the second to the whole report; a
    // default-constructed Currency serves as zero.
    rtl::Currency storno, racuni, sviStorno, sviRacuni;
    QString jedinica;
    bool prvi = true;
    // Writes the subtotal row from the unit's sums as they stand at the moment of the call, since
    // they are captured by reference. It must therefore run before they are reset, and with the
    // name of the unit just finished.
    const auto zbroj = [&](const QString& naziv) {
        RepWrite(QStringLiteral("<tr><td class=\"okvirT\" colspan=\"4\" align=\"right\"><b>UKUPNO ZA ") +
                 HtmlTekst(naziv) + QStringLiteral(":</b></td><td class=\"okvirT\" align=\"right\"><b>") +
                 Iznos(storno) + QStringLiteral("</b></td><td class=\"okvirT\" align=\"right\"><b>") +
                 Iznos(racuni) + QStringLiteral("</b></td></tr>"));
    };
    for (q.First(); !q.Eof(); q.Next()) {
        const QString naziv = q.FieldByName(QStringLiteral("NazivPJ")).AsString();
        // The separate flag for the first row is needed because the remembered name starts empty:
        // a first unit with an empty name would otherwise look unchanged and get no heading. With
        // rows A -10, A -5 and B -7, the row of B first writes -15 for A, then clears the sums and
        // opens B.
        if (prvi || naziv != jedinica) {
            if (!prvi)
                zbroj(jedinica);
            prvi = false;
            jedinica = naziv;
            storno = racuni = rtl::Currency();
            RepWrite(QStringLiteral("<tr><td class=\"okvirB\" colspan=\"6\" align=\"left\"><b>") +
                     HtmlTekst(naziv) + QStringLiteral("</b></td></tr>"));
        }
        const rtl::Currency s = q.FieldByName(QStringLiteral("IznosStorno")).AsCurrency();
        const rtl::Currency r = q.FieldByName(QStringLiteral("IznosRacuna")).AsCurrency();
        storno = storno + s;
        racuni = racuni + r;
        sviStorno = sviStorno + s;
        sviRacuni = sviRacuni + r;
        // This form of arg fills all the places in one pass, so a "%1" inside an employee's name
        // is printed as it is and not taken for a placeholder.
        RepWrite(QStringLiteral(
                     "<tr><td class=\"cell\" align=\"right\">%1. </td><td class=\"cell\" "
                     "align=\"right\">%2</td><td class=\"cell\" align=\"left\">%3</td><td class=\"cell\" "
                     "align=\"left\">%4</td><td class=\"cell\" align=\"right\">%5</td><td class=\"cell\" "
                     "align=\"right\">%6</td></tr>")
                     .arg(HtmlTekst(q.FieldByName(QStringLiteral("Broj")).AsString()),
                          q.FieldByName(QStringLiteral("Datum")).AsString(),
                          q.FieldByName(QStringLiteral("Vrijeme")).AsString(),
                          HtmlTekst(q.FieldByName(QStringLiteral("Djelatnik")).AsString()), Iznos(s),
                          Iznos(r)));
        framework::izvjestaj::RepStep();
    }
    // The loop closes a unit only when the next one begins, so the last is closed here. With no
    // rows the flag is still set and no subtotal is written.
    if (!prvi)
        zbroj(jedinica);
    // For one chosen unit the grand total would only repeat its subtotal. For all units the row is
    // written even when nothing was found, with the sums at their initial value.
    if (p.poslovnaJedinicaID.isEmpty())
        RepWrite(
            QStringLiteral("<tr><td class=\"okvirTB\" colspan=\"4\" align=\"right\"><b>U K U P N O:</b></td>"
                           "<td class=\"okvirTB\" align=\"right\"><b>") +
            Iznos(sviStorno) + QStringLiteral("</b></td><td class=\"okvirTB\" align=\"right\"><b>") +
            Iznos(sviRacuni) + QStringLiteral("</b></td></tr>"));
    RepWrite(QStringLiteral("</table>"));
    KrajStranice();
}

// The currency label is looked up for the last day of the period, so a period is headed by the
// currency in use at its end.
bool PrikaziStornirane(QWidget* forma, ado::TADOConnection& conn, const ParametriStorna& p) {
    return PrikaziStranicu(forma, 100, [&] {
        IspisiStornirane(conn, p, funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0))));
    });
}

} // namespace sales::izvjestaji
