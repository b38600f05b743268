#include "shell/PostavkeIni.h"

#include "shell/CommonRights.h"
#include "shell/SettingsPassword.h"

#include <QFileInfo>
#include <QSettings>

namespace shell {

QString PostavkeIniDatoteka = "postavke.ini";

QString putanjaPostavki() {
    if (PostavkeIniDatoteka.isEmpty())
        return {};
    if (QFileInfo(PostavkeIniDatoteka).isAbsolute())
        return PostavkeIniDatoteka;
    return PutanjaPrograma() + PostavkeIniDatoteka;
}

QVariant citajPostavku(const QString& key, const QVariant& defaultValue) {
    const QString path = putanjaPostavki();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return defaultValue;
    QSettings ini(path, QSettings::IniFormat);
    const QVariant v = ini.value(key, defaultValue);
    // A value with commas ("server,port") is read back as a list: the key's text is
    // wanted whole.
    if (v.typeId() == QMetaType::QStringList) {
        QStringList dijelovi = v.toStringList();
        for (QString& d : dijelovi)
            d = d.trimmed();
        return dijelovi.join(',');
    }
    return v;
}

bool citajPostavkuBool(const QString& key, bool defaultValue) {
    const QString v = citajPostavku(key).toString().trimmed().toLower();
    if (v.isEmpty())
        return defaultValue;
    return v == "1" || v == "true" || v == "-1" || v == "yes";
}

void pisiPostavku(const QString& key, const QVariant& value) {
    const QString path = putanjaPostavki();
    if (path.isEmpty())
        return;
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(key, value);
}

QString citajLozinku(const QString& key) {
    return otkrijLozinkuIzPostavki(citajPostavku(key).toString());
}

void pisiLozinku(const QString& key, const QString& clear) {
    pisiPostavku(key, sakrijLozinkuZaPostavke(clear));
}

} // namespace shell
