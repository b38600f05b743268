#include "ledger/izvjestaji/Modul.h"

#include "framework/FormRegistry.h"
#include "ledger/izvjestaji/IzvjestajiII.h"
#include "ledger/izvjestaji/Opisi.h"

namespace ledger::izvjestaji {

void registriraj(framework::FormRegistry& registar) {
    for (const OpisForme& o : OpisiIzvjestaja()) {
        const OpisForme* opis = &o;
        registar.registerForm(o.klasa, [opis](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmFinancijskoIspis(owner, *opis);
            f->RunCreate();
            return f;
        });
    }
    RegistrirajIzvjestajeII(registar);
}

} // namespace ledger::izvjestaji
