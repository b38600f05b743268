#include "admin/BackupBaze.h"

#include "admin/SigurnosnaKopija.h"
#include "framework/Poruke.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace admin {

namespace {

struct Lokacija {
    QString mapa;
    int broj = 0;
};

} // namespace

RezultatBackupa NapraviBackupBaze(ado::TADOConnection& conn, const ado::ConnectionParams& alati,
                                  const QString& baza, bool Automatski, const QDateTime& trenutak) {
    RezultatBackupa r;
    QList<Lokacija> lokacije;
    int timeout = 300;
    try {
        ado::TADOQuery q(&conn);
        q.SQL.SetText("SELECT * FROM PostavkeBackup ORDER BY Mapa");
        q.Open();
        for (; !q.Eof(); q.Next())
            if (!Automatski || q.FieldByName("Automatski").AsInteger() == 1)
                lokacije.append({q.FieldByName("Mapa").AsString(), q.FieldByName("Broj").AsInteger()});
        timeout = std::max(
            300, conn.ExecuteScalar("SELECT isnull(BackupTimeout, 0) FROM PostavkeOpce LIMIT 1").toInt());
        if (q.RecordCount() == 0) {
            if (!Automatski)
                framework::ShowMessage("Nije definiran niti jedan način izrade sigurnosne kopije.\r\n"
                                       "[Program > Opće postavke > Izrada sigurnosne kopije]");
            return r;
        }
    } catch (const std::exception& e) {
        framework::ShowMessage("Moguć prekid veze s bazom!\r\n[" + QString::fromUtf8(e.what()) + "]");
        return r;
    }
    if (!Automatski && !framework::AskedYes("Želite pokrenuti izradu sigurnosne kopije?"))
        return r;
    if (lokacije.isEmpty())
        return r;
    if (Automatski) {
        QString nema;
        for (const Lokacija& l : lokacije)
            if (!QFileInfo(l.mapa).isDir())
                nema += l.mapa + "\r\n";
        if (nema.size() && std::all_of(lokacije.begin(), lokacije.end(),
                                       [](const Lokacija& l) { return !QFileInfo(l.mapa).isDir(); })) {
            framework::ShowMessage(
                "Izrada sigurnosne kopije nije moguća\r\njer ne postoji mapa zadana u backupu:\r\n" + nema);
            return r;
        }
    }

    // The dump, once, into a private temporary folder.
    QTemporaryDir privremena;
    const QString bak = QDir(privremena.path()).filePath(baza + ".bak");
    QString tekst;
    try {
        SigurnosnaKopija kopija(alati);
        kopija.TimeoutSekundi = timeout;
        kopija.IzradiKopiju(baza, bak);
        tekst = "Backup je obavljen u privremenu datoteku [" + bak + "]\r\n";
    } catch (const std::exception& e) {
        const QString poruka = QString::fromUtf8(e.what());
        framework::ErrorBox("Izrada sigurnosne kopije nije uspjela.\r\n\r\n" + poruka);
        return r;
    }

    const QString oznaka = VremenskaOznaka(trenutak);
    for (const Lokacija& l : lokacije) {
        bool dostupna = true;
        while (dostupna && !QFileInfo(l.mapa).isDir())
            dostupna =
                framework::AskedYes("Mapa " + l.mapa + " nije dostupna.\r\n\r\nŽelite pokušati ponovo?");
        if (!dostupna)
            continue;
        const QString ime = QDir(l.mapa).filePath(baza + "_" + oznaka + (Automatski ? "_auto" : "") + ".bak");
        UkloniStareKopije(l.mapa, {baza + "*.bak", baza + "*.zip"}, l.broj);
        for (;;) {
            if (shell::KomprimirajDatoteke(bak, ime + ".zip", false)) {
                tekst += "- uspjelo premještanje datoteke na " + ime + "\r\n";
                r.uspjelo = true;
                break;
            }
            tekst += "- neuspjelo premještanje datoteke na " + ime + "\r\n";
            if (!framework::AskedYes("Kopiranje u mapu " + l.mapa +
                                     " nije uspjelo.\r\n\r\nŽelite pokušati ponovo?"))
                break;
        }
    }
    QFile::remove(bak);
    if (r.uspjelo)
        r.poruka = "Izrada sigurnosne kopije je obavljena.\r\n\r\n" + tekst +
                   "\r\nOBAVEZNO odspojite USB stick/disk za sigurnosnu kopiju iz računala!";
    else
        r.poruka = "Izrada sigurnosne kopije nije uspjela.\r\n\r\n" + tekst;
    return r;
}

} // namespace admin
