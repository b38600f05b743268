#include "pos/sale/LadicaBlagajne.h"

#include "funkcije/JezikPredloska.h"
#include "shell/CommonPrint.h"

#include <QDir>
#include <QStringEncoder>

namespace pos {

void OtvoriLadicuBlagajne(ado::TADOConnection& conn, const PrinteriRadnogMjesta& printeri) {
    // The tags' bytes of 128 and above stand as the characters code page 1250 gives them, so
    // they go back through that code page (Latin-1 would make them "?").
    shell::OtvoriLadicu(
        conn, printeri.OznakaPosPrintera, printeri.IndexPosPrintera,
        QDir(QDir::tempPath()).filePath(QStringLiteral("welmo_ladica.txt")), [](const QString& kod) {
            QStringEncoder cp1250("windows-1250");
            return QByteArray(cp1250.encode(funkcije::JezikPredloska::ZamijeniOznakePisaca(kod, false)));
        });
}

} // namespace pos
