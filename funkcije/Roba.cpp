/*
 * Holds small, independent routines around one goods item, most of them a single statement built
 * from key literals. The two that change FakturiranjeRoba first rule out cases with nothing to do,
 * then ask the user where needed, and show a failed update as a message with false as the answer.
 * The picture routine works on a label found by name in the caller's form. The quantity and
 * plant-protection queries catch nothing, so their database errors reach the caller.
 */
#include "funkcije/Roba.h"

#include "framework/Poruke.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonRights.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <exception>

namespace funkcije {

bool RobaPostojiNaDokumentu(ado::TADOConnection& conn, const QString& ZaglavljeID, const QString& RobaID) {
    try {
        return conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
                                  NullIli(KljucLiteral(ZaglavljeID)) +
                                  " AND RobaID = " + NullIli(KljucLiteral(RobaID)))
                   .toInt() > 0;
    } catch (const std::exception&) {
        // A failed query looks the same to the caller as goods that are not on the document, and
        // no message is shown.
        return false;
    }
}

bool AzurirajKomisionuRobu(ado::TADOConnection& conn, const QString& RobaID, const QString& NazivRobe,
                           bool VecKomisiona) {
    const QString roba = KljucLiteral(RobaID);
    // Tested before the question, so the user is not asked about goods that are already marked or
    // have no usable key.
    if (VecKomisiona || roba.isEmpty())
        return false;
    if (!framework::AskedYes("Želite ažurirati postavku na komisiona roba za \r\n" + NazivRobe.toUpper() +
                             "?\r\n\r\n"))
        return false;
    try {
        conn.Execute("UPDATE FakturiranjeRoba SET KomisionaRoba = 1 WHERE ID = " + roba);
        return true;
    } catch (const std::exception& e) {
        PorukaGreske("Ažuriranje postavki komisije nije uspjelo!\r\n" + TekstGreske(e));
        return false;
    }
}

bool AzurirajInicijalnogDobavljaca(ado::TADOConnection& conn, const QString& RobaID, const QString& NazivRobe,
                                   const QString& DobavljacID, const QString& NazivDobavljaca,
                                   const QString& NoviDobavljacID, const QString& NazivNovogDobavljaca) {
    const QString roba = KljucLiteral(RobaID);
    const QString novi = KljucLiteral(NoviDobavljacID);
    // The suppliers are compared in the form KljucLiteral gives, not as raw text, so two spellings
    // that yield the same literal count as no change.
    if (roba.isEmpty() || novi.isEmpty() || novi == KljucLiteral(DobavljacID))
        return false;
    // The question protects an existing supplier only; goods without one get the first supplier
    // without asking.
    if (!DobavljacID.trimmed().isEmpty() &&
        !framework::AskedYes("Želite ažurirati inicijalnog dobavljača za \r\n" + NazivRobe.toUpper() +
                             "?\r\n\r\n" + "- Stari dobavljač: " + NazivDobavljaca + "\r\n" +
                             "- Novi dobavljač:  " + NazivNovogDobavljaca))
        return false;
    try {
        conn.Execute("UPDATE FakturiranjeRoba SET DobavljacID = " + novi + " WHERE ID = " + roba);
        return true;
    } catch (const std::exception& e) {
        PorukaGreske("Ažuriranje inicijalnog dobavljača nije uspjelo!\r\n" + TekstGreske(e));
        return false;
    }
}

bool UcitajSlikuRobe(const QString& Datoteka, QWidget* forma, const QString& mapa) {
    // Without a form, or in a form that has no such label, nothing is loaded and the answer is
    // false.
    QLabel* slika = forma ? forma->findChild<QLabel*>("imgRobaSlika") : nullptr;
    if (!slika)
        return false;
    const QString folder = mapa.isEmpty() ? QDir(shell::PutanjaPrograma()).filePath("Roba") : mapa;
    // Only a plain file name inside the pictures folder is served.
    const QString ime = QFileInfo(Datoteka).fileName();
    // Any directory part of the stored name has been dropped, so "slike/vijak.jpg" is looked for
    // as "vijak.jpg" in the folder.
    const QString put = QDir(folder).filePath(ime);
    QPixmap p;
    // The empty name is ruled out first, because the path built from it would be the folder
    // itself.
    if (!ime.isEmpty() && QFile::exists(put) && p.load(put)) {
        slika->setPixmap(p);
        return true;
    }
    // Without this the label would go on showing the picture of the item viewed before.
    slika->clear();
    return false;
}

double DohvatiIzlaznuKolicinuRepromaterijala(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                             const QString& RobaID, const QString& PoslovnaJedinicaID,
                                             const QString& DokumentID, const QDateTime& OdDatuma,
                                             const QDateTime& DoDatuma) {
    if (RobaID.trimmed().isEmpty())
        return 0;
    // Times of day in the arguments are ignored. The upper limit is the midnight after the last
    // day, not included, so a period to 31 March still takes a document of 31 March at 23:30 and
    // leaves out 1 April.
    QString uvjet = "s.RobaID = " + NullIli(KljucLiteral(RobaID)) +
                    " AND z.RadnaOrganizacijaID = " + NullIli(KljucLiteral(RadnaOrganizacijaID)) +
                    " AND z.Datum >= " + DatumLiteral(OdDatuma.date()) + " AND z.Datum < " +
                    DatumLiteral(DoDatuma.date().addDays(1)) + " AND d.IzdatnicaRepromaterijala = 1";
    // A blank unit adds no condition, so the sum then covers all units of the entity; the document
    // kind below works the same way.
    if (!PoslovnaJedinicaID.trimmed().isEmpty())
        uvjet += " AND z.PoslovnaJedinicaID = " + NullIli(KljucLiteral(PoslovnaJedinicaID));
    if (!DokumentID.trimmed().isEmpty())
        uvjet += " AND z.DokumentFakturiranjaID = " + NullIli(KljucLiteral(DokumentID));
    const QVariant v = conn.ExecuteScalar(
        "SELECT SUM(CASE WHEN d.Izlazni = 1 THEN ISNULL(s.IzlaznaKolicina, 0) ELSE 0 END) FROM "
        "FakturiranjeStavke s"
        " JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID = "
        "z.DokumentFakturiranjaID WHERE " +
        uvjet);
    // SUM over no rows is NULL, which is returned as 0.
    return v.isNull() ? 0 : v.toDouble();
}

bool PostojeNeprijavljeneFitoProdaje(ado::TADOConnection& conn) {
    // LIMIT 1 inside the subquery lets the search stop at the first match, so the count is 0 or 1.
    return conn.ExecuteScalar("SELECT COUNT(*) FROM (SELECT 1 FROM POSBlagajnaZaglavlja WHERE "
                              "ISNULL(FitoPotrebnaPrijavaProdaje, 0) = 1"
                              " AND ISNULL(FitoPotvrdaPrijaveProdaje, 0) = 0 LIMIT 1) x")
               .toInt() > 0;
}

QString DajKodUporabeRobe(ado::TADOConnection& conn, const QString& RobaID) {
    const QString roba = KljucLiteral(RobaID);
    if (roba.isEmpty())
        return {};
    // The inner join gives no row for goods without a catalogue entry, and the result is then an
    // empty text.
    return conn
        .ExecuteScalar("SELECT k.KodUporabe FROM FakturiranjeRoba r JOIN FisKatalog k ON k.ID = "
                       "r.FisKatalogID WHERE r.ID = " +
                       roba)
        .toString()
        .trimmed();
}

bool RobaPotrebnaFitoVerifikacija(ado::TADOConnection& conn, const QString& RobaID) {
    // An empty code begins with neither digit, so goods without a catalogue entry answer false.
    // The code "21" answers true and "12" false.
    const QString kod = DajKodUporabeRobe(conn, RobaID);
    return kod.startsWith('2') || kod.startsWith('3');
}

} // namespace funkcije
