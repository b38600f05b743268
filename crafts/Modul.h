#pragma once

// The craftsmen's books' own forms under the class names their ribbon tab opens: the posting
// screen (the ledger's posting screen over the craftsmen's tables, with the receipts-and-expenses
// entry and the closing of invoices) and the settings of the books.

namespace framework {
class FormRegistry;
}

namespace crafts {

void registriraj(framework::FormRegistry& registar);

} // namespace crafts
