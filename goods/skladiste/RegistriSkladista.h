#pragma once

// The two small registries of the stock header's choices, as code-list descriptions: delivery
// and dispatch modes, and the kinds of accompanying documents.

namespace framework {
class FormRegistry;
}

namespace goods::skladiste {

void RegistrirajRegistreSkladista(framework::FormRegistry& registar);

} // namespace goods::skladiste
