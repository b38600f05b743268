#pragma once

#include "platform/rtl/Hook.h"

#include <QString>

class QTimer;

namespace shell {

// What the opening of a business entity asks of the shared functions; their registration entry
// point sets it, and one called unset raises with its name.
struct UslugePoslovnogSubjekta {
    // Asks the entity's own access password when it has one; true when the entity may open.
    rtl::Hook<bool(const QString& RadnaOrganizacijaID)> ProvjeriLozinkuPoslovnogSubjekta{
        "UslugePoslovnogSubjekta::ProvjeriLozinkuPoslovnogSubjekta"};
    // The web-shop timers of the main window from the current entity's web API settings:
    // both stopped and their flags cleared, then each started that its settings switch on.
    rtl::Hook<void(bool webApiIniAktivan, QTimer& timerWebApiImportNaWeb, QTimer& timerWebApiExportSaWeba,
                   bool& WebApiAutoImportRobeUkljucen, bool& WebApiAutoExportNarudzbeUkljucen)>
        UcitajWebApiParametre{"UslugePoslovnogSubjekta::UcitajWebApiParametre"};
    // A tick of the goods-export timer while it is armed: one silent goods export run.
    rtl::Hook<void()> AutomatskiImportRobeNaWeb{"UslugePoslovnogSubjekta::AutomatskiImportRobeNaWeb"};
    // Whether the web API settings form is open with its row being edited: a tick of either
    // web-shop timer then asks for the row to be saved first.
    rtl::Hook<bool()> PostavkeWebAPIUUredjivanju{"UslugePoslovnogSubjekta::PostavkeWebAPIUUredjivanju"};
};
UslugePoslovnogSubjekta& uslugePoslovnogSubjekta();

} // namespace shell
