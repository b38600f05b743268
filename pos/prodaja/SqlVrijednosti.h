#pragma once

// Literals of nullable values in the till's statements.

#include "funkcije/SqlPomocne.h"
#include "platform/rtl/SqlLiteral.h"

#include <QString>

namespace pos::prodaja {

// The key as an SQL literal; NULL for an empty text or one that is no GUID.
inline QString KljucIliNull(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL") : l;
}

// The text quoted; NULL when empty.
inline QString TekstIliNull(const QString& s) {
    return s.isEmpty() ? QStringLiteral("NULL") : rtl::QuotedStr(s);
}

} // namespace pos::prodaja
