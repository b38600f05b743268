#include "shell/CommandLine.h"

namespace shell {

namespace {

CommandLine& trenutnaKomandnaLinija() {
    static CommandLine cl;
    return cl;
}

// Value of NAME="value" inside text, searched case-insensitively; the integer read from it
// or fallback when it is no integer. found tells whether NAME=" occurs.
int quotedNumber(const QString& text, const QString& name, int fallback, bool* found = nullptr) {
    const QString key = name + "=\"";
    const int at = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (found)
        *found = at >= 0;
    if (at < 0)
        return fallback;
    const int start = at + key.size();
    const int end = text.indexOf('"', start);
    bool ok = false;
    const int v = text.mid(start, end < 0 ? -1 : end - start).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

QString quotedMark(const QString& text, const QString& name) {
    const QString key = name + "\"";
    const int at = text.indexOf(key);
    if (at < 0)
        return {};
    const int start = at + key.size();
    const int end = text.indexOf('"', start);
    return end < 0 ? QString() : text.mid(start, end - start);
}

} // namespace

CommandLine::CommandLine(const QStringList& argumentsWithoutProgram)
    : args_(argumentsWithoutProgram), raw_(argumentsWithoutProgram.join(' ')) {}

bool CommandLine::hasWholeSwitch(const QString& name) const {
    for (const QString& a : args_)
        if (a.size() > 1 && (a[0] == '/' || a[0] == '|') && a.mid(1).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool CommandLine::contains(const QString& text, Qt::CaseSensitivity cs) const {
    return raw_.contains(text, cs);
}

QString CommandLine::textSwitch(const QString& name, int maxLength) const {
    const int at = raw_.indexOf(name);
    if (at < 0)
        return {};
    QString v = raw_.mid(at + name.size(), maxLength);
    const int blank = v.indexOf(' ');
    if (blank >= 0)
        v.truncate(blank);
    return v;
}

QString CommandLine::iniFileName() const {
    const QString sw = "/INI datoteka=";
    int offset = 0;
    for (const QString& a : args_) {
        const int at = raw_.indexOf(sw, offset);
        if (at < 0)
            break;
        const int argEnd = offset + a.size();
        if (at < argEnd) {
            const int start = at + sw.size();
            if (start < raw_.size() && raw_[start] == '"') {
                const int close = raw_.indexOf('"', start + 1);
                return close < 0 ? QString() : raw_.mid(start + 1, close - start - 1);
            }
            return raw_.mid(start, argEnd - start);
        }
        offset = argEnd + 1;
    }
    return "postavke.ini";
}

bool CommandLine::loginCredentials(QString& user, QString& password) const {
    const QString sw = "/login ";
    const int at = raw_.indexOf(sw);
    if (at < 0)
        return false;
    const int start = at + sw.size();
    if (start >= raw_.size() || raw_[start] == '/' || raw_[start] == ' ')
        return false;
    const QString rest = raw_.mid(start);
    const int blank = rest.indexOf(' ');
    user = blank < 0 ? rest : rest.left(blank);
    password.clear();
    if (blank >= 0) {
        const QString after = rest.mid(blank + 1);
        const int next = after.indexOf(' ');
        password = next < 0 ? after : after.left(next);
    }
    return true;
}

ScreenSwitch CommandLine::screen() const {
    ScreenSwitch s;
    const QString upper = raw_.toUpper();
    const int at = upper.indexOf("/SCREEN");
    if (at < 0)
        return s;
    s.present = true;
    const QString text = raw_.mid(at + 7);
    s.dpi = quotedNumber(text, "DPI", 96);
    s.width = quotedNumber(text, "WIDTH", 96);
    s.height = quotedNumber(text, "HEIGHT", 96);
    s.top = quotedNumber(text, "TOP", 96, &s.hasTop);
    s.left = quotedNumber(text, "LEFT", 96, &s.hasLeft);
    s.font = quotedNumber(text, "FONT", 8);
    return s;
}

bool CommandLine::gotPresets(QString& oznakaPJ, QString& oznakaDOK) const {
    const int at = raw_.indexOf("/GOT ");
    if (at < 0)
        return false;
    QString text = raw_.mid(at + 5);
    const int slash = text.indexOf('/');
    if (slash >= 0)
        text.truncate(slash);
    oznakaPJ = quotedMark(text, "oznakaPJ=");
    oznakaDOK = quotedMark(text, "oznakaDOK=");
    return true;
}

QString CommandLine::godina() const {
    const int at = raw_.indexOf("/godina=");
    return at < 0 ? QString() : raw_.mid(at + 8, 4);
}

const CommandLine& commandLine() {
    return trenutnaKomandnaLinija();
}
void setCommandLine(const CommandLine& cl) {
    trenutnaKomandnaLinija() = cl;
}

} // namespace shell
