/*
 * Registers the module's windows under class names, each with a factory that builds the form on
 * request; all reports described by OpisiIzvjestaja share one form class and differ by their
 * description.
 */
#include "sales/izvjestaji/Modul.h"

#include "framework/FormRegistry.h"
#include "sales/izvjestaji/TfrmFakturiranjePreracunZbogKorekcije.h"
#include "sales/izvjestaji/TfrmProdajaIzvjestaj.h"

namespace sales::izvjestaji {

void registriraj(framework::FormRegistry& registar) {
    for (const OpisIzvjestaja& opis : OpisiIzvjestaja())
        registar.registerForm(QString::fromLatin1(opis.klasa),
                              [opis](QWidget* owner, const framework::FormArgs& args) {
                                  return framework::CreateForm<TfrmProdajaIzvjestaj>(owner, args.Modul, opis);
                              });
    // Opened by the ribbon with its owner only; keeps its own caption.
    registar.registerForm(QStringLiteral("TfrmFakturiranjePreracunZbogKorekcije"),
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<TfrmFakturiranjePreracunZbogKorekcije>(owner);
                          });
}

} // namespace sales::izvjestaji
