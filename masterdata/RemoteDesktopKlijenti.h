#pragma once

// "Remote Desktop klijenti": the client computers of remote-desktop sessions allowed to work with
// the current business entity, each with its default business unit per module and the one unit
// whose data it may change. The register is a code list of the entity on the code-list window;
// the unit lists hold the entity's units (the default lists those of the module).

#include "masterdata/SifarnikRadneOrganizacije.h"

namespace masterdata {

// The register's description; the window made for the entity.
const masterdata::Sifarnik& OpisRemoteDesktopKlijenata();
masterdata::TfrmSifarnik* NapraviRemoteDesktopKlijente(QWidget* owner, const QString& modul,
                                                       const QString& radnaOrganizacijaID);

// The text of the register's "?".
QString PomocRemoteDesktopKlijenata();

} // namespace masterdata
