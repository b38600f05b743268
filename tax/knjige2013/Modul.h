#pragma once

namespace framework {
class FormRegistry;
}

namespace tax::knjige2013 {

// The four VAT invoice books of layout 2013.07 by their class names.
void registriraj(framework::FormRegistry& r);

} // namespace tax::knjige2013
