#include "goods/purchasing/Modul.h"

#include "framework/FormRegistry.h"
#include "goods/purchasing/TfrmNabavaKnjizenje.h"

namespace purchasing {

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmNabavaKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmNabavaKnjizenje>(
            owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul, args.VrijednostFiltera);
    });
}

} // namespace purchasing
