/*
 * Binds the shell's command names to code: leaving the program, signing out, changing the business
 * entity, arranging the module windows and a few single actions. The sign-out and entity-change
 * sequences live in shell::vrpca and reach the main window, the dialogs and the data module
 * through the environment class defined here. The handlers look the main window up when they run,
 * not when they are registered.
 */
#include "shell/Modul.h"
#include "shell/ProgramskiZapisnik.h"

#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "shell/CommandLine.h"
#include "shell/CommonRights.h"
#include "shell/MdiRegistry.h"
#include "shell/UslugeFiskalizacije.h"
#include "shell/UslugeMreze.h"
#include "shell/VidljivostKartica.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"
#include "shell/frmOProgramu.h"
#include "shell/frmPrijava.h"
#include "shell/frmRadnaOrganizacija.h"
#include "shell/vrpca/RibbonRutine.h"
#include "shell/vrpca/RibbonRutineNazivi.h"

#include "fiskal/TKWF.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <cmath>
#include <stdexcept>

namespace shell {

namespace {

// Turns a missing main window into an exception with a clear text instead of a null dereference in
// whichever command came first.
TfrmMain& glavni() {
    if (!frmMain)
        throw std::logic_error("the main window's commands run without a main window");
    return *frmMain;
}

// Logout and change of business entity over the main window and the data module.
class PrijavaGlavnogProzora : public shell::vrpca::IPrijavaOkruzenje {
public:
    bool zatvoriSveProzore() override { return ZatvoriSveProzore(); }
    // The name is read when the entry is written, so this has to run before another user's sign-in
    // replaces it. Without global parameters the entry carries no name.
    void zapisiOdjavu() override {
        ZapisiDogadaj(QStringLiteral("ODJAVA"),
                      QStringLiteral("Odjava korisnika ") +
                          (GlobalniParametri ? GlobalniParametri->User : QString()));
    }
    // Accepting the dialog is not enough: the data module must exist and its connection must be
    // open, or the sign-in counts as failed.
    bool prijava() override {
        TfrmPrijava dlg(&glavni());
        return framework::ShowModal(dlg) == QDialog::Accepted && dmMain && dmMain->connMain.Connected();
    }
    void zatvoriGlavniProzor() override { ZavrsiProgram(); }
    void UcitajPostavke() override { shell::UcitajPostavke(); }
    bool izborRadneOrganizacije() override {
        TfrmRadnaOrganizacija dlg(&glavni());
        return framework::ShowModal(dlg) == QDialog::Accepted;
    }
    QString korisnickoIme() override { return GlobalniParametri ? GlobalniParametri->User : QString(); }
    void postaviStatus(const QString& tekst) override { glavni().postaviPanel(0, tekst); }
    void ocistiStatus() override {
        // Clears status panels 0 to 3, including panel 0, which postaviStatus writes.
        for (int i = 0; i < 4; ++i)
            glavni().postaviPanel(i, QString());
        // The user who left takes his modules' tabs with him: until the next one has chosen his
        // entity only the program's own tab is shown.
        SakrijKarticeModula();
    }
    bool bezPozadine() override { return commandLine().hasWholeSwitch("nobg"); }
    void ucitajPozadinu() override { glavni().UcitajPozadinu(); }
    void UcitajWebApiParametre() override { glavni().UcitajWebApiParametre(); }
    void PostaviVidljivostKartica() override { shell::PostaviVidljivostKartica(); }
    // Counted by the fiscal routines of the shared functions for the entity now chosen.
    int BrojNefiskaliziranihRacuna() override {
        // The count needs both the connection and the chosen entity's ID from the data module. It
        // throws when there is none, because returning 0 would read as "nothing left to
        // fiscalize".
        if (!dmMain)
            throw std::logic_error("the unfiscalized receipts are counted without the data module");
        return uslugeFiskalizacije().BrojNefiskaliziranihRacuna(dmMain->connMain, dmMain->subjektText("ID"));
    }
};

// Tiles the open windows side by side (okomito) or one under another.
void poslozi(QMdiArea* area, bool okomito) {
    QList<QMdiSubWindow*> prozori;
    // Minimised and hidden windows get no share of the area, so n counts only those that will be
    // seen.
    for (QMdiSubWindow* sub : area->subWindowList())
        if (!sub->isMinimized() && sub->isVisible())
            prozori << sub;
    if (prozori.isEmpty())
        return;
    const QRect r = area->viewport()->rect();
    const int n = int(prozori.size());
    for (int i = 0; i < n; ++i) {
        // A maximised window has to return to its normal state first, so that the geometry set
        // next is the one it shows.
        prozori[i]->showNormal();
        // Positions are multiplied before dividing, which keeps rounding from adding up. Three
        // windows in a width of 1000 start at 0, 333 and 666, each 333 wide, and one pixel stays
        // free at the right.
        if (okomito)
            prozori[i]->setGeometry(r.width() * i / n, 0, r.width() / n, r.height());
        else
            prozori[i]->setGeometry(0, r.height() * i / n, r.width(), r.height() / n);
    }
}

// Lines the minimised windows up along the bottom edge.
void posloziIkone(QMdiArea* area) {
    // x is the sum of the widths placed so far: icons 160 wide land at 0, 160 and 320. They stay
    // in one row, with no wrapping at the right edge.
    int x = 0;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (!sub->isMinimized())
            continue;
        sub->move(x, area->viewport()->height() - sub->height());
        x += sub->width();
    }
}

using Poziv = framework::RoutineCall;

} // namespace

// The environment objects hold no state of their own, so each command creates one on the stack for
// a single run. Handlers registered with imaProzora also carry the condition for being enabled;
// the others have none.
void registriraj(framework::FormRegistry& r) {
    namespace n = shell::vrpca::rutine;
    r.registerRoutine(n::Izlaz, [](const Poziv&) { glavni().close(); });
    r.registerRoutine(n::OdjaviSe, [](const Poziv&) {
        PrijavaGlavnogProzora env;
        shell::vrpca::odjaviSe(env);
        // Sign-out can end in closing the program, for which zatvoriGlavniProzor calls
        // ZavrsiProgram. The ribbon is refreshed and prijavaZavrsena emitted only while the main
        // window exists and the program is not ending.
        if (frmMain && !ProgramSeZavrsava()) {
            // The period panels of the tab in front are the new user's.
            frmMain->pcRibbonChange();
            emit frmMain->prijavaZavrsena();
        }
    });
    r.registerRoutine(n::PromjenaRadneOrganizacije, [](const Poziv&) {
        PrijavaGlavnogProzora env;
        shell::vrpca::promjenaRadneOrganizacije(env);
        // Runs after the change sequence has returned, so the network service is told once the
        // dialog is finished.
        uslugeMreze().PromjenaRadneOrganizacije();
    });
    // The window menu works on the module windows: its actions are enabled while one is open.
    const auto imaProzora = [] {
        // The pointers are tested in order because this condition, unlike the handlers, must
        // answer false rather than throw when there is no main window.
        return frmMain && frmMain->mdiArea && !frmMain->mdiArea->subWindowList().isEmpty();
    };
    r.registerRoutine(
        n::WindowClose, [](const Poziv&) { glavni().mdiArea->closeActiveSubWindow(); }, imaProzora);
    r.registerRoutine(
        n::WindowCascade, [](const Poziv&) { glavni().mdiArea->cascadeSubWindows(); }, imaProzora);
    r.registerRoutine(
        n::WindowTileHorizontal, [](const Poziv&) { poslozi(glavni().mdiArea, false); }, imaProzora);
    r.registerRoutine(
        n::WindowTileVertical, [](const Poziv&) { poslozi(glavni().mdiArea, true); }, imaProzora);
    r.registerRoutine(
        n::WindowMinimizeAll,
        [](const Poziv&) {
            // subWindowList returns a copy, so changing window states inside the loop does not
            // affect the iteration.
            for (QMdiSubWindow* sub : glavni().mdiArea->subWindowList())
                sub->showMinimized();
        },
        imaProzora);
    r.registerRoutine(
        n::WindowArrange, [](const Poziv&) { posloziIkone(glavni().mdiArea); }, imaProzora);
    r.registerRoutine(n::OsvjeziIPAdresu, [](const Poziv&) {
        // The launcher is passed in as a function. The path goes to xdg-open as one argument
        // without a shell, so spaces in it need no quoting, and the detached process is not waited
        // for.
        shell::vrpca::osvjeziIPAdresu(
            glavni().DUCPath, [](const QString& program) { QProcess::startDetached("xdg-open", {program}); });
    });
    r.registerRoutine(n::PodesiTouchScreen, [](const Poziv&) { glavni().PodesiTouchScreen(); });
    r.registerRoutine(n::ShowRacuniMessage, [](const Poziv&) { glavni().ShowRacuniMessage(); });
    r.registerForm("TfrmOProgramu",
                   [](QWidget* owner, const framework::FormArgs&) { return new TfrmOProgramu(owner); });
}

} // namespace shell
