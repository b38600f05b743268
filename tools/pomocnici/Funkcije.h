#pragma once

#include "platform/ado/TADOConnection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// The server and login helpers the maintenance programs share: the servers and databases
// to choose from, logging a side in with the reasons of a refusal, the server's properties,
// the foreign keys that point to a table and the destination table as the reference
// session sees it.
namespace admin {
class PrijavaVlasnika;
}

namespace alati {

// A connection of the maintenance programs to one database, worked on as its owner: a
// superuser's login resolves names in the server's catalogue only from its first statement and
// works on a database whose owner is no superuser only over the backup's owner login
// (admin::PrijavaVlasnika) under SET ROLE of the owner, so that the owner's functions,
// operators, views and triggers that a script or a copy reaches never run with a superuser's
// rights. The owner's own search path holds once the session is the owner's. Any other login
// works as itself.
class Veza : public ado::TADOConnection {
public:
    Veza();
    ~Veza();
    // Opens the connection anew (in place of TADOConnection::Open).
    void Open(const ado::ConnectionParams& p);
    void Close();

private:
    std::unique_ptr<admin::PrijavaVlasnika> vlasnik_;
};

// The name of this computer, at most 15 characters.
QString DohvatiNazivRacunala();

// The database servers to offer: those named in PGHOST (a list separated by commas). A
// PostgreSQL server does not announce itself on the network, so the list may be empty.
void DohvatiPopisSQLServera(QStringList& lista);

// The parameters of a connection: the server as typed ("(local)" the local server's socket
// folder, "host" or "host,port"), the database, the login and the password.
ado::ConnectionParams ParametriVeze(const QString& server, const QString& baza, const QString& login,
                                    const QString& lozinka);

// What the data folder's settings file (postavke.ini, where the programs are started) knows
// of the database: its server and name, and the login to propose (the one the program signs in
// with, else PGUSER, else the user of this computer, the login the server takes by default).
struct PostavkeMape {
    QString server;
    QString baza;
    QString login;
};
// Read from `mapa`, the current folder when empty: the server and database of [Database], the
// login of [User] or else the administrator the set-up wrote ([Database] Administrator), else
// PGUSER or the system user's name.
PostavkeMape ProcitajPostavkeMape(const QString& mapa = {});

// One side's database as a person tells it apart from the other's: "Server: …, port: …, baza: …"
// ("baza: nije izabrana" while none is chosen).
QString OpisStrane(const QString& server, const QString& baza);

// Logs the connection in; false (and the reasons in one message) when any reason is found.
bool SpojiNaSQLServer(Veza& veza, int timeout, const QString& server, const QString& lozinka,
                      const QString& login, const QString& baza);

// The databases of the server; the maintenance database and the templates left out when
// `bezSistemskih`. A failure shows "Logiranje neuspjelo!" (with the server's text when
// `sTekstomGreske`) and gives an empty list.
QStringList NapuniPopisBaza(const QString& server, const QString& login, const QString& lozinka,
                            bool bezSistemskih, bool sTekstomGreske);

// The server's properties, one line each, names padded to 8 characters; empty on failure.
QStringList PrikaziVerzijuServera(const QString& server, const QString& lozinka, const QString& login);

// One column of a foreign key that points to a table.
struct RelacijskaTablica {
    QString schema_name, ref_table, ref_column, ref_FK_NAME, rel_table, rel_column;
};
// The foreign-key columns that reference `tablica`, by referencing table and column; false
// (with "Nije uspio dohvat relacijskih tablica.") on failure.
bool DohvatiRelacijskeTablice(ado::TADOConnection& veza, const QString& tablica,
                              QList<RelacijskaTablica>& redovi);

// The destination table as the reference session reads it: a session table of the given name
// holding the destination's rows of `tablica`, copied anew on every call (the earlier one is
// dropped first). False (with "Formiranje linked servera nije uspjelo!") on failure.
bool DodajLinkedServer(ado::TADOConnection& referentna, ado::TADOConnection& odrediste, const QString& naziv,
                       const QString& tablica);
// Drops that session table when there is one; false (with "Uklanjanje linked servera nije
// uspjelo!") on failure.
bool UkloniLinkedServer(ado::TADOConnection& veza, const QString& naziv);

// A name as the catalogue holds it, for SQL: bare when it is a plain lower-case name and no
// reserved word, otherwise in double quotes (as quote_ident writes it).
QString Ime(const QString& naziv);

} // namespace alati
