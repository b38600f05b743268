#pragma once

// The sales overview module's one registration entry point: the overview of sales documents
// ("TfrmFakturiranjeUvid", with invoicing, charge documents and e-mail from a selection) and
// the two generators the document forms open over their current document.

namespace framework {
class FormRegistry;
}

namespace sales::pregled {

void registriraj(framework::FormRegistry& registar);

} // namespace sales::pregled
