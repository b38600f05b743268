#include "tax/ura/Modul.h"

#include "framework/FormRegistry.h"
#include "tax/ura/FinancijskoIspisKnjigaUlaznihRacuna_v202301.h"

namespace tax::ura {

void registriraj(framework::FormRegistry& r) {
    r.registerForm("TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301",
                   [](QWidget* o, const framework::FormArgs&) {
                       return new TfrmFinancijskoIspisKnjigaUlaznihRacuna_v202301(o);
                   });
}

} // namespace tax::ura
