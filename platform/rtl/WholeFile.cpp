#include "platform/rtl/WholeFile.h"

#include <QFile>

namespace rtl {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        if (reason)
            *reason = f.errorString();
        return false;
    }
    // A disk that takes only part of a write (a quota running out) says why only when the rest
    // is written again: the bytes go until all are taken or a write is refused.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written == bytes.size() && f.flush()) {
        f.close();
        if (f.error() == QFileDevice::NoError)
            return true;
    }
    if (reason)
        *reason = f.errorString();
    f.close();
    QFile::remove(path);
    return false;
}

} // namespace rtl
