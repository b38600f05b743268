/*
 * Puts the generator window into the form registry under its class name; the stored factory builds
 * it for the given owner and passes on only the module name from the arguments.
 */
#include "pos/dokumenti/Registracija.h"

#include "framework/FormRegistry.h"
#include "pos/dokumenti/TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja.h"

namespace pos::dokumenti {

void RegistrirajDokumenteIzProdaje(framework::FormRegistry& registar) {
    registar.registerForm(QStringLiteral("TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja"),
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja>(
                                  owner, args.Modul);
                          });
}

} // namespace pos::dokumenti
