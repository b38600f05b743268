#pragma once

namespace framework {
class FormRegistry;
}

namespace goods::inventura {

// Registers the stock-taking screens by their class names.
void registriraj(framework::FormRegistry& registar);

} // namespace goods::inventura
