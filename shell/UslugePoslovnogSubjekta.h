#pragma once

#include "platform/rtl/Hook.h"

#include <QString>

namespace shell {

// What the opening of a business entity asks of the shared functions; their registration entry
// point sets it, and one called unset raises with its name.
struct UslugePoslovnogSubjekta {
    // Asks the entity's own access password when it has one; true when the entity may open.
    rtl::Hook<bool(const QString& RadnaOrganizacijaID)> ProvjeriLozinkuPoslovnogSubjekta{
        "UslugePoslovnogSubjekta::ProvjeriLozinkuPoslovnogSubjekta"};
};
UslugePoslovnogSubjekta& uslugePoslovnogSubjekta();

} // namespace shell
