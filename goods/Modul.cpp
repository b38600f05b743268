/*
 * Fills the form registry with the stock screens, each as a name paired with a function that
 * creates the form. Registering creates no form: the functions run when a screen is opened and get
 * the owner widget and the arguments of that opening. The lists of the stock module are added at
 * the end by their own function.
 */
#include "goods/Modul.h"

#include "framework/FormRegistry.h"
#include "goods/skladiste/RegistriSkladista.h"
#include "goods/skladiste/TfrmSkladisnoDokumentiDodatno.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenjePerioda.h"
#include "goods/skladiste/TfrmSkladisnoPostavke.h"
#include "goods/skladiste/TfrmSkladisnoUvid.h"
#include "shell/dmMain.h"

namespace goods {

void registriraj(framework::FormRegistry& registar) {
    // Besides the module, this screen also receives the filter value from the opening arguments.
    registar.registerForm("TfrmSkladisnoKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<skladiste::TfrmSkladisnoKnjizenje>(owner, args.Modul,
                                                                        args.VrijednostFiltera);
    });
    registar.registerForm("TfrmSkladisnoUvid", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<skladiste::TfrmSkladisnoUvid>(owner, args.Modul);
    });
    registar.registerForm(
        "TfrmSkladisnoDokumentiDodatno", [](QWidget* owner, const framework::FormArgs& args) {
            return framework::CreateForm<skladiste::TfrmSkladisnoDokumentiDodatno>(owner, args.Modul);
        });
    registar.registerForm(
        "TfrmSkladisnoPostavke", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // The connection is looked up at opening and not at registration. Without the main
            // data module there is none to pass on, so the result is no form.
            if (!shell::dmMain)
                return nullptr;
            return framework::CreateForm<skladiste::TfrmSkladisnoPostavke>(owner, shell::dmMain->connMain);
        });
    // This name and the next open the same form class; only the posting description passed to it,
    // for receipts or for issues, differs.
    registar.registerForm("TfrmSkladisnoKnjizenjePrimki", [](QWidget* owner, const framework::FormArgs&) {
        return framework::CreateForm<skladiste::TfrmSkladisnoKnjizenjePerioda>(owner,
                                                                               skladiste::KnjizenjePrimki());
    });
    registar.registerForm("TfrmSkladisnoKnjizenjeIzdatnica", [](QWidget* owner, const framework::FormArgs&) {
        return framework::CreateForm<skladiste::TfrmSkladisnoKnjizenjePerioda>(
            owner, skladiste::KnjizenjeIzdatnica());
    });
    skladiste::RegistrirajRegistreSkladista(registar);
}

} // namespace goods
