#include "razmjena/Modul.h"

#include "razmjena/TfrmFinancijskoIzvozPodataka.h"
#include "razmjena/TfrmFinancijskoUvozPodataka.h"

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
    registar.registerForm("TfrmFinancijskoIzvozPodataka", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        auto* f = new TfrmFinancijskoIzvozPodataka(owner, *framework::shellHooks().connMain,
                                                   trenutnaRadnaOrganizacija(), shell::PutanjaPrograma());
        f->RunCreate();
        return f;
    });
    registar.registerForm("TfrmFinancijskoUvozPodataka", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        auto* f = new TfrmFinancijskoUvozPodataka(owner, *framework::shellHooks().connMain,
                                                  trenutnaRadnaOrganizacija(), shell::PutanjaPrograma());
        f->RunCreate();
        return f;
    });
}

} // namespace razmjena
