#include "ledger/knjizenje/Modul.h"

#include "framework/FormRegistry.h"
#include "ledger/knjizenje/TfrmFinancijskoKarticaPoslovnihPartnera.h"
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"

namespace ledger::knjizenje {

void registriraj(framework::FormRegistry& r) {
    r.registerForm(QStringLiteral("TfrmFinancijskoKnjizenje"), [](QWidget* o, const framework::FormArgs& a) {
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
}

} // namespace ledger::knjizenje
