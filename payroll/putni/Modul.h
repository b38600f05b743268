#pragma once

namespace framework {
class FormRegistry;
}

namespace payroll::putni {

// The travel orders' windows under the class names the ribbon names: the entry form, the print
// by period, the settings and the five registries.
void registriraj(framework::FormRegistry& registar);

} // namespace payroll::putni
