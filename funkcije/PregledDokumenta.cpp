/*
 * Builds the HTML preview of one sales document and opens it in the report viewer. The document's
 * kind, class and date are read first; the class decides the number of copies and the date the
 * currency mark. The page is then written piece by piece into the one open report, so the order is
 * fixed: begin, head, body through the hook, closing tags, end. The e-mail address found by the
 * body's print passes to the viewer as its default recipient.
 */
#include "funkcije/PregledDokumenta.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QStringList>

namespace funkcije {

// The static object is made at the first call and shared by all callers, so a hook set through
// this function is the one PregledajDokument later calls.
PregledDokumentaUsluge& pregledDokumentaUsluge() {
    static PregledDokumentaUsluge u;
    return u;
}

void PocetakStraniceProdaje(bool redakNaJednojStranici) {
    framework::izvjestaj::RepTrebaSkripte(); // the logo script
    QStringList retci{
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                       "\"http://www.w3.org/TR/html4/loose.dtd\">"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
        QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"),
        QStringLiteral("<title>Prodaja</title>"),
        QStringLiteral("<style type=\"text/css\">"),
        QStringLiteral("th { padding: 0.5mm; background: #E4E4E4; }"),
        QStringLiteral("td { padding: 0.5mm; }"),
        QStringLiteral("td.sum { padding: 0.5mm; }")};
    if (redakNaJednojStranici)
        retci << QStringLiteral("tr {page-break-inside: avoid; page-break-after: auto; }");
    // The body is opened but not closed here: whoever calls this must write the closing body and
    // html tags after the content.
    retci << QStringLiteral("</style>") << QStringLiteral("<script type=\"text/javascript\">")
          << FormirajSkriptuZaLogotip() << QStringLiteral("</script>") << QStringLiteral("</head>")
          << QStringLiteral("<body onload=\"resizeAllLogo()\">");
    for (const QString& redak : retci)
        framework::izvjestaj::RepWrite(redak);
}

int BrojPrimjerakaZaKlasu(ado::TADOConnection& conn, const QString& klasa) {
    // The class is matched by its exact name, case included. Any other name, an empty one too,
    // leaves the column empty and gives 1 without a query.
    const QString stupac = klasa == QString::fromUtf8("Računi") ? QStringLiteral("BrojPrimjerakaRacuna")
                           : klasa == QString::fromUtf8("Gotovinski računi")
                               ? QStringLiteral("BrojPrimjerakaGotovinskihRacuna")
                               : QString();
    return stupac.isEmpty() ? 1 : BrojPrimjerakaIzPostavki(conn, stupac);
}

int BrojPrimjerakaIzPostavki(ado::TADOConnection& conn, const QString& stupac) {
    // The column name is joined into the SQL text, since a parameter cannot stand for a name; only
    // these two names may get that far.
    if (stupac != QLatin1String("BrojPrimjerakaRacuna") &&
        stupac != QLatin1String("BrojPrimjerakaGotovinskihRacuna"))
        return 1;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT p." + stupac + " AS Broj FROM FakturiranjePostavke p WHERE p.UserID = :k AND p." +
                  stupac + " IS NOT NULL LIMIT 1");
    q.Parameters.ParamByName("k").SetValue(framework::UidKorisnika(conn));
    q.Open();
    // No row gives 0, which the next line turns into 1 just like a stored 0 or -2; a stored 3
    // stays 3.
    const int broj = q.IsEmpty() ? 0 : q.FieldByName("Broj").AsInteger();
    return broj > 0 ? broj : 1;
}

framework::izvjestaj::TfrmIzvjestaj* PregledajDokument(QWidget* forma, ado::TADOConnection& conn,
                                                       const QString& ZaglavljeID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The left joins keep the row when the kind or class is missing, so an empty result means only
    // that the header does not exist.
    q.SQL.SetText(
        "SELECT d.Naziv, k.Naziv AS Klasa, to_char(z.Datum, 'YYYY-MM-DD') AS Datum"
        " FROM FakturiranjeZaglavlja z LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
        " LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE z.ID = " +
        GuidLiteral(ZaglavljeID));
    q.Open();
    // Leaves before RepBegin, so that no report is left open without its RepEnd.
    if (q.IsEmpty())
        return nullptr;
    const QString naziv = q.FieldByName("Naziv").AsString();
    const int primjeraka = BrojPrimjerakaZaKlasu(conn, q.FieldByName("Klasa").AsString());
    const QDateTime datum(QDate::fromString(q.FieldByName("Datum").AsString(), Qt::ISODate), QTime(0, 0));
    const QString valuta = OznakaDomaceValute(conn, datum);

    framework::izvjestaj::RepBegin(0, false);
    PocetakStraniceProdaje(true);
    const QString email =
        pregledDokumentaUsluge().IspisiDokumentFakturiranja(ZaglavljeID, naziv, primjeraka, valuta);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
    framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(forma, false);
    // RepEnd may answer no viewer; the footer, margins and address are set only on an existing
    // one.
    if (v) {
        v->FFooter = QStringLiteral("&b&b&p");
        v->FMarginTop = QStringLiteral("0.39370");
        v->FMarginBottom = QStringLiteral("0.39370");
        v->FDefaultEmail = email;
    }
    return v;
}

} // namespace funkcije
