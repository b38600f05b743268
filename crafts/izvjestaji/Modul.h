#pragma once

namespace framework {
class FormRegistry;
}

namespace crafts::izvjestaji {

// The craftsmen's report forms, by the class names of the ribbon.
void registriraj(framework::FormRegistry& registar);

} // namespace crafts::izvjestaji
