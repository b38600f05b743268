#pragma once

namespace framework {
class FormRegistry;
}

namespace pos::dokumenti {

// The generator window under the form class of the POS tab's action (the database owner only).
void RegistrirajDokumenteIzProdaje(framework::FormRegistry& registar);

} // namespace pos::dokumenti
