/*
 * Registers a factory for the staff sign-in form under its class name. Each run of the factory
 * checks the data module, then the access right, and only then builds the form on the main
 * connection.
 */
#include "pos/osoblje/RegistracijaOsoblja.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "pos/osoblje/TfrmFakturiranjePrijavaOdjavaDjelatnika.h"
#include "shell/dmMain.h"

#include <stdexcept>

namespace pos::osoblje {

void RegistrirajPrijavuDjelatnika(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmFakturiranjePrijavaOdjavaDjelatnika",
        [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            if (!shell::dmMain)
                throw std::logic_error("TfrmFakturiranjePrijavaOdjavaDjelatnika: no data module");
            if (!framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pristup"),
                                                true))
                return nullptr;
            // The organisation id is read from the query's current row when the form is built; a
            // closed or empty query gives an empty id.
            ado::TADOQuery& ro = shell::dmMain->qRadneOrganizacije;
            const QString roID =
                ro.Active() && !ro.IsEmpty() ? ro.FieldByName(QStringLiteral("ID")).AsString() : QString();
            return new TfrmFakturiranjePrijavaOdjavaDjelatnika(owner, shell::dmMain->connMain, roID);
        });
}

} // namespace pos::osoblje
