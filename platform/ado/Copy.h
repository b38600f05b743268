#pragma once

#include "platform/ado/TADOConnection.h"

#include <QByteArray>
#include <QString>

namespace ado {

// COPY ... TO STDOUT: the rows in the text form of COPY. COPY ... FROM STDIN: sends rows given
// in that form (the text of CopyOut fits). Both run inside the connection's transaction when
// one is open (without a savepoint: a failure ends the transaction).
QByteArray CopyOut(TADOConnection& connection, const QString& sql);
void CopyIn(TADOConnection& connection, const QString& sql, const QByteArray& rows);

} // namespace ado
