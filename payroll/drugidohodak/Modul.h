#pragma once

namespace framework {
class FormRegistry;
}

namespace payroll::drugidohodak {

// Registers the other-income calculation and the groups of persons under the names the ribbon opens.
void registriraj(framework::FormRegistry& registar);

} // namespace payroll::drugidohodak
