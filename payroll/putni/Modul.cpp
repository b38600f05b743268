/*
 * Ties window class names to lambdas that build the windows on request; registering constructs no
 * window. The lambdas here ask hr::TrenutnaRadnaOrganizacija() for the entity at the moment a
 * window is opened, not at registration, and call RunCreate on the constructed object before
 * handing it back. The registries come from a table of their own through RegistrirajRegistre.
 */
#include "payroll/putni/Modul.h"

#include "framework/FormRegistry.h"
#include "payroll/hr/Modul.h"
#include "payroll/putni/PutniNalozi.h"
#include "payroll/putni/Registri.h"
#include "payroll/putni/TfrmPutniNaloziIspisDokumenata.h"
#include "payroll/putni/TfrmPutniNaloziKnjizenje.h"
#include "payroll/putni/TfrmPutniNaloziPostavke.h"

namespace payroll::putni {

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmPutniNaloziKnjizenje", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // An empty a.Modul falls back to kModul; the two windows below take nothing from their
            // arguments.
            auto* f =
                new TfrmPutniNaloziKnjizenje(owner, a.Modul.isEmpty() ? QString::fromLatin1(kModul) : a.Modul,
                                             hr::TrenutnaRadnaOrganizacija());
            f->RunCreate();
            return f;
        });
    registar.registerForm("TfrmPutniNaloziPostavke",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              auto* f = new TfrmPutniNaloziPostavke(owner, hr::TrenutnaRadnaOrganizacija());
                              f->RunCreate();
                              return f;
                          });
    registar.registerForm(
        "TfrmPutniNaloziIspisDokumenata", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmPutniNaloziIspisDokumenata(owner, hr::TrenutnaRadnaOrganizacija());
            f->RunCreate();
            return f;
        });
    RegistrirajRegistre(registar);
}

} // namespace payroll::putni
