#include "crafts/Modul.h"

#include "crafts/RegistriObrtnika.h"
#include "crafts/TfrmObrtniciKnjiga.h"
#include "crafts/TfrmObrtniciKnjizenje.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "ledger/Knjige.h"
#include "ledger/Registri.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/knjizenje/TfrmFinancijskoKarticaPoslovnihPartnera.h"

namespace crafts {

void registriraj(framework::FormRegistry& registar) {
    RegistrirajKnjige(registar);
    RegistrirajRegistre(registar);
    for (const sales::Sifarnik* opis :
         {&ledger::OpisDokumenata(ledger::Obrtnici()), &ledger::OpisPredlozaka(ledger::Obrtnici())})
        ledger::RegistrirajSifarnik(registar, *opis);
    registar.registerForm("TfrmObrtniciIspravakOtvorenihIznosa",
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              return new ledger::knjizenje::TfrmFinancijskoIspravakOtvorenihIznosa(
                                  owner, a.Modul, ledger::Obrtnici());
                          });
    registar.registerForm(
        "TfrmObrtniciKnjizenje", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            const QString filter =
                a.VrijednostFiltera.isEmpty() && framework::shellHooks().connMain
                    ? TfrmObrtniciKnjizenje::NazivZadanogDokumenta(*framework::shellHooks().connMain,
                                                                   a.zadanaPostavka, ledger::Obrtnici())
                    : a.VrijednostFiltera;
            return new TfrmObrtniciKnjizenje(owner, a.Modul, filter);
        });
    registar.registerForm("TfrmObrtniciPostavke", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new ledger::TfrmFinancijskoPostavke(owner, *framework::shellHooks().connMain,
                                                   ledger::Obrtnici());
    });
}

} // namespace crafts
