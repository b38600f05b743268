#include "pos/uredaji/Registracija.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "pos/sale/TfrmPOSKnjizenjeNovo.h"
#include "pos/uredaji/TfrmPOSKeksPayProvjeraPlacanjaRacuna.h"

#include <stdexcept>

namespace pos {

void RegistrirajUredaje(framework::FormRegistry& registar) {
    registar.registerForm("TfrmPOSKeksPayProvjeraPlacanjaRacuna", [](QWidget* owner,
                                                                     const framework::FormArgs&) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSKeksPayProvjeraPlacanjaRacuna: no main connection");
        auto* zaslon = qobject_cast<TfrmPOSKnjizenjeNovo*>(owner);
        if (!zaslon)
            throw std::logic_error("TfrmPOSKeksPayProvjeraPlacanjaRacuna: opened without the sale screen");
        auto* f = new TfrmPOSKeksPayProvjeraPlacanjaRacuna(owner, *conn, UslugeKeksPayPrograma(*conn));
        f->FRadnaOrganizacijaID = zaslon->blagajna.RadnaOrganizacijaID;
        f->FPoslovnaJedinicaID = zaslon->blagajna.PoslovnaJedinicaID;
        f->FPOSBlagajnaID = zaslon->blagajna.ID;
        f->FDefPoslJedID = zaslon->blagajna.PoslovnaJedinicaID;
        return static_cast<QWidget*>(f);
    });
}

} // namespace pos
