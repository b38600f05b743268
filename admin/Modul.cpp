/*
 * Registers the administration windows and two routines under their names, so the host can open
 * them without knowing the classes. Registration just stores lambdas: the database connection, the
 * current organization's fields and the restart callback are looked up when a window is opened.
 * registriraj may therefore run before the data module exists, while opening a form that takes its
 * connection from veza() may not. The restart callback has to be set before the restore or update
 * window is created, because they take it at creation.
 */
#include "admin/Modul.h"

#include "admin/AdministracijaKorisnika.h"
#include "admin/MaleFormeAdministracije.h"
#include "admin/TfrmAdministratorskeInformacije.h"
#include "admin/TfrmAdministriranjeIzvrsavanjeSQLUpita.h"
#include "admin/TfrmAdministriranjeKonverzijaSlova.h"
#include "admin/TfrmBackupRestore.h"
#include "admin/TfrmInfoEmailSMTP.h"
#include "admin/TfrmIzvozUvozPodataka.h"
#include "admin/TfrmKorisnici.h"
#include "admin/TfrmPostavkeAutomatskogKnjizenja.h"
#include "admin/TfrmPostavkeMoje.h"
#include "admin/TfrmPostavkeOpce.h"
#include "admin/TfrmPostavkeServer.h"
#include "admin/TfrmPreuzimanjeNoveVerzije.h"
#include "admin/TfrmSpajanjeZapisa.h"
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "shell/CommonRights.h"
#include "shell/IzborAutorizacijaKorisnika.h"
#include "shell/dmMain.h"

#include <QApplication>
#include <QWidget>
#include <stdexcept>

namespace admin {

namespace {

// The callback lives in a function-local static, so it is constructed at the first call and does
// not depend on the order in which static objects of other units are initialized. Until it is set,
// it is an empty function.
std::function<void()>& ponovnoPokretanje() {
    static std::function<void()> f;
    return f;
}

// Gives the connection owned by the data module, by reference, so the windows share one session.
// The null test runs at the time of the call and turns an opening that comes too early into a
// logic_error with a readable text instead of a null dereference.
ado::TADOConnection& veza() {
    if (!shell::dmMain)
        throw std::logic_error("admin: the data module is not created");
    return shell::dmMain->connMain;
}

} // namespace

// Replaces the previous callback. Windows created earlier keep what they were given, as they do
// not read the static again.
void postaviPonovnoPokretanje(std::function<void()> ponovnoPokreni) {
    ponovnoPokretanje() = std::move(ponovnoPokreni);
}

void registriraj(framework::FormRegistry& registar) {
    // A refusal for want of a user who holds a right names the right's page in the users' window.
    shell::TfrmIzborAutorizacijaKorisnika::MjestoPrava = [](const QString& stupac) {
        // The first entry whose column matches wins, regardless of letter case. A column with page
        // P and caption C yields: stranica "P", pravo "C".
        for (const OpcePravo& p : OpcaPrava())
            if (stupac.compare(QLatin1String(p.stupac), Qt::CaseInsensitive) == 0)
                return QStringLiteral("stranica \"%1\", pravo \"%2\"")
                    .arg(QString::fromUtf8(p.stranica), QString::fromUtf8(p.natpis));
        // A column that is not in the list gives a null string rather than a sentence with blanks
        // in it.
        return QString();
    };
    // A routine gets no owner argument as the form factories do, so the parent widget is taken
    // from the host in the call.
    registar.registerRoutine("PokreniBackupNaZahtjev", [](const framework::RoutineCall& poziv) {
        PokreniBackupPoZakljuckuBlagajne(poziv.host.ownerWidget(), veza(), false, false);
    });
    registar.registerForm("TfrmBackupRestore", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        auto* f = new TfrmBackupRestore(owner, veza());
        // Set between construction and return, so the caller receives a form that already knows
        // how to restart the program. If no callback was set, the form gets an empty function.
        f->ponovnoPokreni = ponovnoPokretanje();
        return f;
    });
    registar.registerForm("TfrmKorisnici", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new TfrmKorisnici(owner, veza());
    });
    registar.registerForm("TfrmPostavkeOpce", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new TfrmPostavkeOpce(owner, veza());
    });
    registar.registerForm("TfrmPostavkeAutomatskogKnjizenja",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmPostavkeAutomatskogKnjizenja(owner, veza());
                          });
    registar.registerForm("TfrmPostavkeServer", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        // This form is built by the framework's helper and gets no connection here, so the null
        // test in veza() plays no part in opening it.
        return framework::CreateForm<TfrmPostavkeServer>(owner);
    });
    registar.registerForm("TfrmInfoEmailSMTP", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new TfrmInfoEmailSMTP(owner);
    });
    registar.registerForm(
        "TfrmPreuzimanjeNoveVerzije", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            // The mode word "preuzimanjeTV" opens it in its tool mode (the remote-support tool).
            auto* f = new TfrmPreuzimanjeNoveVerzije(owner, veza(), MjestaNadogradnje::izPostavki(),
                                                     args.vrijednostNacina == "preuzimanjeTV");
            f->ponovnoPokreni = ponovnoPokretanje();
            return f;
        });
    registar.registerRoutine("ProvjeraNoveVerzijePrograma", [](const framework::RoutineCall& poziv) {
        // The active window serves as the parent. It may be null when no window of the program is
        // active, and the form is then a top-level one. The mode argument is left at its default.
        auto* f = new TfrmPreuzimanjeNoveVerzije(QApplication::activeWindow(), veza(),
                                                 MjestaNadogradnje::izPostavki());
        f->ponovnoPokreni = ponovnoPokretanje();
        f->ProvjeraPriPokretanju();
        // Nobody receives this form, so it has to be disposed of here. Deferred deletion lets the
        // events still queued for it be handled before it is destroyed.
        f->deleteLater();
        Q_UNUSED(poziv);
    });
    registar.registerForm("TfrmAdministriranjeIzvrsavanjeSQLUpita",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmAdministriranjeIzvrsavanjeSQLUpita(owner, veza());
                          });
    // One class serves five registered names. The name itself is passed to the constructor, which
    // is how the form learns which kind of record it is to merge.
    for (const char* spajanje : {"TfrmSpajanjePoslovnihPartnera", "TfrmSpajanjeFinancijskihKonta",
                                 "TfrmSpajanjeKnjigaIRA", "TfrmSpajanjeKnjigaURA", "TfrmSpajanjeRoba"})
        registar.registerForm(
            spajanje, [naziv = QString(spajanje)](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                return new TfrmSpajanjeZapisa(owner, veza(), naziv);
            });
    registar.registerForm("TfrmAdministriranjeKonverzijaSlova",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmAdministriranjeKonverzijaSlova(owner, veza());
                          });
    registar.registerForm("TfrmEvidencijaKoristenjaPrograma",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmEvidencijaKoristenjaPrograma(owner, veza());
                          });
    registar.registerForm(
        "TfrmRobnoAzuriranjeDatumaUZaglavljima", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // The ID is read from the row on which the organizations' dataset stands at the moment
            // of opening. A window opened after a change of organization works for the new one,
            // while a window already open keeps the value it got.
            return new TfrmRobnoAzuriranjeDatumaUZaglavljima(
                owner, veza(), shell::dmMain->qRadneOrganizacije.FieldByName("ID").AsString());
        });
    registar.registerForm("TfrmAzuriranjeOIBaPoslovnihPartnera",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmAzuriranjeOIBaPoslovnihPartnera(owner, veza());
                          });
    registar.registerForm("TfrmAzuriranjePoslovnihPartneraUZaglavljima",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmAzuriranjePoslovnihPartneraUZaglavljima(
                                  owner, veza(),
                                  shell::dmMain->qRadneOrganizacije.FieldByName("ID").AsString());
                          });
    registar.registerForm(
        "TfrmAdministriranjePregledRobeKojeNemaUCjenikuIliSastavnicama",
        [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            // Both values come from the same organization row: its own ID and the ID of its
            // default business unit for sales.
            return new TfrmAdministriranjePregledRobeKojeNemaUCjenikuIliSastavnicama(
                owner, veza(), shell::dmMain->qRadneOrganizacije.FieldByName("ID").AsString(),
                shell::dmMain->qRadneOrganizacije.FieldByName("ProdajaDefaultPoslovnaJedinicaID").AsString());
        });
    registar.registerForm("TfrmAdministratorskeInformacije",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmAdministratorskeInformacije(owner, veza());
                          });
    registar.registerForm("TfrmEvidencijaSlanjaMailova",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmEvidencijaSlanjaMailova(owner, veza());
                          });
    registar.registerForm("TfrmAdministriranjePrikazLogPolja",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmAdministriranjePrikazLogPolja(owner);
                          });
    registar.registerForm("TfrmTekstDijalog", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new TfrmTekstDijalog(owner);
    });
    registar.registerForm("TfrmZahtjevZaKorisnickuPodrsku",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              return new TfrmZahtjevZaKorisnickuPodrsku(owner);
                          });
    // The package of the active tab: the tab's caption is the window's module. A package on disk
    // is proposed in the data folder, never beside the program.
    registar.registerForm("TfrmIzvozPodataka", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
        // The reference only shortens the field reads below. It points into the data module and is
        // not kept by the form.
        auto& ro = shell::dmMain->qRadneOrganizacije;
        // An empty module falls back to "Blagajna", while for example "Robno" is passed on as it
        // stands. The export gets the ID and the name of the organization, and the folder comes
        // from the report environment.
        return new TfrmIzvozPodataka(owner, veza(), a.vrijednostNacina,
                                     a.Modul.isEmpty() ? "Blagajna" : a.Modul,
                                     ro.FieldByName("ID").AsString(), ro.FieldByName("Naziv").AsString(),
                                     framework::izvjestaj::reportEnvironment().saveFolder());
    });
    registar.registerForm("TfrmUvozPodataka", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
        auto& ro = shell::dmMain->qRadneOrganizacije;
        // The import takes the same mode, module fallback and folder as the export, but of the
        // organization it gets just the name and not the ID.
        return new TfrmUvozPodataka(
            owner, veza(), a.vrijednostNacina, a.Modul.isEmpty() ? "Blagajna" : a.Modul,
            ro.FieldByName("Naziv").AsString(), framework::izvjestaj::reportEnvironment().saveFolder());
    });
    registar.registerForm("TfrmPostavkeMoje", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new TfrmPostavkeMoje(owner, veza());
    });
}

} // namespace admin
