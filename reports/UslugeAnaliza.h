#pragma once

// What the sales analyses use of the running program beyond the framework's hooks: the
// workstation's defaults that the main window keeps, the subsequent fiscalization window and
// the backup after a register closing. The module's entry point sets the first four (the backup
// joins the administration module: the composition root sets it); a hook called unset
// raises rtl::EHookNotSet with its name.

#include "platform/rtl/Hook.h"

#include <QString>

namespace reports {

struct UslugeAnaliza {
    // The main window's default cash-sale document kind (braced ID; empty when none).
    rtl::Hook<QString()> DefaultGOTDokumentFakturiranjaID{"UslugeAnaliza::DefaultGOTDokumentFakturiranjaID"};
    // The business unit of the workstation's till (braced ID; empty when none).
    rtl::Hook<QString()> DefaultPOSPoslovnaJedinicaID{"UslugeAnaliza::DefaultPOSPoslovnaJedinicaID"};
    // The till register chosen at the workstation's start (braced ID; empty when none).
    rtl::Hook<QString()> DefaultPOSBlagajnaID{"UslugeAnaliza::DefaultPOSBlagajnaID"};
    // The subsequent fiscalization window, modal, for the unit and the document kind of a register.
    rtl::Hook<void(bool preskociProvjeruPrava, const QString& poslovnaJedinicaID, const QString& dokumentID)>
        PokreniNaknadnuFiskalizaciju{"UslugeAnaliza::PokreniNaknadnuFiskalizaciju"};
    // The backup after a register closing (its folders, its progress window, its thread).
    rtl::Hook<void()> PokreniBackupPoZakljuckuBlagajne{"UslugeAnaliza::PokreniBackupPoZakljuckuBlagajne"};
};

UslugeAnaliza& uslugeAnaliza();

} // namespace reports
