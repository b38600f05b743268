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

    // Throws EDatabaseError for a text it cannot read or a field the data set lacks.
    static std::unique_ptr<FilterExpr> compile(const QString& text, const TDataSet& dataSet);
};

// Case-insensitive LIKE with % and * for any run and _ and ? for one character.
bool likeMatch(const QString& value, const QString& pattern);

} // namespace ado::detail
