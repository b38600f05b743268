#pragma once

// What the fiscal module calls of the receipt builders that funkcije/ owns. Its entry point
// sets them when the builders are there; called unset, a hook raises with its name.

#include "platform/rtl/Hook.h"

#include <QString>

namespace fiskalmodul {

struct FiskalneUsluge {
    // Builds and sends the receipt request of a header ("POSBlagajna" or "Fakturiranje"),
    // stores the protective code and the JIR (or marks the receipt for later delivery);
    // true when a JIR was stored.
    rtl::Hook<bool(const QString& prefiks, const QString& zaglavljeID, bool ignorirajGreske,
                   bool preskociSlanje)>
        FiskalizirajRacun{"FiskalneUsluge::FiskalizirajRacun"};
    // The same for the tip of a till receipt.
    rtl::Hook<bool(const QString& prefiks, const QString& zaglavljeID)> FiskalizirajNagradu{
        "FiskalneUsluge::FiskalizirajNagradu"};
};

FiskalneUsluge& fiskalneUsluge();

} // namespace fiskalmodul
