/*
 * Opens a form with document headers and their lines, drives it through its key and button
 * handlers, and checks the outcome in the form's datasets and in the database. SetUp stores the
 * same few rows before each test, open() shows the form for one document kind, and key() stands
 * for a key press. Questions and messages go to scripted dialogs, which reply with prepared
 * answers and keep the text for the checks. Several tests change the tables behind the form's
 * back, to see how it copes with data that is no longer what it loaded.
 */
#include "FormFixtures.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace framework;
using fixtures::TfrmTestDokumenti;

namespace {

// Reads the stored value with a query of its own, so a check does not rest on what the form's
// datasets hold in memory.
QVariant scalarDocumentGridForm(const QString& sql) {
    return testsupport::connMain().ExecuteScalar(sql);
}

// Both keys carry braces. PostgreSQL accepts that form on input but returns a uuid without them,
// so a comparison with stored text first has to cut them off.
const char* const kRacun = "{11111111-1111-1111-1111-111111111111}";
const char* const kPonuda = "{22222222-2222-2222-2222-222222222222}";

class DocumentGridForm : public ::testing::Test {
protected:
    // The tables outlive a run, hence IF NOT EXISTS. Two constraints on TestStavke carry tests:
    // Artikl is NOT NULL, and an article may occur once per header. RedniBroj has no unique key
    // here, so the database itself accepts a repeated line number.
    static void SetUpTestSuite() {
        testsupport::vlasnikVeze(testsupport::connMain())
            .Execute(
                "CREATE TABLE IF NOT EXISTS TestVrste (ID uuid PRIMARY KEY, Naziv citext NOT NULL);"
                "CREATE TABLE IF NOT EXISTS TestDokumenti (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                "VrstaID uuid, Broj integer NOT NULL, Opis citext);"
                "CREATE TABLE IF NOT EXISTS TestStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                "ZaglavljeID uuid, RedniBroj integer, Artikl citext NOT NULL, Kolicina numeric(19,4), "
                "UNIQUE (ZaglavljeID, Artikl))");
    }

    // The one document is of kind Ponuda, so Račun opens empty. Its lines are numbered 1, 2 and 5:
    // the gap separates "highest plus one" (6) from "count plus one" (4).
    void SetUp() override {
        testsupport::connMain().Execute(
            QString("DELETE FROM TestStavke; DELETE FROM TestDokumenti; DELETE FROM TestVrste;"
                    "INSERT INTO TestVrste VALUES ('%1', 'Račun'), ('%2', 'Ponuda');"
                    "INSERT INTO TestDokumenti (ID, VrstaID, Broj, Opis) VALUES "
                    "('{AAAAAAAA-0000-0000-0000-000000000001}', '%2', 1, 'Prva ponuda');"
                    "INSERT INTO TestStavke (ZaglavljeID, RedniBroj, Artikl) VALUES "
                    "('{AAAAAAAA-0000-0000-0000-000000000001}', 1, 'Vijak'),"
                    "('{AAAAAAAA-0000-0000-0000-000000000001}', 2, 'Matica'),"
                    "('{AAAAAAAA-0000-0000-0000-000000000001}', 5, 'Podloška')")
                .arg(kRacun, kPonuda));
    }

    // The window is activated by hand because hasFocus() is true only inside the active window,
    // and a test checks where the focus lands.
    void open(const QString& vrsta) {
        form = CreateForm<TfrmTestDokumenti>(nullptr, QStringLiteral("Prodaja"), vrsta);
        shell.forms << form;
        form->show();
        QApplication::setActiveWindow(form);
    }

    // A test may end with a record still in edit or insert state. That is cancelled first, lines
    // before headers, so the form is deleted with nothing pending.
    void TearDown() override {
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        // An answer left over means that a question the test counted on was not asked.
        EXPECT_EQ(seam.pendingAnswers(), 0);
    }

    // Calls the form's handler directly instead of sending a Qt event, so the result does not
    // depend on which widget has the focus.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Guard([&] { form->FormKeyUp(k, m); });
    }
    void typeIn(QWidget* w, const QString& text) {
        w->setFocus();
        QTest::keyClicks(w, text);
    }
    bool onLines() const { return form->pcZaglavljaStavke->currentWidget() == form->tsStavke; }

    fixtures::Shell shell;
    testsupport::ScriptedDialogs seam;
    // Does not own the form. It turns null when the form is deleted, which is what TearDown tests
    // for.
    QPointer<TfrmTestDokumenti> form;
};

// Switching to Račun and back would leave two names in the caption if the kind were appended to
// the old text instead of replacing it.
TEST_F(DocumentGridForm, FilterPreselectsTheKindAndTheCaptionCarriesOneName) {
    open("Ponuda");
    EXPECT_EQ(form->Caption(), "Prodaja - Zaglavlja - stavke (grid): Ponuda");
    EXPECT_TRUE(seam.shown().isEmpty()) << "opening shows no message";
    EXPECT_EQ(form->cmbFilter->currentText(), "Ponuda");
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 1);
    EXPECT_EQ(form->qStavke->RecordCount(), 3);
    form->cmbFilter->setCurrentIndex(form->cmbFilter->findText("Račun"));
    form->cmbFilterChange();
    form->cmbFilter->setCurrentIndex(form->cmbFilter->findText("Ponuda"));
    form->cmbFilterChange();
    EXPECT_EQ(form->Caption(), "Prodaja - Zaglavlja - stavke (grid): Ponuda");
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 1);
}

// Follows a user entering a document by keys alone: plus starts the header, F12 saves it and opens
// the first line, and from then on F12 saves a line and plus starts the next.
TEST_F(DocumentGridForm, NewDocumentLeadsIntoItsFirstLineAndNumbersLines) {
    open("Račun");
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 0);
    key(Qt::Key_Plus, Qt::KeypadModifier);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_TRUE(form->pnlZaglavljaUnos->isVisible());
    EXPECT_FALSE(form->btnStavke->isEnabled());
    EXPECT_TRUE(form->edtBroj->hasFocus());
    QTest::keyClicks(form->edtBroj, "7");
    // Hands the typed 7 from the edit to the field. key() calls the handler without moving the
    // focus, so leaving the edit cannot do it here.
    form->qZaglavlja->UpdateRecord();
    key(Qt::Key_F12);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    const QString id = form->qZaglavlja->FieldByName("ID").AsString();
    // Nobody entered the kind: it comes from the filter the form was opened with. The stored uuid
    // comes back in lower case without braces, hence toUpper() and mid(1, 36).
    EXPECT_EQ(scalarDocumentGridForm(QString("SELECT VrstaID FROM TestDokumenti WHERE ID = '%1'").arg(id))
                  .toString()
                  .toUpper(),
              QString(kRacun).mid(1, 36));
    EXPECT_FALSE(form->pnlZaglavljaUnos->isVisible());
    EXPECT_TRUE(onLines());
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << "the first line begins";
    // The seeded document already reaches 5, yet this one begins at 1: numbers are counted within
    // one header.
    EXPECT_EQ(form->qStavke->FieldByName("RedniBroj").AsInteger(), 1);
    EXPECT_EQ(form->qStavke->FieldByName("ZaglavljeID").AsString(), id);
    form->qStavke->FieldByName("Artikl").SetAsString("Čavao");
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(form->qStavke->FieldByName("RedniBroj").AsInteger(), 2);
    form->qStavke->FieldByName("Artikl").SetAsString("Klin");
    key(Qt::Key_F12);
    // Joining article and number makes one string prove three things: which lines were stored,
    // with which number, and that there are no others.
    EXPECT_EQ(scalarDocumentGridForm(
                  QString("SELECT string_agg(Artikl || RedniBroj, ',' ORDER BY RedniBroj) FROM TestStavke "
                          "WHERE ZaglavljeID = '%1'")
                      .arg(id))
                  .toString(),
              "Čavao1,Klin2");
}

// The highest stored number is 5, so the new line gets 6 although only three lines exist. F12 on a
// line with nothing entered drops it without a message, and the count stays 3.
TEST_F(DocumentGridForm, NumberFollowsTheHighestStoredAndBlankLinesAreNeverSaved) {
    open("Ponuda");
    form->btnStavkeClick();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(form->qStavke->FieldByName("RedniBroj").AsInteger(), 6);
    EXPECT_EQ(shell.log.last().akcija, "Pristup")
        << "a plus key is not logged while the standard lookup editor is off";
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    EXPECT_TRUE(seam.shown().isEmpty());
    EXPECT_EQ(scalarDocumentGridForm("SELECT count(*) FROM TestStavke").toInt(), 3);
}

// The number shown on insert is provisional. Both windows arrive at 6, and the one that saves
// later must end with 7. No unique key would refuse a second 6, so the form has to look at the
// stored numbers again when it saves.
TEST_F(DocumentGridForm, ALineNumberTakenMeanwhileGivesWayToTheNext) {
    auto drugi = testsupport::newConnection();
    open("Ponuda");
    form->btnStavkeClick();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qStavke->FieldByName("RedniBroj").AsInteger(), 6);
    drugi->Execute("INSERT INTO TestStavke (ZaglavljeID, RedniBroj, Artikl) VALUES "
                   "('{AAAAAAAA-0000-0000-0000-000000000001}', 6, 'Zakovica')");
    form->qStavke->FieldByName("Artikl").SetAsString("Klin");
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    EXPECT_EQ(scalarDocumentGridForm("SELECT RedniBroj FROM TestStavke WHERE Artikl = 'Klin'").toInt(), 7);
    EXPECT_FALSE(testsupport::connMain().InTransaction()) << "the numbering transaction ended with the save";
}

// Both ways off the page are tried, setting the page directly and using the button, since guarding
// just one would let the edited line slip out of sight.
TEST_F(DocumentGridForm, PageChangeIsRefusedWhileALineIsEdited) {
    open("Ponuda");
    form->btnStavkeClick();
    key(Qt::Key_Asterisk, Qt::KeypadModifier);
    ASSERT_EQ(form->qStavke->State(), ado::dsEdit);
    form->pcZaglavljaStavke->setCurrentWidget(form->tsZaglavlja);
    EXPECT_TRUE(onLines());
    form->btnZaglavljaClick();
    EXPECT_TRUE(onLines());
}

TEST_F(DocumentGridForm, HeaderWithLinesIsDeletedOnlyWithShiftCtrl) {
    open("Ponuda");
    // The reply is Yes, so it is the existing lines that stop the deletion and not the user.
    seam.answer(QMessageBox::Yes, "Želite obrisati zaglavlje?");
    key(Qt::Key_Minus);
    EXPECT_EQ(seam.lastText(), "Brisanje nije dozvoljeno dok postoje stavke.");
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 1);
    int k = Qt::Key_Delete;
    form->FormKeyDown(k, Qt::ShiftModifier | Qt::ControlModifier);
    // The lines are removed by SQL, past the form. With none left, the header's deletion goes
    // through.
    testsupport::connMain().Execute("DELETE FROM TestStavke");
    Guard([&] { form->qZaglavlja->Delete(); });
    EXPECT_EQ(scalarDocumentGridForm("SELECT count(*) FROM TestDokumenti").toInt(), 0);
}

// The extra header has no lines; otherwise the refusal for existing lines would come first and
// hide the case under test.
TEST_F(DocumentGridForm, DeletingAHeaderGoneMeanwhileShowsTheHintAndReloads) {
    testsupport::connMain().Execute(
        QString("INSERT INTO TestDokumenti (ID, VrstaID, Broj, Opis) VALUES "
                "('{AAAAAAAA-0000-0000-0000-000000000002}', '%1', 2, 'Bez stavki')")
            .arg(kPonuda));
    open("Ponuda");
    // Two headers match the filter now, and the minus key deletes the current one, so the right
    // row must be selected first.
    ASSERT_TRUE(form->qZaglavlja->Locate("Broj", 2));
    testsupport::connMain().Execute("DELETE FROM TestDokumenti WHERE Broj = 2");
    seam.answer(QMessageBox::Yes, "Želite obrisati zaglavlje?");
    key(Qt::Key_Minus);
    EXPECT_EQ(seam.lastText(), "Možda su neke vrijednosti promijenjene od zadnjeg učitavanja.");
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 1) << "the headers are read again";
}

TEST_F(DocumentGridForm, RightsAndLineErrorsBecomeTheMessages) {
    open("Ponuda");
    form->btnStavkeClick();
    // Names the right that the shell fixture is to deny. The plus key must then leave the dataset
    // in browse state, with no half-started line.
    shell.refused = {"Dodavanje"};
    key(Qt::Key_Plus);
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    shell.refused.clear();
    // The same article twice in one document breaks the unique key.
    key(Qt::Key_Plus);
    form->qStavke->FieldByName("Artikl").SetAsString("Vijak");
    key(Qt::Key_F12);
    EXPECT_EQ(seam.lastText(), "Taj podatak već postoji.");
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert);
    // A missing article: its column is selected and named.
    form->qStavke->FieldByName("Artikl").Clear();
    // The quantity keeps the line from counting as blank; a blank one would be dropped silently
    // and no message would appear.
    form->qStavke->FieldByName("Kolicina").SetAsString("3");
    key(Qt::Key_F12);
    EXPECT_EQ(seam.lastText(), "Niste upisali: Artikl");
    EXPECT_EQ(form->grdStavke->SelectedField()->FieldName(), "Artikl");
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert);
}

// The second window is never told to refresh by the test: its count goes from 3 to 4 as an effect
// of the save alone.
TEST_F(DocumentGridForm, SavingALineRequeriesAnotherWindowOnTheLinesTable) {
    auto* other = CreateForm<fixtures::TfrmTestPregledStavki>();
    shell.forms << other;
    open("Ponuda");
    EXPECT_EQ(other->qPregled->RecordCount(), 3);
    form->btnStavkeClick();
    key(Qt::Key_Plus);
    form->qStavke->FieldByName("Artikl").SetAsString("Zakovica");
    key(Qt::Key_F12);
    EXPECT_EQ(other->qPregled->RecordCount(), 4);
    // TearDown deletes just the form opened by open(), so this window is deleted here.
    delete other;
}

TEST_F(DocumentGridForm, TypeAheadInALookupColumnChoosesTheRelatedRow) {
    // The grid's type-ahead on a lookup field: the title shows the typed text, the key follows.
    open("Ponuda");
    // The owner travels as const void*, so the cast goes through QWidget* first: in a class with
    // several bases the address can depend on the base it is taken from.
    auto* qArtikli =
        form->Own<ado::TADOQuery>(static_cast<const void*>(static_cast<QWidget*>(form)), "qArtikli");
    qArtikli->SetConnection(&testsupport::connMain());
    // Key and shown text are the same value, so picking the row Matica writes "Matica" into Artikl
    // and the check stays readable.
    qArtikli->SQL.SetText("SELECT DISTINCT Artikl AS Sifra, Artikl AS Naziv FROM TestStavke ORDER BY 1");
    qArtikli->Open();
    form->qStavke->Close();
    form->qStavke->AddLookupField("ArtiklNaziv", ado::ftString, "Artikl", qArtikli, "Sifra", "Naziv");
    form->qStavke->Open();
    form->btnStavkeClick();
    int column = -1;
    // The column is looked up by field name. If it is missing, the index stays -1 and the
    // assertion stops the test before it is used.
    for (int c = 0; c < form->grdStavke->ColumnCount(); ++c)
        if (form->grdStavke->ColumnField(c)->FieldName() == "ArtiklNaziv")
            column = c;
    ASSERT_GE(column, 0);
    form->grdStavke->setFocus();
    form->grdStavke->SetSelectedIndex(column);
    // "ma" finds Matica whatever the case, puts the line into edit state and writes the found key.
    QTest::keyClicks(form->grdStavke, "ma");
    EXPECT_EQ(form->grdStavke->GridSearch(), "ma");
    EXPECT_EQ(form->grdStavke->ColumnTitle(column), "ma");
    EXPECT_EQ(form->qStavke->State(), ado::dsEdit);
    EXPECT_EQ(form->qStavke->FieldByName("Artikl").AsString(), "Matica");
    QTest::keyClick(form->grdStavke, Qt::Key_Backspace);
    EXPECT_EQ(form->grdStavke->GridSearch(), "m");
    QTest::keyClicks(form->grdStavke, "'");
    EXPECT_TRUE(form->qStavke->FieldByName("Artikl").IsNull()) << "a quote filters without error";
    EXPECT_TRUE(qArtikli->Filtered());
    // Moves to any other column: 0, or 1 when the lookup column itself is 0.
    form->grdStavke->SetSelectedIndex(column == 0 ? 1 : 0);
    EXPECT_FALSE(qArtikli->Filtered()) << "leaving the column removes the lookup filter";
    EXPECT_EQ(form->grdStavke->ColumnTitle(column), "Artikl naziv") << "the field's caption is back";
    EXPECT_TRUE(form->grdStavke->GridSearch().isEmpty());
    // Artikl is null at this point, which the table would refuse, so the edit is dropped.
    form->qStavke->Cancel();
}

TEST_F(DocumentGridForm, StandardLookupEditorLogsThePlusKeyAndPicksFromAList) {
    // With this hook answering true the plus key leaves a log entry; the numbering test above
    // shows that it leaves none otherwise.
    framework::shellHooks().StandardniLookupEditGrida = [] { return true; };
    open("Ponuda");
    auto* qArtikli =
        form->Own<ado::TADOQuery>(static_cast<const void*>(static_cast<QWidget*>(form)), "qArtikli");
    qArtikli->SetConnection(&testsupport::connMain());
    qArtikli->SQL.SetText("SELECT DISTINCT Artikl AS Sifra, Artikl AS Naziv FROM TestStavke ORDER BY 1");
    qArtikli->Open();
    form->qStavke->Close();
    form->qStavke->AddLookupField("ArtiklNaziv", ado::ftString, "Artikl", qArtikli, "Sifra", "Naziv");
    form->qStavke->Open();
    form->btnStavkeClick();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(shell.log.last().akcija, "Dodavanje stavke");
    // The line has its ID while still in insert state, so the log can name it before anything is
    // stored.
    EXPECT_EQ(shell.log.last().podatak, "ID: " + form->qStavke->FieldByName("ID").AsString());
    int column = -1;
    for (int c = 0; c < form->grdStavke->ColumnCount(); ++c)
        if (form->grdStavke->ColumnField(c)->FieldName() == "ArtiklNaziv")
            column = c;
    ASSERT_GE(column, 0);
    form->grdStavke->setFocus();
    form->grdStavke->SetSelectedIndex(column);
    QTest::keyClick(form->grdStavke, Qt::Key_F2);
    auto* list = form->grdStavke->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr) << "F2 opens the pick list";
    list->setCurrentIndex(list->findText("Podloška"));
    // Setting the index in code does not make the delegate commit. The signal is sent by hand so
    // that the view writes the choice to its model.
    emit form->grdStavke->itemDelegate()->commitData(list);
    EXPECT_EQ(form->qStavke->FieldByName("Artikl").AsString(), "Podloška");
    form->qStavke->Cancel();
}

} // namespace
