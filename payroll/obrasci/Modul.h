#pragma once

namespace framework {
class FormRegistry;
}

namespace payroll::obrasci {

// Registers the JOPPD form and the registries of its code lists.
void registriraj(framework::FormRegistry& registar);

} // namespace payroll::obrasci
