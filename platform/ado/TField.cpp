/*
 * Reads, converts and formats one column's value for the current row of a data set. The getters
 * fetch the value through the data set, but AsString, AsCurrency and AsDate first try storedCell,
 * which hands out the row's raw text when that row is not in edit. convert brings a value to the
 * field's own type, while textOf and displayTextOf turn one into text. SetValue passes writes on
 * to the data set. A null reads as zero, false or an empty result, so code that must tell null
 * apart needs IsNull.
 */
#include "platform/ado/TField.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/detail/Store.h"
#include "platform/ado/detail/UserErrors.h"

#include <cmath>

namespace ado {

namespace {

// The amount type has no built-in type constant, so it cannot be a case label in the switches over
// typeId and is tested ahead of them.
bool isCurrency(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<rtl::Currency>();
}

EDatabaseError conversionError(const char* what, const QVariant& v) {
    return invalidValueError(v.toString(), what, "22018");
}

// A typed text that is no number of the field, in the words the users read.
EDatabaseError nijeBroj(const QString& polje, const QVariant& v, const char* razlog) {
    // The three-argument form of arg fills the places in one pass, so a "%2" typed by the user and
    // quoted in the message is not replaced in turn.
    return EDatabaseError(
        QString("Vrijednost polja '%1' %2 (%3).").arg(polje, QString::fromUtf8(razlog), v.toString()),
        "22018", ErrorCategory::DataError);
}

// Failure is reported through ok because callers react differently: AsFloat throws, displayTextOf
// falls back to plain text. Strings go through parseNumber, so "12,5" gives 12.5, which QVariant's
// own conversion would reject.
double toDouble(const QVariant& v, bool& ok) {
    ok = true;
    if (isCurrency(v))
        return v.value<rtl::Currency>().toDouble();
    if (v.typeId() == QMetaType::QString) {
        auto d = text::parseNumber(v.toString());
        ok = d.has_value();
        return d.value_or(0);
    }
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    return v.toDouble(&ok);
}

// Any value in the text forms of this layer.
QString anyText(const QVariant& v) {
    if (v.isNull())
        return {};
    if (isCurrency(v))
        return text::formatCurrency(v.value<rtl::Currency>());
    switch (v.typeId()) {
    // QVariant's own text would be "true" and "12.5"; these cases produce "True" and "12,5"
    // instead.
    case QMetaType::Bool:
        return v.toBool() ? "True" : "False";
    case QMetaType::Double:
    case QMetaType::Float:
        return text::formatNumber(v.toDouble());
    case QMetaType::QDate:
        return text::formatDate(v.toDate());
    case QMetaType::QDateTime:
        return text::formatDateTime(v.toDateTime());
    case QMetaType::QTime:
        return v.toTime().toString("HH:mm:ss");
    default:
        return v.toString();
    }
}

} // namespace

TField::TField(TDataSet* dataSet, const QString& name, TFieldKind kind, TFieldType type, int size)
    : dataSet_(dataSet), name_(name), kind_(kind), type_(type), size_(size) {}

int TField::Index() const {
    return dataSet_ ? dataSet_->indexOfField(this) : -1;
}

void TField::SetIndex(int index) {
    if (dataSet_)
        dataSet_->moveField(this, index);
}

// Like the other setters for format, visibility and width, this stores the value first and then
// tells the data set, so whoever reacts reads the new setting. A field without a data set just
// keeps it.
void TField::SetDisplayLabel(const QString& label) {
    displayLabel_ = label;
    if (dataSet_)
        dataSet_->fieldLayoutChanged();
}

void TField::SetDisplayFormat(const QString& format) {
    displayFormat_ = format;
    if (dataSet_)
        dataSet_->fieldLayoutChanged();
}

void TField::SetVisible(bool visible) {
    visible_ = visible;
    if (dataSet_)
        dataSet_->fieldLayoutChanged();
}

void TField::SetDisplayWidth(int w) {
    displayWidth_ = w;
    if (dataSet_)
        dataSet_->fieldLayoutChanged();
}

// The read-only flag and the data set can both veto. After that a data field depends on its
// binding, a lookup field is accepted and a calculated field is refused.
bool TField::CanModify() const {
    if (readOnly_ || !dataSet_ || !dataSet_->CanModify())
        return false;
    if (kind_ == fkData)
        return binding_.writable;
    return kind_ == fkLookup;
}

QVariant TField::Value() const {
    return dataSet_ ? dataSet_->fieldValue(*this) : QVariant();
}

QVariant TField::OldValue() const {
    return dataSet_ ? dataSet_->fieldOldValue(*this) : QVariant();
}

bool TField::storedCell(const char*& text, int& len, TFieldType& storedType) const {
    if (!dataSet_ || kind_ != fkData)
        return false;
    const TDataSet& ds = *dataSet_;
    const int rowId = ds.currentRowId();
    const int col = binding_.column;
    // The row in edit is refused because its values may differ from the stored text. While one row
    // is in edit, the others can still be read from the store.
    if (rowId < 0 || !ds.store_ || col < 0 || (ds.edit_ && ds.edit_->rowId == rowId))
        return false;
    storedType = ds.store_->columns[col].type;
    text = ds.store_->text(rowId, col, len);
    return true;
}

QString TField::AsString() const {
    // A text column's cell is the string itself: a report reads it row after row.
    if (type_ == ftString || type_ == ftMemo) {
        const char* s = nullptr;
        int len = 0;
        TFieldType stored = ftUnknown;
        // The column's own type is checked too, since setDataType can make the field's type differ
        // from it. A mismatch takes the general path below, which converts and formats the value.
        if (storedCell(s, len, stored) && (stored == ftString || stored == ftMemo))
            return s ? QString::fromUtf8(s, len) : QString();
    }
    return textOf(Value());
}

int TField::AsInteger() const {
    return static_cast<int>(AsLargeInt());
}

qlonglong TField::AsLargeInt() const {
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    bool ok = true;
    // Integers bypass the double below, which is exact only up to 2^53: 9007199254740993 would
    // come back as 9007199254740992.
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    const double d = toDouble(v, ok);
    if (!ok)
        throw conversionError("integer value", v);
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. Text with decimals is rounded
    // here as well, whereas convert refuses it for an integer field.
    return std::llround(d);
}

double TField::AsFloat() const {
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    bool ok = true;
    const double d = toDouble(v, ok);
    if (!ok)
        throw conversionError("floating point value", v);
    return d;
}

rtl::Currency TField::AsCurrency() const {
    // A decimal column's cell is read straight into the amount, with no value made for it.
    const char* s = nullptr;
    int len = 0;
    TFieldType stored = ftUnknown;
    // The column's type alone decides here, not type_. A row in edit or a column of another type
    // goes on to the conversions below.
    if (storedCell(s, len, stored) && (stored == ftBCD || stored == ftCurrency))
        return s ? cellToCurrency(s, len) : rtl::Currency();
    const QVariant v = Value();
    if (v.isNull())
        return {};
    if (isCurrency(v))
        return v.value<rtl::Currency>();
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return rtl::Currency::fromInt(v.toLongLong());
    if (v.typeId() == QMetaType::QString) {
        auto c = text::parseCurrency(v.toString());
        if (!c)
            throw conversionError("number", v);
        return *c;
    }
    return rtl::Currency::fromDouble(v.toDouble());
}

bool TField::AsBoolean() const {
    const QVariant v = Value();
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // A temporary field without a data set lends its boolean rules: convert uses just the type and
    // the name, so nothing else is needed. Text such as "t" or "1" gives true, and unknown words
    // throw.
    const TField asBoolean(nullptr, {}, fkData, ftBoolean);
    return asBoolean.convert(v).toBool();
}

QDateTime TField::AsDateTime() const {
    const QVariant v = Value();
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    // A bare time needs some day to become a timestamp; 30.12.1899 is day zero of Delphi's date
    // type, and convert uses the same one.
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    if (auto p = text::parseDateTime(v.toString()))
        return *p;
    throw conversionError("date and time", v);
}

QDate TField::AsDate() const {
    // A stored date or timestamp is read straight from the row's text: a local date and time
    // would look the time zone up (a file check) on every row of a report.
    if (type_ == ftDate || type_ == ftDateTime) {
        const char* s = nullptr;
        int len = 0;
        TFieldType stored = ftUnknown;
        if (storedCell(s, len, stored) && (stored == ftDate || stored == ftDateTime))
            return s ? cellToDate(s, len) : QDate();
    }
    // Reached for a row in edit or a column that holds no date. A null value ends as an invalid
    // QDate here too, just as a null cell does above.
    return AsDateTime().date();
}

QString TField::textOf(const QVariant& v) const {
    if (v.isNull())
        return {};
    // A spelling that cannot be normalized is shown as it stands, so formatting never fails here;
    // convert throws for the same input.
    if (type_ == ftGuid)
        return text::normalizeGuid(v.toString()).isEmpty() ? v.toString() : text::normalizeGuid(v.toString());
    // Without this, a timestamp held for a date field would show its time: 05.03.2024 10:15 must
    // read "05.03.2024".
    if (type_ == ftDate && v.typeId() == QMetaType::QDateTime)
        return text::formatDate(v.toDateTime().date());
    return anyText(v);
}

QString TField::displayTextOf(const QVariant& v) const {
    // A yes/no value is shown to the user in Croatian; AsString keeps "True"/"False".
    if (type_ == ftBoolean && !v.isNull() && displayFormat_.isEmpty())
        return convert(v).toBool() ? QStringLiteral("Da") : QStringLiteral("Ne");
    if (v.isNull() || displayFormat_.isEmpty())
        return textOf(v);
    switch (type_) {
    case ftFloat:
    case ftSmallint:
    case ftInteger:
    case ftLargeint: {
        bool ok = true;
        const double d = toDouble(v, ok);
        // A value that is no number is shown unmasked instead of raising an error while a control
        // paints it.
        return ok ? text::formatFloatMask(displayFormat_, d) : textOf(v);
    }
    case ftBCD:
    case ftCurrency:
        // The mask is applied to amounts; a value of another type in such a field is shown as
        // plain text.
        return isCurrency(v) ? text::formatCurrencyMask(displayFormat_, v.value<rtl::Currency>()) : textOf(v);
    case ftDate:
    case ftDateTime:
    case ftTime: {
        QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        if (v.typeId() == QMetaType::QTime)
            dt = QDateTime(QDate(1899, 12, 30), v.toTime());
        return text::formatDateTimeMask(displayFormat_, dt);
    }
    case ftBoolean: {
        // "Da;Ne": the text for true, then for false.
        const QStringList parts = displayFormat_.split(';');
        // value() returns an empty string past the end of the list, so a format with a single part
        // shows nothing for false.
        return v.toBool() ? parts.value(0) : parts.value(1);
    }
    default:
        return textOf(v);
    }
}

QString TField::DisplayText() const {
    QString t = displayTextOf(Value());
    // The handler starts from the finished text and may replace it. It takes a non-const field,
    // hence the cast in this const getter.
    if (OnGetText)
        OnGetText(const_cast<TField&>(*this), t, true);
    return t;
}

QString TField::Text() const {
    QString t = textOf(Value());
    // The same handler serves edit text, told apart by the false flag. DisplayFormat is not
    // applied here, so the user edits the plain form.
    if (OnGetText)
        OnGetText(const_cast<TField&>(*this), t, false);
    return t;
}

QVariant TField::convert(const QVariant& v) const {
    if (v.isNull() || !v.isValid())
        return {};
    const bool isText = v.typeId() == QMetaType::QString;
    // Emptied input means null for types that have no empty value, so clearing a number or date
    // does not raise an error. String and memo fields keep the empty string.
    if (isText && v.toString().isEmpty() && type_ != ftString && type_ != ftMemo)
        return {};
    bool ok = true;
    switch (type_) {
    case ftString:
    case ftMemo:
        return isText ? v : QVariant(anyText(v));
    case ftGuid: {
        const QString g = text::normalizeGuid(v.toString());
        if (g.isEmpty())
            throw conversionError("GUID value", v);
        return g;
    }
    case ftSmallint:
    case ftInteger:
    case ftLargeint: {
        qlonglong n = 0;
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
            v.typeId() == QMetaType::Short)
            n = v.toLongLong();
        else {
            const double d = toDouble(v, ok);
            // Typed text must be a whole number, while a computed double is rounded: "12,0" gives
            // 12, "12,5" throws, and the double 12.5 gives 13.
            if (!ok || (isText && d != std::floor(d)))
                throw isText ? nijeBroj(FieldName(), v, "nije cijeli broj")
                             : conversionError("integer value", v);
            n = std::llround(d);
        }
        return type_ == ftLargeint ? QVariant(n) : QVariant(static_cast<int>(n));
    }
    case ftBoolean: {
        if (v.typeId() == QMetaType::Bool)
            return v;
        if (isText) {
            const QString s = v.toString().trimmed();
            if (s.compare("true", Qt::CaseInsensitive) == 0 || s == "1" ||
                s.compare("t", Qt::CaseInsensitive) == 0)
                return true;
            if (s.compare("false", Qt::CaseInsensitive) == 0 || s == "0" ||
                s.compare("f", Qt::CaseInsensitive) == 0)
                return false;
            throw conversionError("Boolean value", v);
        }
        // Any number other than zero counts as true, so 2 is accepted here although the text "2"
        // throws above.
        return toDouble(v, ok) != 0;
    }
    case ftFloat: {
        const double d = toDouble(v, ok);
        if (!ok)
            throw isText ? nijeBroj(FieldName(), v, "nije ispravan broj")
                         : conversionError("floating point value", v);
        return d;
    }
    case ftBCD:
    case ftCurrency: {
        if (isCurrency(v))
            return v;
        if (isText) {
            auto c = text::parseCurrency(v.toString());
            if (!c)
                throw nijeBroj(FieldName(), v, "nije ispravan broj");
            return QVariant::fromValue(*c);
        }
        // Integers are turned into amounts directly, without the detour through a double that
        // other numbers take below.
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            return QVariant::fromValue(rtl::Currency::fromInt(v.toLongLong()));
        const double d = toDouble(v, ok);
        if (!ok)
            throw conversionError("number", v);
        return QVariant::fromValue(rtl::Currency::fromDouble(d));
    }
    case ftDate:
    case ftDateTime:
    case ftTime: {
        QDateTime dt;
        if (v.typeId() == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0));
        else if (v.typeId() == QMetaType::QDateTime)
            dt = v.toDateTime();
        else if (v.typeId() == QMetaType::QTime)
            dt = QDateTime(QDate(1899, 12, 30), v.toTime());
        else if (auto p = text::parseDateTime(v.toString()))
            dt = *p;
        else
            throw conversionError("date", v);
        // Must come before the zero-date test: 14:30 was given the day 30.12.1899 above, so
        // testing first would turn every bare time into null.
        if (type_ == ftTime)
            return dt.time();
        // The zero date stands for "no date".
        if (dt.date() == QDate(1899, 12, 30))
            return {};
        if (type_ == ftDate)
            return dt.date();
        return dt;
    }
    case ftBlob:
        return v.toByteArray();
    default:
        // A field of unknown type has nothing to convert to, so the value passes through
        // unchanged.
        return v;
    }
}

void TField::SetAsString(const QString& t) {
    SetValue(t);
}

void TField::SetValue(const QVariant& value) {
    // Reading without a data set quietly gives a null value, but a write would be lost, so it
    // throws.
    if (!dataSet_)
        throw EDatabaseError(QString("Field '%1' has no dataset").arg(name_), {}, ErrorCategory::DataSet);
    dataSet_->setFieldValue(*this, value);
}

} // namespace ado
