#pragma once

// Payroll parameters' one registration entry point: the registries of contributions, taxes,
// wage kinds and units, run parameters, creditors and deductions, and the posting settings join
// the registry the ribbon opens them through.

namespace framework {
class FormRegistry;
}

namespace payroll::parametri {

void registriraj(framework::FormRegistry& registar);

} // namespace payroll::parametri
