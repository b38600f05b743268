#pragma once

// The business entities of the function tests are the administrator's rows: an entity's INSERT
// (without its RETURNING) run over the owner's connection, its key as SqlKratice's novi gives it.
#include "testsupport/TestDatabase.h"

#include <QString>

inline QString noviAdministratora(const QString& sql) {
    return testsupport::connOwner().ExecuteScalar(sql + " RETURNING ID").toString();
}
