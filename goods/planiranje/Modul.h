#pragma once

namespace framework {
class FormRegistry;
}

namespace goods::planiranje {

// Registers the production planning screens by their class names.
void registriraj(framework::FormRegistry& registar);

} // namespace goods::planiranje
