/*
 * Binds the class names of the asset forms to factories that build them on request. Every factory
 * here follows the same path: it reads the current entity's ID from the shared data module,
 * constructs the form with it, calls RunCreate and returns the widget. A form therefore keeps the
 * entity that was current when it was opened, even if the user later moves to another.
 */
#include "assets/Modul.h"

#include "assets/Registri.h"
#include "assets/TfrmOsnovnaDijalozi.h"
#include "assets/TfrmOsnovnaKnjizenje.h"
#include "assets/TfrmOsnovnaObracunAmortizacije.h"
#include "framework/FormRegistry.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/dmMain.h"

namespace assets {

QString TrenutnaRadnaOrganizacija() {
    if (!shell::dmMain)
        return {};
    ado::TADOQuery& ro = shell::dmMain->qRadneOrganizacije;
    // The order of the tests matters: the field is read only from an open query that has a row. A
    // closed or empty query gives an empty string, as does a missing data module.
    return ro.Active() && !ro.IsEmpty() ? ro.FieldByName("ID").AsString() : QString();
}

void registriraj(framework::FormRegistry& registar) {
    // The function's address is passed, not its result, so the entity is looked up at each opening
    // and not once at registration.
    RegistrirajRegistre(registar, &TrenutnaRadnaOrganizacija);
    registar.registerForm("TfrmOsnovnaKnjizenje",
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              auto* f = new TfrmOsnovnaKnjizenje(owner, a.Modul, TrenutnaRadnaOrganizacija());
                              f->RunCreate();
                              // Set after RunCreate; with an empty module name the form's own
                              // caption stays.
                              if (!a.Modul.isEmpty())
                                  f->SetCaption(a.Modul + QStringLiteral(" - Knjiženje"));
                              return f;
                          });
    registar.registerForm(
        "TfrmOsnovnaObracunAmortizacije", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            auto* f = new TfrmOsnovnaObracunAmortizacije(owner, a.Modul, TrenutnaRadnaOrganizacija());
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmOsnovnaBrisanjeAmortizacijeNaDatum", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmOsnovnaBrisanjeAmortizacijeNaDatum(owner, TrenutnaRadnaOrganizacija());
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmOsnovnaInicijalizacijaEuroKnjiga", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmOsnovnaInicijalizacijaEuroKnjiga(owner, TrenutnaRadnaOrganizacija());
            f->RunCreate();
            return f;
        });
    const std::pair<const char*, VrstaIspisa> ispisi[] = {
        {"TfrmOsnovnaIspisDugotrajneImovine", VrstaIspisa::DugotrajnaImovina},
        {"TfrmOsnovnaIspisInventara", VrstaIspisa::Inventar},
        {"TfrmOsnovnaIspisInventaraPoNosiocu", VrstaIspisa::InventarPoNosiocu},
        {"TfrmOsnovnaIspisKnjigaInventara", VrstaIspisa::KnjigaInventara},
        {"TfrmOsnovnaIspisInventarnaKartica", VrstaIspisa::InventarnaKartica},
        {"TfrmOsnovnaIspisPregledKnjizenjaInventara", VrstaIspisa::PregledKnjizenja}};
    // One dialog class serves the six reports and the enum value tells them apart. The value is
    // copied into each lambda because the array is gone once this function returns.
    for (const auto& [klasa, vrsta] : ispisi)
        registar.registerForm(klasa, [v = vrsta](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmOsnovnaIspis(owner, v, TrenutnaRadnaOrganizacija());
            f->RunCreate();
            return f;
        });
}

} // namespace assets
