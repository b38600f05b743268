#pragma once

namespace framework {
class FormRegistry;
}

namespace goods::izvjestaji {

// The goods reports by the ribbon's form classes.
void registriraj(framework::FormRegistry& registar);

} // namespace goods::izvjestaji
