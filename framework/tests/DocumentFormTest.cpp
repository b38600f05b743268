/*
 * Runs a header-and-lines document form against a live database, from the first key to the stored
 * rows. A small form class supplies the queries and two entry edits, while most of the behaviour
 * under test comes from its base class. The fixture restores one document with three lines before
 * each test; a test may alter the tables before it calls open, then sends keys and compares data
 * set state, focus, dialog text and stored rows. Tests about concurrent work change rows behind
 * the form through a second connection. Dialog answers must be queued before the step that asks,
 * and the teardown checks that none is left over.
 */
#include "FormFixtures.h"
#include "framework/Guard.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace framework;

namespace {

QVariant scalar(const QString& sql) {
    return testsupport::connMain().ExecuteScalar(sql);
}

// A document whose header and lines are edited in entry panels.
class TfrmTestRacuni : public TfrmInheritZaglavljaStavke {
public:
    TDBEdit* edtBroj;
    TDBEdit* edtArtikl;

    TfrmTestRacuni(const QString& vrsta) : TfrmInheritZaglavljaStavke(nullptr, "Prodaja", vrsta) {
        setObjectName("frmTestRacuni");
        TablicaRobnihZaglavlja = "TestRacuni";
        TablicaRobnihStavki = "TestRacuniStavke";
        qFilter->SQL.SetText("SELECT ID, Naziv FROM TestVrste2 ORDER BY Naziv");
        // The left join keeps documents without a posting status in the list; their
        // StatusKnjizenja is then null.
        qZaglavlja->SQL.SetText(
            "SELECT z.ID, z.VrstaID, z.Broj, z.StatusKnjizenjaID, s.Oznaka AS StatusKnjizenja, "
            "z.RezerviraoKorisnik, z.UpdateTime, z.PoslovnaJedinicaID FROM TestRacuni z LEFT JOIN "
            "StatusiKnjizenja s ON s.ID = "
            "z.StatusKnjizenjaID WHERE z.VrstaID = :VrstaID ORDER BY z.Broj");
        // Sets the kind anew at each open. With no kind to choose from, the parameter becomes
        // NULL, and since a comparison with NULL is not true in SQL, the header list is empty. The
        // explicit type gives the parameter a type even when it has no value.
        qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
            qZaglavlja->Parameters.ParamByName("VrstaID").SetValue(
                qFilter->IsEmpty() ? QVariant() : qFilter->FieldByName("ID").Value(), ado::ftGuid);
        };
        qStavke->SQL.SetText("SELECT ID, ZaglavljeID, RedniBroj, Artikl, UpdateTime FROM TestRacuniStavke "
                             "WHERE ZaglavljeID = :ID "
                             "ORDER BY RedniBroj");
        edtBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "Broj", "Broj");
        edtArtikl = Edit(pnlStavkeUnos, dsStavke, "Artikl", "Artikl");
    }
    void qZaglavljaAfterInsert(ado::TDataSet& d) override {
        // The base class does its part first. The kind is then added, because the header query
        // selects by VrstaID and a document saved without it would be missing from the list after
        // the next read.
        TfrmInheritZaglavljaStavke::qZaglavljaAfterInsert(d);
        d.FieldByName("VrstaID").SetValue(qFilter->FieldByName("ID").Value());
    }
};

class DocumentForm : public ::testing::Test {
protected:
    // Runs once for the suite and can be repeated on a database that already has the tables. Two
    // constraints matter to the tests: the unique pair of document and line number makes a number
    // clash possible, and the required Artikl makes the database refuse a line.
    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(testsupport::connMain())
            .Execute(
                "CREATE TABLE IF NOT EXISTS StatusiKnjizenja (ID uuid PRIMARY KEY, Oznaka citext, Naziv "
                "citext);"
                "CREATE TABLE IF NOT EXISTS TestVrste2 (ID uuid PRIMARY KEY, Naziv citext NOT NULL);"
                "CREATE TABLE IF NOT EXISTS TestRacuni (ID uuid PRIMARY KEY, VrstaID uuid, Broj integer NOT "
                "NULL, "
                "StatusKnjizenjaID uuid, RezerviraoKorisnik citext, UpdateTime timestamp);"
                "CREATE TABLE IF NOT EXISTS TestRacuniStavke (ID uuid PRIMARY KEY, ZaglavljeID uuid, "
                "RedniBroj "
                "integer, "
                "Artikl citext NOT NULL, UpdateTime timestamp, UNIQUE (ZaglavljeID, RedniBroj));"
                "ALTER TABLE TestRacuni ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid");
    }
    void SetUp() override {
        // The code table of statuses is the administrator's: beside the shipped letters, his rows of
        // K (under an old name) and R, and no X.
        testsupport::vlasnikVeze(testsupport::connMain())
            .Execute("DELETE FROM StatusiKnjizenja WHERE Oznaka IN ('K', 'R', 'X');"
                     "INSERT INTO StatusiKnjizenja (ID, Oznaka, Naziv) VALUES "
                     "('{C0000000-0000-0000-0000-00000000000B}', 'K', 'Stari naziv'),"
                     "('{C0000000-0000-0000-0000-00000000000A}', 'R', 'Rezerviran dokument')");
        // The header row gets six values for seven columns: PoslovnaJedinicaID was added last and
        // stays NULL. Fixed keys and change times let a test name the document and move its time
        // by one second.
        testsupport::connMain().Execute(
            "DELETE FROM TestRacuniStavke; DELETE FROM TestRacuni; DELETE FROM TestVrste2;"
            "INSERT INTO TestVrste2 VALUES ('{B0000000-0000-0000-0000-000000000001}', 'Račun');"
            "INSERT INTO TestRacuni VALUES ('{D0000000-0000-0000-0000-000000000001}', "
            "'{B0000000-0000-0000-0000-000000000001}', 1, NULL, NULL, '2026-03-15 10:00:00');"
            "INSERT INTO TestRacuniStavke VALUES "
            "('{E0000000-0000-0000-0000-000000000001}', '{D0000000-0000-0000-0000-000000000001}', 1, "
            "'Vijak', '2026-03-15 09:00:00'),"
            "('{E0000000-0000-0000-0000-000000000002}', '{D0000000-0000-0000-0000-000000000001}', 2, "
            "'Matica', '2026-03-15 09:00:00'),"
            "('{E0000000-0000-0000-0000-000000000003}', '{D0000000-0000-0000-0000-000000000001}', 3, "
            "'Podloška', '2026-03-15 09:00:00')");
    }
    // Called by the tests rather than by SetUp, so that a test can change the tables, or name
    // another kind, before the form reads them.
    void open(const QString& vrsta = "Račun") {
        form = CreateForm<TfrmTestRacuni>(vrsta);
        shell.forms << form;
        form->show();
        QApplication::setActiveWindow(form);
    }
    void TearDown() override {
        if (form) {
            // A test may end with a row in edit or insert state; that edit is cancelled before the
            // form is deleted, the line ahead of its header.
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        // A left-over answer means that an expected question was not asked.
        EXPECT_EQ(seam.pendingAnswers(), 0);
        testsupport::postaviNeutralneKuke();
    }
    // Calls the form's key handlers directly, so the focused widget does not see the key; text is
    // typed with QTest::keyClicks instead. The copy leaves k unchanged for FormKeyUp, and if
    // FormKeyDown throws, FormKeyUp is skipped.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Guard([&] {
            int down = k;
            form->FormKeyDown(down, m);
            form->FormKeyUp(k, m);
        });
    }
    // Reads the letter of the current header row; a document without a status gives an empty
    // string.
    QString status() { return form->qZaglavlja->FieldByName("StatusKnjizenja").AsString(); }

    fixtures::Shell shell;
    testsupport::ScriptedDialogs seam;
    // A QPointer turns null when the form is deleted, so a test may delete the form itself and
    // TearDown then skips it.
    QPointer<TfrmTestRacuni> form;
};

TEST_F(DocumentForm, NewDocumentThroughBothPanels) {
    open();
    EXPECT_EQ(form->Caption(), "Prodaja - Zaglavlja - stavke: Račun");
    // Plus begins a header and opens its panel; F12 below saves it and moves on to the lines page.
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_TRUE(form->pnlZaglavljaUnos->isVisible());
    EXPECT_TRUE(form->edtBroj->hasFocus());
    QTest::keyClicks(form->edtBroj, "2");
    key(Qt::Key_F12);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    EXPECT_FALSE(form->pnlZaglavljaUnos->isVisible());
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << "a document without lines begins its first line";
    EXPECT_TRUE(form->pnlStavkeUnos->isVisible());
    EXPECT_EQ(form->qStavke->FieldByName("RedniBroj").AsInteger(), 1);
    EXPECT_TRUE(form->edtArtikl->hasFocus());
    QTest::keyClicks(form->edtArtikl, "Klin");
    key(Qt::Key_PageDown);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    EXPECT_FALSE(form->pnlStavkeUnos->isVisible());
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuniStavke WHERE Artikl = 'Klin' AND RedniBroj = 1").toInt(),
              1);
}

// A long line panel in a short window scrolls: its edits keep the height their text needs (a
// squeezed edit clips the text's lower part, so a decimal comma reads as a point).
TEST_F(DocumentForm, ALongLinePanelScrollsInsteadOfSqueezingItsRows) {
    open();
    QList<QLineEdit*> dodatna;
    for (int i = 0; i < 40; ++i) {
        auto* e = new QLineEdit(QStringLiteral("0,3333"), form->pnlStavkeUnos);
        qobject_cast<QFormLayout*>(form->pnlStavkeUnos->layout())->addRow(QString::number(i), e);
        dodatna << e;
    }
    // The forty added rows do not fit in a window 400 pixels high, so the panel has to scroll or
    // squeeze them.
    form->resize(800, 400);
    key(Qt::Key_Plus);
    QTest::keyClicks(form->edtBroj, "7");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    // Pending layout events must run before the heights are measured.
    QApplication::processEvents();
    ASSERT_TRUE(form->pnlStavkeUnos->isVisible());
    for (QLineEdit* e : dodatna)
        ASSERT_GE(e->height(), e->minimumSizeHint().height());
    QTest::keyClicks(form->edtArtikl, "Klin");
    key(Qt::Key_PageDown);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse);
    QApplication::processEvents();
    EXPECT_FALSE(form->pnlStavkeUnos->isVisible());
    EXPECT_FALSE(form->pnlStavkeUnos->parentWidget()->isVisible()) << "no empty frame stays";
}

TEST_F(DocumentForm, LeavingTheHeaderPanelAsksToGoOnToTheLines) {
    open();
    key(Qt::Key_Plus);
    QTest::keyClicks(form->edtBroj, "5");
    seam.answer(QMessageBox::No, "Želite prijeći na unos stavaka?");
    // Moving the focus to the grid raises the question. After No the header is still unsaved and
    // the edit has the focus again, so the same move can be repeated with Yes.
    form->grdZaglavlja->setFocus();
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_TRUE(form->edtBroj->hasFocus()) << "No returns to the header panel";
    seam.answer(QMessageBox::Yes, "Želite prijeći na unos stavaka?");
    form->grdZaglavlja->setFocus();
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuni WHERE Broj = 5").toInt(), 1);
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
}

TEST_F(DocumentForm, CancelOnANewHeaderDropsItWithoutAsking) {
    open();
    key(Qt::Key_Plus);
    QTest::keyClicks(form->edtBroj, "8");
    ASSERT_TRUE(form->edtBroj->hasFocus());
    // As inside the main window's window area, a click gives the focus to the first container that
    // takes it (the navigator's buttons take none): the focus leaves the panel before the click.
    form->setFocusPolicy(Qt::ClickFocus);
    // An equal dialog count before and after the click shows that cancelling asked nothing,
    // although the focus left the panel first.
    const auto prije = seam.shown().size();
    QTest::mouseClick(form->dbnZaglavljaPC->Button(nbCancel), Qt::LeftButton);
    EXPECT_EQ(seam.shown().size(), prije) << seam.lastText().toStdString();
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuni WHERE Broj = 8").toInt(), 0);
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuni").toInt(), 1);
}

TEST_F(DocumentForm, ADialogOverTheHeaderBeingWrittenDoesNotLeaveThePanel) {
    open();
    key(Qt::Key_Plus);
    QTest::keyClicks(form->edtBroj, "6");
    ASSERT_TRUE(form->edtBroj->hasFocus());
    // A window of its own over the form (as a question the header's save asks) takes the focus:
    // nothing is asked and the header is not saved behind it.
    const auto prije = seam.shown().size();
    // The dialog has the form as its parent but is a separate window, and that difference decides
    // whether the panel counts as left. It lives on the stack, so it is gone before TearDown
    // deletes the form.
    QDialog upit(form.data());
    auto* unos = new QLineEdit(&upit);
    upit.show();
    QApplication::setActiveWindow(&upit);
    unos->setFocus();
    QApplication::processEvents();
    // Without this check the test would also pass if the focus had stayed in the panel.
    ASSERT_EQ(QApplication::focusWidget(), unos);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(seam.shown().size(), prije) << seam.lastText().toStdString();
    upit.close();
    QApplication::setActiveWindow(form.data());
    form->edtBroj->setFocus();
    // Another control of the form still leaves it.
    seam.answer(QMessageBox::Yes, "Želite prijeći na unos stavaka?");
    form->grdZaglavlja->setFocus();
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuni WHERE Broj = 6").toInt(), 1);
}

TEST_F(DocumentForm, NumbersFollowTheHighestStoredLine) {
    open();
    testsupport::connMain().Execute("DELETE FROM TestRacuniStavke WHERE RedniBroj = 2");
    form->btnStavkeClick();
    key(Qt::Key_Plus);
    EXPECT_EQ(form->qStavke->FieldByName("RedniBroj").AsInteger(), 4);
    seam.answer(QMessageBox::Yes, "Prekid unosa podataka ?");
    key(Qt::Key_Escape);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
}

TEST_F(DocumentForm, WithoutADocumentKindNoHeaderIsAdded) {
    // The kinds are deleted before the form opens, so its filter is empty and a new header has no
    // kind to take.
    testsupport::connMain().Execute("DELETE FROM TestVrste2");
    open(QString());
    key(Qt::Key_Plus);
    EXPECT_EQ(seam.lastText(), "Nije definiran dokument.");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
}

// The kind named by the caller is chosen; without one, the only kind is, and of several none.
TEST_F(DocumentForm, TheNamedOrTheOnlyDocumentKindIsChosen) {
    struct Case {
        const char* kinds; // rows of TestVrste2 besides "Račun"
        const char* named;
        const char* chosen;
    };
    const Case cases[] = {{"", "", "Račun"},
                          {"", "Račun", "Račun"},
                          {"('{B0000000-0000-0000-0000-000000000002}', 'Ponuda')", "Račun", "Račun"},
                          {"('{B0000000-0000-0000-0000-000000000002}', 'Ponuda')", "", ""}};
    for (const Case& c : cases) {
        testsupport::connMain().Execute("DELETE FROM TestVrste2 WHERE Naziv <> 'Račun'");
        if (*c.kinds)
            testsupport::connMain().Execute(QString("INSERT INTO TestVrste2 VALUES ") + c.kinds);
        open(QString::fromUtf8(c.named));
        EXPECT_EQ(form->cmbFilter->currentText(), QString::fromUtf8(c.chosen)) << c.kinds << " / " << c.named;
        // The pointer leaves the shell's list before the form is deleted, so no dead form stays
        // there for the next round.
        shell.forms.removeAll(form.data());
        delete form.data();
    }
}

TEST_F(DocumentForm, NavigatorsWaitForTheHeaderEdit) {
    open();
    key(Qt::Key_Asterisk, Qt::KeypadModifier);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsEdit);
    form->dbnZaglavljaCommand->Button(nbInsert)->click();
    // The refused insert leaves the header in edit state, so the edit in progress is not lost.
    EXPECT_EQ(seam.lastText(), "Prvo završite ažuriranje tekućeg zapisa.");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsEdit);
}

TEST_F(DocumentForm, PostingStatusLifecycle) {
    // The status code table is mended by a user who may write the important code lists.
    testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
    open();
    form->btnKnjizi->show();
    form->qZaglavlja->First();
    // The button text names the next step: closing at first, and posting once the status is Z.
    EXPECT_EQ(form->btnKnjizi->text(), "Zaključi");
    // Reserve, then close: R becomes Z.
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(status(), "R");
    form->btnKnjizi->click();
    EXPECT_EQ(status(), "Z");
    EXPECT_EQ(form->btnKnjizi->text(), "Knjiži");
    // A closed document refuses new lines.
    form->btnStavkeClick();
    key(Qt::Key_Plus);
    EXPECT_EQ(seam.lastText(), "Dokument se ne može mijenjati jer je zaključen.");
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    form->btnZaglavljaClick();
    // K: the code table's row gets its name back; closing does nothing; Shift+Ctrl+X clears.
    form->PostaviStatusKnjizenja("K");
    // SetUp stored this row as Stari naziv, so the name found here was written by
    // PostaviStatusKnjizenja.
    EXPECT_EQ(scalar("SELECT Naziv FROM StatusiKnjizenja WHERE Oznaka = 'K'").toString(),
              "Knjižen u financijsko knjigovodstvo");
    form->mnuZakljuciDokumentClick();
    EXPECT_EQ(status(), "K");
    key(Qt::Key_X, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(status().isEmpty());
    // A letter missing in the code table is added with its name.
    form->PostaviStatusKnjizenja("X");
    // SetUp deleted X, so the row found here was inserted by the call, and the document now refers
    // to it.
    EXPECT_EQ(scalar("SELECT Naziv FROM StatusiKnjizenja WHERE Oznaka = 'X'").toString(), "Neisplativo");
    EXPECT_EQ(status(), "X");
    EXPECT_THROW(form->PostaviStatusKnjizenja("Q"), std::invalid_argument);
}

// Another workstation works on the same goods document through its own connection.
TEST_F(DocumentForm, GoodsDocumentsRefuseWhatOthersChangedOrClosed) {
    auto drugi = testsupport::newConnection();
    const QString dokument = "'{D0000000-0000-0000-0000-000000000001}'";
    open();
    form->RobnoKnjizenjeFakturiranjeZaglavljaStavke = true;
    key(Qt::Key_F5); // reads the document's change times
    form->btnStavkeClick();
    // The status becomes K in the database while the form still shows none, so the refusal proves
    // that the form asks the database before it adds a line.
    drugi->Execute(
        "UPDATE TestRacuni SET StatusKnjizenjaID = '{C0000000-0000-0000-0000-00000000000B}' WHERE ID = " +
        dokument);
    key(Qt::Key_Plus);
    EXPECT_EQ(seam.lastText(),
              "Ne možete ažurirati dokument jer je u međuvremenu zaključan.\r\nOsvježite podatke.");
    // The status is taken off again so that the next refusal has another cause: Matica now has a
    // later change time than the one the form read.
    drugi->Execute("UPDATE TestRacuni SET StatusKnjizenjaID = NULL WHERE ID = " + dokument);
    drugi->Execute("UPDATE TestRacuniStavke SET UpdateTime = clock_timestamp() WHERE Artikl = 'Matica'");
    key(Qt::Key_Plus);
    EXPECT_EQ(seam.lastText(),
              "Ne možete dodavati podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.");
    // Now the header's time differs as well, by one second, and editing an existing line is
    // refused with a message of its own.
    drugi->Execute("UPDATE TestRacuni SET UpdateTime = '2026-03-15 10:00:01' WHERE ID = " + dokument);
    key(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(seam.lastText(),
              "Ne možete ažurirati podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.");
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    key(Qt::Key_F5);
    key(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(form->qStavke->State(), ado::dsEdit) << "after F5 the edit goes through";
    // This change comes while the line is being edited. The save compares the times once more and
    // leaves the row in edit state, which TearDown cancels.
    drugi->Execute("UPDATE TestRacuniStavke SET UpdateTime = clock_timestamp() WHERE Artikl = 'Vijak'");
    key(Qt::Key_F12);
    EXPECT_EQ(seam.lastText(),
              "Ne možete spremiti podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.");
    EXPECT_EQ(form->qStavke->State(), ado::dsEdit);
}

TEST_F(DocumentForm, ALineNumberTakenMeanwhileGivesWayToTheNext) {
    auto drugi = testsupport::newConnection();
    open();
    form->btnStavkeClick();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qStavke->FieldByName("RedniBroj").AsInteger(), 4);
    // The other workstation takes 4 after the form has offered it and before the save. The unique
    // rule rules out a second 4, so the line is stored as 5.
    drugi->Execute("INSERT INTO TestRacuniStavke VALUES (gen_random_uuid(), "
                   "'{D0000000-0000-0000-0000-000000000001}', 4, 'Zakovica', clock_timestamp())");
    QTest::keyClicks(form->edtArtikl, "Klin");
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    EXPECT_EQ(scalar("SELECT RedniBroj FROM TestRacuniStavke WHERE Artikl = 'Klin'").toInt(), 5);
    EXPECT_FALSE(testsupport::connMain().InTransaction()) << "the numbering transaction ended with the save";
    // A line refused by the database gives its number and the counter back.
    key(Qt::Key_Plus);
    EXPECT_EQ(form->qStavke->FieldByName("RedniBroj").AsInteger(), 6);
    key(Qt::Key_F12); // Artikl is required
    EXPECT_NE(form->qStavke->State(), ado::dsBrowse);
    EXPECT_FALSE(testsupport::connMain().InTransaction())
        << "the counter is not held while the user corrects";
}

// Before a header or a line is inserted or saved the database's triggers are tested (a failed
// test aborts the save), and a workstation bound to one business unit changes nothing of a
// document of another unit.
TEST_F(DocumentForm, SavesWaitForTheTriggerTestAndTheUnitRule) {
    const QString svoja = "{F0000000-0000-0000-0000-000000000001}";
    const QString tudja = "{F0000000-0000-0000-0000-000000000002}";
    bool okidaju = true;
    int testova = 0;
    // This hook counts its calls and aborts while the flag is off. Both hooks capture locals by
    // reference, so they may be called only while this test runs.
    dokumentServisi().ProvjeriOkidanjeTrigera = [&] {
        ++testova;
        if (!okidaju)
            ado::Abort();
    };
    QStringList pitaneJedinice;
    dokumentServisi().ProvjeriPravoAzuriranjaPJ = [&](const QString& pj) {
        pitaneJedinice << pj;
        return pj == svoja;
    };
    testsupport::connMain().Execute("UPDATE TestRacuni SET PoslovnaJedinicaID = '" + tudja + "'");
    open();

    // The document of another unit: its header is neither changed nor deleted, its lines
    // neither added, changed nor deleted.
    key(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    Guard([&] { form->qZaglavlja->Delete(); });
    form->btnStavkeClick();
    key(Qt::Key_Plus);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    key(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    Guard([&] { form->qStavke->Delete(); });
    // Five refused steps give five questions: header edit, header delete, then line insert, edit
    // and delete. For a line the unit comes from its header, as the lines table has no such
    // column.
    EXPECT_EQ(pitaneJedinice, QStringList(5, tudja));
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuniStavke").toInt(), 3);
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuni").toInt(), 1);
    // The line insert was refused by the unit rule before it got to the trigger test.
    EXPECT_EQ(testova, 0) << "nothing was about to be saved";

    // Its own unit's document changes as before.
    testsupport::connMain().Execute("UPDATE TestRacuni SET PoslovnaJedinicaID = '" + svoja + "'");
    form->btnZaglavljaClick();
    key(Qt::Key_F5);
    key(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsEdit);
    seam.answer(QMessageBox::Yes, "Prekid unosa podataka ?");
    key(Qt::Key_Escape);

    // Triggers that no longer fire stop a new header and the save of one begun before.
    okidaju = false;
    key(Qt::Key_Plus);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    okidaju = true;
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    QTest::keyClicks(form->edtBroj, "7");
    okidaju = false;
    key(Qt::Key_F12);
    // The failed save keeps the row in insert state with its 7, so a later F12 can store it once
    // the triggers fire again.
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuni WHERE Broj = 7").toInt(), 0);
    okidaju = true;
    key(Qt::Key_F12);
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuni WHERE Broj = 7").toInt(), 1);
    // The new document's first line is tested again before it is saved.
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    QTest::keyClicks(form->edtArtikl, "Klin");
    okidaju = false;
    key(Qt::Key_F12);
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuniStavke WHERE Artikl = 'Klin'").toInt(), 0);
    okidaju = true;
    key(Qt::Key_F12);
    EXPECT_EQ(scalar("SELECT count(*) FROM TestRacuniStavke WHERE Artikl = 'Klin'").toInt(), 1);
    // The seven tests are the refused and the accepted Plus, the refused and the accepted header
    // save, the start of the first line, and its refused and accepted save. The header edit
    // cancelled with Escape added none.
    EXPECT_EQ(testova, 7);
}

TEST_F(DocumentForm, StatusLettersKnowTheirRules) {
    // Asserted rather than expected, because the next line dereferences the result.
    ASSERT_NE(StatusPoOznaci("Z"), nullptr);
    EXPECT_FALSE(StatusPoOznaci("Z")->promjenaDozvoljena);
    EXPECT_TRUE(StatusPoOznaci("R")->promjenaDozvoljena);
    EXPECT_EQ(StatusPoOznaci("K")->boja, QColor(198, 215, 255));
    // An empty status and an unknown letter both give a null pointer, so a caller must test the
    // result before reading its fields.
    EXPECT_EQ(StatusPoOznaci(""), nullptr);
    EXPECT_EQ(StatusPoOznaci("Q"), nullptr);
}

} // namespace
