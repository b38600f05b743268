/*
 * Prints a stored till receipt and, for the tip variant, prints it again with the document kind
 * read from the receipt itself. ProcitajPostavkeIspisa turns the receipt's row and the caller's
 * flags into one settings value, and IspisiRacun follows it through either the HTML or the text
 * branch. Both branches bracket the writing between RepBegin and a closing call, and on failure
 * the report is closed before the exception goes on. The report environment is shared state: it
 * supplies the printer index and the report file names, and carries the flag that is set while
 * HTML is written.
 */
#include "pos/naplata/IspisRacuna.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/IspisRacuna.h"
#include "funkcije/PonovniIspisRacuna.h"
#include "funkcije/PregledDokumenta.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "shell/CommonPrint.h"

#include <stdexcept>

namespace pos::naplata {

PostavkeIspisaRacuna ProcitajPostavkeIspisa(ado::TADOConnection& conn, const QString& zaglavljeID,
                                            const QString& dokumentID, int indexPosPrintera,
                                            bool racunNaDokumentKaoHTML, bool posRacunKaoHTML) {
    PostavkeIspisaRacuna p;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The document kind is joined by the dokumentID passed in, not by the one stored on the
    // receipt, so the caller decides whose name and amount rule apply. The LEFT JOINs keep the row
    // when the till or the kind is missing; an empty result therefore means that the receipt
    // itself does not exist.
    q.SQL.SetText(
        "SELECT d.Naziv, ISNULL(d.IspisKolicinaBezIznosa, 0) AS BezIznosa, z.Datum, "
        "ISNULL(z.IznosNaDokument, 0) AS NaDokument, ISNULL(z.Kredit, 0) AS Kredit, "
        "z.FisZastitniKodIzdavatelja AS ZKI, z.BrojPratecegDokumenta, ISNULL(b.IspisBrojDokumenata, 0) AS "
        "BrojDokumenata, (SELECT ISNULL(p.BrojPrimjerakaGotovinskihRacuna, 0) FROM FakturiranjePostavke p "
        "WHERE p.UserID = " +
        QString::number(framework::UidKorisnika(conn)) +
        " LIMIT 1) AS Primjeraka FROM "
        "POSBlagajnaZaglavlja z LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID LEFT JOIN "
        "FakturiranjeDokumenti d ON d.ID = " +
        prodaja::KljucIliNull(dokumentID) + " WHERE z.ID = " + prodaja::KljucIliNull(zaglavljeID));
    q.Open();
    if (q.Eof())
        throw std::runtime_error("Ne postoji račun s tim ID-om.");
    p.naziv = q.FieldByName("Naziv").AsString().trimmed();
    const bool naDokument = q.FieldByName("NaDokument").AsFloat() != 0;
    p.primjeraka = q.FieldByName("Primjeraka").AsInteger();
    if (p.primjeraka == 0)
        p.primjeraka = 1;
    // The rules for the number of copies run from weakest to strongest, so their order matters. A
    // receipt on a document replaces the user's setting with the till's number: 2 gives 2 copies,
    // 0 gives 3. An offer ("Ponude") then goes back to 1, and a credit amount, tested last, gives
    // 3 whatever came before.
    if (naDokument) {
        const int n = q.FieldByName("BrojDokumenata").AsInteger();
        p.primjeraka = n > 0 ? n : 3;
    }
    if (p.naziv == QLatin1String("Ponude"))
        p.primjeraka = 1;
    if (q.FieldByName("Kredit").AsFloat() != 0)
        p.primjeraka = 3;
    // A fiscalized receipt (no accompanying document) always shows its amounts.
    p.kolicineBezIznosa = !(!q.FieldByName("ZKI").AsString().trimmed().isEmpty() &&
                            q.FieldByName("BrojPratecegDokumenta").IsNull()) &&
                          q.FieldByName("BezIznosa").AsInteger() != 0;
    p.valuta =
        funkcije::OznakaDomaceValute(conn, funkcije::DatumIzVrijednosti(q.FieldByName("Datum").Value()));
    // HTML is chosen when any one of three conditions holds. With printer index 0 and both flags
    // off the receipt is text; with index -1 it is HTML regardless of the flags.
    p.html = indexPosPrintera < 0 || (naDokument && racunNaDokumentKaoHTML) || posRacunKaoHTML;
    return p;
}

bool IspisiRacun(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& dokumentID,
                 bool racunNaDokumentKaoHTML, bool posRacunKaoHTML) {
    if (funkcije::KljucLiteral(zaglavljeID).isEmpty())
        return false;
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const PostavkeIspisaRacuna p = ProcitajPostavkeIspisa(conn, zaglavljeID, dokumentID, env.indexPosPrintera,
                                                          racunNaDokumentKaoHTML, posRacunKaoHTML);
    funkcije::PonovniIspisRacunaUsluge& usluge = funkcije::ponovniIspisRacunaUsluge();
    // Each copy is the receipt once more in the same report; the first opens the drawer.
    auto racun = [&](const QString& format) {
        for (int i = 0; i < p.primjeraka; ++i)
            usluge.IspisiPOSRacun(zaglavljeID, p.naziv, format, p.valuta, true, i == 0);
    };
    if (p.html) {
        framework::izvjestaj::RepBegin(0, false);
        funkcije::PocetakStraniceProdaje(false);
        // The flag belongs to the shared environment, so a failed write has to clear it before
        // rethrowing, or later prints would still see it set.
        env.ispisNaPosKaoHTML = true;
        try {
            racun(QStringLiteral("HTML"));
        } catch (...) {
            env.ispisNaPosKaoHTML = false;
            framework::izvjestaj::RepClose(nullptr, false);
            throw;
        }
        framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
        framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
        // A till with a print variant of its own prints the written page that way, without the
        // viewer, also when closing the report fails.
        if (const int varijanta = funkcije::DohvatiVarijantuIspisaHtmlRacuna(conn, zaglavljeID);
            varijanta > 0) {
            env.ispisNaPosKaoHTML = false;
            // The file name is taken before the report is closed because both the failing and the
            // normal path below need it.
            const QString datoteka = env.reportFile(false);
            try {
                framework::izvjestaj::RepClose(nullptr, false);
            } catch (...) {
                funkcije::IspisiHtmlRacunPoVarijanti(varijanta, env.indexPosPrintera, datoteka);
                throw;
            }
            if (!funkcije::IspisiHtmlRacunPoVarijanti(varijanta, env.indexPosPrintera, datoteka))
                throw std::runtime_error("Račun nije ispisan na printeru.");
            return true;
        }
        framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(nullptr, false);
        if (!v)
            return true;
        v->FDefaultEmail.clear();
        v->FNeVracajPostavke =
            funkcije::DajNeVracajPostavkePrintera(conn, QStringLiteral("POS"), env.oznakaPosPrintera);
        // A receipt that reached no printer is a failed print, not a printed one.
        if (const QString greska = v->IspisiOdmah(); !greska.isEmpty())
            throw std::runtime_error(greska.toStdString());
        return true;
    }
    // The text report passes true to RepBegin, RepClose and reportFile, where the HTML report
    // passes false. The values must agree within a branch, or the file printed would not be the
    // one written.
    framework::izvjestaj::RepBegin(0, true);
    try {
        racun(QStringLiteral("TXT"));
    } catch (...) {
        framework::izvjestaj::RepClose(nullptr, true);
        throw;
    }
    // The report is closed before its file is handed to the printer, so that the complete text is
    // there to print.
    framework::izvjestaj::RepClose(nullptr, true);
    // A receipt the printer did not take is a failed print (the routine has said why).
    if (!shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera))
        throw std::runtime_error("Račun nije ispisan na printeru.");
    return true;
}

bool IspisiRacunSNagradom(ado::TADOConnection& conn, const QString& zaglavljeID) {
    if (funkcije::KljucLiteral(zaglavljeID).isEmpty())
        return false;
    // The document kind comes from the stored receipt, since the caller knows only the receipt's
    // ID. Both HTML flags are passed as false below, which leaves a negative printer index as the
    // only reason for an HTML page.
    const QString dokument = funkcije::KljucTekst(
        conn.ExecuteScalar("SELECT DokumentFakturiranjaID FROM POSBlagajnaZaglavlja WHERE ID = " +
                           prodaja::KljucIliNull(zaglavljeID)));
    return IspisiRacun(conn, zaglavljeID, dokument, false, false);
}

} // namespace pos::naplata
