#pragma once

// Small query helpers of the shared business functions: one value of one row, GUID keys as
// SQL literals and as the braced text the program passes around, the short date form.

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace funkcije {

// First column of the first row as text; empty when there is no row or the query fails.
QString TekstIliPrazno(ado::TADOConnection& conn, const QString& sql);
// First column of the first row; null when there is no row or the query fails.
QVariant VrijednostIliNull(ado::TADOConnection& conn, const QString& sql);

// A GUID text (with or without braces) as a uuid literal; NULL when it is not a GUID, so
// the condition matches no row instead of failing.
QString GuidLiteral(const QString& id);
// SQL expression giving a uuid column as the braced upper-case text.
QString GuidTekst(const QString& stupac);
// A text as a quoted literal, or null when it is empty.
QString TekstIliNull(const QString& tekst);

// CR LF, the line end of every message text.
inline const QString kCRLF = QStringLiteral("\r\n");

// A new GUID as 36 lower-case characters without braces (8-4-4-4-12).
QString NoviGUID();

// The date in the user's short date format.
QString KratkiDatum(const QDate& datum);

} // namespace funkcije
