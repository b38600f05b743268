#pragma once

// The stock module's one registration entry point: its screens join the registry that the
// "Skladišno" ribbon tab opens them through.

namespace framework {
class FormRegistry;
}

namespace goods {

void registriraj(framework::FormRegistry& registar);

} // namespace goods
