/*
 * Turns keys, dates and numbers into PostgreSQL literals for queries built as text, and reads keys
 * and dates back from database values. An empty literal is the sign for "not a GUID": callers
 * either stop there or pass it through NullIli. The remaining functions show an error box and
 * fetch the next number of a counter from the database.
 */
#include "funkcije/SqlPomocne.h"

#include "framework/DialogSeam.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>
#include <QUuid>
#include <cmath>

namespace funkcije {

bool JeGuid(const QString& id) {
    return !QUuid::fromString(id.trimmed()).isNull();
}

QString KljucLiteral(const QString& id) {
    const QUuid u = QUuid::fromString(id.trimmed());
    if (u.isNull())
        return {};
    // Printed from the parsed value and not from the input, so braces, case and surrounding blanks
    // make no difference and none of the caller's text enters the SQL.
    return "'" + u.toString(QUuid::WithoutBraces) + "'::uuid";
}

QString KljucTekst(const QVariant& v) {
    if (v.isNull())
        return {};
    const QUuid u = QUuid::fromString(v.toString().trimmed());
    // Text that is not a GUID comes back unchanged, untrimmed.
    return u.isNull() ? v.toString() : u.toString(QUuid::WithBraces).toUpper();
}

QString DatumLiteral(const QDate& datum) {
    return "'" + datum.toString("yyyy-MM-dd") + "'::timestamp";
}

QString DatumVrijemeLiteral(const QDateTime& datumVrijeme) {
    return "'" + datumVrijeme.toString("yyyy-MM-dd HH:mm:ss.zzz") + "'::timestamp";
}

QString BrojLiteral(double broj) {
    // Infinity and NaN have no plain numeric notation, so they become 0.
    if (!std::isfinite(broj))
        return "0";
    // Digits past the tenth decimal are rounded off. 2.5 prints as "2.5000000000" and is cut to
    // "2.5"; 100 loses its zeros and then the bare point.
    QString t = QString::number(broj, 'f', 10);
    if (t.contains('.')) {
        while (t.endsWith('0'))
            t.chop(1);
        if (t.endsWith('.'))
            t.chop(1);
    }
    // A tiny negative number such as -0.00000000001 rounds to "-0.0000000000" and is cut to "-0".
    return t == "-0" ? "0" : t;
}

QString NullIli(const QString& literal) {
    return literal.isEmpty() ? QString("NULL") : literal;
}

bool JeNaziv(const QString& naziv) {
    // One leading character and up to 62 more make 63, PostgreSQL's limit for a name. A dot is
    // refused, so a name with its schema does not pass.
    static const QRegularExpression re("^[A-Za-z_][A-Za-z0-9_]{0,62}$");
    return re.match(naziv).hasMatch();
}

QString TekstGreske(const std::exception& e) {
    return ado::messageOf(e);
}

QDateTime DatumIzVrijednosti(const QVariant& v) {
    if (v.isNull())
        return {};
    return v.toDateTime();
}

void PorukaGreske(const QString& tekst) {
    framework::MessageRequest r;
    r.kind = framework::MessageKind::Error;
    r.title = QStringLiteral("Welmo");
    r.text = tekst;
    framework::dialogSeam().message(r);
}

qint64 SljedeciBroj(ado::TADOConnection& conn, const QString& kljuc, const QString& upit,
                    const QString& postoji) {
    // Both queries travel as string arguments of the database function, and a missing check is
    // passed as NULL. A null answer becomes 0.
    const QVariant v = conn.ExecuteScalar(
        "SELECT FunkcijeSljedeciBroj(" + rtl::QuotedStr(kljuc) + ", " + rtl::QuotedStr(upit) + ", " +
        (postoji.isEmpty() ? QString("NULL") : rtl::QuotedStr(postoji)) + ")");
    return v.isNull() ? 0 : v.toLongLong();
}

} // namespace funkcije
