/*
 * Makes the payroll calculation, new calculation and salary posting windows available by name.
 * Each registered function runs when its window is asked for: it checks the user's access right
 * first and then builds the window for the module and the current entity.
 */
#include "payroll/obracun/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "payroll/hr/Modul.h"
#include "payroll/obracun/TfrmPlaceKnjizenjePlaca.h"
#include "payroll/obracun/TfrmPlaceObracun.h"
#include "payroll/obracun/TfrmPlaceObracunNovaForma.h"

namespace payroll::obracun {

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmPlaceObracunNovaForma", [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
            // Without the right nullptr is returned and no window is built, so whoever opens
            // windows through the registry has to expect it.
            if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"),
                                                             QStringLiteral("Pristup"), true))
                return nullptr;
            // An empty module name in the arguments falls back to "Plaće". The entity is read
            // here, at opening, so a change of entity after registration is taken into account.
            return new TfrmPlaceObracunNovaForma(o, a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul,
                                                 hr::TrenutnaRadnaOrganizacija());
        });
    registar.registerForm("TfrmPlaceObracun", [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
        if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"), QStringLiteral("Pristup"),
                                                         true))
            return nullptr;
        return new TfrmPlaceObracun(o, a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul,
                                    hr::TrenutnaRadnaOrganizacija());
    });
    registar.registerForm(
        "TfrmPlaceKnjizenjePlaca", [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
            if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"),
                                                             QStringLiteral("Pristup"), true))
                return nullptr;
            return new TfrmPlaceKnjizenjePlaca(o, a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul,
                                               hr::TrenutnaRadnaOrganizacija());
        });
}

} // namespace payroll::obracun
