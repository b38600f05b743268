#pragma once

namespace framework {
class FormRegistry;
}

namespace purchasing {

// Registers the purchasing screens by their class names.
void registriraj(framework::FormRegistry& registar);

} // namespace purchasing
