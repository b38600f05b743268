#pragma once

// The service work orders' one registration entry point: the work-order form joins the
// registry under the class name the ribbon's "Radni nalozi" opens.

namespace framework {
class FormRegistry;
}

namespace sales::servis {

void registriraj(framework::FormRegistry& registar);

} // namespace sales::servis
