#pragma once

// The initial-data file beside the test programs, as an installation has it beside the
// program. Tests of this folder may run at once: the file is replaced only when its content
// differs, and then by a rename, so that a run reading it never finds it missing or half-written.

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

inline bool postaviDatotekuKonstanti() {
    QFile izvor(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/constantvalues.ini");
    if (!izvor.open(QIODevice::ReadOnly))
        return false;
    const QByteArray sadrzaj = izvor.readAll();
    const QString pored = QCoreApplication::applicationDirPath() + "/constantvalues.ini";
    QFile postojeca(pored);
    if (postojeca.open(QIODevice::ReadOnly) && postojeca.readAll() == sadrzaj)
        return true;
    QSaveFile nova(pored);
    return nova.open(QIODevice::WriteOnly) && nova.write(sadrzaj) == sadrzaj.size() && nova.commit();
}
