#pragma once

#include <QString>
#include <QStringView>

namespace rtl {

// The SQL text literal: the text between single quotes, every quote doubled. A text holding
// a backslash is written as an escape-string literal (E'...', every backslash doubled), so
// the literal means the same text whatever the server's standard_conforming_strings is. NUL
// characters are dropped: PostgreSQL text cannot hold them, and the statement text itself
// would end at one.
QString QuotedStr(QStringView text);

} // namespace rtl
