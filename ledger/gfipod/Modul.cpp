/*
 * Registers the statement forms under their class names, so that the registry can create one by
 * its text name. Each registration stores a factory function, and no form is built until that
 * function is called.
 */
#include "ledger/gfipod/Modul.h"

#include "framework/FormRegistry.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v200903.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v201001.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v201701.h"
#include "ledger/gfipod/TfrmNeprofitnoIspisObrazacFINORefStr.h"
#include "ledger/gfipod/TfrmNeprofitnoIspisObrazacGPRIZNPF.h"
#include "ledger/gfipod/TfrmObrtniciIspisObrazacPPPI.h"

namespace ledger::gfipod {

namespace {

// The lambda captures nothing; the form's type comes from the template argument. The name is
// passed separately, so the two must be kept in step at each call.
template <typename Forma> void forma(framework::FormRegistry& registar, const char* ime) {
    registar.registerForm(QString::fromLatin1(ime),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              auto* f = new Forma(owner);
                              // Runs after the constructor has finished, when virtual calls
                              // already reach the concrete form's own overrides.
                              f->RunCreate();
                              return f;
                          });
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    forma<TfrmFinancijskoIspisObrazacGFIPOD_v201701>(registar, "TfrmFinancijskoIspisObrazacGFIPOD_v201701");
    forma<TfrmFinancijskoIspisObrazacGFIPOD_v201001>(registar, "TfrmFinancijskoIspisObrazacGFIPOD_v201001");
    forma<TfrmFinancijskoIspisObrazacGFIPOD_v200903>(registar, "TfrmFinancijskoIspisObrazacGFIPOD_v200903");
    forma<TfrmNeprofitnoIspisObrazacGPRIZNPF>(registar, "TfrmNeprofitnoIspisObrazacGPRIZNPF");
    forma<TfrmNeprofitnoIspisObrazacFINORefStr>(registar, "TfrmNeprofitnoIspisObrazacFINORefStr");
    forma<TfrmObrtniciIspisObrazacPPPI>(registar, "TfrmObrtniciIspisObrazacPPPI");
}

} // namespace ledger::gfipod
