/*
 * Ties the stock-taking screens to the form registry: a class name is the key, and a small
 * function that builds the screen is stored under it. Registration itself creates no screen. When
 * such a function is called it gets the owner widget and the form arguments, and hands on what
 * that screen's constructor takes.
 */
#include "goods/inventura/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "goods/inventura/TfrmNabavaGeneriranjeDokumentaInventure.h"
#include "goods/inventura/TfrmNabavaGeneriranjeDokumentaInventureIzExcela.h"
#include "goods/inventura/TfrmNabavaInteraktivniUnosInventurnogStanja.h"
#include "goods/inventura/TfrmSkladisnoInventurnaKartica.h"
#include "goods/inventura/TfrmSkladisnoIspisInventurnaLista.h"
#include "goods/inventura/TfrmSkladisnoIspisPredinventurnaLista.h"
#include "goods/inventura/TfrmSkladisnoObradaInventure.h"
#include "goods/inventura/TfrmSkladisnoUnosInventurnogStanja.h"

namespace goods::inventura {

// The keys are plain strings that the compiler doesn't compare with the classes, so renaming a
// class leaves its key as it was.
void registriraj(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmSkladisnoUnosInventurnogStanja", [](QWidget* owner, const framework::FormArgs& args) {
            return framework::CreateForm<TfrmSkladisnoUnosInventurnogStanja>(owner, args.Modul);
        });
    // The module text is fixed here, so a Modul passed in the arguments has no effect on this
    // screen.
    registar.registerForm("TfrmSkladisnoInventurnaKartica", [](QWidget* owner, const framework::FormArgs&) {
        return framework::CreateForm<TfrmSkladisnoInventurnaKartica>(owner,
                                                                     QStringLiteral("Skladišno poslovanje"));
    });
    registar.registerForm("TfrmSkladisnoObradaInventure",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmSkladisnoObradaInventure>(owner, args.Modul);
                          });
    // The connection is dereferenced when the screen is built, not at registration, so connMain
    // may still be unset while this function runs but must be set before the screen is opened.
    registar.registerForm("TfrmSkladisnoIspisPredinventurnaLista",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmSkladisnoIspisPredinventurnaLista>(
                                  owner, *framework::shellHooks().connMain, args.Modul);
                          });
    registar.registerForm("TfrmSkladisnoIspisInventurnaLista",
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<TfrmSkladisnoIspisInventurnaLista>(
                                  owner, *framework::shellHooks().connMain);
                          });
    registar.registerForm(
        "TfrmNabavaGeneriranjeDokumentaInventure", [](QWidget* owner, const framework::FormArgs& args) {
            return framework::CreateForm<TfrmNabavaGeneriranjeDokumentaInventure>(owner, args.Modul);
        });
    // This screen and the next one take the owner alone; the form arguments are dropped.
    registar.registerForm(
        "TfrmNabavaGeneriranjeDokumentaInventureIzExcela", [](QWidget* owner, const framework::FormArgs&) {
            return framework::CreateForm<TfrmNabavaGeneriranjeDokumentaInventureIzExcela>(owner);
        });
    registar.registerForm(
        "TfrmNabavaInteraktivniUnosInventurnogStanja", [](QWidget* owner, const framework::FormArgs&) {
            return framework::CreateForm<TfrmNabavaInteraktivniUnosInventurnogStanja>(owner);
        });
}

} // namespace goods::inventura
