#pragma once

// The main cash desk's one registration entry point: the voucher window, the posting into the
// ledgers, the cash report and the notes report, the settings and the four registries, under
// the class names the ribbon's "Blagajna" tab opens.

namespace framework {
class FormRegistry;
}

namespace ledger::blagajna {

void registriraj(framework::FormRegistry& registar);

} // namespace ledger::blagajna
