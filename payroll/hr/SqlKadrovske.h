#pragma once

// The literals the HR statements take a key and a date in.

#include <QDate>
#include <QString>

namespace payroll::hr {

// A key (braced or not, or empty for none) as a uuid literal: empty gives NULL.
QString KljucSql(const QString& id);
// A date as a timestamp literal.
QString DatumSql(const QDate& d);

} // namespace payroll::hr
