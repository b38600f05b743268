/*
 * Turns keys and dates into quoted PostgreSQL expressions; NULLIF keeps an empty key from failing
 * the uuid cast.
 */
#include "payroll/hr/SqlKadrovske.h"

#include "platform/rtl/SqlLiteral.h"

namespace payroll::hr {

QString KljucSql(const QString& id) {
    return "CAST(NULLIF(" + rtl::QuotedStr(QString(id).remove('{').remove('}')) + ", '') AS uuid)";
}

QString DatumSql(const QDate& d) {
    return rtl::QuotedStr(d.toString(Qt::ISODate)) + "::timestamp";
}

} // namespace payroll::hr
