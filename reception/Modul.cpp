/*
 * Registers the reception's forms by name, so that the framework can open each from an owner and
 * its arguments. Every factory here creates the form, calls RunCreate on the finished object and
 * returns it. The four printout forms first check the user's right to the module and return null
 * when it is refused, so code that opens them has to expect a null widget. The lookup forms are
 * added at the end by RegistrirajSifarnike.
 */
#include "reception/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "reception/Sifarnici.h"
#include "reception/TfrmMaticniPoslovniPartneriStatusi.h"
#include "reception/TfrmRecepcijaIspisKnjigaGostiju.h"
#include "reception/TfrmRecepcijaIspisPregledKnjigeGostiju.h"
#include "reception/TfrmRecepcijaIspisPregledSmjestaja.h"
#include "reception/TfrmRecepcijaIspisStatusiSmjestajnihJedinica.h"
#include "reception/TfrmRecepcijaPregledSmjestaja.h"
#include "reception/TfrmRecepcijaUvid.h"

namespace reception {

// Only stores the factories; no form is created and no connection is touched here. connMain is
// dereferenced when a form opens, so it has to be set by then but not yet at registration.
void registriraj(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmRecepcijaPregledSmjestaja", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmRecepcijaPregledSmjestaja(owner, *framework::shellHooks().connMain);
            f->RunCreate();
            return f;
        });
    registar.registerForm("TfrmRecepcijaUvid", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
        // An opener that names no module gets the form under "Recepcija"; otherwise the given name
        // is passed on.
        auto* f = new TfrmRecepcijaUvid(owner, *framework::shellHooks().connMain,
                                        a.Modul.isEmpty() ? QStringLiteral("Recepcija") : a.Modul);
        f->RunCreate();
        return f;
    });
    registar.registerForm("TfrmMaticniPoslovniPartneriStatusi",
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              // This form is given no connection, unlike the others registered
                              // here.
                              auto* f = new TfrmMaticniPoslovniPartneriStatusi(
                                  owner, a.Modul.isEmpty() ? QStringLiteral("Recepcija") : a.Modul);
                              f->RunCreate();
                              return f;
                          });
    registar.registerForm(
        "TfrmRecepcijaIspisKnjigaGostiju", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // Checked before construction, so a refusal leaves no half-built window behind. The
            // right is that of "Recepcija" even when a.Modul names another module, which only
            // reaches the form's constructor.
            if (!framework::ProvjeriPravoModula(QStringLiteral("Recepcija"), QStringLiteral("Pristup"), true))
                return nullptr;
            auto* f = new TfrmRecepcijaIspisKnjigaGostiju(owner, *framework::shellHooks().connMain,
                                                          a.Modul.isEmpty() ? QStringLiteral("Recepcija")
                                                                            : a.Modul);
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmRecepcijaIspisPregledSmjestaja", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            if (!framework::ProvjeriPravoModula(QStringLiteral("Recepcija"), QStringLiteral("Pristup"), true))
                return nullptr;
            auto* f = new TfrmRecepcijaIspisPregledSmjestaja(owner, *framework::shellHooks().connMain,
                                                             a.Modul.isEmpty() ? QStringLiteral("Recepcija")
                                                                               : a.Modul);
            f->RunCreate();
            return f;
        });
    // The guest-book overview and the room statuses, as the planner's menu opens them.
    registar.registerForm(
        "TfrmRecepcijaIspisPregledKnjigeGostiju", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // This factory and the next ignore the arguments, so a module name passed by the
            // opener has no effect on them.
            if (!framework::ProvjeriPravoModula(QStringLiteral("Recepcija"), QStringLiteral("Pristup"), true))
                return nullptr;
            auto* f = new TfrmRecepcijaIspisPregledKnjigeGostiju(owner, *framework::shellHooks().connMain);
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmRecepcijaIspisStatusiSmjestajnihJedinica",
        [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            if (!framework::ProvjeriPravoModula(QStringLiteral("Recepcija"), QStringLiteral("Pristup"), true))
                return nullptr;
            auto* f =
                new TfrmRecepcijaIspisStatusiSmjestajnihJedinica(owner, *framework::shellHooks().connMain);
            f->RunCreate();
            return f;
        });
    RegistrirajSifarnike(registar);
}

} // namespace reception
