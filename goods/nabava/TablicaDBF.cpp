/*
 * Reads the chosen columns of a dBASE table into memory as text, so the file is open only during
 * construction. Deleted records are left out, so a row number here is a position among the kept
 * rows, not a record number.
 */
#include "goods/nabava/TablicaDBF.h"

#include "framework/izvjestaj/Cp1250.h"

#include <QDir>
#include <shapefil.h>
#include <stdexcept>

namespace goods::nabava {

QString TablicaDBF::Putanja(const QString& mapa, const QString& ime) {
    const QDir d(mapa);
    // The name is matched without case, for file systems that tell cases apart; with no match the
    // path keeps the given spelling.
    for (const QString& f : d.entryList(QDir::Files))
        if (f.compare(ime, Qt::CaseInsensitive) == 0)
            return d.filePath(f);
    return d.filePath(ime);
}

TablicaDBF::TablicaDBF(const QString& putanja, const QStringList& stupci) : stupci_(stupci) {
    DBFHandle h = DBFOpen(QFile::encodeName(putanja).constData(), "rb");
    if (!h)
        throw std::runtime_error(
            QStringLiteral("Datoteka %1 se ne može otvoriti.").arg(putanja).toStdString());
    QList<int> polja;
    for (const QString& s : stupci) {
        const int i = DBFGetFieldIndex(h, s.toLatin1().constData());
        if (i < 0) {
            // The handle has no owner that would close it when the exception leaves.
            DBFClose(h);
            throw std::runtime_error(QStringLiteral("U tablici nema stupca %1.").arg(s).toStdString());
        }
        polja << i;
    }
    const int n = DBFGetRecordCount(h);
    for (int r = 0; r < n; ++r) {
        if (DBFIsRecordDeleted(h, r))
            continue;
        QStringList red;
        for (int i : polja)
            red << (DBFIsAttributeNULL(h, r, i)
                        ? QString()
                        : framework::izvjestaj::fromCp1250(QByteArray(DBFReadStringAttribute(h, r, i))));
        redovi_ << red;
    }
    DBFClose(h);
}

const QString& TablicaDBF::Vrijednost(int red, const QString& stupac) const {
    // stupac must be spelled exactly as it was given to the constructor, and red must be an
    // existing row.
    return redovi_[red][stupci_.indexOf(stupac)];
}

} // namespace goods::nabava
