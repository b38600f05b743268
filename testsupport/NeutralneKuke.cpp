/*
 * Fills the process-wide hook tables with small functions that answer at once with fixed values.
 * The one hook with a lasting effect shows a report window and notes it in a static list, which
 * the closing function later empties.
 */
#include "testsupport/NeutralneKuke.h"

#include "framework/PlacanjaERacuna.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmLookup.h"
#include "framework/Tipkovnice.h"
#include "framework/izvjestaj/ReportEnvironment.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <vector>

namespace testsupport {

namespace {

// Guarded pointers turn null when their widget is destroyed elsewhere, so an entry never dangles
// after a test closes and deletes its own window.
std::vector<QPointer<QWidget>>& prikazani() {
    static std::vector<QPointer<QWidget>> p;
    return p;
}

} // namespace

void zatvoriPrikazaneProzore() {
    // Deleting null does nothing, so entries whose window is already gone are passed over. This
    // also covers a window destroyed together with its parent earlier in the same loop. Qt widgets
    // need the application object, so the call belongs before that object goes.
    for (const QPointer<QWidget>& w : prikazani())
        delete w.data();
    prikazani().clear();
}

void postaviNeutralneKuke() {
    framework::ShellHooks& h = framework::shellHooks();
    // The whole struct is replaced first, so a hook that a test has set and that is not assigned
    // below falls back to its default too.
    h = framework::ShellHooks();
    h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    h.UpisiAktivnost = [](const QString&, const QString&, const QString&, const QString&, const QString&) {};
    h.NazivRadneOrganizacije = [] { return QString(); };
    h.OtvoreneForme = [] { return QList<QWidget*>(); };
    h.PrikaziIspis = [](QWidget*, ado::TDataSet*) {};
    h.EnterKaoTab = [] { return false; };
    h.StandardniLookupEditGrida = [] { return false; };
    h.VelicinaFonta = [] { return 8; };
    h.SkalaEkrana = [] { return 0; };
    h.VelicinaGlavnogProzora = [] { return QSize(); };
    h.PrikaziTouchKeyBoard = [] { return false; };
    h.PostaviTipkovnicuNaEkranu = [](QWidget*, const QString&) {};
    framework::TipkovniceHooks& tk = framework::tipkovnice();
    tk.PrikaziTipkovnicuQWERTZ = [](QPoint, double) {};
    tk.SakrijTipkovnicuQWERTZ = [] {};
    tk.VelicinaNumerickeTipkovnice = [] { return QSize(); };
    tk.SakrijNumerickuTipkovnicu = [] {};
    h.OpcePostavkeSpremljene = [] {};
    h.PostavkeModulaSpremljene = [](const QString&) {};
    h.PrinterSpremljen = [](bool, int, const QString&) {};
    h.GlavniProzor = []() -> QWidget* { return nullptr; };
    h.FormaAktivirana = [](QWidget*) {};
    h.FormaZatvorena = [](QWidget*) {};
    h.PrebaciProzor = [](int) {};
    h.OtvoriPomoc = [](QWidget*, QWidget*) {};
    h.NaslovPromijenjen = [](QWidget*) {};
    // No e-invoice intermediary: nothing is reported on leaving a ledger's book.
    framework::placanjaERacuna() = framework::PlacanjaERacuna();
    // Assigned after the reset on the line before, which would otherwise wipe it.
    framework::placanjaERacuna().NazivPosrednika = [] { return QString(); };

    framework::DokumentServisi& d = framework::dokumentServisi();
    d = framework::DokumentServisi();
    d.PravoKorisnika = [](const QString&) { return QString(); };
    d.PodatakRadneOrganizacije = [](const QString&) { return QString(); };
    d.Korisnik = [] { return QString(); };
    d.DohvatiIznosPredujmova = [](const QString&) { return 0.0; };
    d.OtvoriDijalog = [](framework::TfrmInheritZaglavljaStavke&, const QString&, double) { return false; };
    d.ProvjeriOkidanjeTrigera = [] {};
    d.ProvjeriPravoAzuriranjaPJ = [](const QString&) { return true; };
    framework::TfrmLookup::OtvoriRegistar = [](const QString&, QWidget*) {};

    framework::izvjestaj::ReportEnvironment& r = framework::izvjestaj::reportEnvironment();
    r = framework::izvjestaj::ReportEnvironment();
    r.currentEntityId = [] { return QString(); };
    // Showing returns at once and the window stays open after the hook has ended, so it is noted
    // in the list first; that entry is how it gets deleted later.
    r.openMdiForm = [](QWidget* w) {
        prikazani().emplace_back(w);
        w->show();
    };
    r.logEmailSent = [](const QString&, const QString&, const QString&) {};
    // Hands the text back unchanged, so a test can store plain values and find the same ones in
    // the report.
    r.unscramble = [](const QString& s) { return s; };
    r.openFile = [](const QString&) { return false; };
    r.openUrl = [](const QString&) { return false; };
    r.documentFolder.clear();
    r.marginaPrintera = [](const QString&, const QString&, int) { return QString(); };
    r.ponistiFooterPrintera = [](const QString&, int) { return false; };
    r.debugLog = [](const QString&) {};
}

} // namespace testsupport
