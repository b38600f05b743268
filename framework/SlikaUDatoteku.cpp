/*
 * Encodes the picture in memory first and passes the finished bytes to rtl::writeWholeFile, so a
 * failed encoding returns false before the target file is touched.
 */
#include "framework/SlikaUDatoteku.h"

#include "platform/rtl/WholeFile.h"

#include <QBuffer>
#include <QImage>

namespace framework {

bool SpremiSlikuCijelu(const QImage& slika, const QString& datoteka, const char* format, QString* razlog) {
    QByteArray sadrzaj;
    QBuffer spremnik(&sadrzaj);
    if (!spremnik.open(QIODevice::WriteOnly) || !slika.save(&spremnik, format)) {
        if (razlog)
            *razlog = QStringLiteral("Slika nije kodirana.");
        return false;
    }
    return rtl::writeWholeFile(datoteka, sadrzaj, razlog);
}

} // namespace framework
