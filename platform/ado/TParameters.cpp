#include "platform/ado/TParameters.h"

#include "platform/ado/EDatabaseError.h"

#include <QLocale>
#include <cmath>

namespace ado {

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
    items_.push_back(std::make_unique<TParameter>(name));
    return *items_.back();
}

void TParameters::Assign(const QStringList& names) {
    std::vector<std::unique_ptr<TParameter>> next;
    for (const QString& n : names) {
        bool seen = false;
        for (const auto& p : next)
            seen = seen || p->Name().compare(n, Qt::CaseInsensitive) == 0;
        if (seen)
            continue;
        std::unique_ptr<TParameter> keep;
        for (auto& p : items_)
            if (p && p->Name().compare(n, Qt::CaseInsensitive) == 0)
                keep = std::move(p);
        next.push_back(keep ? std::move(keep) : std::make_unique<TParameter>(n));
    }
    items_ = std::move(next);
}

ParsedSql parseParameters(const QString& s) {
    ParsedSql out;
    const int n = s.size();
    int pieceStart = 0;
    int i = 0;
    const auto skipQuoted = [&](QChar q) {
        ++i;
        while (i < n) {
            if (s[i] == q) {
                if (i + 1 < n && s[i + 1] == q) {
                    i += 2;
                    continue;
                }
                ++i;
                return;
            }
            ++i;
        }
    };
    while (i < n) {
        const QChar c = s[i];
        if (c == '\'' || c == '"') {
            skipQuoted(c);
        } else if (c == '[') {
            const int end = s.indexOf(']', i + 1);
            i = end < 0 ? n : end + 1;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const int end = s.indexOf("*/", i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == ':' && i + 1 < n && s[i + 1] == ':') {
            i += 2;
        } else if (c == ':' && i + 1 < n && (s[i + 1].isLetter() || s[i + 1] == '_') &&
                   (i == 0 || !(s[i - 1].isLetterOrNumber() || s[i - 1] == '_'))) {
            int j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == '_'))
                ++j;
            out.pieces << s.mid(pieceStart, i - pieceStart);
            out.names << s.mid(i + 1, j - i - 1);
            pieceStart = j;
            i = j;
        } else {
            ++i;
        }
    }
    out.pieces << s.mid(pieceStart);
    return out;
}

namespace {

QString quote(QString text) {
    text.remove(QChar(0));
    return '\'' + text.replace('\'', "''") + '\'';
}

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

TFieldType typeOfVariant(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<rtl::Currency>())
        return ftBCD;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return ftBoolean;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UInt:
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

QString number(qlonglong v) {
    return v < 0 ? QString("(%1)").arg(v) : QString::number(v);
}

} // namespace

QString sqlLiteral(const QVariant& value, TFieldType type) {
    const char* cast = castOf(type);
    if (value.isNull() || !value.isValid())
        return cast ? QString("NULL::%1").arg(cast) : QString("NULL");
    const TFieldType vt = type == ftUnknown ? typeOfVariant(value) : type;
    QString lit;
    switch (vt) {
    case ftBoolean:
        lit = (value.typeId() == QMetaType::QString
                   ? (value.toString().compare("true", Qt::CaseInsensitive) == 0 || value.toString() == "1")
                   : value.toBool())
                  ? "1"
                  : "0";
        break;
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
        if (value.typeId() == QMetaType::QString) {
            bool ok = false;
            const qlonglong v = value.toString().trimmed().toLongLong(&ok);
            if (!ok)
                throw EDatabaseError(QString("'%1' is not a valid integer value").arg(value.toString()),
                                     "22P02");
            lit = number(v);
        } else if (value.metaType() == QMetaType::fromType<rtl::Currency>()) {
            lit = number(std::llround(value.value<rtl::Currency>().toDouble()));
        } else {
            lit = number(value.toLongLong());
        }
        break;
    case ftFloat: {
        const double d =
            value.metaType() == QMetaType::fromType<rtl::Currency>()
                ? value.value<rtl::Currency>().toDouble()
                : (value.typeId() == QMetaType::QString ? text::parseNumber(value.toString()).value_or(NAN)
                                                        : value.toDouble());
        if (!std::isfinite(d))
            throw EDatabaseError(QString("'%1' is not a valid floating point value").arg(value.toString()),
                                 "22P02");
        lit = QString::number(d, 'g', QLocale::FloatingPointShortest);
        if (d < 0)
            lit = '(' + lit + ')';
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
                throw EDatabaseError(QString("'%1' is not a valid number").arg(value.toString()), "22P02");
            c = *p;
        } else
            c = rtl::Currency::fromDouble(value.toDouble());
        lit = c.toSqlString();
        if (c.raw() < 0)
            lit = '(' + lit + ')';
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
            throw EDatabaseError(QString("'%1' is not a valid date").arg(value.toString()), "22007");
        if (vt == ftTime)
            lit = quote(dt.time().toString("HH:mm:ss.zzz"));
        else if (dt.date() == QDate(1899, 12, 30) && vt != ftTime)
            return cast ? QString("NULL::%1").arg(cast) : QString("NULL");
        else if (vt == ftDate && dt.time() == QTime(0, 0))
            lit = quote(dt.date().toString("yyyy-MM-dd"));
        else
            lit = quote(dt.toString("yyyy-MM-dd HH:mm:ss.zzz"));
        if (type == ftUnknown)
            cast = vt == ftDate && dt.time() == QTime(0, 0) ? "date" : (vt == ftTime ? "time" : "timestamp");
        break;
    }
    case ftBlob:
        lit = quote("\\x" + QString::fromLatin1(value.toByteArray().toHex()));
        break;
    case ftGuid: {
        const QString g = text::normalizeGuid(value.toString());
        if (g.isEmpty()) {
            if (value.toString().trimmed().isEmpty())
                return cast ? QString("NULL::%1").arg(cast) : QString("NULL");
            throw EDatabaseError(QString("'%1' is not a valid GUID value").arg(value.toString()), "22P02");
        }
        lit = quote(g);
        break;
    }
    default:
        lit = quote(value.toString());
        // Untyped text stays an untyped literal, so it takes the type of what it meets.
        return type == ftUnknown || type == ftString || type == ftMemo ? lit : lit + "::" + cast;
    }
    return cast ? lit + "::" + cast : lit;
}

QString bindParameters(const ParsedSql& parsed, const TParameters& params) {
    QString out = parsed.pieces.value(0);
    for (int i = 0; i < parsed.names.size(); ++i) {
        const TParameter* p = params.FindParam(parsed.names[i]);
        out += p ? sqlLiteral(p->Value(), p->DataType) : QString("NULL");
        out += parsed.pieces.value(i + 1);
    }
    return out;
}

} // namespace ado
