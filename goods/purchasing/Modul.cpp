/*
 * Connects form names to the code that builds the purchasing screens. Calling registriraj only
 * stores factories in the registry; each form is built later, when its factory is run with an
 * owner and the arguments of that opening. The factories capture nothing, so they depend on no
 * state from the time of registration. Some pass on the module name, with "Nabava" standing in for
 * an empty one, and two also pass a filter value, while the rest ignore the arguments. The
 * settings form needs the shell's main connection, and the period posting of receipt notes reuses
 * a stock form driven by a description kept here.
 */
#include "goods/purchasing/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "goods/purchasing/TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa.h"
#include "goods/purchasing/TfrmNabavaGodisnjaInicijalizacija.h"
#include "goods/purchasing/TfrmNabavaIspisDokumenata.h"
#include "goods/purchasing/TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima.h"
#include "goods/purchasing/TfrmNabavaIspisRekapitulacijaPoreza.h"
#include "goods/purchasing/TfrmNabavaIzvozUDBFProvjeraUskladjenosti.h"
#include "goods/purchasing/TfrmNabavaKnjizenje.h"
#include "goods/purchasing/TfrmNabavaNarudzbenicaDobavljacu.h"
#include "goods/purchasing/TfrmNabavaPostavke.h"
#include "goods/purchasing/TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima.h"
#include "goods/purchasing/TfrmNabavaUvid.h"
#include "goods/stock/TfrmSkladisnoKnjizenjePerioda.h"

namespace purchasing {

namespace {

// The period posting of receipt notes: the kinds of both receipt-note classes, every kind at once
// without the run's own messages.
const goods::OpisKnjizenjaPerioda& KnjizenjePrijemnihListova() {
    // Built on the first call and kept until the program ends, so a form may hold the returned
    // reference for as long as it lives. The values are matched by position, so a change in the
    // order of the fields of OpisKnjizenjaPerioda must be repeated here.
    static const goods::OpisKnjizenjaPerioda o{"Prijemni list",
                                               "Nabava - Knjiženje prijemnih listova",
                                               "Ukupno proknjiženih prijemnih listova / primki: ",
                                               {{"", funkcije::kKnjiziPrijemneListove}},
                                               "Primke po prodajnoj cijeni",
                                               true,
                                               "Nabava",
                                               "Knjiženje prijemnih listova"};
    return o;
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    // The text is the key under which the form is asked for, so renaming the class does not change
    // it, and callers using the old text would depend on it staying the same. An opening with
    // Modul "Skladisno" keeps that name, while an empty one becomes "Nabava"; the filter value is
    // passed on as it came, even when empty.
    registar.registerForm("TfrmNabavaKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmNabavaKnjizenje>(
            owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul, args.VrijednostFiltera);
    });
    registar.registerForm(
        "TfrmNabavaNarudzbenicaDobavljacu", [](QWidget* owner, const framework::FormArgs& args) {
            return framework::CreateForm<TfrmNabavaNarudzbenicaDobavljacu>(
                owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul, args.VrijednostFiltera);
        });
    registar.registerForm("TfrmNabavaIspisRekapitulacijaPoreza",
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<TfrmNabavaIspisRekapitulacijaPoreza>(owner);
                          });
    // Takes the module name but not the filter value, so a filter given at opening has no effect
    // on this form.
    registar.registerForm("TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima>(
                                  owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul);
                          });
    registar.registerForm("TfrmNabavaGodisnjaInicijalizacija",
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<TfrmNabavaGodisnjaInicijalizacija>(owner);
                          });
    registar.registerForm(
        "TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa",
        [](QWidget* owner, const framework::FormArgs&) {
            return framework::CreateForm<TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa>(owner);
        });
    registar.registerForm(
        "TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima",
        [](QWidget* owner, const framework::FormArgs&) {
            return framework::CreateForm<TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima>(owner);
        });
    registar.registerForm("TfrmNabavaIzvozUDBFProvjeraUskladjenosti",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmNabavaIzvozUDBFProvjeraUskladjenosti>(
                                  owner, args.Modul.isEmpty() ? QStringLiteral("Nabava") : args.Modul);
                          });
    // The return type is spelled out because the two returns, nullptr and a form pointer, have
    // different types and the compiler could not deduce a common one.
    registar.registerForm("TfrmNabavaPostavke", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        // Read at each opening, not at registration, so the forms can be registered before the
        // connection exists and a later opening picks up the connection then in place.
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        // The form takes the connection by reference, so a null pointer must be stopped before it
        // is dereferenced; the caller then gets null instead of a form.
        if (!conn)
            return nullptr;
        return framework::CreateForm<TfrmNabavaPostavke>(owner, *conn);
    });
    registar.registerForm("TfrmNabavaUvid", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmNabavaUvid>(owner, args.Modul.isEmpty() ? QStringLiteral("Nabava")
                                                                                 : args.Modul);
    });
    registar.registerForm("TfrmNabavaIspisDokumenata", [](QWidget* owner, const framework::FormArgs&) {
        return framework::CreateForm<TfrmNabavaIspisDokumenata>(owner);
    });
    // Here the registered name differs from the class created: the general stock form for period
    // posting becomes the receipt-note screen through the description passed to it. Changes to
    // that class therefore reach this screen too, while its titles and posting kinds are changed
    // in KnjizenjePrijemnihListova.
    registar.registerForm("TfrmNabavaKnjizenjePrijemnihListova",
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<goods::TfrmSkladisnoKnjizenjePerioda>(
                                  owner, KnjizenjePrijemnihListova());
                          });
}

} // namespace purchasing
