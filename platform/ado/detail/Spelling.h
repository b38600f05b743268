#pragma once

#include <QHash>
#include <QString>

namespace ado::detail {

// The spelling of an identifier as the schema scripts write it ("RedniBroj" for
// "rednibroj"), or the name unchanged when the scripts do not know it.
QString schemaSpelling(const QString& name);

// Identifier spellings found in an SQL text (outside literals and comments), for result
// columns: lower-case name -> first spelling.
class SqlSpellings {
public:
    explicit SqlSpellings(const QString& sql);
    QString spell(const QString& pgName) const;

private:
    QHash<QString, QString> map_;
};

} // namespace ado::detail
