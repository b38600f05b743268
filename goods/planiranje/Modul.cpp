/*
 * Fills the form registry with factories for the production planning windows, filed under their
 * class names as text, so that a window can be opened by name without its header. Nothing is built
 * while registering: the stored lambdas run when a window is asked for. Windows that need just an
 * owner go through one template, while the order-template window has its own factory, because its
 * module and document kind are worked out from the opening arguments and the settings.
 */
#include "goods/planiranje/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "goods/planiranje/RegistriPlaniranja.h"
#include "goods/planiranje/TfrmAnalizeProizvodnje.h"
#include "goods/planiranje/TfrmGeneratoriPlaniranja.h"
#include "goods/planiranje/TfrmIspisiPlaniranja.h"
#include "goods/planiranje/TfrmPlanoviProizvodnje.h"
#include "goods/planiranje/TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji.h"
#include "goods/proizvodnja/TfrmProizvodnjaKnjizenje.h"

namespace goods::planiranje {

namespace {

// T and klasa are given side by side and nothing checks that they agree, so a renamed window has
// to be changed in both places. The stored lambda captures nothing; the window's type is fixed by
// T alone.
template <class T> void forma(framework::FormRegistry& registar, const char* klasa) {
    registar.registerForm(QString::fromUtf8(klasa),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // The opening arguments are dropped here. A window that has to read
                              // its module or filter value needs a lambda of its own, like the
                              // first registration in registriraj.
                              return framework::CreateForm<T>(owner);
                          });
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji",
        [](QWidget* owner, const framework::FormArgs& args) {
            // The ribbon names the class; the user's default general-order kind wins.
            QString vrsta = args.VrijednostFiltera;
            // The connection is looked up when the window opens, not when it is registered, so
            // registering needs no open database. Without a connection the kind from the arguments
            // stands.
            if (ado::TADOConnection* conn = framework::shellHooks().connMain) {
                const QString izPostavki =
                    proizvodnja::TfrmProizvodnjaKnjizenje::VrstaIzPostavki(*conn, args.zadanaPostavka);
                // An empty setting must not wipe out the kind that came with the arguments: with
                // filter "A" and setting "B" the window gets "B", with filter "A" and no setting
                // it gets "A".
                if (!izPostavki.isEmpty())
                    vrsta = izPostavki;
            }
            return framework::CreateForm<TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji>(
                owner, args.Modul.isEmpty() ? QStringLiteral("Proizvodnja") : args.Modul, vrsta);
        });
    forma<TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice>(
        registar, "TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice");
    forma<TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku>(
        registar, "TfrmProizvodnjaInicijalizacijaNarudzbenicaPoPredlosku");
    forma<TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama>(
        registar, "TfrmProizvodnjaInicijalizacijaDostOtpPoNarudzbenicama");
    forma<TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja>(
        registar, "TfrmProizvodnjaInicijalizacijaDokumenataZaduzenja");
    forma<TfrmProizvodnjaPlanDostave>(registar, "TfrmProizvodnjaPlanDostave");
    forma<TfrmProizvodnjaPlanRada>(registar, "TfrmProizvodnjaPlanRada");
    forma<TfrmProizvodnjaIspisNarudzbenice>(registar, "TfrmProizvodnjaIspisNarudzbenice");
    forma<TfrmProizvodnjaIspisRadnogNaloga>(registar, "TfrmProizvodnjaIspisRadnogNaloga");
    forma<TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala>(
        registar, "TfrmProizvodnjaIspisPripremaIzdatniceRepromaterijala");
    forma<TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave>(registar,
                                                       "TfrmProizvodnjaIspisIzdatnicaPoPlanuDostave");
    forma<TfrmProizvodnjaIspisDostavniceOtpremnice>(registar, "TfrmProizvodnjaIspisDostavniceOtpremnice");
    forma<TfrmProizvodnjaIspisDokumenata>(registar, "TfrmProizvodnjaIspisDokumenata");
    forma<TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje>(
        registar, "TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje");
    forma<TfrmPrijenosSastavnicaUDruguPJ>(registar, "TfrmPrijenosSastavnicaUDruguPJ");
    forma<TfrmProizvodnjaPostavke>(registar, "TfrmProizvodnjaPostavke");
    forma<TfrmProizvodnjaUvid>(registar, "TfrmProizvodnjaUvid");
    forma<TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS>(registar,
                                                          "TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS");
    forma<TfrmProizvodnjaObracunPrirasta>(registar, "TfrmProizvodnjaObracunPrirasta");
    forma<TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala>(
        registar, "TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala");
    forma<TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala>(
        registar, "TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala");
    forma<TfrmProizvodnjaIspisKEUB>(registar, "TfrmProizvodnjaIspisKEUB");
    forma<TfrmProizvodnjaIspisSpecifikacijaEvidencijeUtroskaBrasna>(
        registar, "TfrmProizvodnjaIspisSpecifikacijaEvidencijeUtroskaBrasna");
    // The same registry is passed on, so the entries this call makes share one set of names with
    // those above.
    RegistrirajRegistrePlaniranja(registar);
}

} // namespace goods::planiranje
