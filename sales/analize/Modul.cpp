/*
 * Connects the sales analysis dialogs to the rest of the program. registriraj first fills the
 * service hooks that the reports module calls, then gives the form registry one factory per
 * dialog, keyed by the form's class name. A factory runs only when its form is asked for; it
 * fetches the main connection through veza and hands it to CreateForm with the owner. Some
 * factories also pass on the module name from the form arguments, while others drop it, and one
 * narrows it to two values.
 */
#include "sales/analize/Modul.h"

#include "fiskalmodul/NaknadnaFiskalizacija.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "reports/UslugeAnaliza.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoKupcima.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaProdajePrekoKartica.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaProdajePrekoKredita.h"
#include "sales/analize/TfrmFakturiranjeIspisKnjigaPopisa.h"
#include "sales/analize/TfrmFakturiranjeIspisKnjigaPrometa.h"
#include "sales/analize/TfrmFakturiranjeIspisKnjigaPrometaPoKarticama.h"
#include "sales/analize/TfrmFakturiranjeIspisObracunPorezaNaPotrosnju.h"
#include "sales/analize/TfrmFakturiranjeIspisPregledIAnalizaProdaje.h"
#include "sales/analize/TfrmFakturiranjeIspisPregledProdaje.h"
#include "sales/analize/TfrmFakturiranjeIspisPrometIZakljucnoStanje.h"
#include "sales/analize/TfrmFakturiranjeIspisRekapitulacijaFakturiranja.h"
#include "sales/analize/TfrmFakturiranjeIspisRekapitulacijaPoreza.h"
#include "sales/analize/TfrmFakturiranjeIspisSaldoZakljucakBlagajne.h"
#include "sales/analize/TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni.h"
#include "sales/analize/TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi.h"
#include "sales/analize/TfrmFakturiranjePregledStanjaZaliha.h"
#include "sales/analize/TfrmSkladisnoIspisStanjeZaliha.h"
#include "shell/RadnoMjesto.h"

#include <stdexcept>

namespace sales::analize {

namespace {

// Looks the connection up at each call, so registration itself needs no open connection; it has to
// exist only when a form is created. The text in forma serves only the error message.
ado::TADOConnection& veza(const char* forma) {
    ado::TADOConnection* conn = framework::shellHooks().connMain;
    // A missing connection is treated as a programming error, and the exception names the form
    // that was asked for, instead of a null pointer being dereferenced below.
    if (!conn)
        throw std::logic_error(std::string(forma) + ": no main connection");
    // The forms receive a reference to the connection held in the shell hooks; nothing here takes
    // ownership or closes it.
    return *conn;
}

// The workstation's defaults the main window keeps, read when asked, and the subsequent
// fiscalization of a sales register's unit and document kind.
void postaviUslugeAnaliza() {
    // Must stay a reference: the assignments below write into the shared object the reports module
    // hands out, and a copy would lose them at the end of this function.
    reports::UslugeAnaliza& u = reports::uslugeAnaliza();
    // The lambda calls radnoMjesto() each time, so a default changed after startup is returned at
    // the next call. Storing the value here would freeze it at registration.
    u.DefaultGOTDokumentFakturiranjaID = [] { return shell::radnoMjesto().DefaultGOTDokumentFakturiranjaID; };
    u.DefaultPOSPoslovnaJedinicaID = [] { return shell::radnoMjesto().DefaultPOSPoslovnaJedinicaID; };
    u.DefaultPOSBlagajnaID = [] { return shell::radnoMjesto().DefaultPOSBlagajnaID; };
    // Adapts the three arguments the reports know to the six the fiscalization takes. The second,
    // fourth and fifth are fixed here. Both pj and dokument are QString, so swapping them would
    // still compile.
    u.PokreniNaknadnuFiskalizaciju = [](bool bezProvjerePrava, const QString& pj, const QString& dokument) {
        fiskalmodul::PokreniNaknadnuFiskalizaciju(bezProvjerePrava, true, pj, QStringLiteral("Prodaja"), {},
                                                  dokument);
    };
}

} // namespace

// Call once the registry exists and before any of these forms is requested. No form is created
// here.
void registriraj(framework::FormRegistry& registar) {
    // Set before the factories are registered, so a form opened through one of them already finds
    // the hooks filled.
    postaviUslugeAnaliza();
    // The class name appears three times in each registration, but the compiler checks only the
    // template argument. A misspelt key leaves the form unreachable under its right name, while a
    // misspelt name passed to veza only spoils the error message.
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisSaldoZakljucakBlagajne"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // The form arguments are left unnamed because this dialog takes only
                              // the owner and the connection; a module sent by the opener has no
                              // effect.
                              return framework::CreateForm<TfrmFakturiranjeIspisSaldoZakljucakBlagajne>(
                                  owner, veza("TfrmFakturiranjeIspisSaldoZakljucakBlagajne"));
                          });
    // Opened with the module of its tab: "Prodaja", "Recepcija" or "POS blagajna".
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisKnjigaPrometa"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              // The module goes on exactly as the opener gave it, with no check or
                              // default here, so even an empty text reaches the dialog.
                              return framework::CreateForm<TfrmFakturiranjeIspisKnjigaPrometa>(
                                  owner, veza("TfrmFakturiranjeIspisKnjigaPrometa"), a.Modul);
                          });
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisAnalizaProdajePrekoKredita"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // veza is evaluated as an argument, before CreateForm starts. With
                              // no connection it throws before any window has been built, and
                              // nothing is left to clean up.
                              return framework::CreateForm<TfrmFakturiranjeIspisAnalizaProdajePrekoKredita>(
                                  owner, veza("TfrmFakturiranjeIspisAnalizaProdajePrekoKredita"));
                          });
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisAnalizaPoKupcima"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // The lambda captures nothing, so the factory can outlive this
                              // function and run later without holding a dangling reference.
                              return framework::CreateForm<TfrmFakturiranjeIspisAnalizaPoKupcima>(
                                  owner, veza("TfrmFakturiranjeIspisAnalizaPoKupcima"));
                          });
    // Opened with the module of its tab: "Prodaja" (also from the reception) or "POS blagajna".
    registar.registerForm(
        QStringLiteral("TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama"),
        [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // Only the exact text "POS blagajna" is kept; any other module becomes "Prodaja". So
            // "Recepcija" and an empty text both open the dialog as "Prodaja", and so would a
            // different letter case, because the comparison is case-sensitive.
            return framework::CreateForm<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(
                owner, veza("TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama"),
                a.Modul == QLatin1String("POS blagajna") ? a.Modul : QStringLiteral("Prodaja"));
        });
    registar.registerForm(
        QStringLiteral("TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima"),
        [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // This class name differs from the one registered just before only in the order of its
            // parts, and the two behave differently: this one ignores the module. Take care not to
            // exchange them.
            return framework::CreateForm<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(
                owner, veza("TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima"));
        });
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisAnalizaProdajePrekoKartica"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // Not the same dialog as the turnover book by card registered
                              // further down, which does receive the module.
                              return framework::CreateForm<TfrmFakturiranjeIspisAnalizaProdajePrekoKartica>(
                                  owner, veza("TfrmFakturiranjeIspisAnalizaProdajePrekoKartica"));
                          });
    registar.registerForm(
        QStringLiteral("TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi"),
        [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            return framework::CreateForm<TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi>(
                owner, veza("TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi"));
        });
    // Opened with the module of its tab: "Prodaja" or "Nabava".
    registar.registerForm(
        QStringLiteral("TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni"),
        [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // Unlike the customer and goods analysis above, the module is not narrowed here, so
            // "Nabava" arrives unchanged and the dialog has to handle each text its openers send.
            return framework::CreateForm<TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni>(
                owner, veza("TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni"), a.Modul);
        });
    // Opened with the module of its tab: "Prodaja", "Nabava", "Proizvodnja" or "POS blagajna".
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisKnjigaPopisa"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              // One class serves all four modules, and a.Modul is the only thing
                              // passed here that tells them apart. Dropping it would make the four
                              // openings indistinguishable to the dialog.
                              return framework::CreateForm<TfrmFakturiranjeIspisKnjigaPopisa>(
                                  owner, veza("TfrmFakturiranjeIspisKnjigaPopisa"), a.Modul);
                          });
    // Opened by the stock reports of five modules and by the till's sale screens.
    registar.registerForm(QStringLiteral("TfrmSkladisnoIspisStanjeZaliha"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              return framework::CreateForm<TfrmSkladisnoIspisStanjeZaliha>(
                                  owner, veza("TfrmSkladisnoIspisStanjeZaliha"), a.Modul);
                          });
    // Opened by "Prodaja", "Recepcija" and "POS blagajna", always with its own caption.
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisRekapitulacijaPoreza"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // Because the module is not forwarded, the dialog cannot tell from
                              // its constructor arguments which of the three opened it. To make it
                              // depend on the module, both this call and the constructor would
                              // have to change.
                              return framework::CreateForm<TfrmFakturiranjeIspisRekapitulacijaPoreza>(
                                  owner, veza("TfrmFakturiranjeIspisRekapitulacijaPoreza"));
                          });
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisKnjigaPrometaPoKarticama"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              return framework::CreateForm<TfrmFakturiranjeIspisKnjigaPrometaPoKarticama>(
                                  owner, veza("TfrmFakturiranjeIspisKnjigaPrometaPoKarticama"), a.Modul);
                          });
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisObracunPorezaNaPotrosnju"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return framework::CreateForm<TfrmFakturiranjeIspisObracunPorezaNaPotrosnju>(
                                  owner, veza("TfrmFakturiranjeIspisObracunPorezaNaPotrosnju"));
                          });
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisRekapitulacijaFakturiranja"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return framework::CreateForm<TfrmFakturiranjeIspisRekapitulacijaFakturiranja>(
                                  owner, veza("TfrmFakturiranjeIspisRekapitulacijaFakturiranja"));
                          });
    // Opened with the module of its tab: "Prodaja", "Recepcija" or "POS blagajna".
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisPregledProdaje"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              return framework::CreateForm<TfrmFakturiranjeIspisPregledProdaje>(
                                  owner, veza("TfrmFakturiranjeIspisPregledProdaje"), a.Modul);
                          });
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisPrometIZakljucnoStanje"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              return framework::CreateForm<TfrmFakturiranjeIspisPrometIZakljucnoStanje>(
                                  owner, veza("TfrmFakturiranjeIspisPrometIZakljucnoStanje"), a.Modul);
                          });
    // Opened by "Prodaja", "Nabava" and "POS blagajna" with the module of its tab.
    registar.registerForm(QStringLiteral("TfrmFakturiranjePregledStanjaZaliha"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              // A separate class from TfrmSkladisnoIspisStanjeZaliha above,
                              // despite the similar name; each needs its own key.
                              return framework::CreateForm<TfrmFakturiranjePregledStanjaZaliha>(
                                  owner, veza("TfrmFakturiranjePregledStanjaZaliha"), a.Modul);
                          });
    // Opened from the production ribbon; its caption always says "Prodaja".
    registar.registerForm(
        QStringLiteral("TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica"),
        [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // The arguments are ignored, so the module of the production ribbon cannot reach the
            // dialog or alter its caption.
            return framework::CreateForm<TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica>(
                owner, veza("TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica"));
        });
    // Opened with the module of its tab: "Prodaja", "Nabava" or "Proizvodnja".
    registar.registerForm(QStringLiteral("TfrmFakturiranjeIspisPregledIAnalizaProdaje"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              // The key shares its beginning with
                              // TfrmFakturiranjeIspisPregledProdaje, yet they are two dialogs, so
                              // openers must give the full class name.
                              return framework::CreateForm<TfrmFakturiranjeIspisPregledIAnalizaProdaje>(
                                  owner, veza("TfrmFakturiranjeIspisPregledIAnalizaProdaje"), a.Modul);
                          });
}

} // namespace sales::analize
