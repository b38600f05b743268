#pragma once

#include "platform/ado/TADOConnection.h"
#include "platform/rtl/Hook.h"

#include <QString>

namespace shell {

// What the main window asks of the fiscal routines of the shared functions; their
// registration entry point sets them, and one called unset raises with its name.
struct UslugeFiskalizacije {
    // Receipts of the business entity still without a JIR (till and sales), for the warning
    // after a change of business entity.
    rtl::Hook<int(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID)> BrojNefiskaliziranihRacuna{
        "UslugeFiskalizacije::BrojNefiskaliziranihRacuna"};
};
UslugeFiskalizacije& uslugeFiskalizacije();

} // namespace shell
