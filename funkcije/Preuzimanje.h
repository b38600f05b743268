#pragma once

// Fetching a small file over HTTP into a text, the last file of a folder that matches a mask,
// and the reset of the connection's context information (with the program's reaction to a
// lost database connection). NoviGUID is in Upiti.h.

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace funkcije {

// GET of the address; the body, or empty after reporting the error: with the switch in a
// message box, else in the small progress window shown for `trajanjeMs` (2 s in the program).
QString URLDownloadToString(const QString& url, bool prikaziKaoPoruku, int trajanjeMs = 2000);

// The last file name (without the folder) of the folder's files matching the mask, in name
// order; empty when none matches or the folder is missing.
QString DohvatiZadnjuDatotekuUMapi(const QString& mapa, const QString& maska);

// Clears the connection's context information. A lost connection shows the connection-loss
// dialog and asks the application to close (the answer is still true); any other error
// shows its message and aborts silently.
bool PonistiContextInfo(ado::TADOConnection& conn);

} // namespace funkcije
