#pragma once

// What the craftsmen's forms and rules share: a key without its braces, and an amount typed the
// Croatian way.

#include "platform/rtl/Currency.h"
#include "shell/CommonSql.h"

#include <QLineEdit>
#include <QString>

namespace crafts {

inline QString Kljuc(const QString& id) {
    return QString(id).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

// The thousands dots dropped and the decimal comma read; an empty edit is 0.
inline rtl::Currency ProcitajIznos(const QLineEdit* e) {
    const QString t = e->text().trimmed();
    return t.isEmpty() ? rtl::Currency()
                       : rtl::Currency::parse(shell::BrojZaSQL(t)).value_or(rtl::Currency());
}

} // namespace crafts
