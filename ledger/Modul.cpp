/*
 * Tells the form registry how to build the general ledger's screens. Registration stores one
 * factory under a class name and creates no window; the work is done when a factory is called. The
 * connection and the current entity are therefore looked up at opening time, so registering does
 * not need the data module yet, while opening most of these screens does.
 */
#include "ledger/Modul.h"

#include "framework/FormRegistry.h"
#include "ledger/Podaci.h"
#include "ledger/Registri.h"
#include "ledger/TfrmDijeljeniMaticniIspisKontnogPlana.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja.h"
#include "ledger/TfrmFinancijskoUvid.h"
#include "shell/dmMain.h"

#include <stdexcept>

namespace ledger {

namespace {

// Throws instead of returning a reference through a null pointer, so a screen opened before the
// data module exists ends in an exception and not in a crash.
ado::TADOConnection& veza() {
    if (!shell::dmMain)
        throw std::logic_error("ledger: the data module is not created");
    return shell::dmMain->connMain;
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmFinancijskoKontniPlan",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              // RunCreate follows the constructor because virtual calls made while
                              // a base class is still being constructed would not reach the
                              // derived form's overrides.
                              auto* f = new TfrmFinancijskoKontniPlan(owner, args.Modul);
                              f->RunCreate();
                              return f;
                          });
    RegistrirajRegistre(registar);
    registar.registerForm("TfrmFinancijskoPostavke",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmFinancijskoPostavke(owner, veza());
                          });
    registar.registerForm("TfrmDijeljeniMaticniIspisKontnogPlana",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              return new TfrmDijeljeniMaticniIspisKontnogPlana(owner, veza(), args.Modul);
                          });
    registar.registerForm(
        "TfrmFinancijskoUvid", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            // The entity is read anew at each opening and handed over as a value.
            auto* f = new TfrmFinancijskoUvid(owner, args.Modul, veza(), TrenutnaRadnaOrganizacija());
            f->RunCreate();
            return f;
        });
    registar.registerForm("TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              auto* f = new TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja(
                                  owner, veza(), TrenutnaRadnaOrganizacija());
                              f->RunCreate();
                              return f;
                          });
}

} // namespace ledger
