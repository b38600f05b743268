/*
 * Carries package files from a work folder to a disk folder or to the transfer server, and fetches
 * one package back from that server. The disk path checks its target, copies file by file and
 * reports a single result at the end. Both server paths prepare a transfer window in the same
 * order (parameters, local folder, queued files) and then run it modally. No state is kept between
 * calls; callers pass the folder and the bare file names each time.
 */
#include "razmjena/Prijenos.h"

#include "fiskal/TKWF.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "net/FTPPrijenos.h"
#include "shell/dmMain.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace razmjena {

QString IzborMape(QWidget* owner, const QString& pocetna, bool& neuspjelo) {
    neuspjelo = false;
    try {
        QFileDialog d(owner, QStringLiteral("Izbor mape"), pocetna);
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        d.setOption(QFileDialog::DontUseNativeDialog);
        // A cancelled dialog returns an empty text with neuspjelo still false, which is how the
        // caller tells a cancel from a failure.
        if (framework::ShowModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return {};
        const QString m = d.selectedFiles().first();
        // The "/" is added when it is missing: "/mnt/usb" becomes "/mnt/usb/", while "/" stays as
        // it is.
        return m.endsWith('/') ? m : m + '/';
    } catch (const std::exception& e) {
        neuspjelo = true;
        framework::ShowMessage(QString::fromUtf8("Izbor putanje nije uspio!\r\n\r\nPutanja: ") + pocetna +
                               QStringLiteral("\r\n\r\n") + QString::fromUtf8(e.what()));
        return {};
    }
}

QString ProvjereniDisk(const QString& mapa) {
    QString m = mapa.trimmed();
    if (m.isEmpty() || !QFileInfo(m).isDir())
        return {};
    // PosaljiNaDisk joins this text directly with a file name, so the closing "/" is part of the
    // result's contract.
    return m.endsWith('/') ? m : m + '/';
}

bool PosaljiNaDisk(const QString& radnaMapa, const QStringList& datoteke, const QString& disk,
                   const QString& modul, const QString& forma, const Napredak& napredak) {
    napredak.Traka(0, 0);
    napredak.Tekst(QStringLiteral("Prijenos podataka na USB..."));
    const QString cilj = ProvjereniDisk(disk);
    if (cilj.isEmpty()) {
        napredak.Kraj();
        framework::ShowMessage(
            QString::fromUtf8("Prijenos podataka na zadanu lokaciju nije moguće obaviti\r\njer je "
                              "lokacija ") +
            disk + QString::fromUtf8(" nedostupna!"));
        return false;
    }
    int neuspjeli = 0;
    // The count shown after a copy is the file's place from 0.
    for (int i = 0; i < datoteke.size(); ++i) {
        // QFile::copy does not overwrite an existing file, so a package of the same name has to go
        // first.
        QFile::remove(cilj + datoteke[i]);
        if (QFile::copy(QDir(radnaMapa).filePath(datoteke[i]), cilj + datoteke[i]))
            napredak.Tekst(QStringLiteral("Prijenos podataka na USB... (%1/%2)").arg(i).arg(datoteke.size()));
        else
            ++neuspjeli;
    }
    napredak.Kraj();
    // A failed copy does not stop the loop, so the remaining files are still tried. With one
    // failure among three files the message says "1/3", and no activity row is written.
    if (neuspjeli > 0) {
        framework::ShowMessage(QString::fromUtf8("Prijenos podataka na zadanu lokaciju nije uspio za ") +
                               QString::number(neuspjeli) + '/' + QString::number(datoteke.size()) +
                               QString::fromUtf8(" datoteka."));
        return false;
    }
    framework::UpisiAktivnost(modul, forma, QStringLiteral("Izvoz obavljen"),
                              QString::fromUtf8("Lokacija izvoza: ") + cilj);
    framework::ShowMessage(QString::fromUtf8("Prijenos podataka na zadanu lokaciju je obavljen."));
    return true;
}

void PosaljiFTP(QWidget* owner, const QString& radnaMapa, const QStringList& datoteke, const QString& modul,
                const QString& forma) {
    net::TfrmFTPPrijenos ftp(owner);
    fiskal::TFTPParametri p;
    // Without the object, p goes on with its default-constructed values.
    if (shell::FiskalniObjekt)
        shell::FiskalniObjekt->UcitajFTPParametre(QStringLiteral("FTPPrijenos"), p);
    ftp.IncijalizirajFTP(p);
    ftp.DodajLokalnuMapu(radnaMapa);
    for (const QString& d : datoteke)
        ftp.DodajUPrijenos(QDir(radnaMapa).filePath(d), d, net::TTipPrijenosa::Upload);
    try {
        ftp.PrenesiModalno();
    } catch (const std::exception&) {
        // The transfer window has shown what went wrong.
    }
    framework::UpisiAktivnost(modul, forma, QStringLiteral("Izvoz obavljen"),
                              QString::fromUtf8("Lokacija izvoza: FTP server"));
}

bool PreuzmiFTP(QWidget* owner, const QString& mapa, const QString& datoteka, QString* razlog) {
    net::TfrmFTPPrijenos ftp(owner);
    fiskal::TFTPParametri p;
    if (shell::FiskalniObjekt)
        shell::FiskalniObjekt->UcitajFTPParametre(QStringLiteral("FTPPrijenos"), p);
    ftp.IncijalizirajFTP(p);
    ftp.DodajLokalnuMapu(mapa);
    ftp.DodajUPrijenos(QDir(mapa).filePath(datoteka), datoteka, net::TTipPrijenosa::Download);
    // No package larger than a reader takes comes onto the disk.
    ftp.NajvecaDatoteka = kNajveciPaket;
    ftp.fModalnoBezGreske = true;
    try {
        ftp.PrenesiModalno();
    } catch (const std::exception&) {
        return false;
    }
    // Only a package this run brought is read: a run that stopped before it (the login refused,
    // the server out of reach) leaves the package of an earlier download in the folder.
    const bool doslo = ftp.Preneseno.contains(datoteka);
    // A reason recorded by the transfer comes first, even when the file arrived; an arrived file
    // without one gives an empty text, and otherwise the window's error label is read. The
    // exception path above returns before this and leaves razlog untouched.
    if (razlog)
        *razlog = !ftp.PreskocenaGreska.isEmpty() ? ftp.PreskocenaGreska
                  : doslo                         ? QString()
                                                  : ftp.labGreska->text();
    // Both conditions count: the transfer lists the file as carried, and a regular file lies in
    // the folder.
    return doslo && QFileInfo(QDir(mapa).filePath(datoteka)).isFile();
}

} // namespace razmjena
