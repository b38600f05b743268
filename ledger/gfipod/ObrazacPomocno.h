#pragma once

// What the statement forms build their pages with: the items of a code list from UTF-8 texts, a
// named button, a date as the forms write it.

#include <QDate>
#include <QPushButton>
#include <QStringList>
#include <initializer_list>

namespace ledger::gfipod {

inline QStringList Stavke(std::initializer_list<const char*> s) {
    QStringList l;
    for (const char* x : s)
        l << QString::fromUtf8(x);
    return l;
}

inline QPushButton* Gumb(const char* ime, const char* natpis) {
    auto* b = new QPushButton(QString::fromUtf8(natpis));
    b->setObjectName(QString::fromLatin1(ime));
    return b;
}

inline QString DatumObrasca(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace ledger::gfipod
