#pragma once

// The tax module's one registration entry point: the VAT return in its layouts 2023.01 and
// 2026.01 and the EU statement ZP join the registry the ribbon opens them through.

namespace framework {
class FormRegistry;
}

namespace tax {

void registriraj(framework::FormRegistry& registar);

} // namespace tax
