#pragma once

// The sales printing module's one registration entry point: the document print dialog that
// the sales document forms open ("IspisDokumentaProdaje") and the price list print that the
// selling price list register opens ("IspisProdajnogCjenika").

namespace framework {
class FormRegistry;
}

namespace sales::ispis {

void registriraj(framework::FormRegistry& registar);

} // namespace sales::ispis
