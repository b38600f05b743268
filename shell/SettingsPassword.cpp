#include "shell/SettingsPassword.h"

#include "shell/KWFunctions.h"

namespace shell {

// The password's UTF-8 bytes are scrambled; the scrambled bytes are kept as Latin-1
// characters, so every byte value survives the settings file (which escapes control
// characters itself).
QString sakrijLozinkuZaPostavke(const QString& clear) {
    return QString::fromLatin1(SifrirajTekst(clear.toUtf8()));
}

QString otkrijLozinkuIzPostavki(const QString& stored) {
    return QString::fromUtf8(SifrirajTekst(stored.toLatin1()));
}

} // namespace shell
