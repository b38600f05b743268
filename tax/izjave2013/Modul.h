#pragma once

namespace framework {
class FormRegistry;
}

namespace tax::izjave2013 {

// The ZP and PDV-S forms of layout 2013.07 of each ledger by their class names, and the PPO and
// OPZ-STAT-1 forms that the three ledgers share (the action's module caption chooses the ledger).
void registriraj(framework::FormRegistry& r);

} // namespace tax::izjave2013
