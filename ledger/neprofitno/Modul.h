#pragma once

// The non-profit ledger's own forms under the class names its ribbon tab opens: the posting
// screen, the registers (document kinds, funds, templates, chart of accounts), the year transfer
// and the closings of classes 3 and 4.

namespace framework {
class FormRegistry;
}

namespace ledger::neprofitno {

void registriraj(framework::FormRegistry& registar);

} // namespace ledger::neprofitno
