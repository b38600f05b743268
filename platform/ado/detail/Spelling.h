#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

namespace ado::detail {

// The spelling of an identifier as the schema scripts write it ("RedniBroj" for
// "rednibroj"), or the name unchanged when the scripts do not know it.
QString schemaSpelling(const QString& name);

// Learns the spellings of a statement that creates or alters tables (temporary tables
// of the program are spelled as the program wrote them).
void learnSpellings(const QString& sql);

// While alive, names in error messages of this thread are spelled by the given function
// first (a data set posting its row knows the spelling of its fields).
class SpellingScope {
public:
    explicit SpellingScope(std::function<QString(const QString&)> f);
    ~SpellingScope();
    static QString spell(const QString& name);

private:
    std::function<QString(const QString&)> f_;
    SpellingScope* previous_;
};

// Identifier spellings found in an SQL text (outside literals and comments), for result
// columns: lower-case name -> first spelling.
class SqlSpellings {
public:
    explicit SqlSpellings(const QString& sql);
    // The spellings of a text, kept for the texts read last: a statement run again (every save
    // of a form runs the same few) is not read again.
    static std::shared_ptr<const SqlSpellings> of(const QString& sql);
    QString spell(const QString& pgName) const;

private:
    QHash<QString, QString> map_;
};

} // namespace ado::detail
