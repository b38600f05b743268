#pragma once

namespace framework {
class FormRegistry;
}

namespace goods::alati {

// Registers the stock tools' screens by their class names.
void registriraj(framework::FormRegistry& registar);

} // namespace goods::alati
