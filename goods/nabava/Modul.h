#pragma once

namespace framework {
class FormRegistry;
}

namespace goods::nabava {

// Registers the purchasing screens by their class names.
void registriraj(framework::FormRegistry& registar);

} // namespace goods::nabava
