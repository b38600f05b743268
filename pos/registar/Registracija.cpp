#include "pos/registar/Registracija.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "pos/registar/TfrmPOSEvidencijaRacuna.h"
#include "pos/sale/UslugeProdaje.h"

#include <stdexcept>

namespace pos {

void RegistrirajEvidenciju(framework::FormRegistry& registar) {
    // The POS tab's "Evidencija računa" (its rights are checked by the action).
    registar.registerForm("TfrmPOSEvidencijaRacuna", [](QWidget* owner, const framework::FormArgs& a) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        if (!conn)
            throw std::logic_error("TfrmPOSEvidencijaRacuna: no main connection");
        const StanjeGlavnogProzora s = uslugeProdaje().DajStanjeGlavnogProzora();
        return static_cast<QWidget*>(new TfrmPOSEvidencijaRacuna(owner, *conn, a.Modul, a.VrijednostFiltera,
                                                                 s.RadnaOrganizacijaID,
                                                                 s.kontekst.DefaultPOSBlagajnaID, QString()));
    });
}

} // namespace pos
