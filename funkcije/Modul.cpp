#include "funkcije/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/LozinkaPoslovnogSubjekta.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "funkcije/Okruzenje.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/ProvjerePokretanja.h"
#include "funkcije/Trigeri.h"
#include "platform/ado/EAbort.h"
#include "shell/CommonRights.h"
#include "shell/UslugeFiskalizacije.h"
#include "shell/UslugePoslovnogSubjekta.h"
#include "shell/dmMain.h"
#include <QTimer>

#include <stdexcept>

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
    // Without them a receipt of this session would be sent to an empty address.
    registar.registerRoutine(kRutinaFiskalnePostavke, [](const framework::RoutineCall&) {
        if (!shell::FiskalniObjekt)
            throw std::logic_error(
                "Fiskalni objekt sesije nije stvoren prije učitavanja fiskalnih postavki.");
        UcitajFiskalneSOAPPostavke(shell::dmMain->connMain, *shell::FiskalniObjekt);
    });
    // The main window's warning after a change of business entity: till receipts and sales
    // documents of the entity still without a JIR.
    shell::uslugeFiskalizacije().BrojNefiskaliziranihRacuna = [](ado::TADOConnection& conn,
                                                                 const QString& ro) {
        return BrojNefiskaliziranihRacuna(conn, ro, QString(), QString(), QString(), QString(), 0);
    };
    // The entity's access password, asked when the entity opens (at start-up and on a change).
    shell::uslugePoslovnogSubjekta().ProvjeriLozinkuPoslovnogSubjekta = [](const QString& ro) {
        return ProvjeriLozinkuPoslovnogSubjekta(shell::dmMain->connMain, ro);
    };
    shell::uslugePoslovnogSubjekta().UcitajWebApiParametre = [](bool webApiIniAktivan, QTimer& uvoz,
                                                                QTimer& izvoz, bool& uvozUkljucen,
                                                                bool& izvozUkljucen) {
        UcitajWebApiParametre(webApiIniAktivan,
                              UcitajWebApiPostavke(shell::dmMain->connMain, shell::dmMain->subjektText("ID")),
                              uvoz, izvoz, uvozUkljucen, izvozUkljucen);
    };
    // Before a document's header or line is inserted or saved: the triggers still fire, and a
    // remote workstation bound to one business unit changes documents of that unit only.
    framework::DokumentServisi& dokumenti = framework::dokumentServisi();
    dokumenti.ProvjeriOkidanjeTrigera = [] { ProvjeriOkidanjeTrigera(shell::dmMain->connMain, false); };
    dokumenti.ProvjeriPravoAzuriranjaPJ = [](const QString& pj) {
        return ProvjeriPravoAzuriranjaPJ(
            PravilaOveRadneStanice(shell::dmMain->connMain, shell::dmMain->subjektText("ID")), pj, true);
    };
    // The argument "web": the product web service is in use this run.
    registar.registerRoutine(kRutinaObavijestiPriPokretanju, [](const framework::RoutineCall& poziv) {
        ObavijestiPriPokretanju(shell::dmMain->connMain, shell::dmMain->subjektText("ID"),
                                poziv.argument == QLatin1String("web"));
    });
}

} // namespace funkcije
