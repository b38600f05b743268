#pragma once

// The payment-order module's one registration entry point: the order register "Knjiženje", the
// registry of payment descriptions and the order overview print, under the class names the
// ribbon's "Nalozi" tab opens.

namespace framework {
class FormRegistry;
}

namespace ledger::nalozi {

void registriraj(framework::FormRegistry& registar);

} // namespace ledger::nalozi
