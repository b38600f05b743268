/*
 * Recovers the mixed-case spelling of identifiers from SQL texts, for names that arrive in lower
 * case. One walker over SQL text feeds both a dictionary shared by the whole process and a small
 * map per statement text. A lookup goes from the nearest source to the widest: the thread's scopes
 * or the statement's own text first, then the dictionary, then the name as given. The dictionary
 * is built once under a once flag and from then on read and changed under a mutex, so an entry
 * point has to pass the flag before it takes the mutex.
 */
#include "platform/ado/detail/Spelling.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <mutex>

namespace ado::detail {

namespace {

// '#' may open a name, so #Temp is handed on as one identifier with its mark; '$' counts only
// after the first character.
bool identStart(QChar c) {
    return c.isLetter() || c == '_' || c == '#';
}
bool identPart(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '#' || c == '$';
}

// Walks the identifiers of an SQL text outside literals, quoted names and comments.
template <typename F> void forEachIdentifier(const QString& s, F&& f) {
    const int n = s.size();
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c == '\'') {
            ++i;
            // A doubled quote is stepped over as a pair, so 'it''s' is one literal; the loop stops
            // on a lone quote, or at the end of an unclosed text.
            while (i < n && !(s[i] == '\'' && (i + 1 >= n || s[i + 1] != '\'')))
                i += (s[i] == '\'' ? 2 : 1);
            ++i;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const int end = s.indexOf("*/", i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == '"' || c == '[') {
            const QChar close = c == '"' ? '"' : ']';
            const int end = s.indexOf(close, i + 1);
            if (end < 0)
                return;
            // Quoted and bracketed names are handed on too, without their marks and with inner
            // spaces kept: [Redni Broj] gives Redni Broj.
            f(s.mid(i + 1, end - i - 1));
            i = end + 1;
        } else if (identStart(c)) {
            const int start = i;
            while (i < n && identPart(s[i]))
                ++i;
            f(s.mid(start, i - start));
        } else if (c.isDigit()) {
            // Letters are swallowed with the number, otherwise 1.5e3 would report a name "e3".
            while (i < n && (s[i].isLetterOrNumber() || s[i] == '.'))
                ++i;
        } else {
            ++i;
        }
    }
}

bool hasUpper(const QString& s) {
    for (QChar c : s)
        if (c.isUpper())
            return true;
    return false;
}

std::once_flag loadOnce;
// Keyed by the lower-case name. Null until loadOnce has run.
QHash<QString, QString>* dictionary = nullptr;

// Spellings of the bundled schema scripts and then of the definitions in their folders
// (resources under :/schema when the program links them); mixed-case spellings win over
// lower-case SQL words.
void loadDictionary() {
    dictionary = new QHash<QString, QString>();
    const QDir dir(":/schema");
    // Sorted names, top folder first, make the outcome repeatable: among several mixed-case
    // spellings the first one met stays.
    QStringList files = dir.entryList({"*.sql"}, QDir::Files, QDir::Name);
    for (const QString& folder : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QString& name : QDir(dir.filePath(folder)).entryList({"*.sql"}, QDir::Files, QDir::Name))
            files << folder + "/" + name;
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        forEachIdentifier(text, [](const QString& id) {
            const QString key = id.toLower();
            auto it = dictionary->find(key);
            // With "rednibroj", "RedniBroj" and "REDNIBROJ" met in that order, the second replaces
            // the first and the third changes nothing.
            if (it == dictionary->end())
                dictionary->insert(key, id);
            else if (!hasUpper(*it) && hasUpper(id))
                *it = id;
        });
    }
}

std::mutex learnLock;

// Returns a copy made under the lock, empty for an unknown key, because another thread may be
// adding entries.
QString learned(const QString& key) {
    std::lock_guard g(learnLock);
    return dictionary->value(key);
}

} // namespace

void learnSpellings(const QString& sql) {
    std::call_once(loadOnce, loadDictionary);
    // A cheap test that keeps ordinary queries away from the lock and the walk; only the first
    // 4000 characters decide.
    const QString upper = sql.left(4000).toUpper();
    if (!upper.contains("CREATE") && !upper.contains("ALTER"))
        return;
    std::lock_guard g(learnLock);
    // The lock is held for the whole walk, so the callback works on the dictionary directly;
    // calling learned() here would lock the same mutex twice.
    forEachIdentifier(sql, [](const QString& id) {
        if (!hasUpper(id))
            return;
        const QString key = id.toLower();
        auto it = dictionary->find(key);
        if (it == dictionary->end())
            dictionary->insert(key, id);
        else if (!hasUpper(*it))
            *it = id;
    });
}

QString schemaSpelling(const QString& name) {
    std::call_once(loadOnce, loadDictionary);
    if (hasUpper(name))
        return name;
    const QString s = learned(name.toLower());
    return s.isEmpty() ? name : s;
}

namespace {
// Top of this thread's stack of scopes, linked through previous_.
thread_local SpellingScope* currentScope = nullptr;
}

SpellingScope::SpellingScope(std::function<QString(const QString&)> f)
    : f_(std::move(f)), previous_(currentScope) {
    currentScope = this;
}

// Restoring previous_ is right only when scopes end in reverse order of their creation and on the
// thread that made them, as local variables do.
SpellingScope::~SpellingScope() {
    currentScope = previous_;
}

// Asks the innermost scope first; an empty answer means "not known here" and passes the name
// outwards.
QString SpellingScope::spell(const QString& name) {
    for (SpellingScope* s = currentScope; s; s = s->previous_) {
        const QString r = s->f_(name);
        if (!r.isEmpty())
            return r;
    }
    return schemaSpelling(name);
}

// Unlike in the dictionary, the first spelling stays even when it is all lower case; spell() makes
// up for that by asking the schema.
SqlSpellings::SqlSpellings(const QString& sql) {
    forEachIdentifier(sql, [this](const QString& id) {
        const QString key = id.toLower();
        if (!map_.contains(key))
            map_.insert(key, id);
    });
}

std::shared_ptr<const SqlSpellings> SqlSpellings::of(const QString& sql) {
    // A statement's text is at most a few kilobytes and a program runs a few hundred texts;
    // past that many the kept ones are let go at once rather than counted by use.
    constexpr qsizetype kNajviseTekstova = 512;
    // Never freed, as the dictionary: a query run while the program's statics are destroyed
    // still finds them.
    static auto* const lock = new std::mutex;
    static auto* const kept = new QHash<QString, std::shared_ptr<const SqlSpellings>>;
    {
        std::lock_guard g(*lock);
        if (auto it = kept->constFind(sql); it != kept->constEnd())
            return *it;
    }
    // Built outside the lock, so a long text does not hold up other threads. Two threads may build
    // the same text at once; the later insert replaces an equal map, and the shared pointer keeps
    // the replaced one alive for its holder.
    auto spellings = std::make_shared<const SqlSpellings>(sql);
    std::lock_guard g(*lock);
    if (kept->size() >= kNajviseTekstova)
        kept->clear();
    kept->insert(sql, spellings);
    return spellings;
}

QString SqlSpellings::spell(const QString& pgName) const {
    if (hasUpper(pgName))
        return pgName;
    // No toLower() is needed: a name with capitals has returned above, so pgName already has the
    // form of the keys.
    auto it = map_.find(pgName);
    if (it != map_.end() && hasUpper(*it))
        return *it;
    const QString s = schemaSpelling(pgName);
    if (s != pgName)
        return s;
    return it != map_.end() ? *it : pgName;
}

} // namespace ado::detail
