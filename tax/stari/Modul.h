#pragma once

namespace framework {
class FormRegistry;
}

namespace tax::stari {

// Registers the VAT return windows of the layouts 2010.01, 2012.03 and 2013.01 of the three
// ledgers by their class names.
void registriraj(framework::FormRegistry& r);

} // namespace tax::stari
