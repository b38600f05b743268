#pragma once

#include "platform/ado/TADOConnection.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace ado {

// COPY ... TO STDOUT: the rows in the text form of COPY. COPY ... FROM STDIN: sends rows given
// in that form (the text of CopyOut fits). Both run inside the connection's transaction when
// one is open (without a savepoint: a failure ends the transaction).
QByteArray CopyOut(TADOConnection& connection, const QString& sql);
void CopyIn(TADOConnection& connection, const QString& sql, const QByteArray& rows);

// While one lives, the binary files that the data sets' copies of its thread write
// (SaveToBinaryFileByCopy, SaveToBinaryFileByCopyJoined) tell it every write as it is made: its
// place in the file and its bytes, the head and the rows' parts in their order, and at the end the
// number of rows set into the head. One made within another takes its place until it ends.
class CopyFileWrites {
public:
    using Listener = std::function<void(qint64 at, const char* bytes, qsizetype size)>;
    explicit CopyFileWrites(Listener listener);
    ~CopyFileWrites();
    CopyFileWrites(const CopyFileWrites&) = delete;
    CopyFileWrites& operator=(const CopyFileWrites&) = delete;
    // The listener of this thread, or none.
    static const Listener* current();

private:
    Listener listener_;
    const Listener* previous_;
};

} // namespace ado
