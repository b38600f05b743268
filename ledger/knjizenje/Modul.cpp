/*
 * Registers three forms and one routine under the names by which the rest of the program asks for
 * them. Registration only stores the lambdas; a form is created, or the routine run, when its name
 * is called for.
 */
#include "ledger/knjizenje/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "ledger/knjizenje/OsvjezavanjeTemeljnica.h"
#include "ledger/knjizenje/TfrmFinancijskoKarticaPoslovnihPartnera.h"
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"

#include <stdexcept>

namespace ledger::knjizenje {

void registriraj(framework::FormRegistry& r) {
    r.registerForm(QStringLiteral("TfrmFinancijskoKnjizenje"), [](QWidget* o, const framework::FormArgs& a) {
        // The journal alone also takes the filter value, so it can be opened on a given record;
        // the other two forms receive just the owner and the module.
        return new TfrmFinancijskoKnjizenje(o, a.Modul, a.VrijednostFiltera);
    });
    r.registerForm(QStringLiteral("TfrmFinancijskoKarticaPoslovnihPartnera"),
                   [](QWidget* o, const framework::FormArgs& a) {
                       return new TfrmFinancijskoKarticaPoslovnihPartnera(o, a.Modul);
                   });
    r.registerForm(QStringLiteral("TfrmFinancijskoIspravakOtvorenihIznosa"),
                   [](QWidget* o, const framework::FormArgs& a) {
                       return new TfrmFinancijskoIspravakOtvorenihIznosa(o, a.Modul);
                   });
    r.registerRoutine(QStringLiteral("OsvjeziZaglavljaIStavkeTemeljnica"), [](const framework::RoutineCall&) {
        // The connection is fetched at each run, not at registration, so it may be set up after
        // this function has been called.
        ado::TADOConnection* veza = framework::shellHooks().connMain;
        if (!veza)
            throw std::logic_error("OsvjeziZaglavljaIStavkeTemeljnica: no connection");
        OsvjeziZaglavljaIStavkeTemeljnica(*veza);
    });
}

} // namespace ledger::knjizenje
