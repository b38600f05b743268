/*
 * Wires the fiscal module into the program: it hands the shared connection and settings to the
 * back ends, then registers the forms and the routine by name. The shell's connection and fiscal
 * object must be set before registriraj runs, since the back ends take them there once. The
 * registered lambdas run later and read the shell's objects at that time.
 */
#include "fiskal/modul/Modul.h"

#include "fiskal/modul/AdministriranjeFiskalizatora.h"

#include "fiskal/modul/NaknadnaFiskalizacija.h"
#include "fiskal/modul/NarudzbeBackend.h"
#include "fiskal/modul/RadnoVrijemeZahtjevi.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "shell/dmMain.h"

namespace fiskal {

void registriraj(framework::FormRegistry& r) {
    // The working-hours exchange looks the unit's certificate up on the program's connection.
    radnovrijeme::PostaviVezu(framework::shellHooks().connMain);
    // The ordering back end connects as the program does and works for the current entity.
    NarudzbeBackend& b = NarudzbeBackend::instance();
    if (ado::TADOConnection* veza = framework::shellHooks().connMain) {
        // The parameters are read at each call through a captured raw pointer, so the connection
        // object must outlive the back end's use of it.
        b.IzvorParametara = [veza] { return veza->Params(); };
        b.RadnaOrganizacijaID = [] { return shell::dmMain ? shell::dmMain->subjektText("ID") : QString(); };
    }
    b.KWF = shell::FiskalniObjekt;
    r.registerForm("TfrmAdministriranjeFiskalizatorModRada", [](QWidget* owner, const framework::FormArgs&) {
        return new TfrmAdministriranjeFiskalizatorModRada(owner, *shell::FiskalniObjekt);
    });
    r.registerForm("TfrmFiskalizatorIzracunZKI", [](QWidget* owner, const framework::FormArgs& a) {
        // The connection, the fiscal object and dmMain are dereferenced here, so they must exist
        // when the form is opened.
        return new TfrmFiskalizatorIzracunZKI(owner, a.Modul, *framework::shellHooks().connMain,
                                              *shell::FiskalniObjekt, shell::dmMain->subjektText("ID"),
                                              shell::dmMain->subjektText("PorezniBroj").trimmed());
    });
    r.registerRoutine(QStringLiteral("PokreniNaknadnuFiskalizaciju"), [](const framework::RoutineCall& c) {
        PokreniNaknadnuFiskalizaciju(false, false, QString(), c.Modul, QString(), QString());
    });
}

} // namespace fiskal
