#include "platform/rtl/WholeFile.h"

#include <QFile>

namespace rtl {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (reason)
            *reason = f.errorString();
        return false;
    }
    if (f.write(bytes) == bytes.size() && f.flush()) {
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
