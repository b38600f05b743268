/*
 * Registers the two windows of this module under their class names, each with a function that
 * builds it for the given owner and module name.
 */
#include "ledger/izvodi/Modul.h"

#include "framework/FormRegistry.h"
#include "ledger/izvodi/TfrmFinancijskoKompenzacije.h"
#include "ledger/izvodi/TfrmFinancijskoObradaMNIzvatkaFINA.h"

namespace ledger::izvodi {

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmFinancijskoObradaMNIzvatkaFINA",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              auto* f = new TfrmFinancijskoObradaMNIzvatkaFINA(owner, args.Modul);
                              // RunCreate is called on the finished object, after the constructor
                              // has returned and before the registry's caller gets the window.
                              f->RunCreate();
                              return f;
                          });
    // The name is a lookup key: whoever opens the window must pass exactly this text.
    registar.registerForm("TfrmFinancijskoKompenzacije",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              auto* f = new TfrmFinancijskoKompenzacije(owner, args.Modul);
                              f->RunCreate();
                              return f;
                          });
}

} // namespace ledger::izvodi
