#pragma once

// The interest module's one registration entry point: the calculations "Knjiženje", the rate
// tables "Stope" and the settings, under the class names the ribbon's "Kamate" tab opens.

namespace framework {
class FormRegistry;
}

namespace ledger::kamate {

void registriraj(framework::FormRegistry& registar);

} // namespace ledger::kamate
