#include "shell/PostavkeIni.h"

#include "shell/CommonRights.h"
#include "shell/SettingsPassword.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <iterator>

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
    const bool nova = !QFileInfo::exists(path);
    {
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(key, value);
    }
    // A file the program creates is its owner's alone (it may come to hold passwords).
    if (nova)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

namespace {

// The keys the program keeps passwords under (written by pisiLozinku).
const char* const kKljuceviLozinki[] = {"User/Password", "eRacun/RegistracijaKljuc",
                                        "eRacun/ePoslovanjeIntegratorKljuc"};

} // namespace

QStringList upozorenjaDozvolaPostavki(const QString& path) {
    QStringList out;
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return out;
    // Only a file that holds a password is to be kept from others: the server's address and the
    // database's name are no secret, and a start never stops on a warning it has no cause for.
    {
        const QSettings ini(path, QSettings::IniFormat);
        const bool imaLozinku =
            std::any_of(std::begin(kKljuceviLozinki), std::end(kKljuceviLozinki),
                        [&](const char* k) { return !ini.value(k).toString().isEmpty(); });
        if (!imaLozinku)
            return out;
    }
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (file.permissions() & others)
        out << QString("Datoteku postavki %1 mogu čitati i drugi korisnici računala, a u njoj je "
                       "zapisana lozinka. Postavite joj prava samo za vlasnika (chmod 600).")
                   .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
    // The folder's group may pass through (the database server's user, 0710), no more.
    const QFileInfo folder(file.absolutePath());
    if (folder.permissions() & (others & ~QFileDevice::ExeGroup))
        out << QString("U mapu podataka %1 mogu ulaziti i drugi korisnici računala. Postavite joj "
                       "prava samo za vlasnika (chmod 700).")
                   .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    return out;
}

QString citajLozinku(const QString& key) {
    return otkrijLozinkuIzPostavki(citajPostavku(key).toString());
}

void pisiLozinku(const QString& key, const QString& clear) {
    pisiPostavku(key, sakrijLozinkuZaPostavke(clear));
}

} // namespace shell
