#pragma once

#include <QByteArray>
#include <QString>

namespace rtl {

// Writes the bytes as the whole content of the file at the path (created, or emptied first).
// The file is written through a buffer: a disk that refuses the bytes (a full disk, a quota)
// says so only when they are flushed, so the flush and the close decide whether the file was
// written. On failure the file is removed, because the opening already emptied any earlier
// file of that name and what the disk took of the new one is no file to read again, and the
// reason (the system's error text) is given in `reason`.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

} // namespace rtl
