#pragma once

// Whether a newer exchange package for the till waits on the FTP server.

#include <QString>

namespace ado {
class TADOConnection;
}
namespace fiskal {
struct TFTPParametri;
}

namespace funkcije {

// The package of the unit is "naPOS_" + the unit's OznakaDatotekeIzvoza + "_" + entity ID + "_" +
// unit ID + ".zip" (braced GUIDs) in the server's folder. True when its modification time is
// later than the unit's FTPDatumVrijemeZadnjegPreuzimanja (1.1.2000 when empty), both at the
// two-second resolution of file times. False when the server, the unit, its mark or the file
// cannot be reached; no message.
bool ProvjeriFTPUvozNaPOS(ado::TADOConnection& conn, const fiskal::TFTPParametri& ftp,
                          const QString& RadnaOrganizacijaID, const QString& PoslovnaJedinicaID);

} // namespace funkcije
