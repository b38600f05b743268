#pragma once

namespace framework {
class FormRegistry;
}

namespace payroll::uredsko {

// The office registry's windows under the class names its ribbon names: the registry log, the
// case listing and the six registries.
void registriraj(framework::FormRegistry& registar);

} // namespace payroll::uredsko
