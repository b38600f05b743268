#pragma once

#include <QByteArray>
#include <QString>

namespace rtl {

// Writes the bytes as the whole content of the file at the path (created, or emptied first).
// Every write and the close decide whether the file was written: a disk that refuses the bytes
// (a full disk) or takes only part of them (a quota running out) fails it, the rest written
// again so that the system names its reason. On failure the file is removed, because the
// opening already emptied any earlier file of that name and what the disk took of the new one
// is no file to read again, and the reason (the system's error text) is given in `reason`.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

} // namespace rtl
