/*
 * Runs two kinds of database backup on one plan: dump into a private temporary folder, pack, copy
 * out with spremiPrivatno, then thin out older copies. The run over PostavkeBackup reads its own
 * settings and packs again for each folder. The till-closing run packs once and takes its folders
 * from a LokacijeZakljucka, read by ProcitajLokacijeZakljucka and put in order by
 * PripremiLokacijeZakljucka beforehand. In both, pocetak comes before the dump and zavrsetak
 * follows on the failing and the finishing path. A failed dump returns an empty poruka because its
 * error was already shown; a finished run leaves its closing message to the caller.
 */
#include "admin/BackupBaze.h"

#include "admin/SigurnosnaKopija.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonFiles.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace admin {

namespace {

// One row of PostavkeBackup: the target folder and the number of copies handed to
// UkloniStareKopije for it.
struct Lokacija {
    QString mapa;
    int broj = 0;
};

// A copy holds every secret of the database: only the system user that runs the program reads
// it. The zip is made in the private temporary folder, made private, and copied (a copy keeps
// the permissions of its source and appears under its name only complete).
bool spremiPrivatno(const QString& zip, const QString& cilj) {
    if (!QFile::setPermissions(zip, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // QFile::copy refuses to overwrite, so a file of the same name has to go first. The result is
    // ignored because usually there is nothing to remove.
    QFile::remove(cilj);
    return QFile::copy(zip, cilj);
}

} // namespace

// uspjelo becomes true as soon as one folder has received its copy. Every early return leaves it
// false and poruka empty, so the caller has nothing more to show.
RezultatBackupa NapraviBackupBaze(ado::TADOConnection& conn, const ado::ConnectionParams& alati,
                                  const QString& baza, bool Automatski, DijaloziBackupa& ui,
                                  const QDateTime& trenutak) {
    RezultatBackupa r;
    QList<Lokacija> lokacije;
    int timeout = 300;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT * FROM PostavkeBackup ORDER BY Mapa");
        q.Open();
        for (; !q.Eof(); q.Next())
            if (!Automatski || q.FieldByName("Automatski").AsInteger() == 1)
                lokacije.append({q.FieldByName("Mapa").AsString(), q.FieldByName("Broj").AsInteger()});
        // The setting can only lengthen the limit: 0 or 120 gives 300, while 900 stays 900.
        timeout = std::max(
            300, conn.ExecuteScalar("SELECT isnull(BackupTimeout, 0) FROM PostavkeOpce LIMIT 1").toInt());
        // RecordCount covers all rows, not just the ones kept above. An automatic run whose table
        // has rows but none marked therefore passes this test and ends quietly at the
        // lokacije.isEmpty() check.
        if (q.RecordCount() == 0) {
            if (!Automatski)
                ui.poruka("Nije definiran niti jedan način izrade sigurnosne kopije.\r\n"
                          "[Program > Opće postavke > Izrada sigurnosne kopije]");
            return r;
        }
    } catch (const std::exception& e) {
        ui.poruka("Moguć prekid veze s bazom!\r\n[" + QString::fromUtf8(e.what()) + "]");
        return r;
    }
    if (!Automatski && !ui.pitanje("Želite pokrenuti izradu sigurnosne kopije?"))
        return r;
    if (lokacije.isEmpty())
        return r;
    // An automatic run gives up before the costly dump only if every folder is missing. With one
    // of two folders present it goes on, and the missing one is asked about in the copy loop. A
    // manual run skips this test and asks about each folder there.
    if (Automatski) {
        QString nema;
        for (const Lokacija& l : lokacije)
            if (!QFileInfo(l.mapa).isDir())
                nema += l.mapa + "\r\n";
        if (nema.size() && std::all_of(lokacije.begin(), lokacije.end(),
                                       [](const Lokacija& l) { return !QFileInfo(l.mapa).isDir(); })) {
            ui.poruka("Izrada sigurnosne kopije nije moguća\r\njer ne postoji mapa zadana u backupu:\r\n" +
                      nema);
            return r;
        }
    }

    // The dump, once, into a private temporary folder.
    ui.pocetak();
    // The folder and whatever is left in it are deleted when this object goes out of scope, so the
    // return after a failed dump needs no clean-up of its own.
    QTemporaryDir privremena;
    const QString bak = QDir(privremena.path()).filePath(baza + ".bak");
    QString tekst;
    try {
        SigurnosnaKopija kopija(alati);
        kopija.TimeoutSekundi = timeout;
        kopija.IzradiKopiju(baza, bak);
    } catch (const std::exception& e) {
        // The progress window is closed before the error box opens, and false leaves out the
        // closing pause.
        ui.zavrsetak(false);
        const QString poruka = OpisGreskeBackupa(QString::fromUtf8(e.what()));
        ui.prijaviGresku(poruka);
        ui.greska("Izrada sigurnosne kopije nije uspjela.\r\n\r\n" + poruka);
        return r;
    }

    // Taken once, so the copies of one run carry the same stamp in every folder, however long the
    // questions in between take.
    const QString oznaka = VremenskaOznaka(trenutak);
    for (const Lokacija& l : lokacije) {
        bool dostupna = true;
        // The folder is tested again after each yes, which lets the user plug in a drive and
        // continue. A no skips this folder only; the others still get their turn.
        while (dostupna && !QFileInfo(l.mapa).isDir())
            dostupna = ui.pitanje("Mapa " + l.mapa + " nije dostupna.\r\n\r\nŽelite pokušati ponovo?");
        if (!dostupna)
            continue;
        // For baza "trgovina" the packed file is named trgovina_<stamp>.bak.zip, or
        // trgovina_<stamp>_auto.bak.zip on an automatic run. The ending .zip is added where the
        // name is used.
        const QString ime = QDir(l.mapa).filePath(baza + "_" + oznaka + (Automatski ? "_auto" : "") + ".bak");
        for (;;) {
            ui.napredak("Sažimanje i kopiranje backupa...");
            const QString zip = QDir(privremena.path()).filePath(QFileInfo(ime).fileName() + ".zip");
            // Packing is repeated on every attempt from the same dump, which is why bak stays in
            // place until all folders are done. If packing fails, && skips the copy and the
            // attempt counts as failed.
            const bool spremljeno =
                shell::KomprimirajDatoteke(bak, zip, false) && spremiPrivatno(zip, ime + ".zip");
            // Removed after success and failure alike, so the next attempt starts without a
            // leftover and the temporary folder holds at most the dump and one zip.
            QFile::remove(zip);
            if (spremljeno) {
                tekst += "- uspjelo premještanje datoteke na " + ime + ".zip\r\n";
                r.uspjelo = true;
                // Old copies go only once the new one is there, so a failed copy loses none.
                ui.napredak("Uklanjanje starih backupova...");
                UkloniStareKopije(l.mapa, baza, {".bak", ".zip"}, l.broj, QFileInfo(ime).fileName() + ".zip");
                break;
            }
            tekst += "- neuspjelo premještanje datoteke na " + ime + ".zip\r\n";
            const QString neuspjelo = "Kopiranje u mapu " + l.mapa + " nije uspjelo.";
            // A failure is reported here only when the user chooses to try again. A declined one
            // stays in tekst, which is sent after the loop if no folder received a copy.
            if (!ui.pitanje(neuspjelo + "\r\n\r\nŽelite pokušati ponovo?"))
                break;
            ui.prijaviGresku(neuspjelo);
        }
    }
    QFile::remove(bak);
    ui.zavrsetak(true);
    // One good copy is enough for the success message. With two folders, one written and one
    // failed, tekst lists both outcomes beneath it.
    if (r.uspjelo) {
        r.poruka = "Izrada sigurnosne kopije je obavljena.\r\n\r\n" + tekst +
                   "\r\nOBAVEZNO odspojite USB stick/disk za sigurnosnu kopiju iz računala!";
    } else {
        r.poruka = "Izrada sigurnosne kopije nije uspjela.\r\n\r\n" + tekst;
        ui.prijaviGresku(tekst);
    }
    return r;
}

// Uses the dialog object with its defaults: no progress window of its own and no label, so the
// progress texts are not displayed. Since it opens widgets directly, call it on the main thread.
RezultatBackupa NapraviBackupBaze(ado::TADOConnection& conn, const ado::ConnectionParams& alati,
                                  const QString& baza, bool Automatski, const QDateTime& trenutak) {
    DijaloziNaGlavnojDretvi ui;
    return NapraviBackupBaze(conn, alati, baza, Automatski, ui, trenutak);
}

} // namespace admin

namespace admin {

namespace {

// Accepts either kind of separator and adds one only when needed: "D:/kopije" becomes
// "D:/kopije/". An empty path stays empty, because empty means "not set" and a lone "/" would name
// the root.
QString saKosomCrtom(const QString& mapa) {
    return mapa.isEmpty() || mapa.endsWith('/') || mapa.endsWith('\\') ? mapa : mapa + '/';
}

// 1572864 bytes divided by 1048576 is 1.5, shown as "1.50".
QString megabajti(int64_t bajtova) {
    return QString::number(shell::ZaokruziNa(2, static_cast<long double>(bajtova) / 1048576.0L), 'f', 2);
}

// Nothing but the location's first characters go into the message, as the drive is named.
bool imaProstora(const QString& lokacija, const QString& zip, const QString& uvod, QString& tekst) {
    // Network paths starting with two backslashes are not measured; for them a shortage shows up
    // only as a failed copy.
    if (lokacija.startsWith("\\\\"))
        return true;
    const int64_t slobodno = shell::SlobodanProstorDiska(lokacija);
    const int64_t velicina = QFileInfo(zip).size();
    // A negative figure does not block the copy. Otherwise the file may fill the free space
    // exactly; tekst is written only when the answer is false.
    if (slobodno < 0 || slobodno >= velicina)
        return true;
    tekst = uvod + lokacija.left(3) +
            "] nemate dovoljno slobodnog prostora!\r\n\r\nVeličina datoteke sigurnosne kopije: " +
            megabajti(velicina) + " MB\r\nSlobodan prostor na odredišnom disku: " + megabajti(slobodno) +
            " MB";
    return false;
}

bool kopiraj(const QString& zip, const QString& lokacija) {
    return spremiPrivatno(zip, QDir(lokacija).filePath(QFileInfo(zip).fileName()));
}

// Asks while the folder is not reachable; false when the user gives up.
bool dostupna(const QString& lokacija, const QString& uvod, DijaloziBackupa& ui) {
    while (!QFileInfo(lokacija).isDir())
        if (!ui.pitanje(uvod + lokacija +
                        "] nije dostupna.\r\nAko izvozite na vanjsku memoriju ili disk provjerite da li je "
                        "priključen.\r\n\r\nŽelite pokušati ponovo?"))
            return false;
    return true;
}

} // namespace

// The database's boolean arrives as text, so only "t" grants the right. A database error counts as
// a refusal, while other exceptions pass to the caller.
bool SmijeMijenjatiPostavke(ado::TADOConnection& conn) {
    try {
        return conn.ExecuteScalar("SELECT ImaPravoAdministracije('postavke')").toString() ==
               QLatin1String("t");
    } catch (const ado::EDatabaseError&) {
        return false;
    }
}

// Does not catch database errors; the caller has to handle them.
LokacijeZakljucka ProcitajLokacijeZakljucka(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT PutanjaZaBackupPoZakljuckuBlagajne, PutanjaZaBackupPoZakljuckuBlagajne2, "
                  "PutanjaZaZadnjiBackupPoZakljuckuBlagajne, BrojKopijaZaBackupPoZakljuckuBlagajne, "
                  "BrojDanaZaZadnjiBackupPoZakljuckuBlagajne FROM PostavkeOpce LIMIT 1");
    q.Open();
    LokacijeZakljucka l;
    // Without a settings row the defaults apply: no folders, two copies and 300 seconds.
    if (q.Eof())
        return l;
    // Trimming turns a path made only of blanks into an empty one, which the later steps treat as
    // not set.
    l.lokacija1 = q.FieldByName("PutanjaZaBackupPoZakljuckuBlagajne").AsString().trimmed();
    l.lokacija2 = q.FieldByName("PutanjaZaBackupPoZakljuckuBlagajne2").AsString().trimmed();
    l.zadnja = q.FieldByName("PutanjaZaZadnjiBackupPoZakljuckuBlagajne").AsString().trimmed();
    l.brojKopija = q.FieldByName("BrojKopijaZaBackupPoZakljuckuBlagajne").AsInteger();
    l.brojDana = q.FieldByName("BrojDanaZaZadnjiBackupPoZakljuckuBlagajne").AsInteger();
    l.timeout = std::max(
        300, conn.ExecuteScalar("SELECT isnull(BackupTimeout, 0) FROM PostavkeOpce LIMIT 1").toInt());
    return l;
}

// Changes l in place, so the run must be given this same object afterwards. An existing "D:/a"
// becomes "D:/a/"; a missing one becomes the answer of izbor, or empty when no izbor is given.
bool PripremiLokacijeZakljucka(LokacijeZakljucka& l, const std::function<QString(const QString&)>& izbor) {
    for (QString* m : {&l.lokacija1, &l.lokacija2, &l.zadnja}) {
        if (m->isEmpty())
            continue;
        *m = saKosomCrtom(*m);
        if (!QFileInfo(*m).isDir())
            *m = izbor ? saKosomCrtom(izbor(*m)) : QString();
    }
    return !l.lokacija1.isEmpty() || !l.lokacija2.isEmpty() || !l.zadnja.isEmpty();
}

// dobro gates each later step: failed packing, too little space or a location given up by the user
// ends the run's remaining copies. A copy that fails while being written is reported but leaves
// dobro alone, so the next location is still tried.
RezultatBackupa NapraviBackupPoZakljuckuBlagajne(const ado::ConnectionParams& alati, const QString& baza,
                                                 const LokacijeZakljucka& lokacije, DijaloziBackupa& ui,
                                                 const QDateTime& trenutak) {
    RezultatBackupa r;
    QTemporaryDir privremena;
    const QString bak = QDir(privremena.path()).filePath(baza + ".bak");
    const QString zip = QDir(privremena.path()).filePath(baza + "_" + VremenskaOznaka(trenutak) + ".zip");
    QString tekst;
    ui.pocetak();
    try {
        SigurnosnaKopija kopija(alati);
        // The lower bound is applied again because the structure may be filled without
        // ProcitajLokacijeZakljucka.
        kopija.TimeoutSekundi = std::max(300, lokacije.timeout);
        kopija.IzradiKopiju(baza, bak);
    } catch (const std::exception& e) {
        ui.zavrsetak(false);
        const QString poruka = OpisGreskeBackupa(QString::fromUtf8(e.what()));
        ui.prijaviGresku(poruka);
        ui.greska("Izrada sigurnosne kopije nije uspjela.\r\n\r\n" + poruka);
        return r;
    }
    ui.napredak("Sažimanje sigurnosne kopije...");
    bool dobro = shell::KomprimirajDatoteke(bak, zip, false);
    // From here on only the zip is needed, so the unpacked dump gives back its disk space before
    // the copying starts.
    QFile::remove(bak);
    // Settings of 0 or below count as 2; 1 and above are used as they are.
    const int brojKopija = lokacije.brojKopija < 1 ? 2 : lokacije.brojKopija;
    const auto uLokaciju = [&](const QString& lokacija, const QString& napredak) {
        if (!imaProstora(lokacija, zip, "Na odredišnoj lokaciji [", tekst)) {
            dobro = false;
            return;
        }
        ui.napredak(napredak);
        if (kopiraj(zip, lokacija)) {
            tekst.clear();
            // Old copies go only once the new one is there, so a failed copy loses none.
            UkloniStareKopije(lokacija, baza, {".zip"}, brojKopija, QFileInfo(zip).fileName());
        } else {
            tekst = "Kopiranje na lokaciju " + lokacija +
                    " nije uspjelo!\r\nProvjerite za tu lokaciju dozvole pisanja i slobodan prostor.";
            ui.prijaviGresku(tekst);
        }
    };
    if (dobro && !lokacije.lokacija1.isEmpty())
        uLokaciju(lokacije.lokacija1, "Kopiranje podataka [lokacija 1]...");
    if (dobro && !lokacije.lokacija2.isEmpty()) {
        dobro = dostupna(lokacije.lokacija2, "Lokacija za backup [", ui);
        if (dobro)
            uLokaciju(lokacije.lokacija2, "Kopiranje podataka [lokacija 2]...");
    }
    if (dobro && !lokacije.zadnja.isEmpty()) {
        dobro = dostupna(lokacije.zadnja, "Lokacija za zadnji backup [", ui);
        if (dobro)
            dobro = imaProstora(lokacije.zadnja, zip, "Na lokaciji za zadnji backup [", tekst);
        if (dobro) {
            // Two copies at most: the older goes while more than two remain.
            QDir d(lokacije.zadnja);
            QStringList imena = KopijeBaze(lokacije.zadnja, baza, {".zip"});
            while (imena.size() > 2)
                d.remove(imena.takeFirst());
            const QDate prvi = imena.isEmpty() ? trenutak.date()
                                               : QFileInfo(d.filePath(imena.first())).lastModified().date();
            // Example with brojDana 7 on 20 March: if the first remaining copy dates from 13
            // March, a new one is made; if it dates from 14 March, none is due and the run still
            // counts as successful. An empty folder gets a copy whatever brojDana says.
            if (prvi <= trenutak.date().addDays(-lokacije.brojDana) || imena.isEmpty()) {
                ui.napredak("Kopiranje podataka [last backup]...");
                if (!kopiraj(zip, lokacije.zadnja)) {
                    tekst = "Kopiranje na lokaciju za zadnji backup " + lokacije.zadnja +
                            " nije uspjelo!\r\nProvjerite za tu lokaciju dozvole pisanja i slobodan prostor.";
                    ui.prijaviGresku(tekst);
                }
            }
        }
    }
    QFile::remove(zip);
    ui.zavrsetak(true);
    r.uspjelo = dobro;
    if (dobro) {
        r.poruka = "Izrada sigurnosne kopije je obavljena.\r\n\r\n" +
                   (tekst.isEmpty() ? QString() : tekst + "\r\n\r\n") +
                   "OBAVEZNO odspojite USB stick/disk za sigurnosnu kopiju iz računala!";
    } else {
        r.poruka = "Izrada sigurnosne kopije nije uspjela.\r\n\r\n" + tekst;
        ui.prijaviGresku(tekst);
    }
    return r;
}

// Same run with the default main-thread dialogs, so the same rule applies as for the short form of
// NapraviBackupBaze.
RezultatBackupa NapraviBackupPoZakljuckuBlagajne(const ado::ConnectionParams& alati, const QString& baza,
                                                 const LokacijeZakljucka& lokacije,
                                                 const QDateTime& trenutak) {
    DijaloziNaGlavnojDretvi ui;
    return NapraviBackupPoZakljuckuBlagajne(alati, baza, lokacije, ui, trenutak);
}

} // namespace admin
