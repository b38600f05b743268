#include "ledger/gfipod/Modul.h"

#include "framework/FormRegistry.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v201701.h"

namespace ledger::gfipod {

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm(QStringLiteral("TfrmFinancijskoIspisObrazacGFIPOD_v201701"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              auto* f = new TfrmFinancijskoIspisObrazacGFIPOD_v201701(owner);
                              f->RunCreate();
                              return f;
                          });
}

} // namespace ledger::gfipod
