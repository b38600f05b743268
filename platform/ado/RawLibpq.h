#pragma once

#include "platform/ado/TADOConnection.h"

#include <QByteArray>

namespace ado {

// The baseline the benchmarks compare the data layer with: the statement run through
// libpq directly on the connection's handle, every row visited and one column (by number)
// read as an integer; the result is the sum of those integers. Kept here because no code
// outside this folder includes libpq.
long long rawLibpqSumColumn(TADOConnection& conn, const QByteArray& sql, int column);

} // namespace ado
