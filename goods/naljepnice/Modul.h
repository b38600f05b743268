#pragma once

namespace framework {
class FormRegistry;
}

namespace goods::naljepnice {

// The label and declaration forms by the ribbon's form classes.
void registriraj(framework::FormRegistry& registar);

} // namespace goods::naljepnice
