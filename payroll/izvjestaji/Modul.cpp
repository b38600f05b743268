#include "payroll/izvjestaji/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "masterdata/PravaKorisnika.h"
#include "payroll/hr/Modul.h"
#include "payroll/izvjestaji/GodisnjeStope.h"
#include "payroll/izvjestaji/TfrmPlaceIspis.h"

namespace payroll::izvjestaji {

namespace {

QString Modul(const framework::FormArgs& a) {
    return a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul;
}

// A report dialog opens on the module's "Pristup".
template <class F> void Dijalog(framework::FormRegistry& registar, const char* klasa) {
    registar.registerForm(klasa, [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
        if (!framework::shellHooks().ProvjeriPravoModula(Modul(a), QStringLiteral("Pristup"), true))
            return nullptr;
        return new F(o, Modul(a), hr::TrenutnaRadnaOrganizacija());
    });
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    Dijalog<TfrmPlaceIspisPlatniListici>(registar, "TfrmPlaceIspisPlatniListici");
    Dijalog<TfrmPlaceIspisRekapitulacijaObracuna>(registar, "TfrmPlaceIspisRekapitulacijaObracuna");
    Dijalog<TfrmPlaceIspisKontrolnaLista>(registar, "TfrmPlaceIspisKontrolnaLista");
    Dijalog<TfrmPlaceIspisRekapitulacijaPoduzeca>(registar, "TfrmPlaceIspisRekapitulacijaPoduzeca");
    // The scales are important master data: the general right, not the module's.
    registar.registerForm(
        "TfrmPlacePoreziGodisnjeStope", [](QWidget* o, const framework::FormArgs&) -> QWidget* {
            ado::TADOConnection* c = framework::shellHooks().connMain;
            if (!c ||
                !sales::ProvjeriPravo(*c, QStringLiteral("VazniMaticniIFiskalniPodaci"),
                                      QStringLiteral("Nemate potrebna prava za ažuriranje važnih matičnih "
                                                     "podataka!")))
                return nullptr;
            auto* f = new TfrmPlacePoreziGodisnjeStope(o, QStringLiteral("Plaće"));
            f->SetCaption(QStringLiteral("Plaće - Godišnje porezne stope"));
            f->RunCreate();
            return f;
        });
}

} // namespace payroll::izvjestaji
