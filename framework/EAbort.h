#pragma once

#include "platform/ado/EAbort.h"

namespace framework {

// The silent abort of the data layer is the silent abort of the forms: thrown to end a
// handler or veto an operation without a further message; Guard swallows it.
using ado::Abort;
using ado::EAbort;

} // namespace framework
