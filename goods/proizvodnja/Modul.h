#pragma once

namespace framework {
class FormRegistry;
}

namespace goods::proizvodnja {

// Registers the production screens by their class names.
void registriraj(framework::FormRegistry& registar);

} // namespace goods::proizvodnja
