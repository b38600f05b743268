/*
 * Registers the same window class once for each POS report description, under that description's
 * form class name.
 */
#include "pos/izvjestaji/Registracija.h"

#include "framework/FormRegistry.h"
#include "pos/izvjestaji/TfrmPOSIzvjestaj.h"

namespace pos::izvjestaji {

void RegistrirajIzvjestajePOS(framework::FormRegistry& registar) {
    // The lambda copies opis, because it may run long after this loop's reference has gone.
    for (const OpisPOSIzvjestaja& opis : OpisiPOSIzvjestaja())
        registar.registerForm(QString::fromLatin1(opis.klasa),
                              [opis](QWidget* owner, const framework::FormArgs& args) {
                                  return framework::CreateForm<TfrmPOSIzvjestaj>(owner, args.Modul, opis);
                              });
}

} // namespace pos::izvjestaji
