/*
 * Registers a factory under each form's name; a factory reads the current entity when the form is
 * opened, so the form starts with the entity chosen at that moment.
 */
#include "payroll/hr/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "payroll/hr/Registri.h"
#include "payroll/hr/TfrmKadrovskaDjelatnici.h"
#include "payroll/hr/TfrmKadrovskaIspis.h"
#include "payroll/hr/TfrmKadrovskaReplikacija.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/dmMain.h"

namespace payroll::hr {

// Answers an empty string when there is no data module or its entity query is closed or without
// rows.
QString TrenutnaRadnaOrganizacija() {
    if (!shell::dmMain)
        return {};
    ado::TADOQuery& ro = shell::dmMain->qRadneOrganizacije;
    return ro.Active() && !ro.IsEmpty() ? ro.FieldByName("ID").AsString() : QString();
}

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmKadrovskaDjelatnici", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            auto* f = new TfrmKadrovskaDjelatnici(owner, a.Modul, TrenutnaRadnaOrganizacija());
            // Runs on the fully constructed form, before the registry gets it.
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmKadrovskaReplikacija", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            return new TfrmKadrovskaReplikacija(owner, a.Modul, TrenutnaRadnaOrganizacija(),
                                                framework::shellHooks().NazivRadneOrganizacije());
        });
    // The function itself is passed, not its result, so the entity is not fixed at registration
    // time.
    RegistrirajRegistre(registar, &TrenutnaRadnaOrganizacija);
    RegistrirajIzvjestaje(registar, &TrenutnaRadnaOrganizacija);
}

} // namespace payroll::hr
