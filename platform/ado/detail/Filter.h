#pragma once

#include "platform/ado/TDataSet.h"

#include <functional>
#include <memory>

namespace ado::detail {

// A compiled Filter text of a data set (the grammar is described at TDataSet::SetFilter).
class FilterExpr {
public:
    virtual ~FilterExpr() = default;
    using ValueOf = std::function<QVariant(const TField&)>;
    virtual bool eval(const ValueOf& value) const = 0;
    // The expression as an SQL condition that keeps exactly the rows eval keeps, with each
    // field named by column() (empty: the field has no column); false when it has none:
    // only comparisons of number and Boolean fields with literals and null tests of fields,
    // joined by AND and OR, translate (a NOT would turn an SQL unknown into true).
    using SqlColumn = std::function<QString(const TField&)>;
    virtual bool toSql(const SqlColumn& column, QString& out) const {
        Q_UNUSED(column);
        Q_UNUSED(out);
        return false;
    }

    // Throws EDatabaseError for a text it cannot read or a field the data set lacks.
    static std::unique_ptr<FilterExpr> compile(const QString& text, const TDataSet& dataSet);
};

// Case-insensitive LIKE with % and * for any run and _ and ? for one character.
bool likeMatch(const QString& value, const QString& pattern);

} // namespace ado::detail
