/*
 * Runs one-value queries and builds the text pieces that other functions put into their SQL.
 * TekstIliPrazno reads through VrijednostIliNull, so a failed query and a missing row look the
 * same to the caller.
 */
#include "funkcije/Upiti.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/DateUtils.h"
#include "shell/CommonSql.h"

#include <QUuid>

namespace funkcije {

QString TekstIliPrazno(ado::TADOConnection& conn, const QString& sql) {
    return VrijednostIliNull(conn, sql).toString();
}

QVariant VrijednostIliNull(ado::TADOConnection& conn, const QString& sql) {
    try {
        return conn.ExecuteScalar(sql);
    } catch (const ado::EDatabaseError&) {
        return {};
    }
}

QString GuidLiteral(const QString& id) {
    // The SQL gets the GUID that Qt has parsed, printed afresh, not the caller's own text.
    const QUuid u = QUuid::fromString(id.trimmed());
    if (u.isNull())
        return QStringLiteral("NULL::uuid");
    return '\'' + u.toString(QUuid::WithoutBraces) + "'::uuid";
}

QString GuidTekst(const QString& stupac) {
    return "'{' || upper(" + stupac + "::text) || '}'";
}

QString TekstIliNull(const QString& tekst) {
    return tekst.isEmpty() ? QStringLiteral("null") : shell::QuotedStr(tekst);
}

QString NoviGUID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QString KratkiDatum(const QDate& datum) {
    return rtl::FormatDateTime(rtl::userFormatSettings().ShortDateFormat, QDateTime(datum, QTime(0, 0)));
}

} // namespace funkcije
