/*
 * Builds and prints a credit sales report from FakturiranjeZaglavlja, either one summed row per
 * buyer or one row per invoice, grouped by business partner. IspisiAnalizuKredita runs the query
 * of UpitKredita and turns the rows into HTML in a single forward pass, keeping running totals for
 * the current partner and, in the detailed form, the current buyer. That pass depends on the
 * query's sort order and column aliases, so the two have to change together. UpitZadnjihBrojeva is
 * a separate query that yields the highest document number per document name in the same period.
 * ParametriKredita carries the filters for both queries and the choice between the two layouts.
 */
#include "sales/analize/AnalizaKredita.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QDateTime>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using rtl::Currency;

// Both layouts share the joins and filters and differ only in the selected columns, the grouping
// and the final sort keys. NazivPP, AdresaPP, NazivMT, OibMT and IznosMT exist in either case,
// while DatumMT and BrojMT are there only when specifikacija is set, so the printing code may read
// those two only in that branch.
QString UpitKredita(const ParametriKredita& p) {
    reports::SqlIzvjestaja s;
    s << QStringLiteral(
        "SELECT PoslovniPartneri.Naziv1 AS NazivPP, isnull(PoslovniPartneri.Mjesto || ', ', '') || "
        "isnull(PoslovniPartneri.Adresa, '') AS AdresaPP, MjestaTroska.Naziv AS NazivMT, "
        "MjestaTroska.OIB AS OibMT");
    // The amount keeps the alias IznosMT whether it is a single Kredit or a SUM, which lets the
    // report read it the same way in both layouts.
    s << (p.specifikacija
              ? QStringLiteral(", FakturiranjeZaglavlja.Datum AS DatumMT, FakturiranjeZaglavlja.Broj AS "
                               "BrojMT, FakturiranjeZaglavlja.Kredit AS IznosMT")
              : QStringLiteral(", SUM(FakturiranjeZaglavlja.Kredit) AS IznosMT"))
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID")
      << QStringLiteral("JOIN MjestaTroska ON MjestaTroska.ID = FakturiranjeZaglavlja.MjestoTroskaID")
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral(
             "AND FakturiranjeZaglavlja.MjestoTroskaID IS NOT NULL AND MjestaTroska.KupacID IS NOT NULL");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    // The upper bound is the day after do_, exclusive, so rows stamped with a time on the last day
    // still count: for 1 to 31 January the test is Datum >= 1 January and Datum < 1 February.
    s << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    // The number range, inclusive at both ends, applies only together with a chosen document; with
    // no DokumentID, odBroja and doBroja are ignored.
    if (!p.DokumentID.isEmpty())
        s << QStringLiteral("AND FakturiranjeZaglavlja.Broj >= %1 AND FakturiranjeZaglavlja.Broj <= %2")
                 .arg(p.odBroja)
                 .arg(p.doBroja);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.PoslovniPartnerID);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.MjestoTroskaID"), p.MjestoTroskaID);
    // SUM needs each plain column of the SELECT listed here, so a column added to the shared part
    // above must be added here too.
    if (!p.specifikacija)
        s << QStringLiteral(
            "GROUP BY PoslovniPartneri.Naziv1, PoslovniPartneri.Mjesto, PoslovniPartneri.Adresa, "
            "MjestaTroska.Naziv, MjestaTroska.OIB");
    // The report starts a new group whenever a name differs from the previous row. Without sorting
    // by partner and then buyer, one partner could appear in several groups, each with a partial
    // total.
    s << QStringLiteral("ORDER BY NazivPP, NazivMT") +
             (p.specifikacija ? QStringLiteral(", DatumMT, BrojMT") : QString());
    return s.tekst();
}

// Returns one row per document name with its highest Broj, and no row for a name without documents
// in the period. Of the parameters it uses the entity, unit, partner and dates; the number range,
// DokumentID and MjestoTroskaID play no part, and the document is matched by the name passed in.
QString UpitZadnjihBrojeva(const ParametriKredita& p, const QString& nazivDokumenta) {
    reports::SqlIzvjestaja s;
    s << QStringLiteral("SELECT d.Naziv, MAX(z.Broj) AS Broj FROM FakturiranjeZaglavlja z")
      << QStringLiteral("JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID")
      << QStringLiteral("JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID")
      << QStringLiteral("WHERE z.RadnaOrganizacijaID = ") + reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND z.Datum >= ") + reports::DatumSql(p.od)
      << QStringLiteral("AND z.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    s.Uvjet(QStringLiteral("z.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    // An empty name means no single document is chosen, and the result is then limited to
    // documents of these four classes.
    if (!nazivDokumenta.isEmpty())
        s << QStringLiteral("AND d.Naziv = ") + reports::TekstSql(nazivDokumenta);
    else
        s << QStringLiteral(
            "AND k.Naziv IN ('Prodaja', 'Računi', 'Gotovinski računi', 'Zapisnik o promjeni cijena')");
    s.Uvjet(QStringLiteral("z.PoslovniPartnerID"), p.PoslovniPartnerID);
    s << QStringLiteral("GROUP BY d.Naziv");
    return s.tekst();
}

// Once RepBegin has run, a failure while the page is being written must reach RepClose, hence the
// try block around the whole body. The query is opened before that, so a database error leaves no
// report begun.
void IspisiAnalizuKredita(ado::TADOConnection& conn, QWidget* forma, const ParametriKredita& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitKredita(p));
    try {
        q.Open();
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Neuspio dohvat podataka za izvješće.\r\n\r\n") + e.message());
        // Abort has to leave by exception, because the code below reads q as an open dataset.
        framework::Abort();
    }
    const QString naziv = p.specifikacija
                              ? QStringLiteral("Analiza prodaje preko kredita - specifikacija po računima")
                              : QStringLiteral("Analiza prodaje preko kredita");
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(QStringLiteral("Analiza prodaje preko kredita"),
                               QStringLiteral("td { padding: 1mm }"));
        if (!p.PoslovnaJedinicaID.isEmpty())
            reports::Parametar(QStringLiteral("Poslovna jedinica:"), HtmlTekst(p.PoslovnaJedinica));
        framework::izvjestaj::RepAppend(
            QStringLiteral(" <tr><td colspan=\"2\"><b>") +
            (p.DokumentID.isEmpty() ? QStringLiteral("Svi dokumenti") : HtmlTekst(p.Dokument)) +
            QStringLiteral("</b></td></tr>"));
        if (!p.DokumentID.isEmpty()) {
            reports::Parametar(QStringLiteral("Od broja:"), QString::number(p.odBroja));
            reports::Parametar(QStringLiteral("Do broja:"), QString::number(p.doBroja));
        }
        reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
        reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
        // The currency mark is looked up for the last day of the period, at midnight.
        reports::KrajParametara(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0))));
        framework::izvjestaj::RepHeader(QStringLiteral("Prodaja"), naziv);
        // With no rows the page still shows its parameters and heading. The guard also keeps the
        // closing totals after the loop from printing for a partner that was never read.
        if (!q.IsEmpty()) {
            RepWrite(QStringLiteral("<div>&nbsp;</div>"));
            RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
            // Must match the number of cells in naslovi. Partner totals span stupaca - 1 columns,
            // 4 or 2, leaving the last one for the amount.
            const int stupaca = p.specifikacija ? 5 : 3;
            const auto s = [&](const char* ime) {
                return q.FieldByName(QString::fromLatin1(ime)).AsString();
            };
            const auto iznos = [&] { return q.FieldByName(QStringLiteral("IznosMT")).AsCurrency(); };
            const auto zbrojPartnera = [&](const QString& partner, Currency zbroj) {
                RepWrite(
                    QStringLiteral(
                        "  <tr><td class=\"okvirT\" colspan=\"%1\" style=\"text-align: right\"><b>Ukupno za ")
                        .arg(stupaca - 1) +
                    HtmlTekst(partner) +
                    QStringLiteral(":</b></td><td class=\"okvirT\" style=\"text-align: right\"><b>") +
                    reports::Iznos(zbroj) + QStringLiteral("</b></td></tr>"));
            };
            // A null korisnik means no buyer has been started under the current partner. Null is
            // tested rather than empty, since QString compares the two as equal.
            QString partner, korisnik;
            bool prviPartner = true;
            Currency zbrojP, zbrojK;
            // Reads korisnik and zbrojK by reference, so it must run before either is overwritten.
            // It prints nothing in the summed layout or before a partner's first buyer.
            const auto krajKorisnika = [&] {
                if (!p.specifikacija || korisnik.isNull())
                    return;
                RepWrite(QStringLiteral("  <tr><td class=\"okvirT\" colspan=\"4\" style=\"text-align: "
                                        "right\"><b>Ukupno za ") +
                         HtmlTekst(korisnik) +
                         QStringLiteral(":</b></td><td class=\"okvirT\" style=\"text-align: right\"><b>") +
                         reports::Iznos(zbrojK) + QStringLiteral("</b></td></tr>"));
                RepWrite(QStringLiteral("  <tr><td colspan=\"5\">&nbsp;</td></tr>"));
            };
            const QString naslovi =
                p.specifikacija
                    ? QStringLiteral(
                          "  <tr><td class=\"okvirTB\"><b>Naziv kupca</b></td><td "
                          "class=\"okvirTB\"><b>OIB</b></td>"
                          "<td class=\"okvirTB\"><b>Datum</b></td><td class=\"okvirTB\" style=\"text-align: "
                          "right\"><b>Broj</b></td><td class=\"okvirTB\" style=\"text-align: "
                          "right\"><b>Iznos</b></td></tr>")
                    : QStringLiteral(
                          "  <tr><td class=\"okvirTB\"><b>Naziv kupca</b></td><td "
                          "class=\"okvirTB\"><b>OIB</b></td>"
                          "<td class=\"okvirTB\" style=\"text-align: right\"><b>Iznos</b></td></tr>");
            // Example in the detailed layout: partner A has buyer X with 100 and 50 and buyer Y
            // with 30, then partner B has X with 20. Reaching Y prints X 150; reaching B prints Y
            // 30 and then A 180; after the loop come X 20 and B 20.
            for (q.First(); !q.Eof(); q.Next()) {
                // The flag covers a first partner whose name is empty, which would otherwise equal
                // the initial value and get no heading.
                if (prviPartner || s("NazivPP") != partner) {
                    if (!prviPartner) {
                        krajKorisnika();
                        zbrojPartnera(partner, zbrojP);
                    }
                    prviPartner = false;
                    partner = s("NazivPP");
                    // Resetting to null makes the next row open a new buyer even if the same name
                    // closed the previous partner, and keeps the old buyer's total from being
                    // printed twice.
                    korisnik = QString();
                    zbrojP = Currency();
                    RepWrite(QStringLiteral("  <tr><td colspan=\"%1\" style=\"text-align: left\"><b>")
                                 .arg(stupaca) +
                             HtmlTekst(partner) + QStringLiteral("</b><br>") + HtmlTekst(s("AdresaPP")) +
                             QStringLiteral("</td></tr>"));
                    if (!p.specifikacija)
                        RepWrite(naslovi);
                    framework::izvjestaj::RepStep();
                }
                if (p.specifikacija) {
                    const bool novi = korisnik.isNull() || s("NazivMT") != korisnik;
                    if (novi) {
                        krajKorisnika();
                        korisnik = s("NazivMT");
                        zbrojK = Currency();
                        RepWrite(naslovi);
                    }
                    // Name and OIB appear only on a buyer's first invoice; later rows leave those
                    // two columns blank.
                    RepWrite(QStringLiteral("  <tr>") +
                             (novi ? QStringLiteral("<td>") + HtmlTekst(korisnik) +
                                         QStringLiteral("</td><td>") + HtmlTekst(s("OibMT")) +
                                         QStringLiteral("</td>")
                                   : QStringLiteral("<td colspan=\"2\"></td>")) +
                             QStringLiteral("<td>") +
                             reports::DatumTekst(q.FieldByName(QStringLiteral("DatumMT")).AsDate()) +
                             QStringLiteral("</td><td style=\"text-align: right\">") + s("BrojMT") +
                             QStringLiteral(". </td><td style=\"text-align: right\">") +
                             reports::Iznos(iznos()) + QStringLiteral("</td></tr>"));
                    zbrojK += iznos();
                } else {
                    RepWrite(QStringLiteral("  <tr><td>") + HtmlTekst(s("NazivMT")) +
                             QStringLiteral("</td><td>") + HtmlTekst(s("OibMT")) +
                             QStringLiteral("</td><td style=\"text-align: right\">") +
                             reports::Iznos(iznos()) + QStringLiteral("</td></tr>"));
                }
                // Added after the break handling above, so the first row of a new partner counts
                // towards the new total and not the one just printed.
                zbrojP += iznos();
            }
            // Groups are otherwise closed by the row that follows them, so the last buyer and
            // partner are closed here, in the same inner-to-outer order.
            krajKorisnika();
            zbrojPartnera(partner, zbrojP);
            RepWrite(QStringLiteral(" </table>"));
        }
        reports::KrajStranice();
    } catch (...) {
        // Closes the report begun above, then passes the exception on to the caller.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
