#include "razmjena/Modul.h"

#include "razmjena/TfrmFinancijskoIzvozPodataka.h"
#include "razmjena/TfrmFinancijskoUvozPodataka.h"
#include "razmjena/TfrmPOSIzvozPodataka.h"
#include "razmjena/TfrmRacuni.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "shell/CommonRights.h"
#include "shell/dmMain.h"

#include <stdexcept>

namespace razmjena {

namespace {

QString trenutnaRadnaOrganizacija() {
    if (!shell::dmMain)
        throw std::logic_error("razmjena: no data module");
    ado::TADOQuery& q = shell::dmMain->qRadneOrganizacije;
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("ID")).AsString() : QString();
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmFinancijskoIzvozPodataka", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmFinancijskoIzvozPodataka(owner, *framework::shellHooks().connMain,
                                                       trenutnaRadnaOrganizacija(), shell::PutanjaPrograma());
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmFinancijskoUvozPodataka", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmFinancijskoUvozPodataka(owner, *framework::shellHooks().connMain,
                                                      trenutnaRadnaOrganizacija(), shell::PutanjaPrograma());
            f->RunCreate();
            return f;
        });
    // The ribbon asks the module's access right; the kind comes as the mode word.
    registar.registerForm(
        "TfrmPOSIzvozPodataka", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            const QString vrsta =
                a.nazivNacina == QLatin1String("VrstaUvoza") ? a.vrijednostNacina : QString();
            auto* f = new TfrmPOSIzvozPodataka(owner, *framework::shellHooks().connMain, vrsta,
                                               trenutnaRadnaOrganizacija(), shell::PutanjaPrograma());
            f->RunCreate();
            return f;
        });
    registar.registerForm("TfrmRacuniIzvoz", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
        auto* f = new TfrmRacuniIzvoz(owner, *framework::shellHooks().connMain, a.Modul,
                                      trenutnaRadnaOrganizacija());
        f->RunCreate();
        return f;
    });
    // Opened for the database owner only (the ribbon's check): he may bring back issued invoices.
    registar.registerForm("TfrmRacuniUvoz", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
        auto* f = new TfrmRacuniUvoz(owner, *framework::shellHooks().connMain, a.Modul,
                                     trenutnaRadnaOrganizacija(), shell::PutanjaPrograma());
        f->RunCreate();
        return f;
    });
}

} // namespace razmjena
