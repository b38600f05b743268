#pragma once

#include "platform/ado/TADOConnection.h"

#include <QList>
#include <QString>
#include <functional>

namespace schema {

struct Script {
    int number = 0;
    QString name; // file name, e.g. "0001_core.sql"
    QString sql;
};

// The one live definition of a database function, trigger function or view: a file of its own
// below a folder of its area (e.g. "putevi/otvoriput.sql"), the path relative to schema/.
struct Definition {
    QString path;
    QString sql;
};

// The scripts bundled with the program, in order of their numbers.
QList<Script> bundledScripts();

// The definitions bundled with the program that the scripts' runner applies, in their stated
// order: as the numbered scripts first take them in (`\i <path>` on a line of its own), then
// those no script takes in, by path. The superuser set-up's own (uprava/) are not among them.
QList<Definition> bundledDefinitions();

// The superuser set-up's own definitions (the folder uprava/), in the order the set-up makes them.
QList<Definition> administrationDefinitions();

// The paths of the definitions a script takes in (its lines `\i <path>`), in their order.
QStringList includedDefinitions(const QString& scriptSql);

// The text the runner executes for a script: each line `\i <path>` replaced by that
// definition's text (the definitions taken in are added to `taken`). An unknown path is an error.
QString withDefinitions(const QString& scriptSql, const QList<Definition>& definitions = bundledDefinitions(),
                        QList<Definition>* taken = nullptr);

// Numbers of the scripts already applied to the connected database (empty for a new one).
QList<int> appliedScripts(ado::TADOConnection& conn);

// The highest applied script number, 0 for a new database.
int schemaVersion(ado::TADOConnection& conn);

// Applies every script the database has not seen, in order. Each script runs in its own
// transaction together with its record, so a failing script leaves nothing half-done and
// stops the run; a line `\i <path>` of a script stands for that definition's text, recorded
// with its checksum. Then every definition whose text differs from the one the database
// recorded, in its stated order, each in its own transaction with its record; one the database
// never recorded only when it already has the script that first takes it in (a database of a
// version before the definitions had files of their own) or no script takes it in. Returns the
// names of the scripts and then the paths of the definitions applied.
QStringList applyScripts(ado::TADOConnection& conn, const QList<Script>& scripts,
                         const QList<Definition>& definitions,
                         const std::function<void(const QString&)>& progress = {});

inline QStringList applyScripts(ado::TADOConnection& conn, const QList<Script>& scripts,
                                const std::function<void(const QString&)>& progress = {}) {
    return applyScripts(conn, scripts, bundledDefinitions(), progress);
}

inline QStringList applyBundled(ado::TADOConnection& conn,
                                const std::function<void(const QString&)>& progress = {}) {
    return applyScripts(conn, bundledScripts(), progress);
}

// The cluster's roles of the program (no login): welmo_korisnici (CREATEROLE; owns
// KreirajKorisnika), welmo_program (every program user) and welmo_tajne (users who may read
// the stored credentials of outside services). Made when missing; needs a superuser.
void prepareRoles(ado::TADOConnection& superuser);

// Superuser set-up of user administration (run after the scripts, on every run): the roles
// above, and KreirajKorisnika as the set-up itself defines it (it makes members of
// welmo_program), owned by welmo_korisnici, in the schema welmo_uprava, which is the
// superuser's (the owner can neither write it nor hold a lock in it), made in one transaction;
// only the database owner, the program's administrator, may call it. public.KreirajKorisnika
// passes the call on with the caller's rights; it too is made in welmo_uprava and only then
// moved into public, so nothing the owner wrote in public is ever handed over. The owner may
// add users to welmo_tajne.
void secureUserAdministration(ado::TADOConnection& superuser);

// Grants the program users their rights on the tables as they are now (UrediPravaKorisnika);
// run by the database owner after the scripts.
void grantProgramUsers(ado::TADOConnection& owner);

// Applies the bundled scripts as the database owner, as a fresh installation does: the
// superuser makes a temporary login that is a member of the owner, and the scripts, and
// then the users' rights, run over that login's own connection under the owner's role, so
// nothing the owner may have written ever runs with a superuser's rights. Then the
// superuser set-up above. Returns the names of the scripts applied.
QStringList applyAsOwner(ado::TADOConnection& superuser,
                         const std::function<void(const QString&)>& progress = {});

// Creates the first administrator: a plain login role with a password. It gets no
// CREATEROLE (see above); the caller makes it the owner of the database.
void createAdministrator(ado::TADOConnection& superuser, const QString& name, const QString& password);

} // namespace schema
