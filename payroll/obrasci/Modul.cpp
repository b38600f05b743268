/*
 * Registers the factories that open the statutory report forms and the code lists behind the JOPPD
 * return. Each factory settles the module name, asks Pristup for the access right and only then
 * builds the form, so a refused right yields a null widget. The code lists share one generic form
 * and differ just in the descriptions held by ListeJOPPD, which the factories point into. The
 * current organisation is read when a report form is opened, not at registration, so a later
 * change of it takes effect at the next opening.
 */
#include "payroll/obrasci/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "masterdata/Sifarnici.h"
#include "payroll/hr/Modul.h"
#include "payroll/obrasci/TfrmPlaceIspisKontrolnaListaPoMjestuTroska.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacID.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacID1.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacIDD.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacIP.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacJOPPD_v201401.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacRSm.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacSPL.h"
#include "payroll/obrasci/TfrmPlaceIspisObrazacTMP.h"
#include "payroll/obrasci/TfrmPlaceObracunNaZasticeneRacune.h"

#include <vector>

namespace payroll::obrasci {

namespace {

using masterdata::Sifarnik;

// Describes a list with the shape they all share: two text fields, Oznaka being mandatory and
// shown first in the grid. The sort is an SQL expression, by default the plain code. The list of
// submitters passes lpad to two places instead, because as text "10" would sort before "2",
// whereas "02" comes before "10".
Sifarnik Lista(const char* klasa, const char* naslov, const char* tablica, const char* grupa,
               const char* redoslijed = "Oznaka") {
    return {.klasa = klasa,
            .naslov = naslov,
            .tablica = tablica,
            .redoslijed = redoslijed,
            .polja = {{grupa, "Opis", "Opis:", masterdata::Vrsta::Tekst},
                      {grupa, "Oznaka", "Oznaka:", masterdata::Vrsta::Tekst}},
            .obavezna = {{"Oznaka", "Morate upisati oznaku."}},
            .stupciGrida = {{"Oznaka", "Oznaka"}, {"Opis", "Opis"}}};
}

// The nine code lists of the return, common to every entity.
const std::vector<Sifarnik>& ListeJOPPD() {
    // Built at the first call and kept until the program ends. The factories in registriraj hold
    // pointers to these elements, so the vector must stay static and must not grow or be reordered
    // after registration.
    static const std::vector<Sifarnik> l{
        Lista("TfrmPlaceVrsteIzvjesca", "Vrste izvješća za JOPPD obrazac", "PlacaVrsteIzvjesca",
              "Općenito|Vrsta izvješća za JOPPD obrazac: "),
        Lista("TfrmPlacePodnositeljiIzvjesca", "Podnositelji izvješća za JOPPD obrazac",
              "PlacaPodnositeljiIzvjesca",
              "Općenito|Podnositelji izvješća za JOPPD obrazac: ", "lpad(Oznaka::text, 2, '0')"),
        Lista("TfrmPlaceStjecateljiPrimitaka", "Stjecatelji primitaka/osiguranici",
              "PlacaStjecateljiPrimitaka", "Općenito|Stjecatelj primitaka/osiguranik za JOPPD obrazac: "),
        Lista("TfrmPlacePrimici_ObvezeDoprinosa", "Primici/Obveze doprinosa", "PlacaPrimici_ObvezeDoprinosa",
              "Općenito|Primitak/obveze doprinosa za JOPPD obrazac: "),
        Lista("TfrmPlacePodnositeljiInvaliditet", "Podnositelji - invaliditet",
              "PlacaPodnositeljiInvaliditet",
              "Općenito|Podnositelj - oznaka invaliditeta za JOPPD obrazac: "),
        Lista("TfrmPlaceOznakeMjesecaUOsiguranju", "Oznake mjeseca u osiguranju",
              "PlacaOznakeMjesecaUOsiguranju", "Općenito|Oznaka mjeseca u osiguranju za JOPPD obrazac:"),
        Lista("TfrmKadrovskaOznakeRadnihVremena", "Oznake radnih vremana", "KadrovskaOznakeRadnihVremena",
              "Općenito|Oznaka radnog vremena za JOPPD obrazac: "),
        Lista("TfrmPlaceNeoporeziviPrimici", "Neoporezivi primici za JOPPD obrazac",
              "PlacaNeoporeziviPrimici", "Općenito|Neoporezivi primitak za JOPPD obrazac: "),
        Lista("TfrmPlaceNaciniIsplate", "Načini isplate za JOPPD obrazac", "PlacaNaciniIsplate",
              "Općenito|Način isplate za JOPPD obrazac: "),
    };
    return l;
}

// Called inside the factories, so the right is checked at each opening and not once at
// registration.
bool Pristup(const QString& modul) {
    return framework::shellHooks().ProvjeriPravoModula(modul, QStringLiteral("Pristup"), true);
}

} // namespace

// The names registered here are the keys by which forms are requested, so renaming a class does
// not by itself rename its key. Callers must expect a null pointer when the right is refused.
void registriraj(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmPlaceIspisObrazacJOPPD_v201401", [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
            // An empty module means "Plaće". A module given by the caller decides both whose right
            // is checked and what the form is told, so the same form can serve several modules.
            const QString modul = a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul;
            if (!Pristup(modul))
                return nullptr;
            return new TfrmPlaceIspisObrazacJOPPD_v201401(o, modul, hr::TrenutnaRadnaOrganizacija());
        });
    // The arguments are ignored here: this form belongs to "Plaće" whatever module the caller
    // names.
    registar.registerForm("TfrmPlaceIspisObrazacID", [](QWidget* o, const framework::FormArgs&) -> QWidget* {
        if (!Pristup(QStringLiteral("Plaće")))
            return nullptr;
        return new TfrmPlaceIspisObrazacID(o, QStringLiteral("Plaće"), hr::TrenutnaRadnaOrganizacija());
    });
    registar.registerForm("TfrmPlaceIspisObrazacRSm",
                          [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
                              const QString modul = a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul;
                              if (!Pristup(modul))
                                  return nullptr;
                              return new TfrmPlaceIspisObrazacRSm(o, modul, hr::TrenutnaRadnaOrganizacija());
                          });
    registar.registerForm("TfrmPlaceIspisKontrolnaListaPoMjestuTroska",
                          [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
                              // The default is spelled exactly as the text that KontrolnaListaMT
                              // compares its module with when it hides the two expense columns, so
                              // the two spellings must be changed together.
                              const QString modul = a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul;
                              if (!Pristup(modul))
                                  return nullptr;
                              return new TfrmPlaceIspisKontrolnaListaPoMjestuTroska(
                                  o, modul, hr::TrenutnaRadnaOrganizacija());
                          });
    // This form takes no module at all; "Plaće" serves only for the check of the right.
    registar.registerForm(
        "TfrmPlaceObracunNaZasticeneRacune", [](QWidget* o, const framework::FormArgs&) -> QWidget* {
            if (!Pristup(QStringLiteral("Plaće")))
                return nullptr;
            return new TfrmPlaceObracunNaZasticeneRacune(o, hr::TrenutnaRadnaOrganizacija());
        });
    registar.registerForm(
        "TfrmPlaceIspisObrazacIDD", [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
            // Here the default is "Drugi dohoci", so opening the form without a module requires
            // the right to that module and not to "Plaće".
            const QString modul = a.Modul.isEmpty() ? QStringLiteral("Drugi dohoci") : a.Modul;
            if (!Pristup(modul))
                return nullptr;
            return new TfrmPlaceIspisObrazacIDD(o, modul, hr::TrenutnaRadnaOrganizacija());
        });
    registar.registerForm("TfrmPlaceIspisObrazacIP",
                          [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
                              const QString modul = a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul;
                              if (!Pristup(modul))
                                  return nullptr;
                              return new TfrmPlaceIspisObrazacIP(o, modul, hr::TrenutnaRadnaOrganizacija());
                          });
    registar.registerForm("TfrmPlaceIspisObrazacTMP",
                          [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
                              const QString modul = a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul;
                              if (!Pristup(modul))
                                  return nullptr;
                              return new TfrmPlaceIspisObrazacTMP(o, modul, hr::TrenutnaRadnaOrganizacija());
                          });
    // Fixed to "Plaće" as well, with the arguments unused.
    registar.registerForm("TfrmPlaceIspisObrazacSPL", [](QWidget* o, const framework::FormArgs&) -> QWidget* {
        if (!Pristup(QStringLiteral("Plaće")))
            return nullptr;
        return new TfrmPlaceIspisObrazacSPL(o, QStringLiteral("Plaće"), hr::TrenutnaRadnaOrganizacija());
    });
    registar.registerForm(
        "TfrmPlaceIspisObrazacID1", [](QWidget* o, const framework::FormArgs& a) -> QWidget* {
            // Defaults to "Drugi dohoci", unlike TfrmPlaceIspisObrazacID, which is tied to
            // "Plaće".
            const QString modul = a.Modul.isEmpty() ? QStringLiteral("Drugi dohoci") : a.Modul;
            if (!Pristup(modul))
                return nullptr;
            return new TfrmPlaceIspisObrazacID1(o, modul, hr::TrenutnaRadnaOrganizacija());
        });
    // The loop variable is a reference, so the captured address is that of the element in the
    // static vector and stays valid after the loop. Looping by value would leave each factory with
    // a dangling pointer.
    for (const Sifarnik& s : ListeJOPPD())
        registar.registerForm(s.klasa, [opis = &s](QWidget* o, const framework::FormArgs& a) -> QWidget* {
            const QString modul = a.Modul.isEmpty() ? QStringLiteral("Plaće") : a.Modul;
            // The lists are guarded by the right to "Plaće" even when opened from another module;
            // the module name itself goes just to the form and its caption.
            if (!Pristup(QStringLiteral("Plaće")))
                return nullptr;
            auto* f = new masterdata::TfrmSifarnik(o, modul, *opis);
            // The titles are narrow strings with Croatian letters, hence the explicit decoding
            // from UTF-8. For the module "Plaće" the first list is captioned "Plaće - Vrste
            // izvješća za JOPPD obrazac".
            f->SetCaption(modul + QStringLiteral(" - ") + QString::fromUtf8(opis->naslov));
            // The generic form gets this explicit call once its caption is set, before it is
            // handed to the caller; the report forms above are returned straight from their
            // constructors.
            f->RunCreate();
            return f;
        });
}

} // namespace payroll::obrasci
