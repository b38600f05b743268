/*
 * Prints an already saved till receipt again, either as an HTML report or as plain text sent to
 * the receipt printer. The receipt's row is read first for its document name, date and till
 * setting; the date then gives the currency mark, and the shared service object writes the
 * receipt's content between the opening and closing of a report. Database errors in the first step
 * end in a message, whereas an error while writing closes the report and goes on to the caller.
 */
#include "funkcije/PonovniIspisRacuna.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/PregledDokumenta.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonPrint.h"

#include <exception>

namespace funkcije {

// One object for the whole program, created on the first call and returned by reference, so a
// change made through it holds for later reprints too.
PonovniIspisRacunaUsluge& ponovniIspisRacunaUsluge() {
    static PonovniIspisRacunaUsluge u;
    return u;
}

void PonovoIspisiPOSRacun(ado::TADOConnection& conn, const QString& ZaglavljeID, bool IspisSlika) {
    const QString kljuc = KljucLiteral(ZaglavljeID);
    QString naziv;
    QDateTime datum;
    bool kaoHTML = false;
    try {
        bool postoji = false;
        // An empty key skips the query and ends in the same message as an unknown receipt.
        if (!kljuc.isEmpty()) {
            ado::TADOQuery q;
            q.SetConnection(&conn);
            // The left joins let a receipt without a till or document kind still be printed, with
            // the HTML setting off or the name empty.
            q.SQL.SetText("SELECT z.ID, z.Datum, z.DokumentFakturiranjaID, d.Naziv AS DokumentNaziv,"
                          " ISNULL(b.POSRacunIspisiKaoHTML, 0) AS POSRacunIspisiKaoHTML"
                          " FROM POSBlagajnaZaglavlja z"
                          " LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID"
                          " LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
                          " WHERE z.ID = " +
                          kljuc);
            q.Open();
            postoji = !q.IsEmpty();
            if (postoji) {
                naziv = q.FieldByName("DokumentNaziv").AsString();
                datum = DatumIzVrijednosti(q.FieldByName("Datum").Value());
                kaoHTML = q.FieldByName("POSRacunIspisiKaoHTML").AsBoolean();
            }
        }
        if (!postoji) {
            framework::ShowMessage(QString::fromUtf8("Ne postoji račun s tim ID-om."));
            return;
        }
    } catch (const std::exception& e) {
        PorukaGreske("Neuspjelo otvaranje tablice POSBlagajnaZaglavlja.\r\n" + TekstGreske(e));
        return;
    }
    // Taken for the receipt's own date, so an old receipt is not marked with today's currency.
    const QString valuta = OznakaDomaceValute(conn, datum);
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    PonovniIspisRacunaUsluge& usluge = ponovniIspisRacunaUsluge();

    // Without a receipt printer (negative index) HTML is used whatever the till's setting says, so
    // the text branch below has an index of 0 or more.
    if (env.indexPosPrintera < 0 || kaoHTML) {
        framework::izvjestaj::RepBegin(0, false);
        PocetakStraniceProdaje(false);
        // Raised before the receipt is written; when writing throws, it is lowered again before
        // the error goes on.
        env.ispisNaPosKaoHTML = true;
        try {
            usluge.IspisiPOSRacun(ZaglavljeID, naziv, QStringLiteral("HTML"), valuta, IspisSlika, false);
        } catch (...) {
            env.ispisNaPosKaoHTML = false; // no viewer takes the receipt printer's margins now
            framework::izvjestaj::RepClose(nullptr, false);
            throw;
        }
        framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
        framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
        framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(nullptr, false);
        // Without a viewer there is nothing to print and the function ends silently.
        if (!v)
            return;
        v->FDefaultEmail.clear();
        // Both viewer fields are set before IspisiOdmah, which starts the printing and returns an
        // error text, empty on success.
        v->FNeVracajPostavke =
            DajNeVracajPostavkePrintera(conn, QStringLiteral("POS"), env.oznakaPosPrintera);
        if (const QString greska = v->IspisiOdmah(); !greska.isEmpty())
            framework::WarningBox(greska);
        return;
    }

    framework::izvjestaj::RepBegin(0, true);
    try {
        usluge.IspisiPOSRacun(ZaglavljeID, naziv, QStringLiteral("TXT"), valuta, IspisSlika, false);
    } catch (...) {
        framework::izvjestaj::RepClose(nullptr, true);
        throw;
    }
    // The report is closed before its file is handed to the printer. The flag true names the text
    // report and must be the same in RepBegin, RepClose and reportFile.
    framework::izvjestaj::RepClose(nullptr, true);
    shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
}

} // namespace funkcije
