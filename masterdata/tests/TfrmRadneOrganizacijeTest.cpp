/*
 * Drives the register window of business entities through its buttons, keys and datasets, then
 * checks both what the user sees and what the database tables hold. The fixture inserts one
 * entity, names it to the window as the one in use and opens the window through a form registry.
 * Message boxes go through a scripted seam: a reply is queued before the step that asks, and the
 * text shown is read after it. Shell hooks, the program-wide registry and the default CA file
 * outlive a test, so what a test puts there is taken out again at its end. Test rows are
 * recognised by the name prefixes "Test RO" and "Test PJ", which is how cleaning finds them.
 */
#include "masterdata/TfrmRadneOrganizacije.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "masterdata/Modul.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "shell/ConstantValues.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeBusinessDirectory.h"
#include "testsupport/fakes/FakeCourtRegister.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace framework;

namespace {

// With WELMO_SCREENSHOT_DIR set, a picture of the window for docs/.
void slikaRadneOrganizacije(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    // An unset variable reads as an empty string, so an ordinary run returns before the resize
    // below and the window keeps the size its test gave it.
    if (dir.isEmpty())
        return;
    w.resize(1280, 860);
    // The new size reaches the child widgets through events; they are run now so that the picture
    // shows the finished layout.
    QApplication::processEvents();
    // The picture format is taken from the extension of ime, so the name has to end in one Qt can
    // write, such as ".png".
    w.grab().save(dir + "/" + ime);
}

// Gives each test a fresh window over a freshly inserted entity. The order in SetUp counts: hooks
// and connection first, then the row, then the window, which is placed on that row while it is
// being created.
class RadneOrganizacijeForm : public ::testing::Test {
protected:
    void SetUp() override {
        // shellHooks() is one shared object, so the neutral set goes in first and the hooks needed
        // here are laid over it; the other way round they would be replaced.
        testsupport::postaviNeutralneKuke();
        auto& h = shellHooks();
        h.connMain = &db();
        // Answers yes to every question put through this hook. The clerk's test runs under the
        // same answer and still gets a read-only window, so that limit does not come from here.
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        // Keeps the fourth argument of each activity record, which is how a test can look for
        // "Dodavanje zapisa". The lambda holds this, so the hook must not stay installed once the
        // fixture object is gone; TearDown puts the neutral hooks back for that reason.
        h.UpisiAktivnost = [this](const QString&, const QString&, const QString&, const QString& a,
                                  const QString&) { log << a; };
        // Clears what an interrupted run may have left. Units go before entities because they
        // refer to them by RadnaOrganizacijaID. A new test has to keep these name prefixes, or its
        // rows stay in the database and can upset the next run.
        db().Execute("DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test PJ%';"
                     "DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Test RO%'");
        // The key comes from the database through RETURNING. The tax number is expected again as
        // "vatId" and "oib" in the tests of the e-invoice module, so changing it here means
        // changing it there.
        trenutni = db().ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) "
                                      "VALUES ('Test RO trenutni', '69435151530') RETURNING ID")
                       .toString();
        // A registry local to this call is enough to make the window; the window goes on living
        // after the registry has gone out of scope.
        framework::FormRegistry registry;
        masterdata::registriraj(registry);
        ASSERT_TRUE(registry.hasForm("TfrmRadneOrganizacije"));
        QWidget* w = registry.create("TfrmRadneOrganizacije", nullptr, {});
        form = qobject_cast<masterdata::TfrmRadneOrganizacije*>(w);
        ASSERT_TRUE(form);
        // Has to be set before RunCreate, which uses it to open the register on this entity. The
        // key is given in braces and upper case, while trenutni keeps the form the database
        // returned; comparisons elsewhere strip braces and case for this reason.
        form->TrenutnaRadnaOrganizacijaID = "{" + trenutni.toUpper() + "}";
        form->RunCreate();
        form->show();
        // Keyboard focus belongs to the active window, and the tests that send keys to
        // QApplication::focusWidget() depend on having one.
        QApplication::setActiveWindow(form);
    }
    void TearDown() override {
        // The pointer is null here when a test has closed the window, and also when SetUp stopped
        // at a failed ASSERT: googletest then skips the test body but still runs TearDown.
        if (form) {
            // A test may end with the entity still in editing. Cancelling then asks whether to
            // save, so a "No" is queued first and the edit is dropped without being written.
            if (ado::InEditModes(form->qMain->State())) {
                seam.answer(QMessageBox::No, "Želite spremiti promjene?");
                Guard([this] { form->qMain->Cancel(); });
            }
            // Deleting through the QPointer's raw pointer makes the QPointer null by itself, so no
            // stale address remains in the fixture.
            delete form.data();
        }
        db().Execute("DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test PJ%';"
                     "DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Test RO%'");
        testsupport::postaviNeutralneKuke();
    }
    // Replaces the text of the box named "edt" plus the field, as a user would: focus, select all,
    // type. Without selectAll the keys would be added to the old text. A failed ASSERT leaves this
    // helper only; the calling test carries on with its next line.
    void type(const QString& field, const QString& text) {
        auto* e = form->findChild<TDBEdit*>("edt" + field);
        ASSERT_TRUE(e) << field.toStdString();
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Saves the entity by its navigator. A click on a disabled button does nothing, so the button
    // is checked first; otherwise a missing save would look like a refused one.
    void post() {
        ASSERT_TRUE(form->dbnPC->Button(nbPost)->isEnabled());
        form->dbnPC->Button(nbPost)->click();
    }

    // Stands in for the message boxes. After clear(), lastText() is empty, so a test clears before
    // a step whose message, or silence, it wants to judge alone.
    testsupport::ScriptedDialogs seam;
    QStringList log;
    // Key of the entity in use, inserted anew in each SetUp; tests build it into their SQL as it
    // is.
    QString trenutni;
    // A QPointer, because the window can free itself on closing; the tests of Escape and of the
    // close button take its turning null as the proof.
    QPointer<masterdata::TfrmRadneOrganizacije> form;
};

// No test code moves the register here, so the name read below shows that RunCreate alone found
// the row, although the key was handed over in braces and upper case.
TEST_F(RadneOrganizacijeForm, OpensOnTheEntityInUseWithTheFieldsAsListed) {
    EXPECT_EQ(form->qMain->FieldByName("Naziv").AsString(), "Test RO trenutni");
    // The list shows the name alone.
    EXPECT_EQ(testsupport::VidljiviStupci(*form->grdMain), QStringList{"Naziv"});
    EXPECT_TRUE(form->findChild<QWidget*>("edtPostaID")) << "the post office lookup";
    EXPECT_TRUE(form->findChild<QWidget*>("edtEmailKontaktOsobePlace"));
    EXPECT_TRUE(form->pcUnos->isTabVisible(form->pcUnos->indexOf(form->tsFiskalizacija)))
        << "the database owner sees the fiscal page";
}

// On the pages with a grid (the IBAN accounts, the VAT periods) the fields and the navigator
// stand under the grid where the window shows them, not below a grid as tall as the longest page.
TEST_F(RadneOrganizacijeForm, ThePagesOfAccountsAndPeriodsShowTheirNavigator) {
    // The width and height are fixed so that the outcome does not depend on the size the window
    // would choose for itself.
    form->resize(1400, 800);
    for (auto [stranica, navigator] : {std::pair{form->tsIBANRacuni, form->dbnRacuni},
                                       std::pair{form->tsPravnostIPDV, form->dbnPeriodi}}) {
        // A page has to be the current one, and its layout events processed, before anything on it
        // can be measured.
        form->pcUnos->setCurrentWidget(stranica);
        QApplication::processEvents();
        // visibleRegion() is empty when a widget is clipped or scrolled out of sight, whereas
        // isVisible() would still be true there. That makes it the right question for a navigator
        // pushed below the visible part of the page.
        EXPECT_FALSE(navigator->visibleRegion().isEmpty())
            << form->pcUnos->tabText(form->pcUnos->currentIndex()).toStdString();
    }
}

// The VAT periods' grid shows its columns under the captions of their fields (not the column
// names split into words: "Usustavu PDV-a", "naplacenim"); the F2.0 mark is not in the grid.
TEST_F(RadneOrganizacijeForm, TheVATPeriodsGridShowsItsColumnsUnderTheirCaptions) {
    form->pcUnos->setCurrentWidget(form->tsPravnostIPDV);
    QApplication::processEvents();
    auto* g = form->findChild<framework::TDBGrid*>("grdPeriodi");
    ASSERT_TRUE(g);
    QStringList naslovi;
    // Hidden columns are passed over, so a column may exist in the grid as long as the user does
    // not see it. The comparison below covers order and number as well as the captions.
    for (int c = 0; c < g->ColumnCount(); ++c)
        if (!g->isColumnHidden(c))
            naslovi << g->ColumnTitle(c);
    EXPECT_EQ(naslovi, (QStringList{"Od datuma", "Do datuma", "Pravna osoba", "U sustavu PDV-a",
                                    "Obračun prema naplaćenim naknadama", "Izjava o PDV-u"}));
}

// The administrator adds the entity's first VAT period: a second "Dodaj" before he typed anything
// keeps one empty new row and asks nothing (the row's key and its link are not his typing); the
// dates typed then are saved as one period.
TEST_F(RadneOrganizacijeForm, AnUntouchedNewPeriodIsNotSavedByAnotherAdd) {
    // The entity is put into editing first, and the period navigator's add button is then checked
    // to be enabled.
    form->dbnCommand->Button(nbEdit)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsEdit);
    form->pcUnos->setCurrentWidget(form->tsPravnostIPDV);
    QApplication::processEvents();
    ASSERT_TRUE(form->dbnPeriodi->Button(nbInsert)->isEnabled());
    // From here on lastText() speaks for the two clicks on add alone.
    seam.clear();
    form->dbnPeriodi->Button(nbInsert)->click();
    ASSERT_EQ(form->qPeriodi->State(), ado::dsInsert);
    form->dbnPeriodi->Button(nbInsert)->click();
    EXPECT_EQ(seam.lastText(), "") << "nothing typed, nothing to refuse";
    EXPECT_EQ(form->qPeriodi->State(), ado::dsInsert);
    // The pending row is counted too: 1 means that the second click neither stored the first row
    // nor put another beside it.
    EXPECT_EQ(form->qPeriodi->RecordCount(), 1);

    auto* od = form->findChild<TKWDateEdit*>("edtOdDatuma");
    ASSERT_TRUE(od);
    od->setFocus();
    // The eight digits are typed from position 0 so that they fill day, month and year in turn;
    // "01012026" then reads "01.01.2026." in the box.
    od->setCursorPosition(0);
    QTest::keyClicks(od, "01012026");
    type("PravnaOsoba", "1");
    type("USustavuPDVa", "1");
    form->dbnPeriodi->Button(nbPost)->click();
    // The last message is streamed into the failure, so that a refused save tells its reason in
    // the test's output.
    EXPECT_EQ(form->qPeriodi->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Count and earliest date are joined into one string, so a single comparison proves both. An
    // empty period saved by mistake beside the typed one would give "2 2026-01-01", since min()
    // passes over nulls.
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) || ' ' || min(OdDatuma)::date::text FROM "
                                 "RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = '" +
                                 trenutni + "'")
                  .toString(),
              "1 2026-01-01");
}

// The administrator opens the register and adds a period by the "+" of "Pravnost i PDV", to the
// entity shown ("Izmijeni") and to a new one ("Dodaj", its name and OIB typed first): what he types
// first into the new row is what is saved.
TEST_F(RadneOrganizacijeForm, TheFirstValuesTypedIntoANewPeriodAreKept) {
    // The process id keeps the user's name apart from that of another test process running at the
    // same time.
    const QString ime = "administrator_subjekti_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Admin-1");
    testsupport::dajOpcePravoKorisniku(ime, "RadneOrganizacije");
    // This is the right to important master data; the ASSERT on SamoPregled further down confirms
    // that with it the window may be edited.
    testsupport::dajOpcePravoKorisniku(ime, "VazniMaticniIFiskalniPodaci");
    // Server and database are those of the suite; the user and password are replaced, so the
    // window works under the rights of the new user.
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Admin-1";
    ado::TADOConnection administrator;
    administrator.Open(p);
    // The window takes its connection from this hook. The administrator's connection is a local of
    // this test, so it has to outlast each window made in the loop, and the hook is set back
    // before the test ends.
    shellHooks().connMain = &administrator;
    // The cases differ in which button starts the edit and in whether the period is opened by "+"
    // or by typing straight into the empty boxes.
    const struct {
        const char* slucaj;
        TNavigateBtn gumb;
        const char* subjekt;
        bool plus;
    } slucajevi[] = {
        {"the entity shown", nbEdit, "Test RO trenutni", true},
        {"a new entity", nbInsert, "Test RO novi", true},
        {"a new entity, typed at once", nbInsert, "Test RO novi bez plusa", false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.slucaj);
        // The window from SetUp was made over the suite's own connection, and later rounds leave
        // the one of the round before. Each is replaced by a new window, which then works through
        // the administrator's connection.
        delete form.data();
        framework::FormRegistry registry;
        masterdata::registriraj(registry);
        form = qobject_cast<masterdata::TfrmRadneOrganizacije*>(
            registry.create("TfrmRadneOrganizacije", nullptr, {}));
        ASSERT_TRUE(form);
        form->TrenutnaRadnaOrganizacijaID = "{" + trenutni.toUpper() + "}";
        form->RunCreate();
        form->show();
        QApplication::setActiveWindow(form);
        ASSERT_FALSE(form->SamoPregled);
        seam.clear();
        form->dbnCommand->Button(c.gumb)->click();
        ASSERT_TRUE(ado::InEditModes(form->qMain->State())) << seam.lastText().toStdString();
        // A new entity has no name or tax number yet, and both are typed before its period. The
        // number is one the check accepts: the test of a bad OIB saves with the same digits.
        if (c.gumb == nbInsert) {
            type("Naziv", c.subjekt);
            type("PorezniBroj", "94577403194");
        }
        form->pcUnos->setCurrentWidget(form->tsPravnostIPDV);
        QApplication::processEvents();
        // In the last case "+" is not clicked, so the check for dsInsert after typing also proves
        // that the first key opened a new period by itself.
        if (c.plus) {
            form->dbnPeriodi->Button(nbInsert)->click();
            ASSERT_EQ(form->qPeriodi->State(), ado::dsInsert) << seam.lastText().toStdString();
        }
        // Typed as at the keyboard: each key goes where the focus is.
        const auto tipke = [](const QString& tekst) {
            // Unlike type(), this asks for the focus widget again before each key. If opening the
            // new row moved the focus or rebuilt a box, the following digits would land elsewhere
            // and the checks below would show it.
            for (const QChar z : tekst)
                QTest::keyClick(QApplication::focusWidget(), z.toLatin1());
        };
        auto* od = form->findChild<TKWDateEdit*>("edtOdDatuma");
        ASSERT_TRUE(od);
        od->setFocus();
        od->setCursorPosition(0);
        tipke("01012026");
        form->findChild<TDBEdit*>("edtPravnaOsoba")->setFocus();
        tipke("1");
        QApplication::processEvents();
        // Looked at before the post, while the values are still in the boxes. When typing itself
        // opens the row, the first digit is the one at risk: without it the date could not read
        // "01.01.2026.".
        EXPECT_EQ(form->qPeriodi->State(), ado::dsInsert);
        EXPECT_EQ(od->text().toStdString(), "01.01.2026.");
        EXPECT_EQ(form->findChild<TDBEdit*>("edtPravnaOsoba")->text().toStdString(), "1");
        type("USustavuPDVa", "1");
        form->dbnPeriodi->Button(nbPost)->click();
        EXPECT_EQ(form->qPeriodi->State(), ado::dsBrowse) << seam.lastText().toStdString();
        // The row is reached through the entity's name, so for the new entities this also proves
        // that the entity itself is in the table by now, though the test never clicked its save.
        // The expected text is date, PravnaOsoba and USustavuPDVa; a second period would follow
        // after a comma.
        EXPECT_EQ(
            db().ExecuteScalar("SELECT string_agg(p.OdDatuma::date::text || ' ' || p.PravnaOsoba || ' ' || "
                               "p.USustavuPDVa, ', ') FROM RadneOrganizacijePravnostIPDV p JOIN "
                               "RadneOrganizacije r ON r.ID = p.RadnaOrganizacijaID WHERE r.Naziv = '" +
                               QString(c.subjekt) + "'")
                .toString()
                .toStdString(),
            "2026-01-01 1 1");
        // Leaves no edit open before the next round deletes the window; the queued "No" answers
        // the question about saving.
        if (ado::InEditModes(form->qMain->State())) {
            seam.answer(QMessageBox::No, "Želite spremiti promjene?");
            Guard([this] { form->qMain->Cancel(); });
        }
    }
    // The window goes first, then the hook returns to the suite's connection, and the
    // administrator's connection closes last, when the test body ends.
    delete form.data();
    shellHooks().connMain = &db();
}

// The start-up's "Ažuriranje" makes a new installation's entity "NOVA" in both "Naziv" and "Naziv 1";
// renamed in "Naziv" alone it would print "NOVA" on its invoices: what the first invoice needs names
// "Naziv 1" and where it is set, until "Naziv 1" is renamed too.
TEST_F(RadneOrganizacijeForm, ANaziv1LeftNovaIsNamedAmongWhatTheFirstInvoiceNeeds) {
    // One item of the notice, with the line break that comes before it, so a match also shows that
    // it stands on a line of its own.
    const QString stavka = QString::fromUtf8(
        "\r\n- naziv poslovnog subjekta na računima (\"Naziv 1\" je još \"NOVA\"): Program > Poslovni "
        "subjekti, stranica \"Općenito\", polje \"Naziv 1\"");
    form->dbnCommand->Button(nbInsert)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsInsert);
    type("Naziv", "Test RO Nova");
    // Typed here to reach the state described above without running the start-up step.
    type("Naziv1", "NOVA");
    type("PorezniBroj", "61238416674");
    post();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    auto* obavijest = form->findChild<QLabel*>("lblPreduvjetiIzdavanja");
    ASSERT_TRUE(obavijest);
    EXPECT_TRUE(obavijest->text().contains(stavka)) << obavijest->text().toStdString();

    // The second half renames "Naziv 1" alone and reads the same label again, so the change in its
    // text can be put down to this one field.
    form->dbnCommand->Button(nbEdit)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsEdit);
    type("Naziv1", "Test RO Nova");
    post();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_FALSE(obavijest->text().contains("Naziv 1")) << obavijest->text().toStdString();
    // Other items are still due for this entity, so an empty label would mean that the whole
    // notice had vanished, not that this item was met.
    EXPECT_FALSE(obavijest->text().isEmpty());
}

TEST_F(RadneOrganizacijeForm, ABadOIBKeepsTheRowInEditingUntilMended) {
    form->dbnCommand->Button(nbInsert)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsInsert);
    // The blanks at both ends and the missing ones around "&" are deliberate: the name has to come
    // out as "Test RO Alfa & Beta".
    type("Naziv", "  Test RO Alfa&Beta ");
    // Ten digits, one short of the eleven an OIB has.
    type("PorezniBroj", "1234567890");
    post();
    EXPECT_EQ(form->qMain->State(), ado::dsInsert);
    EXPECT_EQ(seam.lastText(), "Ne možete spremiti podatke iz ovih razloga:.\r\n\r\n"
                               "- Neispravno upisan OIB. Predviđeno je 11 znamenki.\r\n");
    EXPECT_EQ(form->qMain->FieldByName("Naziv").AsString(), "Test RO Alfa & Beta")
        << "the name is normalised even when the save is refused";
    // The row is still the one being inserted, so mending the number and posting again stores this
    // entity without starting over. The query by the normalised name then finds it with the new
    // number.
    type("PorezniBroj", "94577403194");
    seam.clear();
    post();
    EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(
        db().ExecuteScalar("SELECT PorezniBroj FROM RadneOrganizacije WHERE Naziv = 'Test RO Alfa & Beta'")
            .toString(),
        "94577403194");
    // The entry arrives through the activity hook set in SetUp, so it shows that the insert was
    // reported as well as stored.
    EXPECT_TRUE(log.contains("Dodavanje zapisa"));
}

// The administrator adds an entity to an installation with the shipped document kinds (the invoice
// kind of delivery notes ships with its till mark): one notice names everything its first invoice
// and first cash receipt still need, each with where he sets it, and the entity's first page keeps
// it. A selling unit added without its sequence mark takes the unit's place in the list.
TEST_F(RadneOrganizacijeForm, ANewEntityIsShownWhatItsFirstInvoiceAndReceiptNeed) {
    // The file is read from the source tree, so WELMO_SOURCE_DIR has to be set for this test to
    // get past its first line.
    ASSERT_TRUE(shell::UcitajDatotekuKonstanti(qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                               "/shell/constantvalues.ini"));
    for (const char* tablica : {"FakturiranjeKlaseDokumenata", "FakturiranjeDokumenti"})
        shell::UveziTablicuIzIni(db(), tablica, shell::ProcitajTekstIzIni(tablica, 0, false), false);
    // Fixes the starting point on which the expected notice rests. A missing mark is turned into
    // "-": three kinds have none and are named in the notice below, while "Računi po otpremnicama"
    // has "5" and is therefore absent from it.
    ASSERT_EQ(db().ExecuteScalar("SELECT string_agg(Naziv || '=' || coalesce(FiskalnaOznakaBlagajne, '-'), "
                                 "', ' ORDER BY Naziv) FROM FakturiranjeDokumenti WHERE Naziv IN ('Računi', "
                                 "'Računi po otpremnicama', 'Računi krajnja potrošnja', 'Gotovinski računi')")
                  .toString(),
              QString::fromUtf8("Gotovinski računi=-, Računi=-, Računi krajnja potrošnja=-, Računi po "
                                "otpremnicama=5"));
    form->dbnCommand->Button(nbInsert)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsInsert);
    type("Naziv", "Test RO Prvi");
    type("PorezniBroj", "94577403194");
    seam.clear();
    post();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The same ending follows each of the three document kinds, telling where their mark is set.
    const QString kVrsta = QString::fromUtf8(
        ": Prodaja > Dokumenti, stranica \"Fiskalizacija\", polje \"Fiskalna oznaka blagajne\"");
    // The part of the notice that stays the same while the unit is being set up. Whole texts are
    // compared, so the order of the items and the line breaks matter as much as the words.
    const QString pocetak =
        QString::fromUtf8(
            "Prije prvog računa i prvog gotovinskog računa postavite:\r\n"
            "\r\n- datum kontrole fiskalizacije poslovnog subjekta: Program > Poslovni subjekti, stranica "
            "\"Fiskalizacija\", polje \"Datum kontrole fiskalizacije\""
            "\r\n- ime i prezime odgovorne osobe poslovnog subjekta: Program > Poslovni subjekti, stranica "
            "\"Prodaja\", polje \"Ime i prezime odgovorne osobe\""
            "\r\n- razdoblje pravnosti i PDV-a poslovnog subjekta za današnji datum (je li u sustavu "
            "PDV-a): Program > Poslovni subjekti, stranica \"Pravnost i PDV\""
            "\r\n- fiskalna oznaka blagajne vrste dokumenta \"Računi\"") +
        kVrsta +
        QString::fromUtf8("\r\n- fiskalna oznaka blagajne vrste dokumenta \"Računi krajnja "
                          "potrošnja\"") +
        kVrsta +
        QString::fromUtf8("\r\n- fiskalna oznaka blagajne vrste dokumenta \"Gotovinski "
                          "računi\"") +
        kVrsta;
    // A new installation has no employee who issues invoices yet: the list names him.
    ASSERT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeDjelatnici").toInt(), 0);
    const QString djelatnik = QString::fromUtf8(
        "\r\n- djelatnik koji izdaje račune, s oznakom, OIB-om i identifikatorom za prijavu: Prodaja > "
        "Matični podaci > Djelatnici / Operateri, stranica \"Fiskalizacija\"");
    // Nor a program user who may let goods go below their stock, which a sale of goods not in stock
    // asks for (the administrator, the owner, is not offered for it).
    ASSERT_EQ(db().ExecuteScalar("SELECT count(*) FROM Prava JOIN sysusers ON sysusers.uid = Prava.UserID "
                                 "WHERE sysusers.name <> 'dbo' AND Prava.RobnoDozvoliOdlazakRobeUMinus = 1")
                  .toInt(),
              0);
    const QString minus = QString::fromUtf8(
        "\r\n- korisnik s pravom \"Dozvoli odlazak robe u minus\" (odobrava prodaju robe koje nema na "
        "zalihi): Program > Matični podaci > Korisnici, stranica \"Robno\", pravo \"Dozvoli odlazak robe u "
        "minus\" (ili Program > Poslovni subjekti, stranica \"Robno\", polje \"Ne provjeravaj odlazak robe u "
        "minus\")");
    // Asked for only while the classification is not imported (a new installation ships it).
    const QString kpd =
        db().ExecuteScalar("SELECT count(*) FROM KPD").toInt() > 0
            ? QString()
            : QString::fromUtf8("\r\n- uvezena KPD klasifikacija: Prodaja > Klasifikacija prema "
                                "djelatnostima, \"Uvoz iz datoteke...\"");
    // With no unit yet, the item about a unit with sales stands between the document kinds and the
    // employee; the later comparison expects another item in exactly this place.
    const QString ocekivano =
        pocetak +
        QString::fromUtf8("\r\n- poslovna jedinica s označenom prodajom: Prodaja > Poslovne jedinice, polje "
                          "\"Prodaja\"") +
        djelatnik + minus + kpd;
    // Shows that a dialog did appear after the save; the two comparisons after it expect the same
    // text in that dialog and in the label on the page.
    ASSERT_FALSE(seam.shown().isEmpty());
    EXPECT_EQ(seam.lastText(), ocekivano);
    auto* obavijest = form->findChild<QLabel*>("lblPreduvjetiIzdavanja");
    ASSERT_TRUE(obavijest);
    EXPECT_EQ(obavijest->text(), ocekivano);
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false when
    // merely another page is in front.
    EXPECT_FALSE(obavijest->isHidden());

    const QString novi =
        db().ExecuteScalar("SELECT ID FROM RadneOrganizacije WHERE Naziv = 'Test RO Prvi'").toString();
    // The unit goes straight into the table, with sales marked but without a sequence mark, so
    // that exactly this one thing about it is still missing.
    db().Execute(
        "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
        "Prodaja) VALUES ('" +
        novi + "', 'Test PJ Ilica', '1', 'PP1', 1)");
    // The window knows nothing of a row inserted behind its back. Moving to another entity and
    // back makes it work out the notice again.
    ASSERT_TRUE(form->qMain->Locate("ID", "{" + trenutni.toUpper() + "}", {}));
    ASSERT_TRUE(form->qMain->Locate("ID", "{" + novi.toUpper() + "}", {}));
    EXPECT_EQ(obavijest->text(),
              pocetak +
                  QString::fromUtf8("\r\n- oznaka slijednosti poslovne jedinice \"Test PJ "
                                    "Ilica\": Prodaja > Poslovne jedinice, stranica "
                                    "\"Fiskalizacija\", polje \"Oznaka slijednosti\" (P ili N)") +
                  djelatnik + minus + kpd);

    // Once the administrator makes a clerk with the right in the users' window, it is no longer asked
    // for.
    const QString skladistar = "voditelj_skladista_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(skladistar, "Skladiste-1");
    testsupport::dajOpcePravoKorisniku(skladistar, "RobnoDozvoliOdlazakRobeUMinus");
    // The new user's right was also granted outside the window, so the register is again moved
    // away and back before the label is read.
    ASSERT_TRUE(form->qMain->Locate("ID", "{" + trenutni.toUpper() + "}", {}));
    ASSERT_TRUE(form->qMain->Locate("ID", "{" + novi.toUpper() + "}", {}));
    EXPECT_FALSE(obavijest->text().contains(QString::fromUtf8("odlazak robe u minus")))
        << obavijest->text().toStdString();
    // The employee's item now has to be followed directly by the classification's, or by nothing
    // if that is imported. So the item between them is gone without leaving a blank line.
    EXPECT_TRUE(obavijest->text().endsWith(djelatnik + kpd)) << obavijest->text().toStdString();

    // The entity's VAT period is asked for until the administrator adds one of today on its page.
    const QString pdv = QString::fromUtf8("razdoblje pravnosti i PDV-a poslovnog subjekta");
    EXPECT_TRUE(obavijest->text().contains(pdv));
    form->dbnCommand->Button(nbEdit)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsEdit);
    form->pcUnos->setCurrentWidget(form->tsPravnostIPDV);
    QApplication::processEvents();
    form->dbnPeriodi->Button(nbInsert)->click();
    ASSERT_EQ(form->qPeriodi->State(), ado::dsInsert);
    auto* od = form->findChild<TKWDateEdit*>("edtOdDatuma");
    ASSERT_TRUE(od);
    od->setFocus();
    od->setCursorPosition(0);
    // The first of January of the current year is never later than today, so the period has begun
    // on whatever day the test runs. No end date is typed.
    QTest::keyClicks(od, QDate(QDate::currentDate().year(), 1, 1).toString("ddMMyyyy"));
    type("PravnaOsoba", "1");
    type("USustavuPDVa", "1");
    form->dbnPeriodi->Button(nbPost)->click();
    ASSERT_EQ(form->qPeriodi->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The period has its own save; the entity is still in editing after it and is saved here,
    // before the register is moved.
    post();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(form->qMain->Locate("ID", "{" + trenutni.toUpper() + "}", {}));
    ASSERT_TRUE(form->qMain->Locate("ID", "{" + novi.toUpper() + "}", {}));
    EXPECT_FALSE(obavijest->text().contains(pdv)) << obavijest->text().toStdString();
}

TEST_F(RadneOrganizacijeForm, AnEMailFaultShowsItsPage) {
    form->dbnCommand->Button(nbEdit)->click();
    // Starts from the first page, so that ending on "Kontakt osobe" can only come from the refused
    // save.
    form->pcUnos->setCurrentIndex(0);
    // An address with nothing after "@". It is set on the field and not typed, so no box on the
    // faulty page has to be visited and the window must find the page by itself.
    form->qMain->FieldByName("EmailKontaktOsobe").SetAsString("kontakt@");
    post();
    EXPECT_EQ(form->pcUnos->tabText(form->pcUnos->currentIndex()), "Kontakt osobe");
    EXPECT_TRUE(
        seam.lastText().contains("- Neispravna e-mail adresa kontakta u firmi [Kartica Kontakt osobe]."));
}

TEST_F(RadneOrganizacijeForm, TheEntityInUseIsNotDeleted) {
    // Refused before the question whether to delete.
    seam.answer(QMessageBox::Ok, "Ne možete obrisati poslovni subjekt na kojem trenutno radite!");
    // Delete is called on the dataset, so the refusal is shown to come from deleting itself and
    // not from a disabled button. SetUp left the register standing on the entity in use.
    Guard([this] { form->qMain->Delete(); });
    EXPECT_TRUE(
        seam.lastText().startsWith("Ne možete obrisati poslovni subjekt na kojem trenutno radite!\r\n"));
    // The row is looked for in the table, because a message alone would not prove that nothing was
    // deleted.
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM RadneOrganizacije WHERE ID = '" + trenutni + "'").toInt(),
        1);
    seam.clear();
}

TEST_F(RadneOrganizacijeForm, SecretsAreStoredScrambledAndShownMasked) {
    form->dbnCommand->Button(nbEdit)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsEdit);
    // Pairs each masked box with its clear text. The order has to match the list of stored values
    // below, since both are read with the same index.
    const struct {
        QLineEdit* box;
        const char* text;
    } tajne[] = {{form->edtLozinkaERacun, "lozinka1"},
                 {form->edtApiKljucERacun, "api-kljuc-7"},
                 {form->edtIdentifikacija, "pristup"}};
    for (const auto& t : tajne) {
        EXPECT_EQ(t.box->echoMode(), QLineEdit::Password);
        t.box->setText(t.text);
    }
    post();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Reads one column of the entity straight from the table, past the window, so that what is
    // stored can be set against what is shown.
    const auto pohranjeno = [this](const char* stupac) {
        return db()
            .ExecuteScalar(QString("SELECT %1 FROM RadneOrganizacije WHERE ID = '%2'").arg(stupac, trenutni))
            .toString();
    };
    const QStringList red = {pohranjeno("parametarLozinka_eRacun"), pohranjeno("parametarWebApiKey_eRacun"),
                             pohranjeno("IdentifikacijaZaPristupPoslovnomSubjektu")};
    for (int i = 0; i < 3; ++i) {
        const QString pohranjeno = red[i], jasno = QString::fromUtf8(tajne[i].text);
        // For example, the eight characters of "lozinka1" have to be stored as eight other
        // characters.
        EXPECT_EQ(pohranjeno.size(), jasno.size()) << "the scrambler keeps the length";
        EXPECT_NE(pohranjeno, jasno) << "never stored in clear";
        // The box gives back the clear text after the save, so the window reverses the scrambling
        // when it reads the row, and the mask alone hides it.
        EXPECT_EQ(tajne[i].box->text(), jasno);
        EXPECT_EQ(tajne[i].box->echoMode(), QLineEdit::Password);
    }
    form->pcUnos->setCurrentWidget(form->findChild<QWidget*>("tseRačun"));
    slikaRadneOrganizacije(*form, "maticni-radne-organizacije-eracun.png");
    form->pcUnos->setCurrentIndex(0);
    slikaRadneOrganizacije(*form, "maticni-radne-organizacije.png");
    // The owner may reveal the access identification, and hide it again.
    ASSERT_FALSE(form->btnPrikaziIdentifikaciju->isHidden());
    form->btnPrikaziIdentifikaciju->click();
    EXPECT_EQ(form->edtIdentifikacija->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(form->btnPrikaziIdentifikaciju->text(), "Sakrij");
    // The same button works both ways: the first click shows the text and turns its caption into
    // "Sakrij", the second masks it again.
    form->btnPrikaziIdentifikaciju->click();
    EXPECT_EQ(form->edtIdentifikacija->echoMode(), QLineEdit::Password);

    // An emptied access identification is stored as NULL.
    form->dbnCommand->Button(nbEdit)->click();
    form->edtIdentifikacija->clear();
    post();
    // isNull() tells NULL from an empty string, so storing "" would fail here.
    EXPECT_TRUE(db().ExecuteScalar("SELECT IdentifikacijaZaPristupPoslovnomSubjektu FROM RadneOrganizacije "
                                   "WHERE ID = '" +
                                   trenutni + "'")
                    .isNull());
}

TEST_F(RadneOrganizacijeForm, DefaultUnitsOfferedAreTheShownEntitysOwn) {
    // A second entity with a unit of its own. Both units are marked for sales, so the owner is
    // what decides which one is offered.
    const QString druga =
        db().ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test RO druga') RETURNING ID")
            .toString();
    db().Execute(
        "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv, Prodaja) VALUES ('" +
        trenutni + "', 'TPJ1', 'Test PJ svoja', 1), ('" + druga + "', 'TPJ2', 'Test PJ tuđa', 1)");
    auto* e = form->findChild<framework::TKWLookupEdit*>("edtProdajaDefaultPoslovnaJedinicaID");
    ASSERT_TRUE(e && e->LookupDataSet);
    // The units were inserted after the window had been made, so the lookup is closed and opened
    // to read them.
    e->LookupDataSet->Close();
    e->LookupDataSet->Open();
    // The register is moved and then put on the entity in use, so the units offered are judged for
    // the row that is shown.
    form->qMain->First();
    ASSERT_TRUE(form->qMain->Locate("ID", trenutni, {}));
    QStringList nazivi;
    for (e->LookupDataSet->First(); !e->LookupDataSet->Eof(); e->LookupDataSet->Next())
        nazivi << e->LookupDataSet->FieldByName("Naziv").AsString();
    EXPECT_TRUE(nazivi.contains("Test PJ svoja"));
    EXPECT_FALSE(nazivi.contains("Test PJ tuđa"));
    db().Execute("DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test PJ%'");
}

TEST_F(RadneOrganizacijeForm, EscapeClosesTheChoosersWindowOnlyWhenNothingIsEdited) {
    // Escape in an edit cancels the edit (after the question), the window stays.
    form->dbnCommand->Button(nbEdit)->click();
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    QTest::keyClick(form->grdMain, Qt::Key_Escape);
    // A window freed with deleteLater() goes when that event is delivered. No event loop runs
    // between these lines, so the event is sent by hand; if Escape had closed the window, form
    // would be null on the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form && form->isVisible()) << "an edit is never closed by Escape";
    if (form->qMain->State() != ado::dsBrowse)
        Guard([this] { form->qMain->Cancel(); });
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse);
    // The queued "No" has been used up, which shows that the question about saving was really
    // asked.
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // The same key on the same grid, this time with nothing in editing, has to close the window.
    QTest::keyClick(form->grdMain, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "closed and freed";
}

TEST_F(RadneOrganizacijeForm, TheCloseButtonClosesTheWindow) {
    form->btnZatvori->click();
    // Closing leaves the window to be deleted later; the pointer turns null once the pending
    // deletion is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// The register opened from the chooser is a window of its own: on a screen lower than its
// pages it stays on the screen, the navigators and the close button inside it, the pages
// scrolling instead.
TEST_F(RadneOrganizacijeForm, TheWindowFitsTheScreenWithItsButtonsVisible) {
    const QRect avail = form->screen()->availableGeometry();
    // If the pages fitted the screen, the checks below would hold without any scrolling and prove
    // nothing, so the test stops at once in that case.
    ASSERT_GT(form->pcUnos->minimumSizeHint().height(), avail.height())
        << "the fixture needs pages taller than the screen";
    QApplication::processEvents();
    // Height only: the offscreen screen is narrower than any the program is used on.
    EXPECT_LE(form->height(), avail.height());
    EXPECT_GE(form->geometry().top(), avail.top());
    EXPECT_LE(form->geometry().bottom(), avail.bottom());
    for (QWidget* w : {static_cast<QWidget*>(form->btnZatvori), static_cast<QWidget*>(form->dbnPC),
                       static_cast<QWidget*>(form->dbnScroll)}) {
        // The button's corner is converted into the window's own coordinates, since each of them
        // sits in some container. The whole rectangle has to lie inside the window, not just a
        // part.
        const QRect r(w->mapTo(form.data(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(form->rect().contains(r)) << w->objectName().toStdString();
    }
    EXPECT_GT(form->sbxUnos->verticalScrollBar()->maximum(), 0) << "the pages scroll";
}

// Choosing the post office writes its name into the place; clearing it leaves the place.
TEST_F(RadneOrganizacijeForm, ThePostOfficeNamesThePlace) {
    // Poste is not among the tables the fixture cleans, so the test removes its own row before and
    // after.
    db().Execute("DELETE FROM Poste WHERE Naziv = 'Test RO Pošta'");
    const QString posta =
        db().ExecuteScalar("INSERT INTO Poste (Broj, Naziv) VALUES ('99996', 'Test RO Pošta') RETURNING ID")
            .toString();
    form->dbnCommand->Button(nbEdit)->click();
    type("Mjesto", "Staro mjesto");
    // Hands the typed place from the box to the record. The field is then known to hold "Staro
    // mjesto" before the post office is chosen, so the change that follows is real.
    form->qMain->UpdateRecord();
    // Set on the field itself, so the place has to follow the field's change, whichever way the
    // office was chosen.
    form->qMain->FieldByName("PostaID").SetAsString(posta);
    EXPECT_EQ(form->qMain->FieldByName("Mjesto").AsString(), "Test RO Pošta");
    form->qMain->FieldByName("PostaID").Clear();
    EXPECT_EQ(form->qMain->FieldByName("Mjesto").AsString(), "Test RO Pošta");
    db().Execute("DELETE FROM Poste WHERE Naziv = 'Test RO Pošta'");
}

TEST_F(RadneOrganizacijeForm, ANewEntityTakesItsAddressFromTheCourtRegister) {
    testsupport::FakeCourtRegister fake;
    // The fake register uses a certificate of its own. The CA file is a default for the whole
    // client class, so it is emptied again at the end.
    netio::HttpClient::setDefaultCaFile(fake.server.caFile());
    fake.setClient("klijent", "tajna");
    // The settlement and the municipality differ on purpose: "Zagreb" has to become the place,
    // while "Test RO općina" is the name under which the post office inserted below is to be
    // found.
    fake.addSubject("94577403194", R"({"mbs":80012345,"skracena_tvrtka":{"ime":"Test RO Žuti ćuk d.o.o."},
        "tvrtka":{"naznaka_imena":"ŽUTI ĆUK"},"sjediste":{"ulica":"Ilica","kucni_broj":12,"kucni_podbroj":"a",
        "naziv_naselja":"Zagreb","naziv_opcine":"Test RO općina"}})");
    db().Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'sudski_registar'; DELETE FROM Poste WHERE Naziv = "
                 "'Test RO općina'");
    const QString posta =
        db().ExecuteScalar("INSERT INTO Poste (Broj, Naziv) VALUES ('99998', 'Test RO općina') RETURNING ID")
            .toString();
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, ApiLozinka) "
                  "VALUES ('sudski_registar', :r, 'klijent', :l)");
    q.Parameters.ParamByName("r").SetValue(fake.root());
    // The password is stored in the scrambled form used for settings, while the fake expects the
    // plain one; the window has to turn it back before it logs in.
    q.Parameters.ParamByName("l").SetValue(shell::sakrijLozinkuZaPostavke("tajna"));
    q.ExecSQL();

    form->dbnCommand->Button(nbInsert)->click();
    // The tax number is all that is typed; name and address have to come from the register's
    // answer.
    type("PorezniBroj", "94577403194");
    form->btnSudskiRegistar->click();
    EXPECT_EQ(form->qMain->FieldByName("Naziv").AsString(), "Test RO Žuti ćuk d.o.o.")
        << seam.lastText().toStdString();
    EXPECT_EQ(form->qMain->FieldByName("Adresa").AsString(), "Ilica");
    // The house number comes as the number 12 in the answer and has to end up as text, with the
    // addition "a" in a column of its own.
    EXPECT_EQ(form->qMain->FieldByName("Adresa_KucniBroj").AsString(), "12");
    EXPECT_EQ(form->qMain->FieldByName("Adresa_DodatakKucnomBroju").AsString(), "a");
    EXPECT_EQ(form->qMain->FieldByName("Mjesto").AsString(), "Zagreb");
    post();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        db().ExecuteScalar("SELECT PostaID FROM RadneOrganizacije WHERE PorezniBroj = '94577403194' AND "
                           "Naziv LIKE 'Test RO%'")
            .toString()
            .remove('{')
            .remove('}')
            .toLower(),
        posta.toLower());
    // The fake collects what it found wrong with the requests, so a call that happened to get a
    // useful answer still fails here if it was badly formed.
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("; ").toStdString();
    netio::HttpClient::setDefaultCaFile({});
    db().Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'sudski_registar'");
}

// Pictures are chosen only while the row is edited, copied beside the program and shown; a
// logo whose name holds a diacritic is refused; "Ukloni" empties the column.
TEST_F(RadneOrganizacijeForm, PicturesAreCopiedBesideTheProgramAndShown) {
    // Two temporary folders, one playing the program's folder and one the place the user picks
    // from; both disappear when the test ends.
    QTemporaryDir program, izvor;
    form->PutanjaPrograma = program.path() + "/";
    // The unusual size of 40 by 20 is what identifies the picture again in the label.
    QImage crvena(40, 20, QImage::Format_RGB32);
    crvena.fill(Qt::red);
    ASSERT_TRUE(crvena.save(izvor.filePath("crveni logo.png")));
    ASSERT_TRUE(crvena.save(izvor.filePath(QString::fromUtf8("žig.png"))));
    // A failed find is reported with EXPECT, because ASSERT contains a plain return and cannot be
    // used in a function that returns a value.
    auto gumb = [this](const QString& ime) {
        auto* b = form->findChild<QPushButton*>(ime);
        EXPECT_TRUE(b) << ime.toStdString();
        return b;
    };
    // Prepares the reply to the next dialog before the button is clicked: the file is chosen in it
    // and the dialog accepted. The cast to a reference throws if some other dialog turns up.
    auto izaberi = [this](const QString& datoteka) {
        seam.onDialog([datoteka](QDialog& d) {
            auto& f = dynamic_cast<QFileDialog&>(d);
            f.selectFile(datoteka);
            return int(QDialog::Accepted);
        });
    };
    EXPECT_FALSE(gumb("btnOdaberiLogo")->isEnabled()) << "browsing: no choice";
    EXPECT_FALSE(form->btnBizNet->isEnabled());
    form->dbnCommand->Button(nbEdit)->click();
    ASSERT_TRUE(gumb("btnOdaberiLogo")->isEnabled());
    EXPECT_TRUE(form->btnBizNet->isEnabled());

    izaberi(izvor.filePath("crveni logo.png"));
    gumb("btnOdaberiLogo")->click();
    EXPECT_EQ(form->qMain->FieldByName("Logo").AsString(), "crveni logo.png");
    // The column holds the bare file name, while the file itself has to be copied into the "Logo"
    // folder under the program's path.
    EXPECT_TRUE(QFileInfo::exists(program.path() + "/Logo/crveni logo.png"));
    const QLabel* img = form->findChild<QLabel*>("imgLogo");
    ASSERT_TRUE(img);
    EXPECT_EQ(img->pixmap().size(), QSize(40, 20));

    izaberi(izvor.filePath(QString::fromUtf8("žig.png")));
    gumb("btnOdaberiLogoDnoRacun")->click();
    EXPECT_EQ(seam.lastText(),
              "Naziv datoteke ne može sadržavati HR dijakritike\r\njer tada pri izvozu u PDF "
              "slika neće biti prikazana.");
    // The refused file leaves the column untouched, so the message is not merely a warning.
    EXPECT_TRUE(form->qMain->FieldByName("LogoDnoRacun").IsNull());
    // The icon may carry one.
    izaberi(izvor.filePath(QString::fromUtf8("žig.png")));
    gumb("btnOdaberiIkona")->click();
    EXPECT_EQ(form->qMain->FieldByName("Ikona").AsString(), QString::fromUtf8("žig.png"));
    EXPECT_TRUE(QFileInfo::exists(program.path() + QString::fromUtf8("/Ikone/žig.png")));
    // The page is found by its caption and brought forward for the picture taken next.
    for (int i = 0; i < form->pcUnos->count(); ++i)
        if (form->pcUnos->tabText(i) == "Logotip / Faksimil")
            form->pcUnos->setCurrentIndex(i);
    slikaRadneOrganizacije(*form, "maticni-radne-organizacije-slike.png");

    post();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_FALSE(gumb("btnUkloniLogo")->isEnabled());
    EXPECT_EQ(
        db().ExecuteScalar("SELECT Logo FROM RadneOrganizacije WHERE ID = '" + trenutni + "'").toString(),
        "crveni logo.png");
    // Shown again when the register comes back to the row.
    form->qMain->First();
    form->qMain->Locate("ID", trenutni, {});
    // Called directly so that the pictures are loaded for this row even if the moves above left
    // the register where it was.
    form->qMainAfterScroll(*form->qMain);
    EXPECT_FALSE(form->findChild<QLabel*>("imgIkona")->pixmap().isNull());

    form->dbnCommand->Button(nbEdit)->click();
    gumb("btnUkloniLogo")->click();
    EXPECT_TRUE(form->qMain->FieldByName("Logo").IsNull());
    // The label has to lose its picture at once, while the row is still in editing; the column in
    // the table becomes NULL with the save that follows.
    EXPECT_TRUE(img->pixmap().isNull());
    post();
    EXPECT_TRUE(
        db().ExecuteScalar("SELECT Logo FROM RadneOrganizacije WHERE ID = '" + trenutni + "'").isNull());
}

// A caption that explains its field shows its text when clicked.
TEST_F(RadneOrganizacijeForm, HelpCaptionsShowTheirTextWhenClicked) {
    const std::pair<const char*, const char*> slucajevi[] = {
        {"lblEMail",
         "E-mail adresa s koje se šalje pošta.\r\nObavezan podatak ako koristite opciju slanja e-maila."},
        {"lblRobnoInicijalnaValutaID", "Polje se više ne koristi"},
        {"lblEORIbroj", "EORI broj je identifikacijski broj za carinske svrhe, potreban za poslovanje van "
                        "granica Hrvatske."},
        {"lblIzjavaOPDVu",
         "Ovaj tekst će se bezuvjetno ispisivati na računu,\r\nbez obzira je li poslovni "
         "subjekt u sustavu PDV-a ili ne.\r\n\r\nStoga po potrebi ovo polje ostavite prazno."},
    };
    for (const auto& [natpis, tekst] : slucajevi) {
        SCOPED_TRACE(natpis);
        auto* l = form->findChild<QLabel*>(natpis);
        ASSERT_TRUE(l);
        // One reply is queued per click. None being left after the loop shows that each click
        // opened a message box.
        seam.answer(QMessageBox::Ok);
        QTest::mouseClick(l, Qt::LeftButton);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(tekst));
    }
    EXPECT_EQ(seam.pendingAnswers(), 0);
}

// After a save the program's shared entity query reads the saved row, stays on the entity in
// use, and the stock switch follows the entity's setting.
TEST_F(RadneOrganizacijeForm, ASaveBringsTheSharedEntityQueryUpToDate) {
    // This name sorts before "Test RO trenutni". A shared query that was reopened and simply left
    // on its first row would therefore stand on the wrong entity and fail the test.
    db().Execute("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test RO a prva')");
    ado::TADOQuery dijeljeni;
    dijeljeni.SetConnection(&db());
    dijeljeni.SQL.SetText("SELECT * FROM RadneOrganizacije WHERE Naziv LIKE 'Test RO%' ORDER BY Naziv");
    dijeljeni.Open();
    ASSERT_TRUE(dijeljeni.Locate("ID", trenutni, {}));
    // Starts as true, the opposite of what is expected: the setting says not to check the stock,
    // so saving it has to turn the control off.
    bool kontrola = true;
    form->DijeljeniUpit = &dijeljeni;
    form->KontrolaOdlaskaUMinus = &kontrola;
    form->dbnCommand->Button(nbEdit)->click();
    form->qMain->FieldByName("RobnoNeProvjeravajOdlazakRobeUMinus").SetAsBoolean(true);
    post();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(dijeljeni.FieldByName("ID").AsString().remove('{').remove('}').toLower(), trenutni.toLower());
    EXPECT_TRUE(dijeljeni.FieldByName("RobnoNeProvjeravajOdlazakRobeUMinus").AsBoolean());
    EXPECT_FALSE(kontrola);
    // The shared query is a local of this test and ends with it, while the window lives on until
    // TearDown, so the window must not keep its address.
    form->DijeljeniUpit = nullptr;
}

// The API-key request is offered beside an ePoslovanje account; without the e-invoice module
// it is off with its reason, and so is the registration.
TEST_F(RadneOrganizacijeForm, TheEInvoiceRequestsAreOffWithTheirReason) {
    db().Execute("DELETE FROM PostavkeAPI WHERE Naziv LIKE 'Test RO%'");
    const QString eposlovanje = db().ExecuteScalar("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES "
                                                   "('Test RO eP', 'https://api.eposlovanje.test/v1') "
                                                   "RETURNING ID")
                                    .toString();
    const QString moj = db().ExecuteScalar("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('Test RO "
                                           "moj', 'https://moj-eracun.test/api') RETURNING ID")
                            .toString();
    // One case: the account chosen, whether the request button is shown beside it, and the width
    // of the key's box. The box gives up 30 of its 206 pixels when the button is there, which
    // leaves 176.
    struct Slucaj {
        QString posrednik;
        bool api;
        int sirina;
    } slucajevi[] = {{eposlovanje, true, 176}, {moj, false, 206}, {QString(), false, 206}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.posrednik.toStdString());
        // An empty posrednik stands for no account and becomes NULL without quotes; in quotes the
        // word would be taken as text and not as a missing value.
        db().Execute("UPDATE RadneOrganizacije SET parametarAPI_eRacunID = " +
                     (s.posrednik.isEmpty() ? QString("NULL") : "'" + s.posrednik + "'") + " WHERE ID = '" +
                     trenutni + "'");
        // The update went past the window, so the rows are read again. The handler is then called
        // directly, because finding the row already stood on need not count as a move.
        form->qMain->Requery();
        ASSERT_TRUE(form->qMain->Locate("ID", trenutni, {}));
        form->qMainAfterScroll(*form->qMain);
        EXPECT_EQ(!form->btnApiKljuc->isHidden(), s.api);
        EXPECT_EQ(form->edtApiKljucERacun->width(), s.sirina);
    }
    // No dialog for these requests is registered in this test, in contrast to the two tests that
    // follow, which register one and find the button enabled.
    for (QPushButton* b : {form->btnApiKljuc, form->btnRegistracijaERacuna}) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(b->toolTip().startsWith("Nije dostupno")) << b->toolTip().toStdString();
    }
    db().Execute("UPDATE RadneOrganizacije SET parametarAPI_eRacunID = NULL WHERE ID = '" + trenutni +
                 "'; DELETE FROM PostavkeAPI WHERE Naziv LIKE 'Test RO%'");
}

// With the e-invoice module in the program, "api" hands it the account typed in (user name,
// password, the entity's OIB) and the intermediary's root, and puts the key it returns into
// the key's box; a missing user name or password is named instead.
TEST_F(RadneOrganizacijeForm, TheApiKeyComesFromTheEInvoiceModule) {
    db().Execute("DELETE FROM PostavkeAPI WHERE Naziv LIKE 'Test RO%'");
    const QString eposlovanje =
        db().ExecuteScalar("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES "
                           "('Test RO eP', 'https://api.eposlovanje.test/') RETURNING ID")
            .toString();
    db().Execute("UPDATE RadneOrganizacije SET parametarAPI_eRacunID = '" + eposlovanje + "' WHERE ID = '" +
                 trenutni + "'");
    QString zahtjev, korijen;
    auto& program = framework::FormRegistry::instance();
    // Plays the module's part. The window and the module talk through dynamic properties: the
    // request and root are read from the window, the key is written back, and true reports
    // success. The lambda refers to locals of this test, so it has to be unregistered before they
    // go.
    program.registerDocumentDialog("DohvatiApiKljucERacuna", [&](QWidget& f, double) {
        zahtjev = f.property("eRacunApiZahtjev").toString();
        korijen = f.property("eRacunApiKorijen").toString();
        f.setProperty("eRacunApiKljuc", "kljuc-iz-modula");
        return true;
    });
    framework::FormRegistry registry;
    masterdata::registriraj(registry);
    // A second window is needed, because the fixture's own was made before the dialog was
    // registered.
    QPointer<masterdata::TfrmRadneOrganizacije> druga = qobject_cast<masterdata::TfrmRadneOrganizacije*>(
        registry.create("TfrmRadneOrganizacije", nullptr, {}));
    ASSERT_TRUE(druga);
    druga->TrenutnaRadnaOrganizacijaID = "{" + trenutni.toUpper() + "}";
    druga->RunCreate();
    druga->show();
    ASSERT_TRUE(druga->qMain->Locate("ID", trenutni, {}));
    druga->qMainAfterScroll(*druga->qMain);
    EXPECT_TRUE(druga->btnApiKljuc->isEnabled());
    // Each button follows its own dialog: registering the one for the key leaves the registration
    // off.
    EXPECT_TRUE(druga->btnRegistracijaERacuna->toolTip().startsWith("Nije dostupno"));

    seam.answer(QMessageBox::Ok, "Nedostaje korisničko ime\r\nNedostaje lozinka");
    druga->btnApiKljuc->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // With the account incomplete the module is not called at all, so the request is still empty.
    EXPECT_TRUE(zahtjev.isEmpty());

    druga->findChild<QLineEdit*>("edtparametarKorisnik_eRacun")->setText("ana");
    druga->edtLozinkaERacun->setText("tajna");
    druga->btnApiKljuc->click();
    // Compared as exact text, so the order of the keys counts too. The tax number is that of the
    // entity inserted in SetUp.
    EXPECT_EQ(zahtjev,
              R"({"username":"ana","password":"tajna","softwareId":"Welmo-001","vatId":"69435151530"})");
    EXPECT_EQ(korijen, "https://api.eposlovanje.test/");
    EXPECT_EQ(druga->edtApiKljucERacun->text(), "kljuc-iz-modula");
    if (ado::InEditModes(druga->qMain->State()))
        Guard([&] { druga->qMain->Cancel(); });
    delete druga.data();
    program.unregister("DohvatiApiKljucERacuna");
    db().Execute("UPDATE RadneOrganizacije SET parametarAPI_eRacunID = NULL WHERE ID = '" + trenutni +
                 "'; DELETE FROM PostavkeAPI WHERE Naziv LIKE 'Test RO%'");
}

// With the e-invoice module in the program, "Dravik" hands it the prepared registration (the
// entity's OIB, the bookkeeping office's OIB in its place when none is set) and takes back the
// service's API row, the user name and the password into the row being edited.
TEST_F(RadneOrganizacijeForm, TheRegistrationComesFromTheEInvoiceModule) {
    db().Execute("DELETE FROM PostavkeAPI WHERE Naziv LIKE 'Test RO%'");
    const QString dravik =
        db().ExecuteScalar("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES "
                           "('Test RO Dravik', 'https://eracuni.dravik.test/') RETURNING ID")
            .toString();
    QString registracija, subjekt;
    auto& program = framework::FormRegistry::instance();
    // Plays the registration module: it reads the prepared registration and the entity's key from
    // the window, and leaves there the account row, user name and password for the window to take
    // over.
    program.registerDocumentDialog("RegistracijaERacuna", [&](QWidget& f, double) {
        registracija = f.property("eRacunRegistracija").toString();
        subjekt = f.property("eRacunRadnaOrganizacijaID").toString();
        f.setProperty("eRacunApiID", dravik);
        f.setProperty("eRacunKorisnik", "ana-dravik");
        f.setProperty("eRacunLozinka", "nova-tajna");
        return true;
    });
    framework::FormRegistry registry;
    masterdata::registriraj(registry);
    QPointer<masterdata::TfrmRadneOrganizacije> druga = qobject_cast<masterdata::TfrmRadneOrganizacije*>(
        registry.create("TfrmRadneOrganizacije", nullptr, {}));
    ASSERT_TRUE(druga);
    druga->TrenutnaRadnaOrganizacijaID = "{" + trenutni.toUpper() + "}";
    druga->RunCreate();
    druga->show();
    ASSERT_TRUE(druga->qMain->Locate("ID", trenutni, {}));
    druga->qMainAfterScroll(*druga->qMain);
    ASSERT_TRUE(druga->btnRegistracijaERacuna->isEnabled());
    druga->btnRegistracijaERacuna->click();
    const auto objekt = nlohmann::ordered_json::parse(registracija.toStdString());
    EXPECT_EQ(objekt["oib"], "69435151530");
    // No bookkeeping office is set for this entity, so its own number has to appear in both
    // places.
    EXPECT_EQ(objekt["oib_knjigovodstva"], "69435151530");
    EXPECT_EQ(subjekt.toLower().remove('{').remove('}'), trenutni.toLower());
    // The test never clicked edit, so the window put the row into editing by itself in order to
    // take the results over.
    EXPECT_TRUE(ado::InEditModes(druga->qMain->State()));
    EXPECT_EQ(druga->qMain->FieldByName("parametarAPI_eRacunID").AsString().toLower().remove('{').remove('}'),
              dravik.toLower());
    EXPECT_EQ(druga->qMain->FieldByName("parametarKorisnik_eRacun").AsString(), "ana-dravik");
    EXPECT_EQ(druga->edtLozinkaERacun->text(), "nova-tajna");
    // The changed account is not saved here.
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    if (ado::InEditModes(druga->qMain->State()))
        Guard([&] { druga->qMain->Cancel(); });
    delete druga.data();
    // Has to happen before the test ends: the registry lives on for the whole program, and the
    // lambda refers to locals of this test.
    program.unregister("RegistracijaERacuna");
    db().Execute("DELETE FROM PostavkeAPI WHERE Naziv LIKE 'Test RO%'");
}

// "BizNet" fills the row being edited from the business directory, by the name typed: the
// columns it reads are overwritten, the post office found by its number, the municipality by
// its name; the place is the directory's, not the post office's.
TEST_F(RadneOrganizacijeForm, BizNetFillsTheEditedEntityFromTheDirectory) {
    // Reads a stored page of the directory from the test data folder, whose path is built in when
    // the test is compiled.
    auto stranica = [](const char* ime) {
        QFile f(QStringLiteral(WELMO_MASTERDATA_TEST_DATA "/biznet/") + ime);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    // Answers from two stored pages: the search by name leads to the subject 4711, and that number
    // leads to its data.
    testsupport::FakeBusinessDirectory fake;
    fake.addSearchByName(QString::fromUtf8("Test RO Žuti ćuk"), stranica("pretraga.html"));
    fake.addSubject("4711", stranica("subjekt.html"));
    db().Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'BizNet'; DELETE FROM Poste WHERE Naziv = 'Test RO "
                 "pošta'; DELETE FROM Opcine WHERE Naziv = 'Test RO Općina'");
    db().Execute("INSERT INTO PostavkeAPI (Naziv, ApiRootURL) VALUES ('BizNet', '" + fake.root() + "/')");
    const QString posta =
        db().ExecuteScalar("INSERT INTO Poste (Broj, Naziv) VALUES ('99997', 'Test RO pošta') RETURNING ID")
            .toString();
    const QString opcina =
        db().ExecuteScalar("INSERT INTO Opcine (Naziv) VALUES ('Test RO Općina') RETURNING ID").toString();

    form->dbnCommand->Button(nbEdit)->click();
    form->qMain->FieldByName("Naziv").SetAsString(QString::fromUtf8("Test RO Žuti ćuk"));
    // Old values are put in on purpose, so that the comparison below shows them overwritten and
    // not just empty columns filled.
    form->qMain->FieldByName("MaticniBroj").SetAsString("1111111");
    form->qMain->FieldByName("Adresa").SetAsString("Stara ulica");
    form->btnBizNet->click();
    // The order is part of the check: log on, search, then open the subject found. The name is
    // sent percent-encoded as UTF-8, so "Ž" becomes %C5%BD and "ć" becomes %C4%87.
    EXPECT_EQ(fake.requests(),
              (QStringList{"/HgkWeb/do/extlogon",
                           "/HgkWeb/do/simplesearch/results?kratkiNaziv=Test%20RO%20%C5%BDuti%20%C4%87uk",
                           "/HgkWeb/do/osnovniPodaci/view?claId=4711"}))
        << seam.lastText().toStdString();
    // The leading zeros in "0123456" and "080012345" have to survive, so these numbers must be
    // carried as text.
    const std::pair<const char*, const char*> ocekivano[] = {
        {"Naziv", "Test RO Žuti ćuk"},
        {"Naziv1", "ŽUTI ĆUK d.o.o."},
        {"Naziv2", "ŽUTI ĆUK društvo s ograničenom odgovornošću"},
        {"MaticniBroj", "0123456"},
        {"MBS", "080012345"},
        {"Adresa", "Ilica 12 a"},
        {"Mjesto", "Zagreb"},
        {"Telefon", "01/4567890"},
        {"Telefax", "01/4567891"},
        {"EMail", "info@zuti-cuk.hr"},
        {"SifraDjelatnosti", "46.90"},
        {"NazivDjelatnosti", "Nespecijalizirana trgovina na veliko"},
    };
    for (const auto& [stupac, vrijednost] : ocekivano)
        EXPECT_EQ(form->qMain->FieldByName(stupac).AsString(), QString::fromUtf8(vrijednost)) << stupac;
    EXPECT_EQ(form->qMain->FieldByName("DatumOsnutka").AsVariant().toDate(), QDate(2001, 3, 15));
    form->pcUnos->setCurrentIndex(0);
    slikaRadneOrganizacije(*form, "maticni-radne-organizacije-biznet.png");
    post();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText("SELECT PostaID, OpcinaID, Mjesto FROM RadneOrganizacije WHERE ID = '" + trenutni + "'");
    q.Open();
    // Brings keys to one form, without braces and in lower case, since the query and the dataset
    // may write the same key differently.
    auto kljuc = [](QString s) { return s.remove('{').remove('}').toLower(); };
    EXPECT_EQ(kljuc(q.FieldByName("PostaID").AsString()), kljuc(posta));
    EXPECT_EQ(kljuc(q.FieldByName("OpcinaID").AsString()), kljuc(opcina));
    // The post office found is named "Test RO pošta". Setting it must not write that name over the
    // place, unlike when the user picks an office by hand.
    EXPECT_EQ(q.FieldByName("Mjesto").AsString(), "Zagreb");
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("; ").toStdString();
    db().Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'BizNet'");
}

} // namespace

// A sales clerk (a program user without the right to important master data) opens the register
// from the entity chooser: he reads the entity, but changes, adds and deletes nothing, neither
// the entity nor its IBAN accounts. Through the ribbon the register needs its own right anyway.
TEST_F(RadneOrganizacijeForm, FromTheChooserAClerkWithoutTheRightOnlyReads) {
    // Gives the entity one account, so that the clerk has a row to try to change and the test can
    // later prove it untouched.
    db().Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES ('" + trenutni +
                 "', 'HR1210010051863000160', 1)");
    const QString ime = "prodavac_subjekti_" + QString::number(QCoreApplication::applicationPid());
    // The user is created and given no right afterwards; that is the difference from the
    // administrator in the test of typed periods.
    testsupport::kreirajKorisnikaPrograma(ime, "Prodaja-1");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Prodaja-1";
    ado::TADOConnection prodavac;
    prodavac.Open(p);
    // The window is made after this, so it reads the rights of the clerk and not those of the
    // suite's user.
    shellHooks().connMain = &prodavac;
    framework::FormRegistry registry;
    masterdata::registriraj(registry);
    QPointer<masterdata::TfrmRadneOrganizacije> f = qobject_cast<masterdata::TfrmRadneOrganizacije*>(
        registry.create("TfrmRadneOrganizacije", nullptr, {}));
    ASSERT_TRUE(f);
    f->TrenutnaRadnaOrganizacijaID = "{" + trenutni.toUpper() + "}";
    f->RunCreate();
    f->show();
    EXPECT_TRUE(f->SamoPregled);
    EXPECT_EQ(f->qMain->FieldByName("Naziv").AsString(), "Test RO trenutni");
    // What the first invoice still needs is told as the administrator's work, naming no page the
    // clerk cannot open.
    const QString obavijest = f->findChild<QLabel*>("lblPreduvjetiIzdavanja")->text();
    EXPECT_TRUE(obavijest.startsWith(QString::fromUtf8(
        "Za prvi račun i prvi gotovinski račun nedostaje:\r\n\r\n- datum kontrole fiskalizacije poslovnog "
        "subjekta\r\n- ime i prezime odgovorne osobe poslovnog subjekta\r\n")))
        << obavijest.toStdString();
    EXPECT_TRUE(obavijest.endsWith("\r\n\r\nTe podatke postavlja administrator programa."));
    EXPECT_FALSE(obavijest.contains("Poslovni subjekti")) << obavijest.toStdString();
    EXPECT_FALSE(obavijest.contains("stranica")) << obavijest.toStdString();

    const QString odbijeno = "Nemate potrebna prava za ažuriranje važnih matičnih podataka!";
    // The same refusal is expected after each attempt, so the seam is cleared every time;
    // otherwise an earlier message could pass for a new one.
    seam.clear();
    f->dbnCommand->Button(nbEdit)->click();
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(seam.lastText(), odbijeno);
    seam.clear();
    f->dbnCommand->Button(nbInsert)->click();
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse);
    EXPECT_EQ(seam.lastText(), odbijeno);
    seam.clear();
    f->qRacuni->First();
    // Tried on the dataset and not by a button, so the refusal is shown to hold for the accounts'
    // data itself.
    Guard([&] { f->qRacuni->Edit(); });
    EXPECT_EQ(f->qRacuni->State(), ado::dsBrowse);
    EXPECT_EQ(seam.lastText(), odbijeno);
    seam.clear();
    Guard([&] { f->qRacuni->Append(); });
    EXPECT_EQ(f->qRacuni->State(), ado::dsBrowse);
    EXPECT_EQ(seam.lastText(), odbijeno);
    // The clerk's window goes before the hook is set back and before the clerk's connection ends
    // with the test.
    delete f.data();
    shellHooks().connMain = &db();
    // All the entity's account numbers are joined into one text: a changed number would differ,
    // and an added account would follow after a comma.
    EXPECT_EQ(db().ExecuteScalar("SELECT string_agg(Broj, ',') FROM Racuni WHERE RadnaOrganizacijaID = '" +
                                 trenutni + "'")
                  .toString(),
              "HR1210010051863000160");

    // The administrator, from the same chooser, changes them.
    QPointer<masterdata::TfrmRadneOrganizacije> admin = qobject_cast<masterdata::TfrmRadneOrganizacije*>(
        registry.create("TfrmRadneOrganizacije", nullptr, {}));
    ASSERT_TRUE(admin);
    admin->RunCreate();
    admin->show();
    EXPECT_FALSE(admin->SamoPregled);
    delete admin.data();
}

// The administrator types the entity's municipality into "Općina:" over the shipped municipalities
// ("Zagreb", "Gradac", "Gradec", "Gradina", "Gradište", "Zagvozd" ...; none is "Grad Zagreb") and
// leaves the box with Tab, then saves. A name the list holds is taken, and so is the one row a
// beginning completes to; a name the list does not hold keeps every typed letter and is refused in
// words on leaving, so that no other municipality ("Gradac", which "Grad" begins) is saved in its
// place: the row keeps no municipality.
TEST_F(RadneOrganizacijeForm, AMunicipalityTypedThatTheListDoesNotHoldIsRefusedNotTakenAsAnother) {
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    auto* opcina = form->findChild<TKWLookupEdit*>("edtOpcinaID");
    ASSERT_TRUE(opcina);
    // The LEFT JOIN keeps the entity's row even when it has no municipality, so a missing one is
    // read as an empty name, which is how the table below writes "none".
    const auto spremljena = [this] {
        return tekst("SELECT o.Naziv FROM RadneOrganizacije r LEFT JOIN Opcine o ON o.ID = r.OpcinaID "
                     "WHERE r.ID = " +
                     lit(trenutni));
    };
    const QString odbijeno = QString::fromUtf8(" nije na popisu \"Općina\": odaberite stavku s popisa (F8).");
    // The entries come in pairs of taken and refused. "Gradi" begins both "Gradina" and "Gradište"
    // and is completed to "Gradina"; one more letter, "Gradix", fits no name, so the typed text
    // stays as it is and is refused on leaving.
    const struct {
        const char* utipkano;
        const char* prijeIzlaska; // the box's text before Tab
        const char* poruka;       // the refusal on leaving; nullptr: none
        const char* spremljeno;   // the municipality saved; "": none
    } unosi[] = {
        {"Zagreb", "Zagreb", nullptr, "Zagreb"},  {"Grad Zagreb", "Grad Zagreb", "\"Grad Zagreb\"", ""},
        {"Zagv", "Zagvozd", nullptr, "Zagvozd"},  {"Xyzzy", "Xyzzy", "\"Xyzzy\"", ""},
        {"Gradi", "Gradina", nullptr, "Gradina"}, {"Gradix", "Gradix", "\"Gradix\"", ""},
    };
    for (const auto& u : unosi) {
        SCOPED_TRACE(u.utipkano);
        form->dbnCommand->Button(nbEdit)->click();
        ASSERT_EQ(form->qMain->State(), ado::dsEdit);
        // Each round starts from "Split", a name none of the entries leads to. The value saved at
        // the end is therefore the work of this round, and a refused name must leave the column
        // empty and not bring "Split" back.
        form->qMain->FieldByName("OpcinaID").SetValue(tekst("SELECT ID FROM Opcine WHERE Naziv = 'Split'"));
        opcina->setFocus();
        ASSERT_EQ(opcina->text(), "Split");
        seam.clear();
        // Selecting all first makes the typed letters replace "Split" and not join it.
        QTest::keyClick(opcina, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(opcina, QString::fromUtf8(u.utipkano));
        EXPECT_EQ(opcina->text(), QString::fromUtf8(u.prijeIzlaska));
        // Typing alone must stay silent, even for a name that fits nothing; the refusal belongs to
        // leaving the box.
        EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
        QTest::keyClick(opcina, Qt::Key_Tab);
        if (u.poruka) {
            ASSERT_EQ(seam.shown().size(), 1);
            EXPECT_EQ(seam.lastText(), QString::fromUtf8(u.poruka) + odbijeno);
            EXPECT_TRUE(opcina->hasFocus()) << "the administrator stays in the box";
            // After the refusal the box is emptied, so the save below goes through and stores no
            // municipality.
            EXPECT_EQ(opcina->text(), "");
        } else {
            EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
            EXPECT_EQ(opcina->text(), QString::fromUtf8(u.spremljeno));
        }
        post();
        EXPECT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(spremljena(), QString::fromUtf8(u.spremljeno));
    }

    // Saved straight from the box, without leaving it: the text is refused as on leaving and the
    // row stays in editing; the municipality stored before stays.
    form->dbnCommand->Button(nbEdit)->click();
    form->qMain->FieldByName("OpcinaID").SetValue(tekst("SELECT ID FROM Opcine WHERE Naziv = 'Zagreb'"));
    post();
    ASSERT_EQ(spremljena(), "Zagreb");
    form->dbnCommand->Button(nbEdit)->click();
    opcina->setFocus();
    seam.clear();
    QTest::keyClick(opcina, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(opcina, QStringLiteral("Grad Zagreb"));
    // click() does not move the keyboard focus, so the box is not left before the save begins; the
    // save itself has to notice the unfinished text.
    post();
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_EQ(seam.lastText(), QStringLiteral("\"Grad Zagreb\"") + odbijeno);
    EXPECT_EQ(form->qMain->State(), ado::dsEdit);
    EXPECT_TRUE(opcina->hasFocus());
    // Read from the table while the row is still in editing: the refused save has written nothing,
    // and "Zagreb" from the save before is still there.
    EXPECT_EQ(spremljena(), "Zagreb");
}
