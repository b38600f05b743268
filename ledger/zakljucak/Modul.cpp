#include "ledger/zakljucak/Modul.h"

#include "framework/FormRegistry.h"
#include "ledger/zakljucak/TfrmFinancijskoGodisnjiPrijenos.h"
#include "ledger/zakljucak/TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera.h"
#include "ledger/zakljucak/TfrmFinancijskoZatvaranjeKlase.h"

namespace ledger::zakljucak {

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmFinancijskoGodisnjiPrijenos",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmFinancijskoGodisnjiPrijenos(owner);
                          });
    registar.registerForm("TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera(owner);
                          });
    registar.registerForm("TfrmFinancijskoZatvaranjeKlase7",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmFinancijskoZatvaranjeKlase7(owner);
                          });
    registar.registerForm("TfrmFinancijskoZatvaranjeKlase4",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmFinancijskoZatvaranjeKlase4(owner);
                          });
}

} // namespace ledger::zakljucak
