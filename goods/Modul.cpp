#include "goods/Modul.h"

#include "framework/FormRegistry.h"
#include "goods/stock/TfrmSkladisnoKnjizenje.h"

namespace goods {

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmSkladisnoKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmSkladisnoKnjizenje>(owner, args.Modul, args.VrijednostFiltera);
    });
}

} // namespace goods
