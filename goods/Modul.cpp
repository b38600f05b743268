#include "goods/Modul.h"

#include "framework/FormRegistry.h"
#include "goods/stock/RegistriSkladista.h"
#include "goods/stock/TfrmSkladisnoDokumentiDodatno.h"
#include "goods/stock/TfrmSkladisnoKnjizenje.h"
#include "goods/stock/TfrmSkladisnoKnjizenjePerioda.h"
#include "goods/stock/TfrmSkladisnoPostavke.h"
#include "goods/stock/TfrmSkladisnoUvid.h"
#include "shell/dmMain.h"

namespace goods {

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmSkladisnoKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmSkladisnoKnjizenje>(owner, args.Modul, args.VrijednostFiltera);
    });
    registar.registerForm("TfrmSkladisnoUvid", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmSkladisnoUvid>(owner, args.Modul);
    });
    registar.registerForm("TfrmSkladisnoDokumentiDodatno",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmSkladisnoDokumentiDodatno>(owner, args.Modul);
                          });
    registar.registerForm(
        "TfrmSkladisnoPostavke", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            if (!shell::dmMain)
                return nullptr;
            return framework::CreateForm<TfrmSkladisnoPostavke>(owner, shell::dmMain->connMain);
        });
    registar.registerForm("TfrmSkladisnoKnjizenjePrimki", [](QWidget* owner, const framework::FormArgs&) {
        return framework::CreateForm<TfrmSkladisnoKnjizenjePerioda>(owner, KnjizenjePrimki());
    });
    registar.registerForm("TfrmSkladisnoKnjizenjeIzdatnica", [](QWidget* owner, const framework::FormArgs&) {
        return framework::CreateForm<TfrmSkladisnoKnjizenjePerioda>(owner, KnjizenjeIzdatnica());
    });
    RegistrirajRegistreSkladista(registar);
}

} // namespace goods
