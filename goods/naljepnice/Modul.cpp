#include "goods/naljepnice/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "goods/naljepnice/ProfiliIspisa.h"
#include "goods/naljepnice/TfrmNaljepniceIspis.h"

#include <stdexcept>

namespace goods::naljepnice {

void registriraj(framework::FormRegistry& registar) {
    // Every form of the profiles under its own class name; no right is asked for.
    for (const ProfilIspisa& p : ProfiliIspisa())
        registar.registerForm(p.Klasa, [&p](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            ado::TADOConnection* conn = framework::shellHooks().connMain;
            if (!conn)
                throw std::logic_error(p.Klasa.toStdString() + ": no main connection");
            return framework::CreateForm<TfrmNaljepniceIspis>(owner, *conn, p);
        });
}

} // namespace goods::naljepnice
