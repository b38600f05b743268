#pragma once

namespace framework {
class FormRegistry;
}

namespace payroll::izvjestaji {

// The payroll report dialogs and the annual tax rates registry, under their class names.
void registriraj(framework::FormRegistry& registar);

} // namespace payroll::izvjestaji
