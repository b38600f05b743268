#include "fiskal/modul/Modul.h"

#include "fiskal/modul/NaknadnaFiskalizacija.h"
#include "fiskal/modul/RadnoVrijemeZahtjevi.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"

namespace fiskal {

void registriraj(framework::FormRegistry& r) {
    // The working-hours exchange looks the unit's certificate up on the program's connection.
    radnovrijeme::PostaviVezu(framework::shellHooks().connMain);
    r.registerRoutine(QStringLiteral("PokreniNaknadnuFiskalizaciju"), [](const framework::RoutineCall& c) {
        PokreniNaknadnuFiskalizaciju(false, false, QString(), c.Modul, QString(), QString());
    });
}

} // namespace fiskal
