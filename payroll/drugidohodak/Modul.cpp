/*
 * Hands the form registry two factories, one for the run form and one for the form of person
 * groups, which build their form only when it is asked for by name. Both check the module right
 * before they create anything.
 */
#include "payroll/drugidohodak/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "payroll/drugidohodak/TfrmDrugiDohociObracun.h"
#include "payroll/drugidohodak/TfrmDrugiDohociSkupineDjelatnika.h"
#include "payroll/hr/Modul.h"

namespace payroll::drugidohodak {

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmDrugiDohociObracun", [](QWidget* o, const framework::FormArgs&) -> QWidget* {
        // Without the right "Pristup" the factory gives back a null pointer, so whoever opens a
        // form by name must be ready to get none.
        if (!framework::shellHooks().ProvjeriPravoModula(QString::fromUtf8(kModul), QStringLiteral("Pristup"),
                                                         true))
            return nullptr;
        auto* f = new TfrmDrugiDohociObracun(o, QString::fromUtf8(kModul), hr::TrenutnaRadnaOrganizacija());
        // Called only after the constructor is done, because virtual calls made while a base is
        // being constructed would not reach this form's overrides.
        f->RunCreate();
        return f;
    });
    registar.registerForm("TfrmDrugiDohociSkupineDjelatnika",
                          [](QWidget* o, const framework::FormArgs&) -> QWidget* {
                              if (!framework::shellHooks().ProvjeriPravoModula(
                                      QString::fromUtf8(kModul), QStringLiteral("Pristup"), true))
                                  return nullptr;
                              auto* f = new TfrmDrugiDohociSkupineDjelatnika(o, QString::fromUtf8(kModul),
                                                                             hr::TrenutnaRadnaOrganizacija());
                              f->RunCreate();
                              return f;
                          });
}

} // namespace payroll::drugidohodak
