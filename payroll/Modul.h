#pragma once

// The payroll module's one registration entry point: every subsystem of payroll/ (human
// resources first) joins the registry the ribbon opens its windows through.

namespace framework {
class FormRegistry;
}

namespace payroll {

void registriraj(framework::FormRegistry& registar);

} // namespace payroll
