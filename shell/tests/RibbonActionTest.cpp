// Running ribbon actions: rights, refusals, windows opened as MDI children with the module
// in their caption, dialogs, presets, routines and "Zatvori".
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "shell/vrpca/Ribbon.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace shell::vrpca;
using namespace framework;

// The main window as the ribbon sees it: rights from sets, MDI children in a QMdiArea, and
// a record of what was asked.
class HostDouble : public IRibbonHost {
public:
    // Keys join module and operation with a slash and are matched whole, so a right to "Pristup"
    // says nothing about "Dodavanje".
    QSet<QString> moduleRights;  // "Prodaja/Pristup"
    QSet<QString> specialRights; // "MaticniPodaci"
    bool owner = false;
    bool authorises = false;
    QMdiArea mdi;
    // Refused and silent checks are recorded too, so comparing the whole list also proves that
    // nothing else was asked.
    QStringList asked; // every check, in order
    QStringList closed;

    // Windows are made with the MDI area as owner and move into a subwindow when they are opened
    // as children.
    QWidget* ownerWidget() override { return &mdi; }
    // Records the question before answering it. The warning appears only if the caller wants one,
    // which lets the ribbon try several modules in silence and refuse once at the end.
    bool ProvjeriPravoModula(const QString& modul, const QString& operacija, bool prikaziPoruku) override {
        asked << "modul:" + modul + "/" + operacija;
        const bool ok = moduleRights.contains(modul + "/" + operacija);
        if (!ok && prikaziPoruku) {
            framework::MessageRequest r;
            r.kind = framework::MessageKind::Warning;
            r.text = QStringLiteral("Niste ovlašteni.");
            framework::dialogSeam().message(r);
        }
        return ok;
    }
    // Shows nothing on refusal, unlike the module check: the refusal texts the tests expect for
    // special rights come from the ribbon.
    bool posebnoPravo(const QString& stupac) override {
        asked << "pravo:" + stupac;
        return specialRights.contains(stupac);
    }
    bool jeVlasnikBaze() override {
        asked << "vlasnik";
        return owner;
    }
    // Joins the arguments in their order with "|", ending in 1 or 0 for the owner flag. The answer
    // is the preset flag; no dialog is shown, so a false reads as the user's cancelling.
    bool AutorizirajKorisnika(const QString& filterKorisnika, const QString& filterPravaModula,
                              const QString& naslov, const QString& opis, bool samoVlasnikBaze) override {
        asked << "autorizacija:" + filterKorisnika + "|" + filterPravaModula + "|" + naslov + "|" + opis +
                     "|" + (samoVlasnikBaze ? "1" : "0");
        return authorises;
    }
    // addSubWindow takes the widget over: its parent becomes the new subwindow, which the area
    // owns.
    void OtvoriMDIFormu(QWidget* forma) override {
        QMdiSubWindow* sub = mdi.addSubWindow(forma);
        sub->showMaximized();
    }
    // Records the request and closes nothing, so windows opened earlier stay in the area and in
    // captions().
    void ZatvoriOtvoreneForme(const QString& prefiks, bool naKarticuProgram) override {
        closed << prefiks + (naKarticuProgram ? "|Program" : "");
    }

    // The area lists its subwindows in the order they were made, so last() is the newest window.
    QStringList captions() const {
        QStringList out;
        for (QMdiSubWindow* sub : mdi.subWindowList())
            out << sub->widget()->windowTitle();
        return out;
    }
};

// A document window that records the preset it was asked for.
class DocumentFixture : public QWidget, public DocumentKindPreset {
public:
    // The caption is set here, before the ribbon sees the window, so a module name added by the
    // ribbon shows up in front of it.
    explicit DocumentFixture(QWidget* owner) : QWidget(owner) { setWindowTitle(QStringLiteral("Knjiženje")); }
    // Keeps the latest call as condition|kind|default; an earlier preset is overwritten.
    void postaviVrstuDokumenta(const QString& uvjet, const QString& naziv, const QString& zadano) override {
        preset = uvjet + "|" + naziv + "|" + zadano;
    }
    QString preset;
};

// A ledger posting window: records, in order, what the ribbon told it.
class LedgerFixture : public QWidget, public DocumentKindPreset, public BankStatementPreset {
public:
    // The log belongs to the test and is shared by the windows and the routine, which is what
    // makes their order comparable. The host keeps the windows longer than the test's local log,
    // so nothing may be logged from their destruction.
    LedgerFixture(QWidget* owner, QStringList& log) : QWidget(owner), log_(log) {
        setWindowTitle(QStringLiteral("Knjiženje"));
    }
    // The user default, the third argument, is left out of the log; the expected steps name the
    // condition and the kind.
    void postaviVrstuDokumenta(const QString& uvjet, const QString& naziv, const QString&) override {
        log_ << "preset:" + uvjet + "|" + naziv;
    }
    // Logged as a step of its own, so a test can tell whether it came before or after the kind
    // preset.
    void postaviBankovneIzvode() override { log_ << "izvodi"; }

private:
    QStringList& log_;
};

// Gives each test its own host, registry and scripted dialogs. A window exists for the ribbon only
// if the test registers it; SetUp registers the one document form that many of the sales actions
// open.
class RibbonAction : public ::testing::Test {
protected:
    void SetUp() override {
        reg.registerForm("TfrmFakturiranjeKnjizenje", [this](QWidget* owner, const FormArgs& a) {
            // The arguments are noted by the factory itself, so an empty list proves that the
            // ribbon refused before making a window.
            args.append(a);
            auto* w = new DocumentFixture(owner);
            // Points at the newest document window. The window belongs to its owner, not to the
            // fixture.
            last = w;
            return w;
        });
    }
    // Registers a plain window under a form name, recording its arguments.
    void registerWindow(const QString& cls, const QString& title) {
        // The title is copied into the factory because it runs later, when an action opens the
        // window. Registering a name again replaces its earlier factory, which the bank statement
        // test relies on.
        reg.registerForm(cls, [this, title](QWidget* owner, const FormArgs& a) -> QWidget* {
            args.append(a);
            auto* w = new QWidget(owner);
            w->setWindowTitle(title);
            return w;
        });
    }
    // Runs an action on a new ribbon without building the bar, so handlers must work without one.
    // The result says whether the action is known, not whether it was allowed: a refused action
    // still returns true.
    bool run(const char* action) {
        Ribbon ribbon(host, &reg);
        return ribbon.izvrsi(QString::fromUtf8(action));
    }

    testsupport::ScriptedDialogs dialogs;
    HostDouble host;
    FormRegistry reg;
    QList<FormArgs> args;
    // Null until the document factory has run once.
    DocumentFixture* last = nullptr;
};

TEST_F(RibbonAction, RefusedWithoutTheModuleRightOpenedAsMdiChildWithIt) {
    // Without the right: the right's message, no window, the factory is not asked.
    dialogs.answer(QMessageBox::Ok, "Niste ovlašteni.");
    // True in spite of the refusal, because the action was found and handled.
    ASSERT_TRUE(run("actFakturiranjePonude"));
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
    EXPECT_TRUE(host.mdi.subWindowList().isEmpty());
    EXPECT_TRUE(args.isEmpty());
    EXPECT_EQ(host.asked, QStringList{"modul:Prodaja/Pristup"});

    // With it: an MDI child captioned with the module, the kind preset by constructor; a
    // second run gives a second window.
    dialogs.clear();
    host.moduleRights << "Prodaja/Pristup";
    ASSERT_TRUE(run("actFakturiranjePonude"));
    ASSERT_TRUE(run("actFakturiranjePonude"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The second run does not bring the first window back: the same action gives another window
    // with the same caption.
    EXPECT_EQ(host.captions(), (QStringList{"Prodaja - Knjiženje", "Prodaja - Knjiženje"}));
    ASSERT_EQ(args.size(), 2);
    EXPECT_EQ(args[0].Modul, "Prodaja");
    // This kind travels in the constructor arguments, whereas the preset test below gets its kind
    // by a call after opening.
    EXPECT_EQ(args[0].VrijednostFiltera, "Ponude");
    EXPECT_EQ(args[0].akcija, "actFakturiranjePonude");
    // The parent is the subwindow and no longer the area it was created with, so the window really
    // became an MDI child.
    EXPECT_EQ(host.mdi.subWindowList().first()->widget()->parentWidget(), host.mdi.subWindowList().first());
}

TEST_F(RibbonAction, TheBarItemRunsTheHandlerAndIsDisabledWithoutAFactory) {
    host.moduleRights << "Prodaja/Pristup";
    Ribbon ribbon(host, &reg);
    QTabWidget pc;
    // Fills the tab widget with the bar. The items exist from here on, and their state follows the
    // registry.
    ribbon.izgradi(&pc);
    const QList<QAction*> items = ribbon.stavke("actFakturiranjePonude");
    ASSERT_EQ(items.size(), 2); // menu item and tool button
    EXPECT_EQ(items[0]->text(), "P&onude");
    EXPECT_EQ(items[0]->icon().cacheKey(), items[1]->icon().cacheKey()); // one picture per action
    EXPECT_NE(items[0]->icon().cacheKey(), ribbon.stavke("actFakturiranjeRacuni")[0]->icon().cacheKey());
    ASSERT_TRUE(items[1]->isEnabled());
    // Triggers the tool button, not the menu item, and one window must result, so both stand for
    // the same handler.
    items[1]->trigger();
    EXPECT_EQ(host.captions(), QStringList{"Prodaja - Knjiženje"});

    // SetUp registers no factory for this action's form, so its item has to be grey from the
    // start.
    const QList<QAction*> roba = ribbon.stavke("actFakturiranjeRoba");
    ASSERT_FALSE(roba.isEmpty());
    EXPECT_FALSE(roba[0]->isEnabled());
}

// A disabled bar item tells why in its tooltip and status line; an enabled one names the
// module right it asks for. Registering the missing window lights the item and drops the reason.
TEST_F(RibbonAction, ADisabledItemSaysWhyAndAnEnabledOneNamesItsRight) {
    // The routine is registered, but its check answers false. WindowClose2 then gets the reason
    // "not available now" instead of "not installed".
    reg.registerRoutine(
        "WindowClose", [](const RoutineCall&) {}, [] { return false; });
    Ribbon ribbon(host, &reg);
    QTabWidget pc;
    ribbon.izgradi(&pc);
    struct Case {
        const char* action;
        QString reason;
    };
    // Covers the different reasons: a missing window names its module, Action8 has nothing behind
    // it, WindowClose2 fails its check, and the last one is available and has no reason.
    const Case cases[] = {
        {"actFakturiranjeRoba", "Modul „Prodaja“ još nije instaliran."},
        {"actGeneriranjePredlozakaZaNaruzdbeniceUProizvodnji", "Modul „Proizvodnja“ još nije instaliran."},
        {"actFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja",
         "Modul „Financijsko knjigovodstvo“ još nije instaliran."},
        {"Action8", "Ova radnja još nije izrađena."},
        {"WindowClose2", "Radnja trenutno nije dostupna (nema otvorenog prozora na kojem bi radila)."},
        {"actFakturiranjePonude", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ribbon.razlogNedostupnosti(c.action), c.reason) << c.action;
        const QList<QAction*> items = ribbon.stavke(c.action);
        ASSERT_FALSE(items.isEmpty()) << c.action;
        // The menu item and the tool button must agree, so the state is checked on every item of
        // the action.
        for (QAction* item : items) {
            EXPECT_EQ(item->isEnabled(), c.reason.isEmpty()) << c.action;
            // An available item has no reason to show; its texts are checked separately below.
            if (c.reason.isEmpty())
                continue;
            // The tooltip may begin with other text, so its end is compared. The status line holds
            // the reason and nothing else.
            EXPECT_TRUE(item->toolTip().endsWith("Nedostupno. " + c.reason)) << item->toolTip().toStdString();
            EXPECT_EQ(item->statusTip(), "Nedostupno. " + c.reason) << c.action;
        }
    }
    EXPECT_TRUE(ribbon.stavke("actFakturiranjePonude")[0]->toolTip().endsWith(
        "Potrebno pravo: Pristup u modulu „Prodaja“."));

    // The bar is already built: registering the form must change the existing items without
    // building it again.
    registerWindow("TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja", "Provjera");
    const QList<QAction*> provjera = ribbon.stavke("actFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja");
    ASSERT_FALSE(provjera.isEmpty());
    EXPECT_TRUE(provjera[0]->isEnabled());
    EXPECT_EQ(ribbon.razlogNedostupnosti("actFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja"), "");
    // An action open to several ledgers names them all, joined by "ili", in the order in which the
    // gate asks them.
    EXPECT_TRUE(
        provjera[0]->toolTip().endsWith("Potrebno pravo: Pristup u modulu „Financijsko knjigovodstvo“ "
                                        "ili „Neprofitno knjigovodstvo“ ili „Knjigovodstvo obrtnika“."))
        << provjera[0]->toolTip().toStdString();
    EXPECT_FALSE(provjera[0]->statusTip().contains("Nedostupno"));
    // Building the bar asks the user's rights nothing: they are checked when the item runs.
    EXPECT_TRUE(host.asked.isEmpty()) << host.asked.join(", ").toStdString();
}

// Windows registered together light their items once, when the outermost group ends: until
// then the bar shows the state it had; a registration that fails still lights what came before.
TEST_F(RibbonAction, WindowsRegisteredTogetherLightTheirItemsWhenTheGroupEnds) {
    Ribbon ribbon(host, &reg);
    QTabWidget pc;
    ribbon.izgradi(&pc);
    int told = 0;
    // Counts the notifications, not the registrations; the difference between the two is what this
    // test measures.
    const int listener = reg.addListener([&told] { ++told; });
    // An action without items counts as unlit, so a misspelt name cannot pass as lit.
    const auto lit = [&ribbon](const char* action) {
        const QList<QAction*> items = ribbon.stavke(action);
        return !items.isEmpty() && items[0]->isEnabled();
    };
    // Both start grey, so the light seen later comes from the group.
    ASSERT_FALSE(lit("actFakturiranjeRoba"));
    ASSERT_FALSE(lit("actFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja"));

    // The outer group registers one window itself and another through an inner group. The checks
    // inside run while the outer one is still open.
    reg.registerTogether([&] {
        registerWindow("TfrmFakturiranjeRobaUsluge", "Roba");
        reg.registerTogether(
            [&] { registerWindow("TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja", "Provjera"); });
        EXPECT_EQ(told, 0) << "an inner group ends inside the outer one";
        EXPECT_FALSE(lit("actFakturiranjeRoba"));
        EXPECT_FALSE(lit("actFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja"));
    });
    // Two registrations and two group ends add up to a single notification.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(lit("actFakturiranjeRoba"));
    EXPECT_TRUE(lit("actFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja"));
    EXPECT_EQ(ribbon.razlogNedostupnosti("actFakturiranjeRoba"), "");

    reg.registerTogether([] {});
    EXPECT_EQ(told, 1) << "a group that changed nothing tells nobody";

    // The group removes a form and then fails. The exception must reach the caller, but the
    // removal stands and is announced, so told goes from 1 to 2 and the item turns grey.
    EXPECT_THROW(reg.registerTogether([&] {
        reg.unregister("TfrmFakturiranjeRobaUsluge");
        throw std::runtime_error("modul se nije registrirao");
    }),
                 std::runtime_error);
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(lit("actFakturiranjeRoba"));
    EXPECT_EQ(ribbon.razlogNedostupnosti("actFakturiranjeRoba"), "Modul „Prodaja“ još nije instaliran.");

    // Outside a group each registration tells at once again.
    registerWindow("TfrmFakturiranjeRobaUsluge", "Roba");
    // Registered without a group, one form brings one notification at once: 2 becomes 3.
    EXPECT_EQ(told, 3);
    EXPECT_TRUE(lit("actFakturiranjeRoba"));
    // The listener refers to the local counter, while the registry lives as long as the fixture,
    // so it must be removed before the test returns.
    reg.removeListener(listener);
}

// One row per gate: the rights the user holds, the action, what the user is told and
// whether a window opens. The window of each action is registered under its form name.
struct GateCase {
    // Becomes the end of the test's name, so it has to be unique in the table and made of letters
    // and digits only.
    const char* name;
    const char* action;
    // Registered for the row, so that a window that does not open was refused and not merely
    // missing.
    const char* form;
    QStringList moduleRights;
    QStringList specialRights;
    bool owner;
    const char* message; // nullptr: no message
    bool opens;
    // The exact questions in order. A shorter list on a refusal proves that the handler stopped
    // there.
    QStringList asked;
    const char* caption = nullptr; // of the opened window, when it matters
};

// Reuses the fixture's host, registry and dialogs, and adds the table row as the parameter.
class RibbonGate : public RibbonAction, public ::testing::WithParamInterface<GateCase> {};

TEST_P(RibbonGate, AsksInOrderAndOpensOrRefuses) {
    const GateCase& c = GetParam();
    registerWindow(c.form, "Prozor");
    // Replaces the whole set, so the user holds the rights of the row and no others.
    host.moduleRights = QSet<QString>(c.moduleRights.begin(), c.moduleRights.end());
    host.specialRights = QSet<QString>(c.specialRights.begin(), c.specialRights.end());
    host.owner = c.owner;
    // An answer is prepared only for a row that expects a message; the count below then catches a
    // message too many or too few.
    if (c.message)
        dialogs.answer(QMessageBox::Ok, QString::fromUtf8(c.message));
    ASSERT_TRUE(run(c.action));
    EXPECT_EQ(dialogs.shown().size(), c.message ? 1 : 0);
    if (c.message) {
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(host.mdi.subWindowList().size(), c.opens ? 1 : 0);
    EXPECT_EQ(host.asked, c.asked);
    if (c.caption) {
        EXPECT_EQ(host.captions(), QStringList{QString::fromUtf8(c.caption)});
    }
}

// The rows read: name, action, form, module rights, special rights, owner, message, opens,
// questions asked. In AdditionRight the user holds "Proizvodnja/Pristup", the handler asks
// "Proizvodnja/Dodavanje", the set has no such key, so the warning is shown and no window opens.
// In OwnerOnlyRefused two special rights are held but never asked: ownership alone decides.
INSTANTIATE_TEST_SUITE_P(
    Gates, RibbonGate,
    ::testing::Values(
        // A special right refused ends the handler before the module right is asked.
        GateCase{"SpecialRightRefused",
                 "actFakturiranjeRoba",
                 "TfrmFakturiranjeRobaUsluge",
                 {"Prodaja/Pristup"},
                 {},
                 false,
                 "Niste ovlašteni za ažuriranje artikala: roba/usluga.",
                 false,
                 {"pravo:MaticniPodaci"}},
        GateCase{"SpecialThenModuleRight",
                 "actFakturiranjeRoba",
                 "TfrmFakturiranjeRobaUsluge",
                 {"Prodaja/Pristup"},
                 {"MaticniPodaci"},
                 false,
                 nullptr,
                 true,
                 {"pravo:MaticniPodaci", "modul:Prodaja/Pristup"}},
        // Instead of the module right: a user without the module right still opens it.
        GateCase{"SpecialInsteadOfModule",
                 "actFakturiranjeDjelatnici",
                 "TfrmFakturiranjeDjelatnici",
                 {},
                 {"Korisnici"},
                 false,
                 nullptr,
                 true,
                 {"pravo:Korisnici"}},
        // The inverted column refuses when it is set.
        GateCase{"InvertedColumnSet",
                 "actFakturiranjeIspisPregledIAnalizaProdaje",
                 "TfrmFakturiranjeIspisPregledIAnalizaProdaje",
                 {"Prodaja/Pristup"},
                 {"NeUvidNabavneCijene"},
                 false,
                 "Nije dozvoljen pristup, jer nemate potrebna prava",
                 false,
                 {"pravo:NeUvidNabavneCijene"}},
        GateCase{"InvertedColumnClear",
                 "actFakturiranjeIspisPregledIAnalizaProdaje",
                 "TfrmFakturiranjeIspisPregledIAnalizaProdaje",
                 {"Prodaja/Pristup"},
                 {},
                 false,
                 nullptr,
                 true,
                 {"pravo:NeUvidNabavneCijene", "modul:Prodaja/Pristup"}},
        GateCase{"OwnerOnlyRefused",
                 "actPostavkeServer",
                 "TfrmPostavkeServer",
                 {},
                 {"Postavke", "VazniMaticniIFiskalniPodaci"},
                 false,
                 "Niste ovlašteni.",
                 false,
                 {"vlasnik"}},
        GateCase{"OwnerOnlyPasses",
                 "actPostavkeServer",
                 "TfrmPostavkeServer",
                 {},
                 {},
                 true,
                 nullptr,
                 true,
                 {"vlasnik"}},
        // The VAT books of the other two ledgers ask their own ledger's access right.
        GateCase{"CraftsmenPartnerBook",
                 "actObrtniciIzvjestajKnjigaURAPoPoslovnomPartneru",
                 "TfrmObrtniciIspisKnjigaURAPoPoslovnomPartneru",
                 {"Knjigovodstvo obrtnika/Pristup"},
                 {},
                 false,
                 nullptr,
                 true,
                 {"modul:Knjigovodstvo obrtnika/Pristup"}},
        GateCase{"NonProfitPartnerBookRefused",
                 "actNeprofitnoIzvjestajKnjigaIRAPoPoslovnomPartneru",
                 "TfrmNeprofitnoIspisKnjigaIRAPoPoslovnomPartneru",
                 {"Financijsko knjigovodstvo/Pristup"},
                 {},
                 false,
                 "Niste ovlašteni.",
                 false,
                 {"modul:Neprofitno knjigovodstvo/Pristup"}},
        GateCase{"NonProfitReceivedInvoiceBook",
                 "actNeprofitnoIzvjestajKnjigaUlaznihRacuna_v202301",
                 "TfrmNeprofitnoIspisKnjigaUlaznihRacuna_v202301",
                 {"Neprofitno knjigovodstvo/Pristup"},
                 {},
                 false,
                 nullptr,
                 true,
                 {"modul:Neprofitno knjigovodstvo/Pristup"}},
        // The shared VAT return of 2013.07 to 2015.01 asks the access right of its tab's ledger.
        GateCase{"SharedVatReturnOfTheCraftsmen",
                 "actObrtniciIspisObrazacPDVK_v201307",
                 "TfrmZajednickiIspis_ObrazacPDV_PDVK_v201307",
                 {"Knjigovodstvo obrtnika/Pristup"},
                 {},
                 false,
                 nullptr,
                 true,
                 {"modul:Knjigovodstvo obrtnika/Pristup"}},
        GateCase{"SharedVatReturnRefusedWithAnotherLedgersRight",
                 "actFinancijskoIzvjestajObrazacPDV_v201501",
                 "TfrmZajednickiIspis_ObrazacPDV_v201501",
                 {"Neprofitno knjigovodstvo/Pristup"},
                 {},
                 false,
                 "Niste ovlašteni.",
                 false,
                 {"modul:Financijsko knjigovodstvo/Pristup"}},
        // No right at all.
        GateCase{
            "NoRight", "actFinancijskoPostavke", "TfrmFinancijskoPostavke", {}, {}, false, nullptr, true, {}},
        // Any of three ledgers: tested in order without messages, refused once.
        GateCase{"AnyLedgerPasses",
                 "actFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja",
                 "TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja",
                 {"Knjigovodstvo obrtnika/Pristup"},
                 {},
                 false,
                 nullptr,
                 true,
                 {"modul:Financijsko knjigovodstvo/Pristup", "modul:Neprofitno knjigovodstvo/Pristup",
                  "modul:Knjigovodstvo obrtnika/Pristup"}},
        GateCase{"NoLedger",
                 "actFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja",
                 "TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja",
                 {},
                 {},
                 false,
                 "Niste ovlašteni.",
                 false,
                 {"modul:Financijsko knjigovodstvo/Pristup", "modul:Neprofitno knjigovodstvo/Pristup",
                  "modul:Knjigovodstvo obrtnika/Pristup"}},
        // Another operation column and another module than the tab's.
        GateCase{"AdditionRight",
                 "actGeneriranjePredlozakaZaNaruzdbeniceUProizvodnji",
                 "TfrmProizvodnjaGeneriranjePredlozakaNarudzbenice",
                 {"Proizvodnja/Pristup"},
                 {},
                 false,
                 "Niste ovlašteni.",
                 false,
                 {"modul:Proizvodnja/Dodavanje"}},
        // The reception tab's right, the sales module handed to the report window.
        GateCase{"ReceptionRightSalesWindow",
                 "actRecepcijaInterniAktFiskalizacija",
                 "TfrmFakturiranjeIspisInterniAktOFiskalizaciji",
                 {"Recepcija/Pristup"},
                 {},
                 false,
                 nullptr,
                 true,
                 {"modul:Recepcija/Pristup"}},
        GateCase{"StockRightOnPurchasingTab",
                 "actNabavaInventurnaKartica",
                 "TfrmSkladisnoInventurnaKartica",
                 {"Skladišno poslovanje/Pristup"},
                 {},
                 false,
                 nullptr,
                 true,
                 {"modul:Skladišno poslovanje/Pristup"}}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// The window gets an empty module, and so its caption stays as the class set it, with no module
// name in front.
TEST_F(RibbonAction, WindowsByClassKeepTheirOwnCaption) {
    registerWindow("TfrmFinancijskoPostavke", "Postavke financijskog knjigovodstva");
    ASSERT_TRUE(run("actFinancijskoPostavke"));
    EXPECT_EQ(host.captions(), QStringList{"Postavke financijskog knjigovodstva"});
    ASSERT_EQ(args.size(), 1);
    EXPECT_TRUE(args[0].Modul.isEmpty());
}

TEST_F(RibbonAction, LedgerReportWindowsHaveNoModuleSoCloseLeavesThemOpen) {
    // The report windows of the three ledger tabs are made with the main window as owner and
    // no module: their captions do not begin with the module word that "Zatvori" closes by,
    // yet the module right is asked first.
    const struct {
        const char* akcija;
        const char* klasa;
        const char* modul;
        const char* zatvori;
    } cases[] = {
        {"actFinancijskoIspisBrutoBilanca", "TfrmFinancijskoIspisBrutoBilanca", "Financijsko knjigovodstvo",
         "actFinancijskoZatvori"},
        {"actFinancijskoIzvjestajKarticaKonta", "TfrmFinancijskoIspisKarticaKonta",
         "Financijsko knjigovodstvo", "actFinancijskoZatvori"},
        {"actNeprofitnoIzvjestajBrutoBilanca", "TfrmNeprofitnoIspisBrutoBilanca", "Neprofitno knjigovodstvo",
         "actNeprofitnoZatvori"},
        {"actObrtniciIspisPregledKnjigaIRAIURA", "TfrmObrtniciIspisPregledKnjigaIRAIURA",
         "Knjigovodstvo obrtnika", "actObrtniciZatvori"},
    };
    for (const auto& c : cases) {
        // The host serves the whole table, so the records of the previous row are wiped; otherwise
        // closed[0] and the questions would belong to it.
        host.asked.clear();
        host.closed.clear();
        host.moduleRights = {QString::fromUtf8(c.modul) + "/Pristup"};
        args.clear();
        registerWindow(c.klasa, "Izvještaj");
        ASSERT_TRUE(run(c.akcija)) << c.akcija;
        EXPECT_EQ(host.asked, QStringList{"modul:" + QString::fromUtf8(c.modul) + "/Pristup"}) << c.akcija;
        ASSERT_EQ(args.size(), 1) << c.akcija;
        EXPECT_TRUE(args[0].Modul.isEmpty()) << c.akcija;
        // Windows from earlier rows are still in the area, so the newest caption is the one to
        // check.
        EXPECT_EQ(host.captions().last(), "Izvještaj") << c.akcija;
        ASSERT_TRUE(run(c.zatvori));
        ASSERT_EQ(host.closed.size(), 1);
        // The record looks like "module|Program", and its first part is the prefix that windows
        // are closed by. "Izvještaj" does not begin with it, so the report would stay open.
        EXPECT_FALSE(host.captions().last().startsWith(host.closed[0].section('|', 0, 0))) << c.akcija;
    }
}

TEST_F(RibbonAction, LedgerOpenersMarkBankStatementsAndCheckInvoicesBookedTwice) {
    QStringList log;
    for (const char* cls :
         {"TfrmFinancijskoKnjizenje", "TfrmNeprofitnoKnjizenje", "TfrmObrtniciKnjigaUlaznihRacuna"})
        reg.registerForm(cls, [&](QWidget* owner, const FormArgs&) -> QWidget* {
            // Logged before the window exists, so anything the ribbon tells the window comes after
            // it.
            log << "otvoren";
            return new LedgerFixture(owner, log);
        });
    // The argument itself holds a bar: "Financijsko|URA" and the module give
    // "duplo:Financijsko|URA|Financijsko knjigovodstvo".
    reg.registerRoutine("PrikaziDuploKnjizeneRacune",
                        [&](const RoutineCall& c) { log << "duplo:" + c.argument + "|" + c.Modul; });
    host.moduleRights = {"Financijsko knjigovodstvo/Pristup", "Neprofitno knjigovodstvo/Pristup",
                         "Knjigovodstvo obrtnika/Pristup"};
    // The order is part of the check: a window is marked for bank statements before its kind is
    // preset, and the search for invoices booked twice comes last. The non-profit and craftsmen
    // windows get no kind preset.
    const struct {
        const char* akcija;
        QStringList koraci;
    } cases[] = {
        {"actFinancijskoBankovniIzvodi",
         {"otvoren", "izvodi", "preset:OpisDokumentaKnjizenja = 'BI'|Bankovni izvod"}},
        {"actFinancijskoUlazniRacuni",
         {"otvoren", "preset:OpisDokumentaKnjizenja = 'URA'|Ulazni računi",
          "duplo:Financijsko|URA|Financijsko knjigovodstvo"}},
        {"actFinancijskoIzlazniRacuni",
         {"otvoren", "preset:OpisDokumentaKnjizenja = 'IRA'|Izlazni računi",
          "duplo:Financijsko|IRA|Financijsko knjigovodstvo"}},
        {"actFinancijskoTemeljnice", {"otvoren", "preset:OpisDokumentaKnjizenja = 'TEM'|Temeljnica"}},
        {"actNeprofitnoBankovniIzvodi", {"otvoren", "izvodi"}},
        {"actNeprofitnoUlazniRacuni", {"otvoren", "duplo:Neprofitno|URA|Neprofitno knjigovodstvo"}},
        {"actObrtniciKnjigeUlaznihRacuna", {"otvoren", "duplo:Obrtnici|URA|Knjigovodstvo obrtnika"}},
    };
    for (const auto& c : cases) {
        log.clear();
        ASSERT_TRUE(run(c.akcija));
        EXPECT_EQ(log, c.koraci) << c.akcija;
    }

    // A bank-statement opener whose window cannot take bank statements says so.
    registerWindow("TfrmFinancijskoKnjizenje", "Knjiženje");
    dialogs.clear();
    ASSERT_TRUE(run("actFinancijskoBankovniIzvodi"));
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.lastText().contains("TfrmFinancijskoKnjizenje takes no bank statements"))
        << dialogs.lastText().toStdString();
}

// A ribbon action is the main window's work, not that of the window that keeps the focus while
// its clerk clicks the ribbon: run while that window's unsaved entry holds the session's
// transaction, its routine is refused with the reason and writes nothing (it would be lost with
// the entry); once the entry is over, it runs.
TEST_F(RibbonAction, ARoutineRunWhileAWindowHoldsItsEntryIsRefused) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP() << "no test cluster";
    ado::TADOConnection& veza = testsupport::connMain();
    // A temporary table belongs to the session and may remain from an earlier run on it, so it is
    // emptied. It is made before the transaction begins, or the rollback below would take it away
    // too.
    veza.Execute("CREATE TEMP TABLE IF NOT EXISTS RadRutine (n int); DELETE FROM RadRutine");
    reg.registerRoutine("OsvjeziZaglavljaIStavkeTemeljnica", [&veza](const RoutineCall&) {
        // The routine brings its own transaction, so it would have to work inside the one held by
        // the entry window.
        UTransakciji(veza, [&veza] { Izvrsi(veza, "INSERT INTO RadRutine VALUES (1)"); });
    });
    host.moduleRights << "Financijsko knjigovodstvo/Pristup";
    Ribbon ribbon(host, &reg);
    QTabWidget pc;
    ribbon.izgradi(&pc);
    const QList<QAction*> osvjezi = ribbon.stavke("actFinancijskoOsvjeziZaglavljaIStavke");
    ASSERT_FALSE(osvjezi.isEmpty());
    // Plays the window with the unsaved entry. It has to be active and focused, as it would be
    // while its clerk clicks the ribbon.
    QLineEdit unos;
    unos.show();
    QApplication::setActiveWindow(&unos);
    unos.setFocus();
    veza.BeginTrans();
    // Ties the open transaction to the entry window; this is what lets a ribbon action be told
    // apart from that window's own work.
    veza.HoldTransaction(&unos, &unos);
    osvjezi[0]->trigger();
    EXPECT_EQ(dialogs.lastText(),
              "U drugom prozoru je u tijeku nespremljen unos: spremite ga ili odustanite od "
              "njega pa ponovite radnju.");
    // Read over the same connection inside the open transaction, so even an uncommitted insert
    // would be counted.
    EXPECT_EQ(veza.ExecuteScalar("SELECT count(*) FROM RadRutine").toInt(), 0);
    // Ends the entry. The same item must now run without being built or enabled again.
    veza.RollbackTrans();
    dialogs.clear();
    osvjezi[0]->trigger();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(veza.ExecuteScalar("SELECT count(*) FROM RadRutine").toInt(), 1);
}

TEST_F(RibbonAction, PresetAfterOpeningNamesTheConditionTheKindAndTheUserDefault) {
    host.moduleRights << "Prodaja/Pristup";
    ASSERT_TRUE(run("actProdajaInternePrijenosnice"));
    ASSERT_NE(last, nullptr);
    // The three parts are the condition, the kind's name and the user default, which this action
    // leaves empty.
    EXPECT_EQ(last->preset, "InternaPrijenosnica = 1|Interne prijenosnice|");
    // The kind comes by the call after opening, so the constructor's filter stays empty.
    EXPECT_TRUE(args[0].VrijednostFiltera.isEmpty());

    ASSERT_TRUE(run("actFakturiranjeRacuni"));
    // The third part names the setting that holds the default document, not its value.
    EXPECT_EQ(last->preset, "Klasa = 'Računi'|Računi|FakturiranjePostavke.DefaultDokumentRacunaID");
    EXPECT_EQ(host.captions(), (QStringList{"Prodaja - Knjiženje", "Prodaja - Knjiženje"}));
}

TEST_F(RibbonAction, DialogsAreShownModallyThroughTheSeam) {
    host.moduleRights << "Prodaja/Pristup";
    QString shownTitle;
    // The factory returns a QDialog. Its type is what sends it to the dialog seam instead of the
    // MDI area.
    reg.registerForm("TfrmFakturiranjeKnjizenjeIzlaznihRacuna", [](QWidget* owner, const FormArgs&) {
        auto* d = new QDialog(owner);
        d->setWindowTitle("Knjiženje izlaznih računa");
        return d;
    });
    // Runs in place of the user while the dialog is shown, so it sees the caption as the ribbon
    // left it.
    dialogs.onDialog([&](QDialog& d) {
        shownTitle = d.windowTitle();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(run("actFakturiranjeKnjizenjeIzlaznihRacuna"));
    // The module name is put in front before the dialog is shown, as with MDI children.
    EXPECT_EQ(shownTitle, "Prodaja - Knjiženje izlaznih računa");
    EXPECT_TRUE(host.mdi.subWindowList().isEmpty());
}

TEST_F(RibbonAction, ADialogWithoutModuleStillAsksTheModuleRight) {
    reg.registerForm("TfrmFinancijskoGodisnjiPrijenos", [this](QWidget* owner, const FormArgs& a) {
        args.append(a);
        auto* d = new QDialog(owner);
        d->setWindowTitle("Godišnji prijenos");
        return d;
    });
    dialogs.answer(QMessageBox::Ok, "Niste ovlašteni.");
    ASSERT_TRUE(run("actFinancijskoGodisnjiPrijenos"));
    // The refusal comes before the factory, so no dialog is even created.
    EXPECT_TRUE(args.isEmpty());

    host.moduleRights << "Financijsko knjigovodstvo/Pristup";
    QString shownTitle;
    dialogs.onDialog([&](QDialog& d) {
        shownTitle = d.windowTitle();
        // Closing the dialog without accepting is no failure: the action still counts as handled.
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(run("actFinancijskoGodisnjiPrijenos"));
    EXPECT_EQ(shownTitle, "Godišnji prijenos");
    ASSERT_EQ(args.size(), 1);
    EXPECT_TRUE(args[0].Modul.isEmpty());
    // One question for each run: the right is asked anew and not remembered from the refusal.
    EXPECT_EQ(host.asked, (QStringList{"modul:Financijsko knjigovodstvo/Pristup",
                                       "modul:Financijsko knjigovodstvo/Pristup"}));
}

TEST_F(RibbonAction, AGuardedDialogReportsItsFailure) {
    host.specialRights << "VazniMaticniIFiskalniPodaci";
    // The factory itself fails, before there is a dialog to show; the action must turn this into a
    // message and not let the exception out.
    reg.registerForm("TfrmFiskalnaPromjenaRadnogVremenaNovo", [](QWidget*, const FormArgs&) -> QWidget* {
        throw std::runtime_error("nema certifikata");
    });
    dialogs.answer(QMessageBox::Ok, "Nije moguće otvoriti formu");
    ASSERT_TRUE(run("actProdajaPrijavaPoslovnogProstora"));
    // The fixed sentence is followed by the exception's own text on a new line, so the user sees
    // the cause.
    EXPECT_EQ(dialogs.lastText(), "Nije moguće otvoriti formu: \r\nnema certifikata");
}

TEST_F(RibbonAction, PosReportsAskForAuthorisationInsteadOfRefusing) {
    registerWindow("TfrmFakturiranjeIspisKnjigaPrometa", "Knjiga prometa");
    // Neither the missing right nor the refused authorisation may show a message: the right is
    // asked silently, and a cancelled authorisation is the user's own choice.
    ASSERT_TRUE(run("actPOSIzvjestajKnjigaPrometa")); // cancelled: nothing, silently
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(host.mdi.subWindowList().isEmpty());
    const QStringList expectedAsk = {
        "modul:POS blagajna/Pregled",
        "autorizacija:|Modul='POS blagajna' AND Pristup=1|Autorizacija korisnika za pristup "
        "izvješćima|Pravo pristupa izvješćima u POS blagajni|0"};
    EXPECT_EQ(host.asked, expectedAsk);

    // The user still lacks the right; another person's authorisation alone opens the window.
    host.authorises = true;
    ASSERT_TRUE(run("actPOSIzvjestajKnjigaPrometa"));
    EXPECT_EQ(host.captions(), QStringList{"POS blagajna - Knjiga prometa"});
}

TEST_F(RibbonAction, ReceiptRegisterBarsUsersAndAsksAnotherToAuthorise) {
    registerWindow("TfrmPOSEvidencijaRacuna", "Evidencija računa");
    // The first part limits who may authorise: a user who is barred from the register cannot let
    // another one in.
    const QString ask = "autorizacija:POSOnemoguciUvidUEvidencijuRacuna = 0|Modul='POS blagajna' "
                        "AND Pristup=1|Autorizacija korisnika za pristup Evidenciji računa|Pravo "
                        "pristupa Evidenciji računa u POS blagajni|0";
    // Without the access right: its message, then the authorisation (cancelled here).
    dialogs.answer(QMessageBox::Ok, "Niste ovlašteni.");
    // Unlike the reports above, the missing right is announced first and the authorisation
    // follows. The bar is not asked, as the right has already failed.
    ASSERT_TRUE(run("actPOSKnjizenjeEvidencijaRacuna"));
    EXPECT_EQ(host.asked, (QStringList{"modul:POS blagajna/Pristup", ask}));
    EXPECT_TRUE(host.mdi.subWindowList().isEmpty());

    // With it but barred from the register: only the authorisation, which passes.
    host.asked.clear();
    dialogs.clear();
    host.moduleRights << "POS blagajna/Pristup";
    // This column works the other way round: when set, it takes access away. The right alone is
    // therefore not enough here.
    host.specialRights << "POSOnemoguciUvidUEvidencijuRacuna";
    host.authorises = true;
    ASSERT_TRUE(run("actPOSKnjizenjeEvidencijaRacuna"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The right passes, then the bar is found, then the authorisation is asked, and no message
    // comes between.
    EXPECT_EQ(host.asked,
              (QStringList{"modul:POS blagajna/Pristup", "pravo:POSOnemoguciUvidUEvidencijuRacuna", ask}));
    EXPECT_EQ(host.captions(), QStringList{"POS blagajna - Evidencija računa"});
    EXPECT_EQ(args.last().VrijednostFiltera, "Računi krajnja potrošnja");

    // Not barred: no authorisation at all.
    host.asked.clear();
    host.specialRights.clear();
    // The authorisation would still be granted, but it must not be asked: the right and the clear
    // column are enough.
    ASSERT_TRUE(run("actPOSKnjizenjeEvidencijaRacuna"));
    EXPECT_EQ(host.asked,
              (QStringList{"modul:POS blagajna/Pristup", "pravo:POSOnemoguciUvidUEvidencijuRacuna"}));
}

TEST_F(RibbonAction, CloseActionsCloseTheirModulesWindows) {
    // Two of the actions belong to sales and must ask for the same prefix.
    for (const char* a :
         {"actKadrovskaZatvori", "actZatvori", "actFakturiranjeZatvori", "actPOSKnjizenjeZatvori"})
        ASSERT_TRUE(run(a));
    // The suffix shows that the ribbon also asked to go back to the Program tab. No right is
    // asked, as closing needs none.
    EXPECT_EQ(host.closed, (QStringList{"Kadrovska|Program", "Prodaja|Program", "Prodaja|Program",
                                        "POS blagajna|Program"}));
    EXPECT_TRUE(host.asked.isEmpty());
}

TEST_F(RibbonAction, RoutinesGetTheirModuleAndArgumentAfterTheRights) {
    QStringList calls;
    // One routine serves both backup actions below, so what it receives must tell them apart.
    reg.registerRoutine("ZastitaPodataka",
                        [&](const RoutineCall& c) { calls << c.akcija + "|" + c.Modul + "|" + c.argument; });
    host.moduleRights << "POS blagajna/Pristup";
    dialogs.answer(QMessageBox::Ok, "Niste ovlašteni.");
    // The routine is not called on a refusal: its log holds just the second action.
    ASSERT_TRUE(run("actProdajaBackup")); // no sales right
    ASSERT_TRUE(run("actPOSBackup"));
    // The module comes from the action that was run, here the POS tab's, and the argument is
    // empty.
    EXPECT_EQ(calls, QStringList{"actPOSBackup|POS blagajna|"});
}

TEST_F(RibbonAction, UnfinishedAndHandlerlessActions) {
    dialogs.answer(QMessageBox::Ok, "KNJIŽENJE JE U FAZI IZRADE!");
    // An unfinished action still counts as handled, and says so in a message.
    ASSERT_TRUE(run("actPOSKnjizenjeIzdavanjePrimkiRadnihNaloga"));
    EXPECT_EQ(dialogs.shown().size(), 1);
    // These two are known but do nothing: they return true, and the count of messages stays at
    // one.
    ASSERT_TRUE(run("actPomocSadrzaj"));
    ASSERT_TRUE(run("Action8"));
    EXPECT_EQ(dialogs.shown().size(), 1);
    // A name the ribbon does not know is the case that returns false.
    EXPECT_FALSE(run("actNepostojeca"));
}

} // namespace
