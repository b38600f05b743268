#pragma once

// Users of the database for user administration: the other connections to the database, the
// existence of a database user and of a login, a login's users in other databases, and the
// export of the program's logins into a script that recreates them on another server.
//
// Program users are plain login roles; a recreated login is made through KreirajKorisnika (the
// schema's one way of creating users), never with a server role.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// "Na bazu … su logirani ovi korisnici:" with one line per other connection to the current
// database (login and computer), or empty when there is none.
QString PopisPrijavljenihKorisnika(ado::TADOConnection& conn);
// A user of the current database (sysusers) with that name.
bool KorisnikBazePostoji(ado::TADOConnection& conn, const QString& ime);
// Makes the program user's login through KreirajKorisnika with the password's SCRAM-SHA-256
// verifier, computed here: the password itself never leaves the program, neither in a
// statement's text nor among its bound values (which a server logging statements records).
// A refusal of the server reaches the caller.
void KreirajLogin(ado::TADOConnection& conn, const QString& ime, const QString& lozinka);
// The password's SCRAM-SHA-256 verifier, computed here, to be sent in the password's place.
QString VerifikatorLozinke(ado::TADOConnection& conn, const QString& ime, const QString& lozinka);
// The salted bcrypt digest ("$2a$…") of an identification password, computed here, to be kept by
// the server in the password's place (which compares a typed text with it); empty for an empty
// password.
QString SazetakIdentifikacije(const QString& lozinka);
// A login role with that name on the server.
bool LoginPostoji(ado::TADOConnection& conn, const QString& ime);
// The login owns another user database or was granted access to one by name.
bool LoginImaKorisnikeUBazama(ado::TADOConnection& conn, const QString& ime);
// Fills POSIzvozLogini with the program's logins (one statement).
bool UpisiLogineUTablicuPOSIzvozLogini(ado::TADOConnection& conn);
// Writes the recreation script of the program's logins into the file (UTF-8).
bool IzveziLogine(ado::TADOConnection& conn, const QString& datoteka);

} // namespace funkcije
