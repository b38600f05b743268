#include "pos/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "pos/dijalozi/Dijalozi.h"
#include "pos/nakon/Registracija.h"
#include "pos/naplata/Registracija.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/sale/OkruzenjeOtvaranjaProdaje.h"
#include "pos/sale/TfrmIzborPOSBojaZaInicijalizaciju.h"
#include "pos/sale/UslugeProdaje.h"
#include "pos/uredaji/Registracija.h"
#include "shell/dmMain.h"

#include <stdexcept>

namespace pos {

void registriraj(framework::FormRegistry& registar) {
    RegistrirajRegistrePOS(registar);
    RegistrirajDijalogePOS(registar);
    RegistrirajIspravke(registar);
    RegistrirajUredaje(registar);
    registar.registerForm("TfrmIzborPOSBojaZaInicijalizaciju", [](QWidget* owner,
                                                                  const framework::FormArgs&) {
        if (!shell::dmMain)
            throw std::logic_error("TfrmIzborPOSBojaZaInicijalizaciju: no data module");
        return static_cast<QWidget*>(new TfrmIzborPOSBojaZaInicijalizaciju(owner, shell::dmMain->connMain));
    });
    // The POS tab's openers: the main window's till context in, the chosen till and clerk out.
    registar.registerRoutine("POSKnjizenjeIzdavanjeNovihRacuna", [](const framework::RoutineCall& poziv) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("POSKnjizenjeIzdavanjeNovihRacuna: no main connection");
        UslugeProdaje& u = uslugeProdaje();
        StanjeGlavnogProzora stanje = u.DajStanjeGlavnogProzora();
        OkruzenjeOtvaranjaProdaje okruzenje(*conn, poziv.host, stanje);
        ribbon::POSOtvaranjeProdaje otvaranje(okruzenje, stanje.kontekst);
        try {
            otvaranje.izvrsi(poziv.argument);
        } catch (...) {
            u.SpremiKontekstBlagajne(stanje.kontekst);
            throw;
        }
        u.SpremiKontekstBlagajne(stanje.kontekst);
    });
    RegistrirajNaplatu();
    // The waiters' server comes with its own part; until then the cashier is told that it is
    // not there yet.
    UslugeProdaje& u = uslugeProdaje();
    u.PokreniPosHttpServer = [](TfrmPOSKnjizenjeNovo&, QString& status) {
        status = QString::fromUtf8(kPosServerNijeDostupan);
        framework::WarningBox(status);
        return false;
    };
}

} // namespace pos
