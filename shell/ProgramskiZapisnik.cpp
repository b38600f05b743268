/*
 * Derives the data folder from the settings file's path, places the log folder in it and passes
 * the entries on to fiskal::ProgramLog, each made into a single line first.
 */
#include "shell/ProgramskiZapisnik.h"

#include "fiskal/ProgramLog.h"
#include "shell/PostavkeIni.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace shell {

QString MapaPodataka(const QString& postavkeIni) {
    // A settings file /srv/a/postavke.ini gives /srv/a here, and so /srv/a/LOG for the log.
    if (!postavkeIni.trimmed().isEmpty())
        return QFileInfo(postavkeIni).absolutePath();
    QString korisnicka = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (korisnicka.isEmpty())
        korisnicka = QDir::homePath() + QStringLiteral("/.local/share/welmo");
    return korisnicka;
}

QString PutanjaPodataka() {
    return QDir(MapaPodataka(putanjaPostavki())).absolutePath() + QLatin1Char('/');
}

QString MapaZapisnika(const QString& postavkeIni) {
    return QDir(MapaPodataka(postavkeIni)).filePath(QStringLiteral("LOG"));
}

QString PokreniZapisnik(const QString& postavkeIni) {
    QString mapa = MapaZapisnika(postavkeIni);
    // When the folder cannot be made, the log starts in ProgramLog's private folder, and that path
    // is what the caller gets back.
    if (!QDir().mkpath(mapa))
        mapa = fiskal::ProgramLog::privateFolder();
    fiskal::ProgramLog::start(mapa, QStringLiteral("welmo"));
    return mapa;
}

void ZapisiDogadaj(const QString& oznaka, const QString& tekst) {
    // Line breaks of a message stay on the entry's line.
    QString t = tekst;
    // The pair goes first, so a Windows line break becomes one space and not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    fiskal::ProgramLog::add(QStringLiteral("{now}{@26}<") + oznaka + QStringLiteral("> • ") + t.trimmed());
}

void IsprazniZapisnik() {
    fiskal::ProgramLog::flush();
}

} // namespace shell
