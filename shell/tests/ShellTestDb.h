#pragma once

// Seeding helpers of the shell's database suites: login roles with rights on the tables,
// modules, business entities, the users' settings and rights rows, and a settings file.

#include "shell/CommandLine.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/UslugeMreze.h"
#include "shell/UslugePoslovnogSubjekta.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace shelltest {

inline ado::TADOConnection& db() {
    return testsupport::connMain();
}

inline QString sql(const QString& t) {
    return '\'' + QString(t).replace('\'', "''") + '\'';
}

// Server text of the test cluster as the settings file names it: socket folder and port.
inline QString server() {
    const ado::ConnectionParams p = testsupport::superuserParams();
    return p.Server + "," + QString::number(p.Port);
}

// Role names are cluster-wide: each run of a suite takes its own (a run that was killed
// leaves its roles behind).
inline QString uloga(const QString& ime) {
    return ime + "_" + QString::number(QCoreApplication::applicationPid());
}

// A login role that may work in the suite's database; returns its uid in sysusers.
inline int korisnik(const QString& ime, const QString& lozinka) {
    testsupport::createLoginRole(ime, lozinka);
    const QString role = '"' + ime + '"';
    testsupport::connSuperuser().Execute("GRANT ALL ON ALL TABLES IN SCHEMA public TO " + role);
    testsupport::connSuperuser().Execute("GRANT ALL ON ALL SEQUENCES IN SCHEMA public TO " + role);
    // The usage and e-mail logs are appended to through their routines only.
    testsupport::connSuperuser().Execute("GRANT EXECUTE ON FUNCTION UpisiAktivnost(text, text, text, text, "
                                         "text), UpisiSlanjeMaila(uuid, text, text, "
                                         "text) TO " +
                                         role);
    return db().ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + sql(ime)).toInt();
}

// The braced upper-case ID text of a new row, written over the given connection.
inline QString noviId(const QString& insertReturningId, ado::TADOConnection& veza = db()) {
    return veza
        .ExecuteScalar("WITH n AS (" + insertReturningId + ") SELECT '{' || upper(ID::text) || '}' FROM n")
        .toString();
}

// The braced upper-case ID text of the row a query finds, empty when none.
inline QString nadjeniId(const QString& tablica, const QString& naziv) {
    const QVariant postoji = db().ExecuteScalar("SELECT '{' || upper(ID::text) || '}' FROM " + tablica +
                                                " WHERE Naziv = " + sql(naziv));
    return postoji.isNull() ? QString() : postoji.toString();
}

// The legal form of that name: the shipped row, else one the administrator adds.
inline QString oblik(const QString& naziv) {
    const QString postoji = nadjeniId("ObliciRadnihOrganizacija", naziv);
    if (!postoji.isEmpty())
        return postoji;
    return noviId("INSERT INTO ObliciRadnihOrganizacija (Naziv) VALUES (" + sql(naziv) + ") RETURNING ID",
                  testsupport::connOwner());
}

// A business entity as the administrator enters it.
inline QString subjekt(const QString& naziv, const QString& oblikNaziv = "Poduzeće", bool pravna = true,
                       bool neaktivan = false) {
    return noviId(
        QString("INSERT INTO RadneOrganizacije (Naziv, Naziv1, OblikRadneOrganizacijeID, PravnaOsoba, "
                "Neaktivan) VALUES (%1, %2, %3, %4, %5) RETURNING ID")
            .arg(sql(naziv), sql(naziv + " d.o.o."),
                 oblikNaziv.isEmpty() ? QString("NULL") : sql(oblik(oblikNaziv)))
            .arg(pravna ? 1 : 0)
            .arg(neaktivan ? 1 : 0),
        testsupport::connOwner());
}

// The program's module of that name: the shipped row where the database holds the initial data,
// else the row the administrator adds.
inline QString modul(const QString& naziv, const QString& kratki, int redni) {
    const QString postoji = nadjeniId("Moduli", naziv);
    if (!postoji.isEmpty())
        return postoji;
    return noviId(
        QString("INSERT INTO Moduli (Naziv, KratkiNaziv, RedniBroj) VALUES (%1, %2, %3) RETURNING ID")
            .arg(sql(naziv), sql(kratki))
            .arg(redni),
        testsupport::connOwner());
}

// The user's settings row as the users screen makes it (the administrator's work).
inline void postavke(int uid, const QString& defaultRO, const QString& moduli) {
    testsupport::vlasnikVeze(db()).Execute(
        QString("INSERT INTO Postavke (UserID, DefaultRadnaOrganizacijaID, Moduli) VALUES (%1, %2, %3)")
            .arg(uid)
            .arg(defaultRO.isEmpty() ? QString("NULL") : sql(defaultRO), sql(moduli)));
    testsupport::vlasnikVeze(db()).Execute(
        QString("INSERT INTO Prava (UserID, RadneOrganizacije) VALUES (%1, 1)").arg(uid));
}

inline void pravoModula(int uid, const QString& modulId, bool pristup, bool izmjena) {
    testsupport::vlasnikVeze(db()).Execute(
        QString("INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, Brisanje) "
                "VALUES (%1, %2, %3, 1, 0, %4, 0)")
            .arg(uid)
            .arg(sql(modulId))
            .arg(pristup ? 1 : 0)
            .arg(izmjena ? 1 : 0));
    // A program user's group roles of the module follow his rights, as the rights routine keeps them.
    testsupport::vlasnikVeze(db()).Execute(QString("SELECT UskladiUlogeKorisnika(%1, NULL)").arg(uid));
}

// A settings file in a folder of its own; the command line names it with "/INI datoteka=".
class Postavke {
public:
    explicit Postavke(const QMap<QString, QString>& kljucevi = {}) {
        path_ = dir_.filePath("postavke.ini");
        // Written as an installation writes it by hand.
        QFile f(path_);
        f.open(QIODevice::WriteOnly | QIODevice::Text);
        f.write(QString("[Database]\nSQLServer=%1\nName=%2\n")
                    .arg(server(), testsupport::suiteDatabaseName())
                    .toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QSettings ini(path_, QSettings::IniFormat);
        for (auto it = kljucevi.begin(); it != kljucevi.end(); ++it)
            ini.setValue(it.key(), it.value());
    }
    // The program's last log lines reach the log in this folder while it is still there: a line
    // written after the folder is removed would make it again.
    ~Postavke() { shell::IsprazniZapisnik(); }
    const QString& path() const { return path_; }
    QString sw() const { return "/INI datoteka=" + path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

// A fresh run: the command line, the data module and the main window (without its
// start-up sequence, which the tests call).
struct Program {
    explicit Program(const QStringList& args) {
        delete shell::GlobalniParametri;
        shell::GlobalniParametri = nullptr;
        delete shell::GlobalniDatabaseIpAdresa;
        shell::GlobalniDatabaseIpAdresa = nullptr;
        shell::setCommandLine(shell::CommandLine(args));
        // The network module is not part of these runs: its web service answers the
        // connection check and takes every report; the last steps do nothing.
        shell::UslugeMreze& mreza = shell::uslugeMreze();
        mreza.PozoviWebApi = [](const QString& operacija, const QString&, const QMap<QString, QString>&) {
            QJsonObject o;
            if (operacija == "check_connection")
                o["connected"] = "F_OK";
            return std::optional<QJsonObject>(o);
        };
        mreza.ProvjeriNaziveRobeUStavkama = [] { return false; };
        mreza.PokreniNaKrajuStarta = [] {};
        mreza.PromjenaRadneOrganizacije = [] {};
        // Nor are the shared functions: every entity opens without asking its password, and no
        // web-shop timer runs.
        shell::uslugePoslovnogSubjekta().ProvjeriLozinkuPoslovnogSubjekta = [](const QString&) {
            return true;
        };
        shell::uslugePoslovnogSubjekta().UcitajWebApiParametre = [](bool, QTimer&, QTimer&, bool&, bool&) {};
        dm = std::make_unique<shell::TdmMain>();
        main = std::make_unique<shell::TfrmMain>(false);
        main->PostaviBackupPriIzlasku([this] { ++backupiPriIzlasku; });
    }
    ~Program() {
        main.reset();
        dm.reset();
    }
    std::unique_ptr<shell::TdmMain> dm;
    std::unique_ptr<shell::TfrmMain> main;
    int backupiPriIzlasku = 0; // runs of the backup on exit
};

inline int brojAktivnosti(const QString& akcija) {
    return db().ExecuteScalar("SELECT count(*) FROM PregledAktivnosti WHERE Akcija = " + sql(akcija)).toInt();
}

} // namespace shelltest
