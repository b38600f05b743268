#pragma once

// The price-change records module's one registration entry point: the record window
// "TfrmFakturiranjeZapisnikOPromjeniCijena" that the sales, purchasing and POS ribbons open, and
// the dialogs the document forms open over themselves: quick add of goods
// ("DodavanjeRobeUsluge"), type-of-work lines ("UnosVrstePosla"), the header filter
// ("FiltriranjeDokumenata") and the item date and shelf life ("UnosDatumaIRokaUpotrebe").

namespace framework {
class FormRegistry;
}

namespace sales::cjenik {

void registriraj(framework::FormRegistry& registar);

} // namespace sales::cjenik
