/*
 * Ties form class names to factories that build the widget when it is asked for. The reports
 * described as data share one form class and differ in the description handed to it, so one loop
 * registers them; the two annual-statement forms take args.Modul instead. Each factory here
 * constructs the form with its owner and calls RunCreate before returning it.
 */
#include "ledger/izvjestaji/Modul.h"

#include "framework/FormRegistry.h"
#include "ledger/izvjestaji/IzvjestajiII.h"
#include "ledger/izvjestaji/Opisi.h"
#include "ledger/izvjestaji/TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj.h"
#include "ledger/izvjestaji/TfrmFinancijskoZavrsniFinancijskiIzvjestaji.h"

namespace ledger::izvjestaji {

void registriraj(framework::FormRegistry& registar) {
    for (const OpisForme& o : OpisiIzvjestaja()) {
        // The factory runs after this loop has ended, so it keeps a pointer to the element itself.
        // The element lives in the static list behind OpisiIzvjestaja; the address of a copy made
        // here would dangle.
        const OpisForme* opis = &o;
        registar.registerForm(o.klasa, [opis](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmFinancijskoIspis(owner, *opis);
            f->RunCreate();
            return f;
        });
    }
    RegistrirajIzvjestajeII(registar);
    // The templates of the notes to the annual statements and their filling.
    registar.registerForm(QStringLiteral("TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj"),
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              auto* f =
                                  new TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj(owner, args.Modul);
                              f->RunCreate();
                              return f;
                          });
    registar.registerForm(QStringLiteral("TfrmFinancijskoZavrsniFinancijskiIzvjestaji"),
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              auto* f = new TfrmFinancijskoZavrsniFinancijskiIzvjestaji(owner, args.Modul);
                              f->RunCreate();
                              return f;
                          });
}

} // namespace ledger::izvjestaji
