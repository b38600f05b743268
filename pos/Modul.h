#pragma once

// The till module's one registration entry point: its screens and dialogs join the registry
// that the ribbon opens them through.

namespace framework {
class FormRegistry;
}

namespace pos {

void registriraj(framework::FormRegistry& registar);

} // namespace pos
