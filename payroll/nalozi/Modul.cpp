/*
 * Fills the form registry with factories that are run later, when a form is opened by its class
 * name. Each factory first asks the shell hooks for the "Pristup" right on a module and gives
 * nullptr when it is refused; otherwise it builds the form under the parent it is handed. Many
 * names lead to one form class, which the module and the VrstaNaloga value then turn into a
 * particular kind of order.
 */
#include "payroll/nalozi/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "masterdata/Sifarnici.h"
#include "payroll/hr/Modul.h"
#include "payroll/nalozi/TfrmPlaceIspisNalozi.h"
#include "payroll/nalozi/TfrmPlaceIspisNaloziZajednicki.h"
#include "payroll/nalozi/TfrmPlaceIspisPoTekRacunima.h"

namespace payroll::nalozi {

namespace {

// A payment-order form opens on its module's "Pristup".
void Nalozi(framework::FormRegistry& registar, const char* klasa, const QString& modul, VrstaNaloga vrsta) {
    // Module and kind are captured by value because the factory runs long after this call has
    // returned. The current organisation is read inside the factory, so a form gets the one in
    // force when it opens, not the one at registration.
    registar.registerForm(klasa, [modul, vrsta](QWidget* o, const framework::FormArgs&) -> QWidget* {
        if (!framework::shellHooks().ProvjeriPravoModula(modul, QStringLiteral("Pristup"), true))
            return nullptr;
        return new TfrmPlaceIspisNalozi(o, modul, hr::TrenutnaRadnaOrganizacija(), vrsta);
    });
}

// The kinds of garnishment a garnishment run's net-pay orders name, shared by every entity: the
// administration's important data, which a user without that right only reads here.
const masterdata::Sifarnik& vrsteUstega() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for however long a form uses it.
    static const masterdata::Sifarnik s{
        .klasa = "TfrmNaloziVrsteUstega",
        .naslov = "Vrste ustega",
        .tablica = "NaloziVrsteUstega",
        .redoslijed = "Oznaka",
        .polja = {{"Vrsta ustege:", "Oznaka", "Oznaka:", masterdata::Vrsta::Tekst},
                  {"Vrsta ustege:", "Naziv", "Naziv:", masterdata::Vrsta::Tekst}},
        .obavezna = {{"Oznaka", "Niste upisali oznaku."}},
        .stupciGrida = {{"Oznaka", "Oznaka"}, {"Naziv", "Naziv"}},
        .vazniPodaci = true};
    return s;
}

} // namespace

// Loans and the crisis tax are registered under "Plaće" alone; contributions, taxes, deductions
// and net pay get one name for each of the two modules.
void registriraj(framework::FormRegistry& registar) {
    const QString place = QStringLiteral("Plaće"), drugi = QStringLiteral("Drugi dohoci");
    Nalozi(registar, "TfrmPlaceIspisNaloziZaDoprinose", place, VrstaNaloga::Doprinosi);
    Nalozi(registar, "TfrmDrugiDohociIspisNaloziZaDoprinose", drugi, VrstaNaloga::Doprinosi);
    Nalozi(registar, "TfrmPlaceIspisNaloziZaPorezIPrirez", place, VrstaNaloga::Porezi);
    Nalozi(registar, "TfrmDrugiDohociIspisNaloziZaPorezIPrirez", drugi, VrstaNaloga::Porezi);
    Nalozi(registar, "TfrmPlaceIspisNaloziZaKredite", place, VrstaNaloga::Krediti);
    Nalozi(registar, "TfrmPlaceIspisNaloziZaObustave", place, VrstaNaloga::Obustave);
    Nalozi(registar, "TfrmDrugiDohociIspisNaloziZaObustave", drugi, VrstaNaloga::Obustave);
    Nalozi(registar, "TfrmPlaceIspisNaloziZaBanku", place, VrstaNaloga::NetoPlaca);
    Nalozi(registar, "TfrmDrugiDohociIspisNaloziZaBanku", drugi, VrstaNaloga::NetoPlaca);
    Nalozi(registar, "TfrmPlaceIspisNaloziZaKrizniPorez", place, VrstaNaloga::KrizniPorez);
    // These names open the same net-pay form as the plain ZaBanku ones, differing only in
    // Izgled2016. The module is copied into each factory, since par is gone once the loop ends.
    for (const auto& par : {std::pair<const char*, QString>{"TfrmPlaceIspisNaloziZaBanku_v201606", place},
                            {"TfrmDrugiDohociIspisNaloziZaBanku_v201606", drugi}})
        registar.registerForm(
            par.first, [modul = par.second](QWidget* o, const framework::FormArgs&) -> QWidget* {
                if (!framework::shellHooks().ProvjeriPravoModula(modul, QStringLiteral("Pristup"), true))
                    return nullptr;
                auto* f = new TfrmPlaceIspisNalozi(o, modul, hr::TrenutnaRadnaOrganizacija(),
                                                   VrstaNaloga::NetoPlaca);
                // Set after construction, so the constructor itself can't depend on it.
                f->Izgled2016 = true;
                return f;
            });
    registar.registerForm(
        "TfrmPlaceIspisNaloziZajednicki", [place](QWidget* o, const framework::FormArgs&) -> QWidget* {
            if (!framework::shellHooks().ProvjeriPravoModula(place, QStringLiteral("Pristup"), true))
                return nullptr;
            return new TfrmPlaceIspisNaloziZajednicki(o, place, hr::TrenutnaRadnaOrganizacija());
        });
    // The right is asked on "Nalozi za plaćanje", not on either income module, because the list is
    // shared.
    registar.registerForm("TfrmNaloziVrsteUstega", [](QWidget* o, const framework::FormArgs&) -> QWidget* {
        const QString nalozi = QStringLiteral("Nalozi za plaćanje");
        if (!framework::shellHooks().ProvjeriPravoModula(nalozi, QStringLiteral("Pristup"), true))
            return nullptr;
        auto* f = new masterdata::TfrmSifarnik(o, nalozi, vrsteUstega());
        f->RunCreate();
        return f;
    });
    // The module comes from the opening arguments, with "Plaće" when they name none. The right is
    // checked on that resolved module, so an opening with "Drugi dohoci" needs access to that one.
    registar.registerForm(
        "TfrmPlaceIspisPoTekRacunima", [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
            const QString modul = a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul;
            if (!framework::shellHooks().ProvjeriPravoModula(modul, QStringLiteral("Pristup"), true))
                return nullptr;
            return new TfrmPlaceIspisPoTekRacunima(o, modul, hr::TrenutnaRadnaOrganizacija());
        });
}

} // namespace payroll::nalozi
