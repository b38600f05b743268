#pragma once

namespace framework {
class FormRegistry;
}

namespace pos::izdokumenata {

// The receipt from open documents by class name (called once from pos::registriraj).
void RegistrirajRacunIzDokumenata(framework::FormRegistry& registar);

} // namespace pos::izdokumenata
