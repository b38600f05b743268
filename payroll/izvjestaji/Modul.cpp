/*
 * Registers a factory under a class name for the payroll report dialogs, so that a dialog is built
 * at the moment it is opened and not at start-up. A factory first asks for the user's right and
 * gives back nullptr when it is refused; otherwise it builds the dialog for the owner, the module
 * and the entity current at that moment. Lista and Dijalog hold the two repeated shapes of
 * factory. The loan and deduction recapitulations and the annual rates are written out in
 * registriraj, because they need an enum value or a different right.
 */
#include "payroll/izvjestaji/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "masterdata/PravaKorisnika.h"
#include "payroll/hr/Modul.h"
#include "payroll/izvjestaji/GodisnjeStope.h"
#include "payroll/izvjestaji/GodisnjiIzvjestaji.h"
#include "payroll/izvjestaji/Obustave.h"
#include "payroll/izvjestaji/SpecifikacijeObracuna.h"
#include "payroll/izvjestaji/TfrmPlaceGodisnjiObracun.h"
#include "payroll/izvjestaji/TfrmPlaceIspis.h"
#include "payroll/izvjestaji/TfrmPlaceIspisPotvrde.h"

namespace payroll::izvjestaji {

namespace {

// An empty module name falls back to "Plaće", so the right that is checked and the module handed
// to the dialog are the same one.
QString Modul(const framework::FormArgs& a) {
    return a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul;
}

// A run's list opens on the module's "Pristup".
void Lista(framework::FormRegistry& registar, const char* klasa, TfrmPlaceIspisListaObracuna::Vrsta v) {
    // The kind is captured by value: the factory is kept by the registry and runs long after this
    // call has returned.
    registar.registerForm(klasa, [v](QWidget* o, const framework::FormArgs& a) -> QWidget* {
        if (!framework::shellHooks().ProvjeriPravoModula(Modul(a), QStringLiteral("Pristup"), true))
            return nullptr;
        // The entity is read inside the factory, so a dialog opened after a change of entity gets
        // the new one.
        return new TfrmPlaceIspisListaObracuna(o, Modul(a), hr::TrenutnaRadnaOrganizacija(), v);
    });
}

// A report dialog opens on the module's "Pristup".
template <class F> void Dijalog(framework::FormRegistry& registar, const char* klasa) {
    // F needs a constructor taking the owner, the module and the entity, in that order; a dialog
    // with a further argument needs a factory of its own.
    registar.registerForm(klasa, [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
        if (!framework::shellHooks().ProvjeriPravoModula(Modul(a), QStringLiteral("Pristup"), true))
            return nullptr;
        return new F(o, Modul(a), hr::TrenutnaRadnaOrganizacija());
    });
}

} // namespace

// The strings are the keys under which the forms are registered. Renaming a C++ class does not
// change its string, and the two have to be kept in step by hand.
void registriraj(framework::FormRegistry& registar) {
    Dijalog<TfrmPlaceIspisPlatniListici>(registar, "TfrmPlaceIspisPlatniListici");
    Dijalog<TfrmPlaceIspisRekapitulacijaObracuna>(registar, "TfrmPlaceIspisRekapitulacijaObracuna");
    Dijalog<TfrmPlaceIspisKontrolnaLista>(registar, "TfrmPlaceIspisKontrolnaLista");
    Dijalog<TfrmPlaceIspisRekapitulacijaPoduzeca>(registar, "TfrmPlaceIspisRekapitulacijaPoduzeca");
    Dijalog<TfrmPlaceIspisPotvrdaIsplacenogPrimitka>(registar, "TfrmPlaceIspisPotvrdaIsplacenogPrimitka");
    Dijalog<TfrmPlaceIspisObrazacDNR>(registar, "TfrmPlaceIspisObrazacDNR");
    Dijalog<TfrmPlaceIspisSpecifikacijaPoVrstamaZarada>(registar,
                                                        "TfrmPlaceIspisSpecifikacijaPoVrstamaZarada");
    Dijalog<TfrmPlaceIspisPotvrdaOPlaci>(registar, "TfrmPlaceIspisPotvrdaOPlaci");
    Dijalog<TfrmPlaceIspisObrazacIPP>(registar, "TfrmPlaceIspisObrazacIPP");
    Dijalog<TfrmPlaceGodisnjiObracun>(registar, "TfrmPlaceGodisnjiObracun");
    Dijalog<TfrmPlaceIspisGodisnjiObracunPoreza>(registar, "TfrmPlaceIspisGodisnjiObracunPoreza");
    Dijalog<TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza>(
        registar, "TfrmPlaceIspisGodisnjaRekapitulacijaObracunaPoreza");
    Dijalog<TfrmPlaceIspisSpecifikacijaPoreza>(registar, "TfrmPlaceIspisSpecifikacijaPoreza");
    Dijalog<TfrmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima>(
        registar, "TfrmPlaceIspisSpecifikacijaPoVrstiZaradeIDjelatnicima");
    Dijalog<TfrmPlaceIspisSpecifikacijaObustava>(registar, "TfrmPlaceIspisSpecifikacijaObustava");
    Dijalog<TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi>(
        registar, "TfrmPlaceIspisRekapitulacijaKorekcijePoObustavi");
    using R = TfrmPlaceIspisRekapitulacijaKreditaObustava::Vrsta;
    // One class serves both names and the enum value decides which. The init capture v = v copies
    // the structured binding, which C++17 does not let a lambda capture directly.
    for (const auto& [klasa, v] : {std::pair{"TfrmPlaceIspisRekapitulacijaKredita", R::Krediti},
                                   std::pair{"TfrmPlaceIspisRekapitulacijaObustava", R::Obustave}})
        registar.registerForm(klasa, [v = v](QWidget* o, const framework::FormArgs& a) -> QWidget* {
            if (!framework::shellHooks().ProvjeriPravoModula(Modul(a), QStringLiteral("Pristup"), true))
                return nullptr;
            return new TfrmPlaceIspisRekapitulacijaKreditaObustava(o, Modul(a),
                                                                   hr::TrenutnaRadnaOrganizacija(), v);
        });
    using V = TfrmPlaceIspisListaObracuna::Vrsta;
    Lista(registar, "TfrmPlaceIspisIsplatnaListaOsobnogDohotka", V::IsplatnaLista);
    Lista(registar, "TfrmPlaceIspisPotpisnaLista", V::PotpisnaLista);
    Lista(registar, "TfrmPlaceIspisSpecifikacijaBrutoOsnovice", V::BrutoOsnovica);
    Lista(registar, "TfrmPlaceIspisSpecifikacijaKriznogPoreza", V::KrizniPorez);
    // The scales are important master data: the general right, not the module's.
    registar.registerForm(
        "TfrmPlacePoreziGodisnjeStope", [](QWidget* o, const framework::FormArgs&) -> QWidget* {
            // The connection is tested before it is dereferenced for the check of the right;
            // without a connection the form is not opened.
            ado::TADOConnection* c = framework::shellHooks().connMain;
            if (!c || !masterdata::ProvjeriPravo(
                          *c, QStringLiteral("VazniMaticniIFiskalniPodaci"),
                          QStringLiteral("Nemate potrebna prava za ažuriranje važnih matičnih "
                                         "podataka!")))
                return nullptr;
            auto* f = new TfrmPlacePoreziGodisnjeStope(o, QStringLiteral("Plaće"));
            f->SetCaption(QStringLiteral("Plaće - Godišnje porezne stope"));
            // This form gets its caption first and is then started by RunCreate here, a step the
            // factories above do not take for their dialogs.
            f->RunCreate();
            return f;
        });
}

} // namespace payroll::izvjestaji
