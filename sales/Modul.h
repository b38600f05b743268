#pragma once

// The sales module's one registration entry point: its screens and routines join the
// registry that the ribbon and the entity chooser open them through.

namespace framework {
class FormRegistry;
}

namespace sales {

void registriraj(framework::FormRegistry& registar);

} // namespace sales
