#pragma once

namespace framework {
class FormRegistry;
}

namespace tax::ura {

// Registers the received-invoice book forms by their class names.
void registriraj(framework::FormRegistry& r);

} // namespace tax::ura
