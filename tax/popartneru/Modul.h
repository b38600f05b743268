#pragma once

namespace framework {
class FormRegistry;
}

namespace tax::popartneru {

// Registers the six books by business partner by their class names.
void registriraj(framework::FormRegistry& r);

} // namespace tax::popartneru
