#pragma once

// Carrying packages: to a disk folder (a USB stick) or to the transfer server of the settings
// file's [FTPPrijenos] section, and back from it.

#include "razmjena/PaketPodataka.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace razmjena {

// The folder-picking dialog "Izbor mape" starting in the folder; the chosen folder with its
// trailing "/", empty when cancelled. A failure is told ("Izbor putanje nije uspio!" with the
// folder and the error) and sets `neuspjelo`; the caller then clears its field.
QString IzborMape(QWidget* owner, const QString& pocetna, bool& neuspjelo);

// The disk folder of the form's field with its trailing "/"; empty when it does not exist.
QString ProvjereniDisk(const QString& mapa);

// Copies the packages of the work folder into the disk folder (replacing those of the same
// name), counting them on the progress, and writes the activity row; false with the message
// shown when the folder is gone or a copy failed.
bool PosaljiNaDisk(const QString& radnaMapa, const QStringList& datoteke, const QString& disk,
                   const QString& modul, const QString& forma, const Napredak& napredak = {});
// Uploads the packages to the transfer server and writes the activity row.
void PosaljiFTP(QWidget* owner, const QString& radnaMapa, const QStringList& datoteke, const QString& modul,
                const QString& forma);
// Downloads one package from the transfer server into the folder; false when it did not come,
// with the transfer's reason when it gave one (a package above kNajveciPaket is not taken).
bool PreuzmiFTP(QWidget* owner, const QString& mapa, const QString& datoteka, QString* razlog = nullptr);

} // namespace razmjena
