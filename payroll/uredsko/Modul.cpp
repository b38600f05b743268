/*
 * Hands the form registry a factory for each of the office registry's windows, so a window is
 * built only when it is asked for. The two larger windows are created here and go through
 * RunCreate before they are returned, while the code lists are left to RegistrirajRegistre. The
 * current entity is read when a window is opened, not at registration.
 */
#include "payroll/uredsko/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "payroll/hr/Modul.h"
#include "payroll/uredsko/Registri.h"
#include "payroll/uredsko/TfrmUredskoIspisPredmeta.h"
#include "payroll/uredsko/TfrmUredskoUrudzbeniZapisnik.h"
#include "payroll/uredsko/Uredsko.h"

#include <stdexcept>

namespace payroll::uredsko {

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmUredskoUrudzbeniZapisnik",
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              // An empty Modul falls back to kModul, as the window builds its
                              // caption from this text.
                              auto* f = new TfrmUredskoUrudzbeniZapisnik(
                                  owner, a.Modul.isEmpty() ? QString::fromLatin1(kModul) : a.Modul,
                                  hr::TrenutnaRadnaOrganizacija());
                              f->RunCreate();
                              return f;
                          });
    registar.registerForm(
        "TfrmUredskoIspisPredmeta", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            ado::TADOConnection* conn = framework::shellHooks().connMain;
            // The window takes the connection by reference, so a null pointer has to be refused
            // before it is dereferenced below.
            if (!conn)
                throw std::logic_error("TfrmUredskoIspisPredmeta: no connection");
            // A user without a level counts as 0 in the listing.
            const int razina = framework::dokumentServisi()
                                   .PravoKorisnika(QStringLiteral("UredskoPristupRazina"))
                                   .trimmed()
                                   .toInt();
            auto* f = new TfrmUredskoIspisPredmeta(owner, *conn, hr::TrenutnaRadnaOrganizacija(), razina);
            f->RunCreate();
            return f;
        });
    // The function itself is passed, not its result, so a later change of entity reaches the
    // windows opened after it.
    RegistrirajRegistre(registar, &hr::TrenutnaRadnaOrganizacija);
}

} // namespace payroll::uredsko
