#pragma once
// The short helpers that database tests write their fixtures with: the suite's connection and
// the rows they insert. Global and inline, so that the tests of a folder, compiled together,
// share one copy instead of each defining its own under the same name.
#include "testsupport/TestDatabase.h"

#include "platform/ado/TADOConnection.h"

#include <QString>

// The suite's connection.
inline ado::TADOConnection& db() {
    return testsupport::connMain();
}

// A value (an ID) as an SQL text literal; for values the test itself made.
inline QString lit(const QString& id) {
    return "'" + id + "'";
}

// Inserts a row (an INSERT without its RETURNING) and gives back its ID.
inline QString novi(const QString& sql) {
    return db().ExecuteScalar(sql + " RETURNING ID").toString();
}

// The same for a row only the administrator writes (an entity, a till, the shared code lists): inserted
// over the owner's connection.
inline QString noviAdministratora(const QString& sql) {
    return testsupport::connOwner().ExecuteScalar(sql + " RETURNING ID").toString();
}

// The first column of the first row as text.
inline QString tekst(const QString& sql) {
    return db().ExecuteScalar(sql).toString();
}
