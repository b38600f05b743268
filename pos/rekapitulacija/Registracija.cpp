/*
 * Registers the receipt recapitulation window under its class name, with a factory that gathers
 * connection, entity and till each time the window is opened.
 */
#include "pos/rekapitulacija/Registracija.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/rekapitulacija/TfrmPOSRekapitulacijaRacuna.h"

#include <stdexcept>

namespace pos::rekapitulacija {

void RegistrirajRekapitulaciju(framework::FormRegistry& registar) {
    // The sale screen's "Rekapitulacija računa" (Ctrl+U): the screen's till, else the workstation's.
    registar.registerForm("TfrmPOSRekapitulacijaRacuna", [](QWidget* owner, const framework::FormArgs&) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSRekapitulacijaRacuna: no main connection");
        const prodaja::StanjeGlavnogProzora s = prodaja::uslugeProdaje().DajStanjeGlavnogProzora();
        QString blagajna = s.kontekst.DefaultPOSBlagajnaID;
        // The cast gives null for any other owner, null included, and the workstation's default
        // till then stays. When the sale screen is the owner its till wins, even if the ID there
        // is empty.
        if (auto* zaslon = qobject_cast<prodaja::TfrmPOSKnjizenjeNovo*>(owner))
            blagajna = zaslon->blagajna.ID;
        return static_cast<QWidget*>(
            new TfrmPOSRekapitulacijaRacuna(owner, *conn, s.RadnaOrganizacijaID, blagajna));
    });
}

} // namespace pos::rekapitulacija
