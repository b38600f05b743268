#pragma once

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace ado {

class TDataSet;

enum TFieldType {
    ftUnknown,
    ftString,   // QString
    ftMemo,     // QString (long text)
    ftGuid,     // QString "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    ftSmallint, // int
    ftInteger,  // int
    ftLargeint, // qlonglong
    ftBoolean,  // bool (also the 0/1 bit domain)
    ftFloat,    // double
    ftBCD,      // rtl::Currency (numeric with at most four decimals)
    ftCurrency, // rtl::Currency (money)
    ftDate,     // QDate
    ftTime,     // QTime
    ftDateTime, // QDateTime
    ftBlob,     // QByteArray
};

enum TFieldKind { fkData, fkCalculated, fkLookup };

// One column of a data set. Values are read from and written to the data set's current
// record. Text forms: GUIDs braced upper-case, booleans "True"/"False", numbers with a
// decimal comma and no grouping, dates dd.MM.yyyy (with " hh:mm:ss" when the time is set).
class TField {
public:
    TField(TDataSet* dataSet, const QString& name, TFieldKind kind, TFieldType type, int size = 0);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    TDataSet* DataSet() const { return dataSet_; }
    const QString& FieldName() const { return name_; }
    TFieldKind FieldKind() const { return kind_; }
    TFieldType DataType() const { return type_; }
    bool Calculated() const { return kind_ == fkCalculated; }
    bool Lookup() const { return kind_ == fkLookup; }
    int Index() const;
    void SetIndex(int index);
    int Size() const { return size_; }
    void SetSize(int size) { size_ = size; }

    QString DisplayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    QString DisplayName() const { return DisplayLabel(); }
    void SetDisplayLabel(const QString& label);
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format);
    const QString& EditFormat() const { return editFormat_; }
    void SetEditFormat(const QString& format) { editFormat_ = format; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    int DisplayWidth() const { return displayWidth_; }
    void SetDisplayWidth(int w);
    // Read-only fields refuse writes (the program sets and lifts the flag).
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool Required() const { return required_; }
    void SetRequired(bool required) { required_ = required; }
    // Whether a write reaches the database: false for columns of a joined table whose key
    // is not in the result and for computed columns. Such columns still take values in the
    // record (shown until the next read) but are never written back.
    bool CanModify() const;

    // Lookup fields: the value of LookupResultField in the LookupDataSet row whose
    // LookupKeyFields equal this data set's KeyFields (names separated by ';').
    QString KeyFields;
    TDataSet* LookupDataSet = nullptr;
    QString LookupKeyFields;
    QString LookupResultField;

    // Base table and column ("table.column") of a data field, empty for computed columns.
    const QString& Origin() const { return origin_; }

    // Values of the current record.
    QVariant Value() const;
    QVariant AsVariant() const { return Value(); }
    bool IsNull() const { return Value().isNull(); }
    QString AsString() const;
    int AsInteger() const;
    qlonglong AsLargeInt() const;
    double AsFloat() const;
    rtl::Currency AsCurrency() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    // The value as the record had it when it was read (before this edit).
    QVariant OldValue() const;
    QVariant NewValue() const { return Value(); }
    // Display text (DisplayFormat applied) and edit text.
    QString DisplayText() const;
    QString Text() const;

    void SetValue(const QVariant& value);
    void SetAsVariant(const QVariant& value) { SetValue(value); }
    void SetAsString(const QString& text);
    void SetAsInteger(int v) { SetValue(v); }
    void SetAsLargeInt(qlonglong v) { SetValue(v); }
    void SetAsFloat(double v) { SetValue(v); }
    void SetAsCurrency(rtl::Currency v) { SetValue(QVariant::fromValue(v)); }
    void SetAsBoolean(bool v) { SetValue(v); }
    void SetAsDateTime(const QDateTime& v) { SetValue(v); }
    void SetAsDate(const QDate& v) { SetValue(v); }
    void SetText(const QString& text) { SetAsString(text); }
    void Clear() { SetValue(QVariant()); }

    // Converts a value to this field's type (text is read in the forms above). Throws
    // EDatabaseError when the value does not fit.
    QVariant convert(const QVariant& value) const;
    // Text form of a value of this field's type (no display format).
    QString textOf(const QVariant& value) const;
    QString displayTextOf(const QVariant& value) const;

    // Called after a write to this field, once the calculated fields are recomputed.
    std::function<void(TField&)> OnChange;
    // Called before a write is accepted; may throw to refuse it.
    std::function<void(TField&)> OnValidate;
    // Replaces the display (displayText true) or edit text of the field.
    std::function<void(TField&, QString& text, bool displayText)> OnGetText;

    // Layer internals: binding to the result column.
    struct Binding {
        int column = -1;      // column of the stored row, -1 when not a stored column
        unsigned typeOid = 0; // server type of the column
        int typmod = -1;
        unsigned tableOid = 0; // base table (0: computed)
        int tableColumn = 0;   // attribute number in the base table
        QString baseColumn;    // column name in the base table
        bool writable = false; // written back on post (its table's key is in the result)
        int calcSlot = -1;     // slot in the calculated values of a record
    };
    Binding& binding() { return binding_; }
    const Binding& binding() const { return binding_; }
    void setDataType(TFieldType t) { type_ = t; }
    void setOrigin(const QString& origin) { origin_ = origin; }
    void setName(const QString& name) { name_ = name; }

private:
    // The current row's cell of a stored column as the server sent it, read without a value made
    // for it; false when the value is not read from there (no stored column, the row in edit),
    // true with text null for a null cell. The stored column's type goes to storedType.
    bool storedCell(const char*& text, int& len, TFieldType& storedType) const;

    TDataSet* dataSet_;
    QString name_;
    TFieldKind kind_;
    TFieldType type_;
    int size_;
    QString displayLabel_;
    QString displayFormat_;
    QString editFormat_;
    QString origin_;
    bool visible_ = true;
    bool readOnly_ = false;
    bool required_ = false;
    int displayWidth_ = 0;
    Binding binding_;
};

// Text forms shared by fields, filters and the persisted recordsets.
namespace text {
// "{0A1B...}" from any spelling of a GUID (braces optional, any case); empty when invalid.
QString normalizeGuid(const QString& s);
// Decimal comma, no grouping; Currency without trailing zeros ("12,5"); doubles with up
// to 15 significant digits.
QString formatNumber(double v);
QString formatCurrency(rtl::Currency v);
// dd.MM.yyyy, with " hh:mm:ss" when the time is not midnight.
QString formatDate(const QDate& d);
QString formatDateTime(const QDateTime& dt);
// Reads dd.MM.yyyy, d.M.yyyy, a trailing '.', ISO yyyy-MM-dd, each with an optional time.
std::optional<QDateTime> parseDateTime(const QString& s);
// Reads "12,5", "12.5", "1.234,5" (grouping dots before a comma).
std::optional<double> parseNumber(const QString& s);
std::optional<rtl::Currency> parseCurrency(const QString& s);
// A Delphi FormatFloat mask ("#,##0.00", "0.0000", "#,##0.00;-#,##0.00;0") applied with
// a decimal comma and dot grouping.
QString formatFloatMask(const QString& mask, double v);
QString formatCurrencyMask(const QString& mask, rtl::Currency v);
// A Delphi date/time format ("dd.mm.yyyy hh:nn") applied.
QString formatDateTimeMask(const QString& mask, const QDateTime& dt);
} // namespace text

} // namespace ado
