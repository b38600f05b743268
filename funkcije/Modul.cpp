#include "funkcije/Modul.h"

#include "framework/FormRegistry.h"
#include "funkcije/ProvjerePokretanja.h"
#include "platform/ado/EAbort.h"
#include "shell/CommonRights.h"
#include "shell/dmMain.h"

namespace funkcije {

void registriraj(framework::FormRegistry& registar) {
    // The start-up steps the main window runs by name; a silent abort ends the program.
    registar.registerRoutine(kRutinaProvjeraOkruzenja, [](const framework::RoutineCall&) {
        if (!ProvjeraOkruzenjaPriPokretanju(shell::PutanjaPrograma()))
            ado::Abort();
    });
    registar.registerRoutine(kRutinaProvjereNakonPrijave, [](const framework::RoutineCall&) {
        ProvjereNakonPrijave(shell::dmMain->connMain, shell::dmMain->subjektText("Naziv"));
    });
    // The argument "web": the product web service is in use this run.
    registar.registerRoutine(kRutinaObavijestiPriPokretanju, [](const framework::RoutineCall& poziv) {
        ObavijestiPriPokretanju(shell::dmMain->connMain, shell::dmMain->subjektText("ID"),
                                poziv.argument == QLatin1String("web"));
    });
}

} // namespace funkcije
