/*
 * Reads one receipt's header row and item rows, saves each as a recordset file and packs the pair
 * into a zip per day and pair of marks. The folder, the marks and the key are checked before any
 * SQL is built, and the header is read before the items because its issue time and number name the
 * files. A separate query answers whether a unit's export settings are usable. Both work on the
 * caller's connection and keep no state between calls.
 */
#include "funkcije/IzvozRacuna.h"

#include "fiskal/TKWF.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonFiles.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <exception>

namespace funkcije {

namespace {

// Drops one closing slash so that joining with "/" gives no doubled separator. A lone "/" becomes
// empty and then counts as no folder.
QString bezZavrsneCrte(QString mapa) {
    if (mapa.endsWith('/') || mapa.endsWith('\\'))
        mapa.chop(1);
    return mapa;
}

} // namespace

bool IzveziRacunUDatoteku(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks,
                          const QString& ZaglavljeID, const QString& oznakaPJ, const QString& oznakaBlagajne,
                          const QString& mapa, bool uXML) {
    const QString folder = bezZavrsneCrte(mapa);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        kwf.LogAdd(
            QString::fromUtf8("{now}{@15}Račun nije arhiviran jer putanja za arhiviranje ne postoji [") +
            folder + "]");
        return false;
    }
    // The marks go into file names: letters and digits only, as the fiscal service takes them;
    // a "/" or ".." would lead the files out of the folder.
    static const QRegularExpression oznaka(QStringLiteral("^[0-9A-Za-z]{1,20}$"));
    if (!oznaka.match(oznakaPJ).hasMatch() || !oznaka.match(oznakaBlagajne).hasMatch()) {
        kwf.LogAdd(
            QString::fromUtf8("{now}{@15}Račun nije arhiviran jer fiskalna oznaka poslovne jedinice ili "
                              "blagajne nije ispravna [") +
            oznakaPJ + "/" + oznakaBlagajne + "]");
        return false;
    }
    const QString kljuc = KljucLiteral(ZaglavljeID);
    // Without a key literal nothing is queried, so the WHERE clause is never left open.
    if (kljuc.isEmpty())
        return false;
    // Any other prefix selects the Fakturiranje tables, so the table names joined into the SQL
    // come from two constants.
    const bool pos = prefiks == QLatin1String("POSBlagajna");
    const QString osnova = pos ? QStringLiteral("POSBlagajna") : QStringLiteral("Fakturiranje");
    const QString ekstenzija = uXML ? QStringLiteral(".xml") : QStringLiteral(".adtg");
    QString zip;
    bool rezultat = false;
    try {
        ado::TADOQuery z;
        z.SetConnection(&conn);
        // TableName records the source table in each saved row, since the file names do not tell
        // the two table pairs apart.
        z.SQL.SetText("SELECT *, " + shell::QuotedStr(osnova + "Zaglavlja") + "::citext AS TableName FROM " +
                      osnova + "Zaglavlja WHERE ID = " + kljuc);
        z.Open();
        if (z.IsEmpty())
            return false;
        const QDateTime t = z.FieldByName("FisDatumVrijemeIzdavanja").AsDateTime();
        const QString dan = t.date().toString("yyyy-MM-dd");
        // Dashes stand between hours, minutes and seconds because Windows file names take no
        // colon.
        const QString ime = dan + "_" + t.time().toString("hh-mm-ss") + "_" + oznakaPJ + "_" +
                            oznakaBlagajne + "_" + z.FieldByName("Broj").AsString();
        zip = folder + "/" + dan + "_" + oznakaPJ + "_" + oznakaBlagajne + ".zip";
        const QString datZ = folder + "/" + ime + "_Z" + ekstenzija;
        const QString datS = folder + "/" + ime + "_S" + ekstenzija;
        z.SaveToFile(datZ, uXML ? ado::pfXML : ado::pfADTG);
        ado::TADOQuery s;
        s.SetConnection(&conn);
        s.SQL.SetText("SELECT *, " + shell::QuotedStr(osnova + "Stavke") + "::citext AS TableName FROM " +
                      osnova + "Stavke WHERE ZaglavljeID = " + kljuc);
        s.Open();
        s.SaveToFile(datS, uXML ? ado::pfXML : ado::pfADTG);
        // Workstations that archive into one shared folder pack the day's zip one at a time.
        QLockFile brava(zip + ".lock");
        // A lock older than 30 s may be taken over, so a station that stopped while packing does
        // not block the others for good.
        brava.setStaleLockTime(30000);
        // Packing starts only once the lock is held. If the lock or the packing fails, both loose
        // files stay in the folder and the answer is false.
        if (brava.tryLock(30000) && shell::KomprimirajDatoteke(datZ + ";" + datS, zip, false)) {
            QFile::remove(datZ);
            rezultat = QFile::remove(datS);
        }
    } catch (const std::exception&) {
        // The receipt stays fiscalized; only its file copy is missing.
    }
    kwf.LogAdd("{now}{@15}Račun je arhiviran: " + zip);
    return rezultat;
}

bool RadiExportRacuna(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID) {
    const QString kljuc = KljucLiteral(PoslovnaJedinicaID);
    if (kljuc.isEmpty())
        return false;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // An unset flag is read as 0, so such a unit counts as export off.
    q.SQL.SetText(
        "SELECT isnull(RobnoRadiExportRacuna, 0) AS RobnoRadiExportRacuna, RobnoPutanjaZaExportRacuna"
        " FROM FakturiranjePoslovneJedinice WHERE ID = " +
        kljuc);
    q.Open();
    if (q.IsEmpty())
        return false;
    if (!q.FieldByName("RobnoRadiExportRacuna").AsBoolean())
        return true;
    const QString mapa = bezZavrsneCrte(q.FieldByName("RobnoPutanjaZaExportRacuna").AsString());
    return !mapa.isEmpty() && QFileInfo(mapa).isDir();
}

} // namespace funkcije
