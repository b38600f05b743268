#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace shell {

// File name of the settings file (default "postavke.ini"), set by the data module from the
// command line. A relative name is taken in the program folder.
extern QString PostavkeIniDatoteka;

// Full path of the settings file.
QString putanjaPostavki();

// One key of the settings file ("Section/Key"), or the default when missing.
QVariant citajPostavku(const QString& key, const QVariant& defaultValue = {});
bool citajPostavkuBool(const QString& key, bool defaultValue);
void pisiPostavku(const QString& key, const QVariant& value);

// A password kept in the settings file: stored scrambled, read back in clear.
QString citajLozinku(const QString& key);
void pisiLozinku(const QString& key, const QString& clear);

// The settings file holds the auto-login password (scrambled, which any program can undo),
// so only its owner may read it: the file 0600, its folder 0700 (0710 when the database
// server's user must pass through). The warnings (Croatian texts) for a file or folder that
// others may read or enter; empty when both are tight or the file holds no password.
QStringList upozorenjaDozvolaPostavki(const QString& path);

} // namespace shell
