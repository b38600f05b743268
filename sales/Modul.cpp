#include "sales/Modul.h"

#include "framework/FormRegistry.h"
#include "sales/PravaKorisnika.h"
#include "sales/TfrmMaticniPoslovniPartneri.h"
#include "sales/TfrmPoslovneJedinice.h"
#include "sales/TfrmRadneOrganizacije.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "shell/dmMain.h"

namespace sales {

namespace {

// The entity the user works in, when the shell has one.
QString trenutnaRadnaOrganizacija() {
    if (!shell::dmMain)
        return {};
    ado::TADOQuery& ro = shell::dmMain->qRadneOrganizacije;
    return ro.Active() && !ro.IsEmpty() ? ro.FieldByName("ID").AsString() : QString();
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    // From the ribbon the register needs the user's right; the entity chooser opens it freely.
    registar.registerForm(
        "TfrmRadneOrganizacije", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            if (!args.akcija.isEmpty() && shell::dmMain &&
                !ProvjeriPravo(shell::dmMain->connMain, "RadneOrganizacije",
                               QStringLiteral("Niste ovlašteni za ažuriranje poslovnih subjekata.")))
                return nullptr;
            auto* f = new TfrmRadneOrganizacije(owner);
            f->TrenutnaRadnaOrganizacijaID = trenutnaRadnaOrganizacija();
            return f;
        });
    // Registers of the entity in use: the ribbon has checked the module's right and passes
    // the module; the window is created with its entity, then its creation handlers run.
    registar.registerForm(
        "TfrmPoslovneJedinice", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            auto* f = new TfrmPoslovneJedinice(owner, args.Modul, trenutnaRadnaOrganizacija());
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmMaticniPoslovniPartneri", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            auto* f = new TfrmMaticniPoslovniPartneri(owner, args.Modul, trenutnaRadnaOrganizacija());
            f->RunCreate();
            return f;
        });
    // The sales document form of every kind, in the module of the opening command; the ribbon
    // then narrows and preselects the kind.
    registar.registerForm("TfrmFakturiranjeKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmFakturiranjeKnjizenje>(owner, args.Modul, args.VrijednostFiltera);
    });
}

} // namespace sales
