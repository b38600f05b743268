/*
 * Ties the goods report dialogs to the class names they are opened by. registriraj stores one
 * factory per name; a factory runs when its form is asked for, takes the main connection through
 * veza and builds the dialog with the given owner. Nothing touches the database while registering.
 */
#include "goods/izvjestaji/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "goods/izvjestaji/TfrmSkladisnoIspisDnevnikKnjizenja.h"
#include "goods/izvjestaji/TfrmSkladisnoIspisDokumenata.h"
#include "goods/izvjestaji/TfrmSkladisnoIspisKarticaRobe.h"
#include "goods/izvjestaji/TfrmSkladisnoIspisKnjigaPopisa.h"
#include "goods/izvjestaji/TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni.h"
#include "masterdata/PravaKorisnika.h"

#include <stdexcept>

namespace goods::izvjestaji {

namespace {

// Fetches the connection from the shell hooks at the moment of opening, so registration may come
// before connecting. The dialogs take a reference, which cannot be null, hence the exception
// instead; the form's name goes into its text to tell which opening failed.
ado::TADOConnection& veza(const char* forma) {
    ado::TADOConnection* conn = framework::shellHooks().connMain;
    if (!conn)
        throw std::logic_error(std::string(forma) + ": no main connection");
    return *conn;
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    // Opened by the card actions of six modules, each with its module name.
    registar.registerForm(QStringLiteral("TfrmSkladisnoIspisKarticaRobe"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              // The module name from the arguments is handed to the constructor,
                              // so one class serves several callers. The factories that leave
                              // FormArgs unnamed ignore the arguments.
                              return framework::CreateForm<TfrmSkladisnoIspisKarticaRobe>(
                                  owner, veza("TfrmSkladisnoIspisKarticaRobe"), a.Modul);
                          });
    registar.registerForm(QStringLiteral("TfrmSkladisnoIspisKnjigaPopisa"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return framework::CreateForm<TfrmSkladisnoIspisKnjigaPopisa>(
                                  owner, veza("TfrmSkladisnoIspisKnjigaPopisa"));
                          });
    // A user barred from purchase prices does not open the synthetics at all.
    registar.registerForm(
        QStringLiteral("TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni"),
        [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // Taken once into a reference because both the rights check and the form need it.
            ado::TADOConnection& c = veza("TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni");
            // Asked at each opening and before the form is built, so a barred user never gets a
            // dialog that could run the report.
            if (masterdata::ImaZabranu(c, QStringLiteral("NeUvidNabavneCijene"))) {
                framework::ShowMessage(QStringLiteral("Nije dozvoljen pristup, jer nemate potrebna prava"));
                // The user has already been told why, so null here means "not opened" and whoever
                // calls the factory must accept it.
                return nullptr;
            }
            return framework::CreateForm<TfrmSkladisnoIspisSintetikaDokumenataPoNabavnojCijeni>(owner, c);
        });
    registar.registerForm(QStringLiteral("TfrmSkladisnoIspisDokumenata"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return framework::CreateForm<TfrmSkladisnoIspisDokumenata>(
                                  owner, veza("TfrmSkladisnoIspisDokumenata"));
                          });
    // The journal of five modules, each with its module name.
    registar.registerForm(QStringLiteral("TfrmSkladisnoIspisDnevnikKnjizenja"),
                          [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                              return framework::CreateForm<TfrmSkladisnoIspisDnevnikKnjizenja>(
                                  owner, veza("TfrmSkladisnoIspisDnevnikKnjizenja"), a.Modul);
                          });
}

} // namespace goods::izvjestaji
