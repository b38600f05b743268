/*
 * Ties the class names the ribbon opens to factories that build the forms, and sets up the silent
 * web export run by a timer. Each factory builds its form for the given owner, calls RunCreate on
 * it and hands it back; the main connection and the current organisation are looked up when the
 * form is opened, not when it is registered. Two functions are also placed in the shell's shared
 * services object: one tells whether the web settings are being edited, and the other asks it
 * before starting an export. Quitting the application waits for such an export to end.
 */
#include "razmjena/Modul.h"

#include "razmjena/TfrmFinancijskoIzvozPodataka.h"
#include "razmjena/TfrmFinancijskoUvozPodataka.h"
#include "razmjena/TfrmFinancijskoUvozPodatakaERP.h"
#include "razmjena/TfrmPOSIzvozPodataka.h"
#include "razmjena/TfrmPostavkeWebAPI.h"
#include "razmjena/TfrmRacuni.h"
#include "razmjena/TfrmWebApiMarkerExport.h"
#include "razmjena/TfrmWebApiMarkerImport.h"
#include "razmjena/WebShopIzvoz.h"
#include "shell/ProgramskiZapisnik.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/FormeIUpiti.h"
#include "shell/CommonRights.h"
#include "shell/UslugePoslovnogSubjekta.h"
#include "shell/dmMain.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

namespace razmjena {

namespace {

// Gives the ID of the row qRadneOrganizacije stands on at the moment of the call, so a form keeps
// the organisation that was current when it was opened. A closed or empty query gives an empty
// string; a lacking data module is a programming error and throws.
QString trenutnaRadnaOrganizacija() {
    if (!shell::dmMain)
        throw std::logic_error("razmjena: no data module");
    ado::TADOQuery& q = shell::dmMain->qRadneOrganizacije;
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("ID")).AsString() : QString();
}

// The web-shop files go to "izvjestaji" of the data folder unless a folder was set.
void mapaWeba() {
    // Only an empty folder is filled in, so one that was set earlier is kept. The value is
    // assigned through the returned reference and therefore holds for later calls too.
    if (MapaIzvjestajaWeba().isEmpty())
        MapaIzvjestajaWeba() = QDir(shell::PutanjaPodataka()).filePath(QStringLiteral("izvjestaji"));
}

} // namespace

// The form factories are only stored here and touch neither the connection nor the data module
// until a form is opened. The services object, by contrast, is written to at once, so it has to be
// usable when this is called.
void registriraj(framework::FormRegistry& registar) {
    registar.registerForm("TfrmPostavkeWebAPI", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        auto* f = new TfrmPostavkeWebAPI(owner, trenutnaRadnaOrganizacija());
        f->RunCreate();
        return f;
    });
    registar.registerForm(
        "TfrmWebApiMarkerExport", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // The folder is settled before the form is built, so its constructor and RunCreate
            // already find it filled.
            mapaWeba();
            ado::TADOConnection& c = *framework::shellHooks().connMain;
            auto* f = new TfrmWebApiMarkerExport(owner, c, trenutnaRadnaOrganizacija(), c.Params().User);
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmWebApiMarkerImport", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            mapaWeba();
            ado::TADOConnection& c = *framework::shellHooks().connMain;
            // This form gets the database name where the export form gets the user name. A call
            // without a module opens it for "Prodaja".
            auto* f = new TfrmWebApiMarkerImport(owner, c, trenutnaRadnaOrganizacija(), c.Params().Database,
                                                 a.Modul.isEmpty() ? QStringLiteral("Prodaja") : a.Modul);
            f->RunCreate();
            return f;
        });
    // The goods-export timer's run: silent, to the business customers' address, from the last
    // send; not while the settings are being edited, never by FTP, never two at once.
    shell::uslugePoslovnogSubjekta().PostavkeWebAPIUUredjivanju = [] {
        return funkcije::UpitUUredjivanjuNaFormi("frmPostavkeWebAPI", "qMain", false);
    };
    shell::uslugePoslovnogSubjekta().AutomatskiImportRobeNaWeb = [] {
        // Asked through the services object rather than directly, so the hook assigned just above
        // must be in place before the first run. While settings are being edited the user is told
        // to save them and nothing starts.
        if (shell::uslugePoslovnogSubjekta().PostavkeWebAPIUUredjivanju()) {
            framework::ShowMessage(QStringLiteral("Prvo spremite podatke na formi \"Postavke za web API\""));
            return;
        }
        mapaWeba();
        ado::TADOConnection& c = *framework::shellHooks().connMain;
        // Read anew on every run, so saved changes of the settings hold from the next run without
        // a restart.
        const WebApiPostavke p = UcitajWebApiPostavke(c, trenutnaRadnaOrganizacija());
        // These three cases end the run without a message: no settings found for the organisation,
        // sending by FTP, or an export already under way.
        if (!p.postoji || p.PrijenosPrekoFTP || ImportNaWebUTijeku())
            return;
        OpcijeImportaNaWeb o;
        o.tiho = true;
        o.zaB2C = false;
        o.moment = p.WebApiZadnjiPostNaWeb;
        o.radnaOrganizacijaID = p.RadnaOrganizacijaID;
        // The run is given the connection's parameters, not the connection object itself.
        o.veza = c.Params();
        // Nothing is captured: the data module is looked up again when the export reports success,
        // because by then it may be gone or its settings query closed. The requery brings in the
        // settings as they stand after the send.
        o.uspjeh = [](const QDateTime&) {
            if (shell::dmMain && shell::dmMain->qPostavkeWebAPI.Active())
                shell::dmMain->qPostavkeWebAPI.Requery();
        };
        PokreniImportNaWeb(std::move(o));
    };
    // The connection needs a sender, so it is made only when an application object exists. Waiting
    // here keeps the end of the program from cutting off a running export.
    if (QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [] { PricekajImportNaWeb(); });
    registar.registerForm(
        "TfrmFinancijskoIzvozPodataka", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmFinancijskoIzvozPodataka(owner, *framework::shellHooks().connMain,
                                                       trenutnaRadnaOrganizacija(), shell::PutanjaPodataka());
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmFinancijskoUvozPodataka", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmFinancijskoUvozPodataka(owner, *framework::shellHooks().connMain,
                                                      trenutnaRadnaOrganizacija(), shell::PutanjaPodataka());
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmFakturiranjeIzvozPodataka", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f =
                new TfrmFakturiranjeIzvozPodataka(owner, *framework::shellHooks().connMain,
                                                  trenutnaRadnaOrganizacija(), shell::PutanjaPodataka());
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmFakturiranjeUvozPodataka", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f = new TfrmFakturiranjeUvozPodataka(owner, *framework::shellHooks().connMain,
                                                       trenutnaRadnaOrganizacija(), shell::PutanjaPodataka());
            f->RunCreate();
            return f;
        });
    registar.registerForm(
        "TfrmFinancijskoUvozPodatakaERP", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* f =
                new TfrmFinancijskoUvozPodatakaERP(owner, *framework::shellHooks().connMain,
                                                   trenutnaRadnaOrganizacija(), shell::PutanjaPodataka());
            f->RunCreate();
            return f;
        });
    // The ribbon asks the module's access right; the kind comes as the mode word.
    registar.registerForm(
        "TfrmPOSIzvozPodataka", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // The mode value counts only when the mode is named "VrstaUvoza"; otherwise the kind
            // stays empty, which VrstaIzvozaPOSIzTeksta reads as the first load of an empty till.
            const QString vrsta =
                a.nazivNacina == QLatin1String("VrstaUvoza") ? a.vrijednostNacina : QString();
            auto* f = new TfrmPOSIzvozPodataka(owner, *framework::shellHooks().connMain, vrsta,
                                               trenutnaRadnaOrganizacija(), shell::PutanjaPodataka());
            f->RunCreate();
            return f;
        });
    // The module is passed on just as it came, even when empty, without the fallback the web
    // import form has.
    registar.registerForm("TfrmRacuniIzvoz", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
        auto* f = new TfrmRacuniIzvoz(owner, *framework::shellHooks().connMain, a.Modul,
                                      trenutnaRadnaOrganizacija());
        f->RunCreate();
        return f;
    });
    // Opened for the database owner only (the ribbon's check): he may bring back issued invoices.
    registar.registerForm("TfrmRacuniUvoz", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
        auto* f = new TfrmRacuniUvoz(owner, *framework::shellHooks().connMain, a.Modul,
                                     trenutnaRadnaOrganizacija(), shell::PutanjaPodataka());
        f->RunCreate();
        return f;
    });
}

} // namespace razmjena
