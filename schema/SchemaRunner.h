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

// The scripts bundled with the program, in order of their numbers.
QList<Script> bundledScripts();

// Numbers of the scripts already applied to the connected database (empty for a new one).
QList<int> appliedScripts(ado::TADOConnection& conn);

// The highest applied script number, 0 for a new database.
int schemaVersion(ado::TADOConnection& conn);

// Applies every script the database has not seen, in order. Each script runs in its own
// transaction together with its record, so a failing script leaves nothing half-done and
// stops the run. Returns the names of the scripts applied.
QStringList applyScripts(ado::TADOConnection& conn, const QList<Script>& scripts,
                         const std::function<void(const QString&)>& progress = {});

inline QStringList applyBundled(ado::TADOConnection& conn,
                                const std::function<void(const QString&)>& progress = {}) {
    return applyScripts(conn, bundledScripts(), progress);
}

// Superuser set-up of user administration (run after the scripts, on every run): the
// role "welmo_korisnici" (no login, CREATEROLE) owns KreirajKorisnika, which only the
// database owner, the program's administrator, may call.
void secureUserAdministration(ado::TADOConnection& superuser);

// Creates the first administrator: a plain login role with a password. It gets no
// CREATEROLE (see above); the caller makes it the owner of the database.
void createAdministrator(ado::TADOConnection& superuser, const QString& name, const QString& password);

} // namespace schema
