#pragma once

// The shared document rules' one registration entry point: the item dialogs that the sales,
// purchasing and stock windows open over their current item by name.

namespace framework {
class FormRegistry;
}

namespace documents {

void registriraj(framework::FormRegistry& registar);

} // namespace documents
