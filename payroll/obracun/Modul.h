#pragma once

namespace framework {
class FormRegistry;
}

namespace payroll::obracun {

// Registers the payroll calculation window.
void registriraj(framework::FormRegistry& registar);

} // namespace payroll::obracun
