/*
 * Turns a file's error into a Croatian phrase: codes that name a cause are answered at once, the
 * others by looking at the path.
 */
#include "platform/rtl/RazlogDatoteke.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace rtl {

QString RazlogGreskeDatoteke(const QFileDevice& f) {
    switch (f.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("nemate prava pristupa toj datoteci ili njezinoj mapi");
    case QFileDevice::ReadError:
        return QStringLiteral("čitanje nije uspjelo");
    case QFileDevice::WriteError:
        return QStringLiteral("pisanje nije uspjelo (provjerite ima li na disku mjesta)");
    case QFileDevice::ResourceError:
        return QStringLiteral("na disku nema mjesta ili sustav nema dovoljno resursa");
    default:
        break;
    }
    // This shows the disk as it is now, not at the failure. A missing path is settled first, so
    // the last answer is for an existing file.
    const QFileInfo i(f.fileName());
    if (!i.exists())
        return i.dir().exists() ? QStringLiteral("datoteka ne postoji") : QStringLiteral("mapa ne postoji");
    if (i.isDir())
        return QStringLiteral("to je mapa, a ne datoteka");
    return QStringLiteral("datoteku koristi drugi program ili joj nemate pristup");
}

} // namespace rtl
