#pragma once

#include <QString>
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

} // namespace shell
