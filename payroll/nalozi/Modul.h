#pragma once

namespace framework {
class FormRegistry;
}

namespace payroll::nalozi {

// The payment-order forms of payroll and other income and the payout list by current account,
// under their class names.
void registriraj(framework::FormRegistry& registar);

} // namespace payroll::nalozi
