#pragma once

// Backup and restore of a whole database with PostgreSQL's own tools: pg_dump in its custom
// format, and pg_restore into a new database that then takes the old one's name in one step,
// so that a restore that fails or is killed half-way leaves the old database as it was.

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <QStringList>

namespace admin {

// The folder of the server's client tools: the embedded cluster's binaries when installed,
// otherwise empty (the tools are then looked up on PATH).
QString MapaAlataBaze();

// Connection used for backup and restore. On the embedded cluster (the server is its socket
// folder) that is the cluster's own superuser, which the system user running the program may
// use through the private socket (it makes and renames the databases; the tools themselves run
// as the database's owner); on a shared server the login itself, which then must own the
// database and be allowed to create databases.
ado::ConnectionParams ParametriOdrzavanja(const ado::ConnectionParams& prijava);

// A file that the restore accepts: its name begins with "KWBaza" and ends with ".bak", or with
// ".zip" for the packed copies the program's own backups write.
bool JeDatotekaSigurnosneKopije(const QString& putanja);

// The time stamp of a copy's name: 2026-12-16_00-05-42.
QString VremenskaOznaka(const QDateTime& trenutak);

// The copies of database `baza` in the folder, oldest first: the database's name, "_", the
// time stamp, "_auto" for a run on exit, then one of the endings (".bak", ".zip"). Another
// database whose name begins with this one's ("KWBaza2" beside "KWBaza") is not among them.
QStringList KopijeBaze(const QString& mapa, const QString& baza, const QStringList& nastavci);

// After the new copy `nova` (a file name in the folder) is written: removes the oldest other
// copies of the database while more than `broj` remain with the new one; a count of 0 or less
// keeps the new copy only. Errors are ignored.
void UkloniStareKopije(const QString& mapa, const QString& baza, const QStringList& nastavci, int broj,
                       const QString& nova);

// A database worked on as its owner, never as the cluster's superuser: the owner's CHECK
// constraints, index expressions, defaults, triggers and functions (an operator or function in
// his search path that matches a call better than the server's own) run with the owner's rights.
// When the maintenance login is a superuser and the owner is not, a temporary login that is a
// member of the owner (with the owner's rights and no others) is made for the object's life;
// code that leaves the role (RESET ROLE) is still the owner's in rights, and what it makes is
// handed to the owner before the login is dropped. Every session it opens resolves names in the
// server's catalogue only, pinned as its first statement.
class PrijavaVlasnika {
public:
    // posluzitelj: the maintenance login (its database is ignored); baza: the database.
    PrijavaVlasnika(const ado::ConnectionParams& posluzitelj, const QString& baza);
    ~PrijavaVlasnika();
    PrijavaVlasnika(const PrijavaVlasnika&) = delete;
    PrijavaVlasnika& operator=(const PrijavaVlasnika&) = delete;

    // Whether the work runs under the owner's role over the temporary login.
    bool kaoVlasnik() const { return !prijava_.isEmpty(); }
    // The login of the work: the temporary one, or the maintenance login itself.
    ado::ConnectionParams parametri() const;
    // Arguments that make a server tool (pg_dump, pg_restore) act as the owner.
    QStringList argumenti() const;
    // Opens a session on the database that acts as its owner (search path pinned to the
    // catalogue).
    void otvoriKaoVlasnik(ado::TADOConnection& c) const;

private:
    ado::ConnectionParams p_;
    QString baza_;
    ado::TADOConnection conn_;
    QString vlasnik_;
    QString prijava_;
    QString lozinka_;
};

class SigurnosnaKopija {
public:
    // posluzitelj: server, port, user and password of the tools; its database is ignored.
    explicit SigurnosnaKopija(ado::ConnectionParams posluzitelj, QString mapaAlata = MapaAlataBaze());

    // Seconds a tool may run; 0 for no limit.
    int TimeoutSekundi = 0;

    // Writes the database into the file (custom format). The file appears only complete: it is
    // written under a temporary name and renamed at the end. Raises with the tool's message.
    void IzradiKopiju(const QString& baza, const QString& datoteka) const;

    // Replaces the database by the backup in the file. The copy is restored into a new database
    // made like the old one (owner, locale, database rights and settings); only a complete
    // restore takes the old name, in one transaction, and the old database is then dropped.
    // Other connections to the database are ended for the switch. Raises on every failure,
    // with the old database untouched. The copy is restored as the database's owner (never as
    // the cluster's superuser), and the set-up's user administration made anew in it. A
    // database that already has the name of the new one or of the old one's interim name is
    // renamed first; the returned messages say so.
    // A packed copy (".zip") holds one ".bak", unpacked into a private temporary folder first.
    QStringList VratiKopiju(const QString& baza, const QString& datoteka) const;

    // Why this login may not restore the database, in the words shown to the user; empty when it
    // may. A restore makes a new database and renames the old one: that takes the cluster's
    // superuser, or a login allowed to create databases that is (or acts as) the database's owner.
    // A program user is neither: the administrator restores, or the program on the embedded cluster.
    QString ZaprekaVracanju(const QString& baza) const;

    // Name of the database a restore builds before the switch.
    static QString NazivPrivremeneBaze(const QString& baza);

private:
    QString alat(const QString& ime) const;
    // kao: the login the tool uses, when not the maintenance login.
    void pokreni(const QString& alat, const QStringList& argumenti, const QString& opis,
                 const ado::ConnectionParams* kao = nullptr) const;
    // Steps of VratiKopiju.
    void vratiUNovu(const QString& nova, const QString& datoteka) const;
    void uskladiPravaModula(const QString& baza, QStringList& poruke) const;

    ado::ConnectionParams p_;
    QString mapaAlata_;
};

} // namespace admin
