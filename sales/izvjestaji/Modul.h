#pragma once

// The sales reports module's one registration entry point: the report windows the ribbon's
// sales, reception and till actions name, and the recalculation after a price correction.

namespace framework {
class FormRegistry;
}

namespace sales::izvjestaji {

void registriraj(framework::FormRegistry& registar);

} // namespace sales::izvjestaji
