#pragma once

// The sales printing module's one registration entry point: the document print dialog that
// the sales document forms open ("IspisDokumentaProdaje").

namespace framework {
class FormRegistry;
}

namespace sales::ispis {

void registriraj(framework::FormRegistry& registar);

} // namespace sales::ispis
