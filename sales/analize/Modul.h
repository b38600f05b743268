#pragma once

namespace framework {
class FormRegistry;
}

namespace sales::analize {

// The sales analyses' dialogs by the ribbon's form classes.
void registriraj(framework::FormRegistry& registar);

} // namespace sales::analize
