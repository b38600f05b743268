#pragma once

// What the VAT-book screens need of the running program besides the shared connection
// (framework::shellHooks().connMain): the business entity in use and the logged-in user's
// UserID, whose rows of the ledger settings apply. The module's entry point fills the hooks
// from the main data module; a hook left unset raises with its name.

#include "platform/rtl/Hook.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger::pdv {

struct Okruzenje {
    rtl::Hook<QString()> RadnaOrganizacijaID{"ledger::pdv::Okruzenje::RadnaOrganizacijaID"};
    rtl::Hook<int()> KorisnikID{"ledger::pdv::Okruzenje::KorisnikID"};
};

Okruzenje& okruzenje();
// The shared connection; raises when the program has none.
ado::TADOConnection& veza();

} // namespace ledger::pdv
