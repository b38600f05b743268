/*
 * Drives the TfrmRadneOrganizacije form through its own buttons, edit boxes and keys, and checks
 * the dataset state, the dialogs shown and the rows stored in the test database. The fixture
 * resets the global shell hooks, inserts one entity to be the one in use, and creates and shows
 * the form; its teardown undoes this. Dialogs are scripted, so a test queues its answer before the
 * action that asks. Entities and units made here carry the name prefixes 'Test RO' and 'Test PJ',
 * by which the cleanup finds them. A form that closes itself is destroyed, which the tests and the
 * teardown notice through a guarded pointer.
 */
#include "sales/TfrmRadneOrganizacije.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "sales/Modul.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeCourtRegister.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace framework;

namespace {

ado::TADOConnection& db() {
    return testsupport::connMain();
}

// With WELMO_SCREENSHOT_DIR set, a picture of the window for docs/.
void slika(QWidget& w, const QString& ime) {
    // Without the variable this returns before touching the window, so an ordinary run keeps the
    // form's own size.
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.resize(1280, 860);
    // The resize has to be laid out before the grab, or the picture would show the old
    // arrangement.
    QApplication::processEvents();
    w.grab().save(dir + "/" + ime);
}

class RadneOrganizacijeForm : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        // The hooks are global and outlive the fixture. The permission hook grants every request,
        // and the activity hook keeps just its fourth argument, the one the tests look for in log.
        auto& h = shellHooks();
        h.connMain = &db();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        h.UpisiAktivnost = [this](const QString&, const QString&, const QString&, const QString& a,
                                  const QString&) { log << a; };
        // Runs before the test as well as after it, so rows left by an aborted run do no harm.
        // Units go first because they point to their entity through RadnaOrganizacijaID.
        db().Execute("DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test PJ%';"
                     "DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Test RO%'");
        trenutni = db().ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) "
                                      "VALUES ('Test RO trenutni', '69435151530') RETURNING ID")
                       .toString();
        framework::FormRegistry registry;
        sales::registriraj(registry);
        ASSERT_TRUE(registry.hasForm("TfrmRadneOrganizacije"));
        // Created by name, as a caller of the registry would do it, and without a parent, so the
        // fixture has to delete the form itself.
        QWidget* w = registry.create("TfrmRadneOrganizacije", nullptr, {});
        form = qobject_cast<sales::TfrmRadneOrganizacije*>(w);
        ASSERT_TRUE(form);
        // Set before RunCreate, so that the form can open on this row. The form gets the ID braced
        // and in capitals, ab12 becoming {AB12}, while the tests' own SQL uses trenutni as the
        // database returned it.
        form->TrenutnaRadnaOrganizacijaID = "{" + trenutni.toUpper() + "}";
        form->RunCreate();
        form->show();
        // Keyboard focus goes to widgets of the active window, and type() depends on it.
        QApplication::setActiveWindow(form);
    }
    void TearDown() override {
        // Null when the test has closed the form, in which case there is nothing left to cancel or
        // delete.
        if (form) {
            if (ado::InEditModes(form->qMain->State())) {
                // Cancelling a pending edit asks whether to save, so the refusal must be queued
                // before Cancel is called.
                seam.answer(QMessageBox::No, "Želite spremiti promjene?");
                Guard([this] { form->qMain->Cancel(); });
            }
            delete form.data();
        }
        db().Execute("DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test PJ%';"
                     "DELETE FROM RadneOrganizacije WHERE Naziv LIKE 'Test RO%'");
        // Replaces the activity hook, whose lambda holds this, before the fixture and its log are
        // destroyed.
        testsupport::postaviNeutralneKuke();
    }
    // Finds the edit box by its object name, "Naziv" giving edtNaziv, and types over its whole
    // content. A failed assertion here ends only this helper; the calling test goes on.
    void type(const QString& field, const QString& text) {
        auto* e = form->findChild<TDBEdit*>("edt" + field);
        ASSERT_TRUE(e) << field.toStdString();
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void post() {
        // A click on a disabled button does nothing, so without this check a save that was not
        // attempted could pass for one that was refused. The outcome is left to the caller:
        // dsBrowse after a save, still editing after a refusal.
        ASSERT_TRUE(form->dbnPC->Button(nbPost)->isEnabled());
        form->dbnPC->Button(nbPost)->click();
    }

    testsupport::ScriptedDialogs seam;
    QStringList log;
    QString trenutni;
    // Becomes null by itself when the form is destroyed, so it can be tested after the window has
    // closed.
    QPointer<sales::TfrmRadneOrganizacije> form;
};

TEST_F(RadneOrganizacijeForm, OpensOnTheEntityInUseWithTheFieldsAsListed) {
    EXPECT_EQ(form->qMain->FieldByName("Naziv").AsString(), "Test RO trenutni");
    EXPECT_TRUE(form->findChild<QWidget*>("edtPostaID")) << "the post office lookup";
    EXPECT_TRUE(form->findChild<QWidget*>("edtEmailKontaktOsobePlace"));
    // The page is looked up by its widget, so reordering the tabs does not matter; a page missing
    // from the tabs gives index -1, which counts as not visible.
    EXPECT_TRUE(form->pcUnos->isTabVisible(form->pcUnos->indexOf(form->tsFiskalizacija)))
        << "the database owner sees the fiscal page";
}

TEST_F(RadneOrganizacijeForm, ABadOIBKeepsTheRowInEditingUntilMended) {
    form->dbnCommand->Button(nbInsert)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsInsert);
    // The outer spaces and the tight ampersand are deliberate: the name is expected back trimmed
    // and with a space on each side of the &.
    type("Naziv", "  Test RO Alfa&Beta ");
    // Ten digits, one short of the eleven an OIB needs.
    type("PorezniBroj", "1234567890");
    post();
    EXPECT_EQ(form->qMain->State(), ado::dsInsert);
    EXPECT_EQ(seam.lastText(), "Ne možete spremiti podatke iz ovih razloga:.\r\n\r\n"
                               "- Neispravno upisan OIB. Predviđeno je 11 znamenki.\r\n");
    EXPECT_EQ(form->qMain->FieldByName("Naziv").AsString(), "Test RO Alfa & Beta")
        << "the name is normalised even when the save is refused";
    type("PorezniBroj", "94577403194");
    seam.clear();
    post();
    EXPECT_EQ(form->qMain->State(), ado::dsBrowse);
    // Searching by the normalised name also proves that this spelling, not the typed one, reached
    // the table.
    EXPECT_EQ(
        db().ExecuteScalar("SELECT PorezniBroj FROM RadneOrganizacije WHERE Naziv = 'Test RO Alfa & Beta'")
            .toString(),
        "94577403194");
    EXPECT_TRUE(log.contains("Dodavanje zapisa"));
}

TEST_F(RadneOrganizacijeForm, AnEMailFaultShowsItsPage) {
    form->dbnCommand->Button(nbEdit)->click();
    // Starts from another page, so that ending on "Kontakt osobe" can only come from the refused
    // save.
    form->pcUnos->setCurrentIndex(0);
    // Set on the field directly, without the edit box; the address lacks its domain.
    form->qMain->FieldByName("EmailKontaktOsobe").SetAsString("kontakt@");
    post();
    EXPECT_EQ(form->pcUnos->tabText(form->pcUnos->currentIndex()), "Kontakt osobe");
    EXPECT_TRUE(
        seam.lastText().contains("- Neispravna e-mail adresa kontakta u firmi [Kartica Kontakt osobe]."));
}

TEST_F(RadneOrganizacijeForm, TheEntityInUseIsNotDeleted) {
    // With Yes waiting, a row that survives was not kept merely because a confirmation was
    // declined.
    seam.answer(QMessageBox::Yes);
    Guard([this] { form->qMain->Delete(); });
    EXPECT_TRUE(
        seam.lastText().startsWith("Ne možete obrisati poslovni subjekt na kojem trenutno radite!\r\n"));
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM RadneOrganizacije WHERE ID = '" + trenutni + "'").toInt(),
        1);
    seam.clear();
}

TEST_F(RadneOrganizacijeForm, SecretsAreStoredScrambledAndShownMasked) {
    form->dbnCommand->Button(nbEdit)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsEdit);
    // The order of these entries must match the columns read into red below, since both are
    // indexed by the same i.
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
    // Reads one column of the entity in use straight from the table, past the form. The column
    // name is spliced into the text because SQL parameters stand for values, not names.
    const auto pohranjeno = [this](const char* stupac) {
        return db()
            .ExecuteScalar(QString("SELECT %1 FROM RadneOrganizacije WHERE ID = '%2'").arg(stupac, trenutni))
            .toString();
    };
    const QStringList red = {pohranjeno("parametarLozinka_eRacun"), pohranjeno("parametarWebApiKey_eRacun"),
                             pohranjeno("IdentifikacijaZaPristupPoslovnomSubjektu")};
    for (int i = 0; i < 3; ++i) {
        const QString pohranjeno = red[i], jasno = QString::fromUtf8(tajne[i].text);
        // For example, the eight characters of "lozinka1" must be stored as eight other
        // characters, while the box goes on holding the readable text behind its mask.
        EXPECT_EQ(pohranjeno.size(), jasno.size()) << "the scrambler keeps the length";
        EXPECT_NE(pohranjeno, jasno) << "never stored in clear";
        EXPECT_EQ(tajne[i].box->text(), jasno);
        EXPECT_EQ(tajne[i].box->echoMode(), QLineEdit::Password);
    }
    form->pcUnos->setCurrentWidget(form->findChild<QWidget*>("tseRačun"));
    slika(*form, "maticni-radne-organizacije-eracun.png");
    form->pcUnos->setCurrentIndex(0);
    slika(*form, "maticni-radne-organizacije.png");
    // The owner may reveal the access identification, and hide it again.
    ASSERT_FALSE(form->btnPrikaziIdentifikaciju->isHidden());
    form->btnPrikaziIdentifikaciju->click();
    EXPECT_EQ(form->edtIdentifikacija->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(form->btnPrikaziIdentifikaciju->text(), "Sakrij");
    form->btnPrikaziIdentifikaciju->click();
    EXPECT_EQ(form->edtIdentifikacija->echoMode(), QLineEdit::Password);

    // An emptied access identification is stored as NULL.
    form->dbnCommand->Button(nbEdit)->click();
    form->edtIdentifikacija->clear();
    post();
    // An empty string in the column would fail here; only a database NULL passes.
    EXPECT_TRUE(db().ExecuteScalar("SELECT IdentifikacijaZaPristupPoslovnomSubjektu FROM RadneOrganizacije "
                                   "WHERE ID = '" +
                                   trenutni + "'")
                    .isNull());
}

TEST_F(RadneOrganizacijeForm, DefaultUnitsOfferedAreTheShownEntitysOwn) {
    const QString druga =
        db().ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test RO druga') RETURNING ID")
            .toString();
    // Both units have Prodaja set to 1 and differ in their owner, so the owner alone decides which
    // is offered.
    db().Execute(
        "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv, Prodaja) VALUES ('" +
        trenutni + "', 'TPJ1', 'Test PJ svoja', 1), ('" + druga + "', 'TPJ2', 'Test PJ tuđa', 1)");
    auto* e = form->findChild<framework::TKWLookupEdit*>("edtProdajaDefaultPoslovnaJedinicaID");
    ASSERT_TRUE(e && e->LookupDataSet);
    // The units were inserted after the form was created, so the list is reopened to read them.
    e->LookupDataSet->Close();
    e->LookupDataSet->Open();
    // Wherever First lands, Locate ends on the entity whose units are expected.
    form->qMain->First();
    ASSERT_TRUE(form->qMain->Locate("ID", trenutni, {}));
    QStringList nazivi;
    for (e->LookupDataSet->First(); !e->LookupDataSet->Eof(); e->LookupDataSet->Next())
        nazivi << e->LookupDataSet->FieldByName("Naziv").AsString();
    // Checked along with the absence below, since an empty list would satisfy that one by itself.
    EXPECT_TRUE(nazivi.contains("Test PJ svoja"));
    EXPECT_FALSE(nazivi.contains("Test PJ tuđa"));
    db().Execute("DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test PJ%'");
}

TEST_F(RadneOrganizacijeForm, EscapeClosesTheChoosersWindowOnlyWhenNothingIsEdited) {
    // Escape in an edit cancels the edit (after the question), the window stays.
    form->dbnCommand->Button(nbEdit)->click();
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    QTest::keyClick(form->grdMain, Qt::Key_Escape);
    // Deferred deletions wait for the event loop, which a test does not return to. Delivering them
    // here makes a form that closed really disappear, so the check that it is still there means
    // something.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form && form->isVisible()) << "an edit is never closed by Escape";
    if (form->qMain->State() != ado::dsBrowse)
        Guard([this] { form->qMain->Cancel(); });
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse);
    // No answer left over means the save question was in fact asked.
    EXPECT_EQ(seam.pendingAnswers(), 0);
    QTest::keyClick(form->grdMain, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "closed and freed";
}

TEST_F(RadneOrganizacijeForm, TheCloseButtonClosesTheWindow) {
    form->btnZatvori->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

// The register opened from the chooser is a window of its own: on a screen lower than its
// pages it stays on the screen, the navigators and the close button inside it, the pages
// scrolling instead.
TEST_F(RadneOrganizacijeForm, TheWindowFitsTheScreenWithItsButtonsVisible) {
    const QRect avail = form->screen()->availableGeometry();
    // Guards the premise: were the pages to fit the screen, the checks below would pass without
    // proving anything.
    ASSERT_GT(form->pcUnos->minimumSizeHint().height(), avail.height())
        << "the fixture needs pages taller than the screen";
    QApplication::processEvents();
    // Height only: the offscreen screen is narrower than any the program is used on.
    EXPECT_LE(form->height(), avail.height());
    EXPECT_GE(form->geometry().top(), avail.top());
    EXPECT_LE(form->geometry().bottom(), avail.bottom());
    for (QWidget* w : {static_cast<QWidget*>(form->btnZatvori), static_cast<QWidget*>(form->dbnPC),
                       static_cast<QWidget*>(form->dbnScroll)}) {
        // The button's rectangle is mapped into the form's coordinates and must lie wholly inside,
        // so a half-hidden button fails too.
        const QRect r(w->mapTo(form.data(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(form->rect().contains(r)) << w->objectName().toStdString();
    }
    // A scroll range above zero means the content is taller than the area showing it.
    EXPECT_GT(form->sbxUnos->verticalScrollBar()->maximum(), 0) << "the pages scroll";
}

// Choosing the post office writes its name into the place; clearing it leaves the place.
TEST_F(RadneOrganizacijeForm, ThePostOfficeNamesThePlace) {
    // The fixture's cleanup does not cover Poste, so this test removes its own row before and
    // after.
    db().Execute("DELETE FROM Poste WHERE Naziv = 'Test RO Pošta'");
    const QString posta =
        db().ExecuteScalar("INSERT INTO Poste (Broj, Naziv) VALUES ('99996', 'Test RO Pošta') RETURNING ID")
            .toString();
    form->dbnCommand->Button(nbEdit)->click();
    type("Mjesto", "Staro mjesto");
    // Hands the typed place over to the record first, so the post office's name has an old value
    // to replace.
    form->qMain->UpdateRecord();
    form->qMain->FieldByName("PostaID").SetAsString(posta);
    EXPECT_EQ(form->qMain->FieldByName("Mjesto").AsString(), "Test RO Pošta");
    form->qMain->FieldByName("PostaID").Clear();
    EXPECT_EQ(form->qMain->FieldByName("Mjesto").AsString(), "Test RO Pošta");
    db().Execute("DELETE FROM Poste WHERE Naziv = 'Test RO Pošta'");
}

TEST_F(RadneOrganizacijeForm, ANewEntityTakesItsAddressFromTheCourtRegister) {
    testsupport::FakeCourtRegister fake;
    // Lets the client accept the fake server's certificate. The setting is global, hence the reset
    // at the end of the test.
    netio::HttpClient::setDefaultCaFile(fake.server.caFile());
    fake.setClient("klijent", "tajna");
    // The values tell the sources apart: the name must come from the short company name, not "ŽUTI
    // ĆUK", the place from naziv_naselja, and the post office from naziv_opcine. The house number
    // is a JSON number and is expected as the text "12".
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
    // The server's address is known only at run time, and the password is stored in its scrambled
    // form, so both are bound as parameters.
    q.Parameters.ParamByName("r").SetValue(fake.root());
    q.Parameters.ParamByName("l").SetValue(shell::sakrijLozinkuZaPostavke("tajna"));
    q.ExecSQL();

    form->dbnCommand->Button(nbInsert)->click();
    // The number must be in place before the button is clicked, as it is the key under which the
    // fake holds the subject.
    type("PorezniBroj", "94577403194");
    form->btnSudskiRegistar->click();
    EXPECT_EQ(form->qMain->FieldByName("Naziv").AsString(), "Test RO Žuti ćuk d.o.o.")
        << seam.lastText().toStdString();
    EXPECT_EQ(form->qMain->FieldByName("Adresa").AsString(), "Ilica");
    EXPECT_EQ(form->qMain->FieldByName("Adresa_KucniBroj").AsString(), "12");
    EXPECT_EQ(form->qMain->FieldByName("Adresa_DodatakKucnomBroju").AsString(), "a");
    EXPECT_EQ(form->qMain->FieldByName("Mjesto").AsString(), "Zagreb");
    post();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Braces and letter case are evened out before comparing, so {AB12} matches ab12.
    EXPECT_EQ(
        db().ExecuteScalar("SELECT PostaID FROM RadneOrganizacije WHERE PorezniBroj = '94577403194' AND "
                           "Naziv LIKE 'Test RO%'")
            .toString()
            .remove('{')
            .remove('}')
            .toLower(),
        posta.toLower());
    // Reports whatever the fake server objected to in the requests it received.
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("; ").toStdString();
    netio::HttpClient::setDefaultCaFile({});
    db().Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'sudski_registar'");
}

} // namespace
