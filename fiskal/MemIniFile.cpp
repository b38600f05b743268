/*
 * Reads an INI file into ordered sections of key and value pairs, answers typed lookups with
 * defaults and writes the whole set back. The constructor and WriteString keep one section per
 * name regardless of case, and the typed readers go through find. Changes stay in memory until
 * UpdateFile, which writes only what was parsed or set, so comment lines are not carried over.
 */
#include "fiskal/MemIniFile.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>
#include <sys/stat.h>

namespace fiskal {

MemIniFile::MemIniFile(const QString& fileName) : fileName_(fileName) {
    QFile f(fileName);
    // A file that is missing or cannot be opened gives an empty set, so readers return their
    // defaults.
    if (!f.open(QIODevice::ReadOnly))
        return;
    Section* current = nullptr;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            const QString name = line.mid(1, line.size() - 2);
            // A repeated header continues the earlier section: [Mail] and later [MAIL] share one
            // entry under the first spelling.
            current = nullptr;
            for (auto& s : sections_)
                if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                    current = &s;
            if (!current) {
                sections_.push_back({name, {}});
                current = &sections_.back();
            }
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!current || eq < 0)
            continue;
        // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c". Spaces after '='
        // stay in the value, which is why the numeric and boolean readers trim it.
        current->values.emplace_back(line.left(eq).trimmed(), line.mid(eq + 1));
    }
}

// Returns the first match, or null. The pointer refers into the vectors, so it must not be kept
// across a write.
const QString* MemIniFile::find(const QString& section, const QString& key) const {
    for (const auto& s : sections_) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (const auto& [k, v] : s.values)
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                return &v;
    }
    return nullptr;
}

QString MemIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    const QString* v = find(section, key);
    return v ? *v : def;
}

int MemIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    const QString* v = find(section, key);
    if (!v)
        return def;
    bool ok = false;
    const int n = v->trimmed().toInt(&ok);
    // Text that is not entirely a number, such as "80a", or one too large for int gives the
    // default, not 0.
    return ok ? n : def;
}

bool MemIniFile::ReadBool(const QString& section, const QString& key, bool def) const {
    const QString* v = find(section, key);
    if (!v)
        return def;
    // The settings screen writes switches through QSettings, which stores "true" and "false".
    const QString t = v->trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("yes"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("no"))
        return false;
    bool ok = false;
    const int n = t.toInt(&ok);
    // Other numbers count as true unless zero, so "1" and "-1" are true; a word such as "on" gives
    // the default.
    return ok ? n != 0 : def;
}

void MemIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    Section* target = nullptr;
    for (auto& s : sections_)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            target = &s;
    if (!target) {
        sections_.push_back({section, {}});
        target = &sections_.back();
    }
    // An existing key keeps its place and spelling; only its value changes. A new key goes to the
    // end of the section.
    for (auto& [k, v] : target->values) {
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    }
    target->values.emplace_back(key, value);
}

void MemIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void MemIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void MemIniFile::UpdateFile() const {
    QByteArray out;
    for (const auto& s : sections_) {
        out += '[' + s.name.toUtf8() + "]\n";
        for (const auto& [k, v] : s.values)
            out += k.toUtf8() + '=' + v.toUtf8() + '\n';
        out += '\n';
    }
    // The file may hold scrambled passwords (which any program can undo): its owner's alone,
    // whatever rights an older copy had.
    QSaveFile f(fileName_);
    // QSaveFile writes to a temporary file that replaces the old one only at commit, so a failure
    // before that leaves the old settings whole. The rights are narrowed before the first byte is
    // written.
    if (!f.open(QIODevice::WriteOnly) || ::fchmod(f.handle(), S_IRUSR | S_IWUSR) != 0 ||
        f.write(out) != out.size() || !f.commit())
        throw std::runtime_error(("Cannot write " + fileName_ + ": " + f.errorString()).toStdString());
}

} // namespace fiskal
