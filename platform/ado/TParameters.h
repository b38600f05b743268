#pragma once

#include "platform/ado/TField.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace ado {

// One ":name" parameter of a statement. A parameter with a DataType goes to the server
// with that type, so "(:X IS NULL OR col = :X)" works with a null value ("all").
class TParameter {
public:
    explicit TParameter(const QString& name) : name_(name) {}

    const QString& Name() const { return name_; }
    TFieldType DataType = ftUnknown;
    const QVariant& Value() const { return value_; }
    void SetValue(const QVariant& v) { value_ = v; }
    void SetValue(const QVariant& v, TFieldType type) {
        value_ = v;
        DataType = type;
    }
    void Clear() { value_ = QVariant(); }
    bool IsNull() const { return value_.isNull(); }

private:
    QString name_;
    QVariant value_;
};

// The parameters of a statement, in order of first appearance in its text.
class TParameters {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TParameter& operator[](int i) { return *items_[i]; }
    const TParameter& operator[](int i) const { return *items_[i]; }
    // Case-insensitive; ParamByName throws "Parameter 'X' not found".
    TParameter* FindParam(const QString& name) const;
    TParameter& ParamByName(const QString& name) const;
    TParameter& AddParameter(const QString& name);
    void Clear() { items_.clear(); }

    // Rebuilds the list from the names of a statement; values of names that stay are kept.
    void Assign(const QStringList& names);

private:
    std::vector<std::unique_ptr<TParameter>> items_;
};

// A statement split at its ":name" parameters. The scanner skips quoted literals (with
// E'...' escapes, and backslash escapes in plain literals when standardStrings is off),
// dollar-quoted bodies, quoted identifiers, nested comments and "::" casts.
struct ParsedSql {
    QStringList pieces; // text between parameters: names.size() + 1 pieces
    QStringList names;  // the parameter at each place, in order (a name may recur)
    bool batch = false; // more than one statement (a ';' followed by further text)
};
ParsedSql parseParameters(const QString& sql, bool standardStrings = true);

// The statement with every parameter replaced by an SQL literal of its value: quoted and
// escaped text, numbers, and for a typed parameter a cast ('...'::uuid, NULL::date), so
// each place takes its type from its own context as the server resolves literals. The
// literals read the same whether standard_conforming_strings is on or off.
QString bindParameters(const ParsedSql& parsed, const TParameters& params);
// The SQL literal of one value (with a cast when the type is given).
QString sqlLiteral(const QVariant& value, TFieldType type);

// The statement with every parameter place replaced by a server parameter $n (numbered
// from firstNumber, one per place, so each place takes its own type as a literal would),
// and the values in text form with the type each literal would have had (0: unknown).
// An untyped null stays the NULL keyword.
struct BoundSql {
    QString sql;
    std::vector<QByteArray> values;
    std::vector<char> isNull;
    std::vector<unsigned> types;
};
BoundSql bindAsServerParameters(const ParsedSql& parsed, const TParameters& params, int firstNumber = 1);

} // namespace ado
