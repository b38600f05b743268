/*
 * Turns SQL text with ":name" places into a statement that carries the values. parseParameters
 * cuts the text into pieces and names, and TParameters holds the values, looked up by name without
 * regard to case. Both binders then walk the pieces in order, pass each value through formOf and
 * join the result back in. They differ only in the last step: bindParameters writes a literal
 * through literalOf, while bindAsServerParameters writes $n and collects text, null flag and type
 * oid. Rules about types, nulls and invalid input therefore belong in formOf, where both paths
 * pick them up.
 */
#include "platform/ado/TParameters.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/detail/UserErrors.h"

#include <QLocale>
#include <cmath>
#include <cstdint>

namespace ado {

// The first match wins, so a second parameter of the same name is reached only by index. The list
// keeps ownership, and the pointer is good until Clear or an Assign that drops the name.
TParameter* TParameters::FindParam(const QString& name) const {
    for (const auto& p : items_)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TParameter& TParameters::ParamByName(const QString& name) const {
    if (TParameter* p = FindParam(name))
        return *p;
    throw EDatabaseError(QString("Parameter '%1' not found").arg(name), {}, ErrorCategory::DataSet);
}

TParameter& TParameters::AddParameter(const QString& name) {
    // No check for an existing name. The vector holds pointers, so references handed out earlier
    // survive its growth.
    items_.push_back(std::make_unique<TParameter>(name));
    return *items_.back();
}

// Kept parameters are moved, not copied: pointers to them stay good, and DataType survives along
// with the value. They also keep their old spelling, so a stored "Id" still reports "Id" when the
// new statement says ":ID".
void TParameters::Assign(const QStringList& names) {
    std::vector<std::unique_ptr<TParameter>> next;
    for (const QString& n : names) {
        bool seen = false;
        // A name used twice gets one parameter: "a", "b", "A" yields two entries.
        for (const auto& p : next)
            seen = seen || p->Name().compare(n, Qt::CaseInsensitive) == 0;
        if (seen)
            continue;
        std::unique_ptr<TParameter> keep;
        // Entries already moved into next are null here, so the null test must come before Name().
        for (auto& p : items_)
            if (p && p->Name().compare(n, Qt::CaseInsensitive) == 0)
                keep = std::move(p);
        next.push_back(keep ? std::move(keep) : std::make_unique<TParameter>(n));
    }
    // Parameters whose names no longer occur are destroyed at this point.
    items_ = std::move(next);
}

namespace {

bool isIdentChar(QChar c) {
    // '$' counts because PostgreSQL allows it inside identifiers, so the dollar signs in a$b$ open
    // no quote.
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

// The end of a dollar quote's opening tag ("$$" or "$tag$") that begins at i, or -1.
int dollarTagEnd(const QString& s, int i) {
    // Returns the index just past the tag's second '$': for "$fn$" at 0 that is 4, for "$$" it is
    // 2.
    int j = i + 1;
    if (j < s.size() && (s[j].isDigit()))
        return -1; // $1: a positional parameter
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == '_'))
        ++j;
    return j < s.size() && s[j] == '$' ? j + 1 : -1;
}

} // namespace

// Everything but the parameters is copied unchanged, comments included. pieceStart marks the first
// character not yet copied, and i only moves forward. "a = :x AND b = :y" gives the pieces "a = ",
// " AND b = " and "" with the names x and y.
ParsedSql parseParameters(const QString& s, bool standardStrings) {
    ParsedSql out;
    const int n = s.size();
    int pieceStart = 0;
    int i = 0;
    bool statementEnded = false; // a ';' seen; any further token makes a batch
    // A quoted literal or identifier from its opening quote; backslashes escape when asked.
    const auto skipQuoted = [&](QChar q, bool backslashEscapes) {
        ++i;
        while (i < n) {
            if (backslashEscapes && s[i] == '\\') {
                // This may step past n when the text ends in a backslash; the assignment after the
                // loop brings i back.
                i += 2;
                continue;
            }
            if (s[i] == q) {
                // A doubled quote is one quote inside the literal, not its end.
                if (i + 1 < n && s[i + 1] == q) {
                    i += 2;
                    continue;
                }
                ++i;
                return;
            }
            ++i;
        }
        // An unterminated literal takes the rest of the text, so nothing in it is read as a
        // parameter.
        i = n;
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Spaces, comments and further semicolons are handled before the batch test, so "SELECT 1;
        // -- done" is still a single statement.
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            // Block comments nest, as the server reads them.
            int depth = 0;
            // The first pass sees the opening mark itself and raises depth to 1, so the break
            // comes only at the matching close. An unclosed comment runs to the end.
            while (i < n) {
                if (s[i] == '/' && i + 1 < n && s[i + 1] == '*') {
                    ++depth;
                    i += 2;
                } else if (s[i] == '*' && i + 1 < n && s[i + 1] == '/') {
                    i += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++i;
                }
            }
            continue;
        }
        if (c == ';') {
            statementEnded = true;
            ++i;
            continue;
        }
        // Whatever gets here is a real token, so one after a ';' means a second statement.
        if (statementEnded)
            out.batch = true;
        // A '$' right after an identifier character belongs to that word and must not start a
        // dollar quote.
        const bool afterIdent = i > 0 && isIdentChar(s[i - 1]);
        if ((c == 'E' || c == 'e') && !afterIdent && i + 1 < n && s[i + 1] == '\'') {
            // Steps over the E, because skipQuoted expects i on the opening quote.
            ++i;
            skipQuoted('\'', true);
        } else if (c == '\'') {
            skipQuoted('\'', !standardStrings);
        } else if (c == '"') {
            skipQuoted('"', false);
        } else if (c == '$' && !afterIdent && dollarTagEnd(s, i) > 0) {
            const int tagEnd = dollarTagEnd(s, i);
            const QString tag = s.mid(i, tagEnd - i);
            // Only the identical tag closes the body, so "$$" inside a "$fn$" body is plain text.
            // Without a closing tag the rest of the text is the body.
            const int close = s.indexOf(tag, tagEnd);
            i = close < 0 ? n : close + tag.size();
        } else if (c == '[') {
            // A bracketed name, unless a quote comes first (then it is a subscript).
            int end = i + 1;
            while (end < n && s[end] != ']' && s[end] != '\'' && s[end] != '"' && s[end] != '$')
                ++end;
            // When a quote or '$' comes first, only the '[' is passed, and the main loop then
            // reads the quote by its own rules.
            i = end < n && s[end] == ']' ? end + 1 : i + 1;
        } else if (c == ':' && i + 1 < n && s[i + 1] == ':') {
            // Both colons go together; otherwise the second one in "x::int" would start a
            // parameter named "int".
            i += 2;
        } else if (c == ':' && i + 1 < n && (s[i + 1].isLetter() || s[i + 1] == '_') &&
                   !(i > 0 && (s[i - 1].isLetterOrNumber() || s[i - 1] == '_'))) {
            // A name starts with a letter or underscore, and the colon may not follow a word
            // character. "10:30" and the slice "lo:hi" therefore stay text.
            int j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == '_'))
                ++j;
            // The piece ends before the colon and the name is stored without it.
            out.pieces << s.mid(pieceStart, i - pieceStart);
            out.names << s.mid(i + 1, j - i - 1);
            pieceStart = j;
            i = j;
        } else if (isIdentChar(c)) {
            // A whole word at once, so that a letter E inside it never opens an E'...' literal.
            while (i < n && isIdentChar(s[i]))
                ++i;
        } else {
            ++i;
        }
    }
    // The tail is added even when empty, which keeps pieces one longer than names, as the binders
    // expect.
    out.pieces << s.mid(pieceStart);
    return out;
}

namespace {

// A text literal that reads the same under either standard_conforming_strings setting:
// quotes doubled, and with a backslash in the text the E'...' form with backslashes doubled.
QString quote(QString text) {
    // PostgreSQL text cannot contain a zero character.
    text.remove(QChar(0));
    text.replace('\'', "''");
    // it's becomes 'it''s', and a\b becomes E'a\\b'. The plain form is used only where no
    // backslash could be read in two ways.
    if (!text.contains('\\'))
        return '\'' + text + '\'';
    return "E'" + text.replace('\\', "\\\\") + '\'';
}

// Null means no cast, which is also the answer for ftUnknown. Booleans are cast to smallint,
// matching the "1" and "0" that formOf writes.
const char* castOf(TFieldType t) {
    switch (t) {
    case ftGuid:
        return "uuid";
    case ftSmallint:
    case ftBoolean:
        return "smallint";
    case ftInteger:
        return "integer";
    case ftLargeint:
        return "bigint";
    case ftFloat:
        return "double precision";
    case ftBCD:
    case ftCurrency:
        return "numeric";
    case ftDate:
        return "date";
    case ftTime:
        return "time";
    case ftDateTime:
        return "timestamp";
    case ftBlob:
        return "bytea";
    case ftString:
    case ftMemo:
        return "text";
    default:
        return nullptr;
    }
}

// Looks the type up by its spelling, so a new name in castOf or formOf needs a row here too;
// without one the result is 0 and the type goes out as unknown.
unsigned oidOfCast(const char* cast) {
    static const struct {
        const char* name;
        unsigned oid;
    } oids[] = {
        {"uuid", 2950},    {"smallint", 21}, {"integer", 23}, {"bigint", 20},      {"double precision", 701},
        {"numeric", 1700}, {"date", 1082},   {"time", 1083},  {"timestamp", 1114}, {"bytea", 17},
        {"text", 25}};
    if (cast)
        for (const auto& o : oids)
            if (qstrcmp(o.name, cast) == 0)
                return o.oid;
    return 0;
}

// The type the server gives an unquoted numeric constant: integer, bigint or numeric.
unsigned oidOfNumber(const QString& text) {
    bool ok = false;
    // A decimal point, an exponent or a value beyond 64 bits makes the conversion fail and so
    // means numeric. "5" gives 23, "3000000000" gives 20 and "1.5" gives 1700.
    const qlonglong v = text.toLongLong(&ok);
    if (!ok)
        return 1700;
    return v >= INT32_MIN && v <= INT32_MAX ? 23 : 20;
}

TFieldType typeOfVariant(const QVariant& v) {
    // Currency is tested first because a custom type has no constant id to use as a case label.
    if (v.metaType() == QMetaType::fromType<rtl::Currency>())
        return ftBCD;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return ftBoolean;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UInt:
        // An unsigned value above the int range still works: formOf writes its digits through
        // toLongLong, and without a declared type no integer cast is added.
        return ftInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
        return ftLargeint;
    case QMetaType::Double:
    case QMetaType::Float:
        return ftFloat;
    case QMetaType::QDate:
        return ftDate;
    case QMetaType::QTime:
        return ftTime;
    case QMetaType::QDateTime:
        return ftDateTime;
    case QMetaType::QByteArray:
        return ftBlob;
    case QMetaType::QUuid:
        return ftGuid;
    default:
        return ftString;
    }
}

// One value in the form both bindings start from: its text, whether that text is quoted
// (as opposed to a number) and the type to cast it to (none: the literal stays untyped).
struct ValueForm {
    // With null set, text is unused but cast still counts: it decides between NULL::date and a
    // bare NULL.
    bool null = false;
    QString text;
    bool quoted = false;
    const char* cast = nullptr;
};

// A number that is no finite number (a division by zero upstream) never reaches a statement:
// the server would keep NaN in a double, and a decimal would receive whatever the conversion made.
EDatabaseError neispravanBroj(const QString& name, const QVariant& value, const char* razlog) {
    // The name is empty when the call comes from sqlLiteral.
    const QString cija =
        name.isEmpty() ? QString("Vrijednost") : QString("Vrijednost parametra '%1'").arg(name);
    return EDatabaseError(QString("%1 %2 (%3).").arg(cija, QString::fromUtf8(razlog), value.toString()),
                          "22003", ErrorCategory::DataError);
}

void provjeriKonacan(const QVariant& value, const QString& name) {
    // Tests only variants that hold a floating point number. Text such as "nan" is caught later,
    // in the ftFloat case.
    if ((value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) &&
        !std::isfinite(value.toDouble()))
        throw neispravanBroj(name, value, "nije konačan broj");
}

ValueForm formOf(const QVariant& value, TFieldType type, const QString& name = {}) {
    ValueForm f;
    // The cast follows the declared type, while vt below, guessed from the value if need be, picks
    // the text form. An untyped 5 is thus written without a cast.
    f.cast = castOf(type);
    if (value.isNull() || !value.isValid()) {
        f.null = true;
        return f;
    }
    provjeriKonacan(value, name);
    const TFieldType vt = type == ftUnknown ? typeOfVariant(value) : type;
    switch (vt) {
    case ftBoolean:
        // Among texts only "true", in any case, and "1" count as true; every other text becomes 0.
        f.text =
            (value.typeId() == QMetaType::QString
                 ? (value.toString().compare("true", Qt::CaseInsensitive) == 0 || value.toString() == "1")
                 : value.toBool())
                ? "1"
                : "0";
        break;
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
        // Text must be a whole number after trimming: " 42 " gives 42, "4.2" throws.
        if (value.typeId() == QMetaType::QString) {
            bool ok = false;
            const qlonglong v = value.toString().trimmed().toLongLong(&ok);
            if (!ok)
                throw invalidValueError(value.toString(), "integer value", "22P02");
            f.text = QString::number(v);
        } else if (value.metaType() == QMetaType::fromType<rtl::Currency>()) {
            // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            f.text = QString::number(std::llround(value.value<rtl::Currency>().toDouble()));
        } else {
            f.text = QString::number(value.toLongLong());
        }
        break;
    case ftFloat: {
        // Text that does not parse becomes NAN, so the finite check below rejects it along with
        // infinities.
        const double d =
            value.metaType() == QMetaType::fromType<rtl::Currency>()
                ? value.value<rtl::Currency>().toDouble()
                : (value.typeId() == QMetaType::QString ? text::parseNumber(value.toString()).value_or(NAN)
                                                        : value.toDouble());
        if (!std::isfinite(d))
            throw invalidValueError(value.toString(), "floating point value", "22P02");
        // The shortest digits that read back as the same double, so 0.1 is sent as 0.1.
        f.text = QString::number(d, 'g', QLocale::FloatingPointShortest);
        break;
    }
    case ftBCD:
    case ftCurrency: {
        rtl::Currency c;
        if (value.metaType() == QMetaType::fromType<rtl::Currency>())
            c = value.value<rtl::Currency>();
        else if (value.typeId() == QMetaType::QString) {
            auto p = text::parseCurrency(value.toString());
            if (!p)
                throw invalidValueError(value.toString(), "number", "22P02");
            c = *p;
        } else {
            // A decimal of 4 places holds less than 2^63 ten-thousandths.
            const double d = value.toDouble();
            // 2^63 / 10000 is about 9.22e14; the limit sits slightly below, so the scaled value
            // still fits 64 bits.
            if (std::fabs(d) >= 9.2e14)
                throw neispravanBroj(name, value, "je prevelika");
            c = rtl::Currency::fromDouble(d);
        }
        f.text = c.toSqlString();
        break;
    }
    case ftDate:
    case ftDateTime:
    case ftTime: {
        QDateTime dt;
        if (value.typeId() == QMetaType::QDate)
            dt = QDateTime(value.toDate(), QTime(0, 0));
        else if (value.typeId() == QMetaType::QDateTime)
            dt = value.toDateTime();
        else if (value.typeId() == QMetaType::QTime)
            dt = QDateTime(QDate(1899, 12, 30), value.toTime());
        else if (auto p = text::parseDateTime(value.toString()))
            dt = *p;
        else
            throw invalidValueError(value.toString(), "date", "22007");
        // 1899-12-30 stands for "no date" and binds as null. A bare QTime was given that day
        // above, so it too becomes null under ftDate or ftDateTime.
        if (vt != ftTime && dt.date() == QDate(1899, 12, 30)) {
            f.null = true;
            return f;
        }
        f.quoted = true;
        if (vt == ftTime)
            f.text = dt.time().toString("HH:mm:ss.zzz");
        else if (vt == ftDate && dt.time() == QTime(0, 0))
            f.text = dt.date().toString("yyyy-MM-dd");
        else
            f.text = dt.toString("yyyy-MM-dd HH:mm:ss.zzz");
        // Unlike other untyped values, dates and times get a cast here, chosen from the kind of
        // value.
        if (type == ftUnknown)
            f.cast =
                vt == ftDate && dt.time() == QTime(0, 0) ? "date" : (vt == ftTime ? "time" : "timestamp");
        break;
    }
    case ftBlob:
        f.quoted = true;
        // The bytes 0A FF become \x0aff. As a literal, quote sees the backslash and writes
        // E'\\x0aff'; as a server parameter the text goes unescaped.
        f.text = "\\x" + QString::fromLatin1(value.toByteArray().toHex());
        break;
    case ftGuid: {
        const QString g = text::normalizeGuid(value.toString());
        // Blank text means null, keeping the uuid cast if there is one; other text that is no GUID
        // throws.
        if (g.isEmpty()) {
            if (value.toString().trimmed().isEmpty()) {
                f.null = true;
                return f;
            }
            throw invalidValueError(value.toString(), "GUID value", "22P02");
        }
        f.quoted = true;
        f.text = g;
        break;
    }
    default:
        f.quoted = true;
        f.text = value.toString();
        // quote removes zero characters as well, but server parameters never pass through it.
        f.text.remove(QChar(0));
        // Untyped text stays an untyped literal, so it takes the type of what it meets.
        if (type == ftUnknown || type == ftString || type == ftMemo)
            f.cast = nullptr;
        // The "text" cast of ftString and ftMemo thus appears only for nulls, as NULL::text.
        break;
    }
    return f;
}

QString literalOf(const ValueForm& f) {
    if (f.null)
        return f.cast ? QString("NULL::%1").arg(f.cast) : QString("NULL");
    QString lit = f.quoted ? quote(f.text) : f.text;
    // A negative number in parentheses: "10 - :x" with -5 must not read "10--5" (a comment).
    if (!f.quoted && lit.startsWith('-'))
        lit = '(' + lit + ')';
    // The parentheses also matter for the cast, since :: binds tighter than minus:
    // (-32768)::smallint is in range, -32768::smallint is not.
    return f.cast ? lit + "::" + f.cast : lit;
}

} // namespace

QString sqlLiteral(const QVariant& value, TFieldType type) {
    return literalOf(formOf(value, type));
}

// Values are joined between finished pieces and never scanned again, so a value containing ":x"
// stays text. A name with no parameter becomes NULL.
QString bindParameters(const ParsedSql& parsed, const TParameters& params) {
    QString out = parsed.pieces.value(0);
    for (int i = 0; i < parsed.names.size(); ++i) {
        const TParameter* p = params.FindParam(parsed.names[i]);
        out += p ? literalOf(formOf(p->Value(), p->DataType, p->Name())) : QString("NULL");
        out += parsed.pieces.value(i + 1);
    }
    return out;
}

BoundSql bindAsServerParameters(const ParsedSql& parsed, const TParameters& params, int firstNumber) {
    BoundSql out;
    out.sql = parsed.pieces.value(0);
    for (int i = 0; i < parsed.names.size(); ++i) {
        const TParameter* p = params.FindParam(parsed.names[i]);
        const ValueForm f =
            p ? formOf(p->Value(), p->DataType, p->Name()) : ValueForm{true, {}, false, nullptr};
        // An untyped null takes no number, so n counts values, not places: a null followed by 5
        // gives NULL and $1.
        if (f.null && !f.cast) {
            out.sql += "NULL";
        } else {
            // A typed null still adds an entry, which keeps the three vectors in step; isNull
            // tells it from empty text.
            out.values.push_back(f.null ? QByteArray() : f.text.toUtf8());
            out.isNull.push_back(f.null ? 1 : 0);
            // Without a cast, quoted text goes as unknown (0), and a bare number gets the type its
            // digits would have as a constant.
            out.types.push_back(f.cast ? oidOfCast(f.cast) : (f.quoted ? 0u : oidOfNumber(f.text)));
            // The value is already in the vector, hence the -1: with firstNumber 3 the first one
            // is $3.
            out.sql += '$' + QString::number(firstNumber + static_cast<int>(out.values.size()) - 1);
        }
        out.sql += parsed.pieces.value(i + 1);
    }
    return out;
}

} // namespace ado
