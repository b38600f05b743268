/*
 * Tests the lookup edit, the lookup button and the pick list TfrmLookupForm they open. The fixture
 * binds the edit to ArtiklID of a one-row table and lets it search a list of articles, with a
 * paired edit that shows the article's code. A choice travels from the typed text or the pick list
 * to a row of the list, then as a key into the bound field and as text into the two edits; a key
 * written by code takes the way back to the text. Further tests use the pick list directly and
 * with several hundred rows.
 */
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookupForm.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace framework;

// Blanks and a leading % only separate words, and a word becomes one LIKE term. "%ab  cd" thus
// gives two terms joined by AND, so the words may stand in any order in the name. Text without a
// word gives an empty filter. A quote is doubled so that it stays inside the SQL literal.
TEST(LookupForm, WordFilterTerms) {
    struct Case {
        const char* text;
        const char* filter;
    };
    const Case cases[] = {{"", ""},
                          {"  %  ", ""},
                          {"ab", "Naziv LIKE '%ab%'"},
                          {"%ab  cd", "Naziv LIKE '%ab%' AND Naziv LIKE '%cd%'"},
                          {"o'ne", "Naziv LIKE '%o''ne%'"}};
    for (const Case& c : cases)
        EXPECT_EQ(TfrmLookupForm::KreirajTekuciFilter("Naziv", QString::fromUtf8(c.text)),
                  QString::fromUtf8(c.filter))
            << c.text;
}

class LookupControls : public ::testing::Test {
protected:
    // In name order the list reads ABC, Abdomen, Matica: two names share the letters "ab" and the
    // third letter decides between them. TestIzbor has one row with an empty key, so a test starts
    // with nothing chosen. Deleting first also removes the long list that the last test adds.
    void SetUp() override {
        auto& c = testsupport::connMain();
        testsupport::vlasnikVeze(c).Execute(
            "CREATE TABLE IF NOT EXISTS TestArtikli (ID uuid PRIMARY KEY, Naziv citext, Oznaka citext);"
            "CREATE TABLE IF NOT EXISTS TestIzbor (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
            "ArtiklID uuid);"
            "DELETE FROM TestArtikli; DELETE FROM TestIzbor;"
            "INSERT INTO TestArtikli VALUES ('{00000000-0000-0000-0000-00000000000A}', 'ABC', 'a1'),"
            "('{00000000-0000-0000-0000-00000000000B}', 'Matica', 'm1'),"
            "('{00000000-0000-0000-0000-00000000000C}', 'Abdomen', 'a2');"
            "INSERT INTO TestIzbor (ArtiklID) VALUES (NULL)");
        artikli.SetConnection(&c);
        artikli.SQL.SetText("SELECT ID, Naziv, Oznaka FROM TestArtikli ORDER BY Naziv");
        artikli.Open();
        izbor.SetConnection(&c);
        izbor.SQL.SetText("SELECT ID, ArtiklID FROM TestIzbor");
        izbor.Open();
        auto* l = new QVBoxLayout(&form);
        l->addWidget(edit);
        l->addWidget(pair);
        l->addWidget(button);
        form.show();
        // The tests send key presses and check focus, so the form is shown and made the active
        // window first.
        QApplication::setActiveWindow(&form);
        // The list and its result fields are set before the edit is bound to its data set and
        // field.
        edit->LookupDataSet = &artikli;
        edit->LookupResultField = "Naziv";
        edit->LookupResultField2 = "Oznaka";
        edit->Pair = pair;
        edit->SetDataSet(&izbor);
        edit->SetFieldName("ArtiklID");
        edit->setText(QString());
    }
    // Reads the key from the bound field and not from the edit, so it shows what would be stored.
    QString key() const { return izbor.FieldByName("ArtiklID").AsString(); }

    // The data sets are declared before the form, so they are destroyed after it and outlive the
    // controls that refer to them.
    ado::TADOQuery artikli{nullptr, "qArtikli"};
    ado::TADOQuery izbor{nullptr, "qIzbor"};
    QWidget form;
    // The form is the Qt parent and deletes these three controls. Their initialisers use its
    // address, so the form has to be declared above them.
    TKWLookupEdit* edit = new TKWLookupEdit(&form);
    QLineEdit* pair = new QLineEdit(&form);
    TKWLookupButton* button = new TKWLookupButton(&form);
    testsupport::ScriptedDialogs seam;
};

TEST_F(LookupControls, TypingCompletesWritesTheKeyAndBackspaceTakesBackOneLetter) {
    edit->setFocus();
    // After "ab" the first match fills the box as "ABC", in the row's own spelling, with only the
    // added "C" selected so that the next letter replaces it.
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(edit->text(), "ABC");
    EXPECT_EQ(edit->selectedText(), "C");
    EXPECT_EQ(pair->text(), "a1");
    EXPECT_EQ(izbor.State(), ado::dsEdit) << "typing puts the bound data set into edit";
    EXPECT_EQ(key(), "{00000000-0000-0000-0000-00000000000A}");
    // A plain Backspace would remove just the selected "C" and the completion would bring it
    // straight back. Here one typed letter goes as well: "A" remains, is completed to "ABC", and
    // "BC" is selected.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "ABC") << "the A stays typed, the completion comes back";
    EXPECT_EQ(edit->selectedText(), "BC");
    // The letters replace the selection: "Ab" still finds ABC, and "Abd" then finds Abdomen.
    QTest::keyClicks(edit, "bd");
    EXPECT_EQ(edit->text(), "Abdomen");
    EXPECT_EQ(key(), "{00000000-0000-0000-0000-00000000000C}");
}

TEST_F(LookupControls, UnmatchedTextStaysAsTypedWithNoKeyAndEmptyTextClearsTheKey) {
    edit->setFocus();
    QTest::keyClicks(edit, "ma");
    ASSERT_EQ(key(), "{00000000-0000-0000-0000-00000000000B}");
    // The box holds "Matica" with "tica" selected, so the x gives "Max". No name begins so; the
    // key, the paired text and the selection are dropped while the typed text stays.
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), "Max") << "no letter is dropped";
    EXPECT_TRUE(izbor.FieldByName("ArtiklID").IsNull()) << "the row \"ma\" began is not kept";
    EXPECT_TRUE(pair->text().isEmpty());
    EXPECT_FALSE(edit->hasSelectedText());
    QTest::keyClick(edit, Qt::Key_Y);
    EXPECT_EQ(edit->text(), "Maxy");
    EXPECT_TRUE(izbor.FieldByName("ArtiklID").IsNull());
    // Removing the whole text must leave the key null, not bring a completion back.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(izbor.FieldByName("ArtiklID").IsNull());
    EXPECT_TRUE(pair->text().isEmpty());
    // An unbound edit, whose form reads the list's row, is cut back to the letters that begin it.
    TKWLookupEdit slobodni(&form);
    slobodni.LookupDataSet = &artikli;
    slobodni.LookupResultField = "Naziv";
    slobodni.show();
    slobodni.setFocus();
    // "ma" finds Matica and the x matches nothing, so the text falls back to "Ma" and the list
    // stays on Matica, the row such a form would read.
    QTest::keyClicks(&slobodni, "max");
    EXPECT_EQ(slobodni.text(), "Ma");
    EXPECT_EQ(artikli.FieldByName("Naziv").AsString(), "Matica");
    EXPECT_TRUE(seam.shown().isEmpty()) << "an emptied box is no text to refuse";
    // Typing put the bound data set into edit mode; the change is dropped, not posted.
    izbor.Cancel();
}

TEST_F(LookupControls, AKeyWrittenByCodeShowsItsRowsText) {
    // The box shows the row's name and its paired edit the row's code (the fixture's rows).
    struct Case {
        QVariant key;
        const char* shown;
        const char* paired;
    };
    // The third key belongs to no row and the fourth is null; both must empty the two edits
    // instead of leaving the previous row's text. The last key is the one posted below, so
    // reordering the cases would change the texts expected after Post and Cancel.
    const Case cases[] = {{"{00000000-0000-0000-0000-00000000000B}", "Matica", "m1"},
                          {"{00000000-0000-0000-0000-00000000000C}", "Abdomen", "a2"},
                          {"{00000000-0000-0000-0000-0000000000FF}", "", ""},
                          {QVariant(), "", ""},
                          {"{00000000-0000-0000-0000-00000000000A}", "ABC", "a1"}};
    // An old text is planted so that the first case proves the paired edit is overwritten.
    pair->setText("stale");
    izbor.Edit();
    for (const Case& c : cases) {
        izbor.FieldByName("ArtiklID").SetValue(c.key);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown)) << c.key.toString().toStdString();
        EXPECT_EQ(pair->text(), QString::fromLatin1(c.paired)) << c.key.toString().toStdString();
    }
    izbor.Post();
    EXPECT_EQ(edit->text(), "ABC") << "the posted row keeps its text";
    izbor.Edit();
    // Changes the key without posting, so that Cancel has to bring back both texts of the stored
    // row, "ABC" and "a1".
    izbor.FieldByName("ArtiklID").SetValue("{00000000-0000-0000-0000-00000000000B}");
    EXPECT_EQ(pair->text(), "m1");
    izbor.Cancel();
    EXPECT_EQ(edit->text(), "ABC") << "cancel shows the stored key's text again";
    EXPECT_EQ(pair->text(), "a1") << "and the paired edit its row's code";

    // Without a second field the paired edit is not the control's to fill.
    edit->LookupResultField2.clear();
    pair->setText("own text");
    izbor.Edit();
    izbor.FieldByName("ArtiklID").SetValue("{00000000-0000-0000-0000-00000000000C}");
    EXPECT_EQ(edit->text(), "Abdomen");
    EXPECT_EQ(pair->text(), "own text");
    izbor.Cancel();
}

TEST_F(LookupControls, F8AndTheButtonPickFromTheDialogAndRestoreItsFilter) {
    // Lets through ABC (a1) and Abdomen (a2) but not Matica (m1). The dialog filters the same data
    // set and must give this filter back when it closes.
    artikli.SetFilter("Oznaka LIKE 'a%'");
    artikli.SetFiltered(true);
    seam.onShownDialog([&](QDialog& d) {
        auto& dlg = static_cast<TfrmLookupForm&>(d);
        EXPECT_TRUE(dlg.grdLookup->isColumnHidden(0)) << "the ID column is hidden";
        ASSERT_TRUE(dlg.screen());
        // The pick list lies on the screen, as far as its least size lets it.
        const QRect g = dlg.geometry();
        const QRect zaslon = dlg.screen()->availableGeometry();
        EXPECT_GE(g.top(), zaslon.top());
        EXPECT_GE(g.left(), zaslon.left());
        // A dialog taller than the screen cannot fit, so the lower edge is checked only when the
        // height allows it; the same goes for the width and the right edge.
        if (g.height() <= zaslon.height()) {
            EXPECT_LE(g.bottom(), zaslon.bottom()) << g.y() << '+' << g.height();
        }
        if (g.width() <= zaslon.width()) {
            EXPECT_LE(g.right(), zaslon.right()) << g.x() << '+' << g.width();
        }
        // Widths are counted from the first visible column: 250 goes to Naziv at index 1 and 40 to
        // Oznaka at index 2, with the hidden ID at index 0 skipped.
        EXPECT_EQ(dlg.grdLookup->ColumnWidth(1), 250) << "the given widths apply to the visible columns";
        EXPECT_EQ(dlg.grdLookup->ColumnWidth(2), 40);
        dlg.edtPretrazivanje->setFocus();
        QTest::keyClicks(dlg.edtPretrazivanje, "abd");
        EXPECT_EQ(artikli.FieldByName("Naziv").AsString(), "Abdomen");
        dlg.btnPrikazi->click();
    });
    edit->ColumnWidths = "250, 40";
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F8);
    EXPECT_EQ(edit->text(), "Abdomen");
    EXPECT_EQ(pair->text(), "a2");
    EXPECT_EQ(key(), "{00000000-0000-0000-0000-00000000000C}");
    EXPECT_EQ(artikli.Filter(), "Oznaka LIKE 'a%'") << "the data set's own filter is back";
    EXPECT_TRUE(artikli.Filtered());

    // A row outside the saved filter cannot be the answer.
    button->LookupDataSet = &artikli;
    button->LookupResultField = "Naziv";
    button->Edit1 = pair;
    seam.onShownDialog([&](QDialog& d) {
        auto& dlg = static_cast<TfrmLookupForm&>(d);
        // Takes off both the dialog's filter and the saved one, so Matica can be reached and
        // confirmed. Once the saved filter is back that row is not in the list, and the choice has
        // to count as cancelled.
        dlg.PostaviFilter(QString());
        artikli.SetFiltered(false);
        artikli.Locate("Naziv", "Matica");
        dlg.btnPrikazi->click();
    });
    // Set before the click, so the check after it can tell that no name was written.
    pair->setText("unchanged");
    button->click();
    EXPECT_EQ(pair->text(), "unchanged");
    EXPECT_EQ(form.focusWidget(), pair) << "a cancelled choice returns to the edit";
    izbor.Cancel();
}

// The arrow beside the edit, Alt+Down and F8 open the same pick list, titled with what the
// user reads beside the edit; a read-only edit opens nothing.
TEST_F(LookupControls, TheArrowAltDownAndF8OpenTheListTitledWithTheEditsCaption) {
    struct Case {
        const char* how;
        const char* label; // nullptr: no label, the field's caption
        const char* title;
        bool readOnly;
    };
    // The title is the label's text without the & that marks its shortcut and without the closing
    // colon. With no label, the field ArtiklID is titled "Artikl". The read-only cases expect no
    // dialog and therefore an empty title.
    const Case cases[] = {{"arrow", "&Artikl u izboru:", "Artikl u izboru", false},
                          {"alt+down", "&Artikl u izboru:", "Artikl u izboru", false},
                          {"f8", nullptr, "Artikl", false},
                          {"arrow", nullptr, "", true},
                          {"alt+down", nullptr, "", true}};
    // The arrow action is used through this pointer below, so a null one ends the test here.
    ASSERT_TRUE(edit->GumbPopisa());
    EXPECT_TRUE(edit->GumbPopisa()->isVisible());
    for (const Case& c : cases) {
        QLabel* label = c.label ? new QLabel(QString::fromUtf8(c.label), &form) : nullptr;
        if (label)
            label->setBuddy(edit);
        edit->setReadOnly(c.readOnly);
        QString title;
        int shown = 0;
        // The handler is registered only where a dialog is expected; in the read-only cases shown
        // stays 0 and title stays empty.
        if (!c.readOnly)
            seam.onShownDialog([&](QDialog& d) {
                ++shown;
                title = d.windowTitle();
                static_cast<TfrmLookupForm&>(d).btnZatvori->click();
            });
        edit->setFocus();
        if (QString(c.how) == "arrow")
            edit->GumbPopisa()->trigger();
        else if (QString(c.how) == "alt+down")
            QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        else
            QTest::keyClick(edit, Qt::Key_F8);
        EXPECT_EQ(shown, c.readOnly ? 0 : 1) << c.how;
        EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.how;
        // The label must be gone before the next case, or it would remain the edit's buddy and
        // supply the title in the cases without one. Deleting a null pointer does nothing.
        delete label;
    }
    edit->setReadOnly(false);
    // Cancels only if the data set has left browse mode; not every case needs to have put it into
    // edit.
    if (izbor.State() != ado::dsBrowse)
        izbor.Cancel();
}

// Kupac holds for Alfa and Beta, Zagreb for Alfa and Gama, so only Alfa meets both conditions. A
// filter that dropped either condition would show two rows instead of one.
TEST(PartnerStatusFilter, StatusAndValueFilterTogetherAndTheButtonToggles) {
    auto& c = testsupport::connMain();
    testsupport::vlasnikVeze(c).Execute(
        "CREATE TABLE IF NOT EXISTS TestPartneriL (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
        "Naziv citext, "
        "Mjesto citext, Kupac kwbit, Dobavljac kwbit);"
        "DELETE FROM TestPartneriL; INSERT INTO TestPartneriL (Naziv, Mjesto, Kupac, Dobavljac) VALUES "
        "('Alfa', 'Zagreb', 1, 0), ('Beta', 'Split', 1, 1), ('Gama', 'Zagreb', 0, 1)");
    ado::TADOQuery q(nullptr, "qPoslovniPartneri");
    q.SetConnection(&c);
    q.SQL.SetText("SELECT ID, Naziv, Mjesto, Kupac, Dobavljac FROM TestPartneriL ORDER BY Naziv");
    q.Open();
    testsupport::ScriptedDialogs seam;
    TfrmLookupForm dlg;
    dlg.SetLookupDataSet(&q);
    dlg.LookupResultField = "Naziv";
    seam.onShownDialog([&](QDialog&) {
        ASSERT_TRUE(dlg.cbPPStatusi->isVisible());
        EXPECT_EQ(dlg.cbPPStatusi->count(), 18);
        // The status name is followed by at least a hundred blanks inside the item text, so a
        // comparison with the bare name would fail.
        EXPECT_TRUE(dlg.cbPPStatusi->itemText(2).startsWith("Dobavljač" + QString(100, ' ')));
        dlg.cbPPStatusi->setCurrentIndex(1); // Kupac
        EXPECT_EQ(q.RecordCount(), 2);
        EXPECT_EQ(dlg.btnFiltriraj->text(), "&Daj sve");
        dlg.cblTraziPo->setCurrentIndex(dlg.cblTraziPo->findText("Mjesto"));
        // Setting the index in code does not emit the combo box's activated signal, so the change
        // handler is called directly.
        dlg.cblTraziPoChange();
        dlg.edtTrazi->setEditText("zag");
        // The status filter is already on, so this press only switches it off and shows three
        // rows. The next press applies the status and "zag" together.
        dlg.btnFiltriraj->click();
        EXPECT_EQ(q.RecordCount(), 3) << "the button first shows all rows";
        EXPECT_EQ(dlg.btnFiltriraj->text(), "&Filtriraj");
        dlg.btnFiltriraj->click();
        EXPECT_EQ(q.RecordCount(), 1) << "then filters by the status and the value together";
        EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Alfa");
        dlg.btnPrikazi->click();
    });
    EXPECT_EQ(ShowModal(dlg), mrOk);
    // Confirming removes the dialog's filter from the query but keeps the chosen row current.
    EXPECT_FALSE(q.Filtered());
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Alfa");
}

// A long list (a chart of accounts): the row the typed text finds is the grid's current row and
// is scrolled into view, so the user sees what "Potvrdi" will take.
TEST_F(LookupControls, TheRowTheSearchFindsInALongListIsShownInTheGrid) {
    auto& c = testsupport::connMain();
    // The numbers are padded to four digits, so the order by name is also the order by number and
    // "Konto 0700" names exactly one row.
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO TestArtikli SELECT gen_random_uuid(), 'Konto ' || lpad(g::text, 4, '0'), 'k' || g "
        "FROM generate_series(1, 800) g");
    // The query was opened in SetUp, before these rows existed; reopening it reads them.
    artikli.Close();
    artikli.Open();
    seam.onShownDialog([&](QDialog& d) {
        auto& dlg = static_cast<TfrmLookupForm&>(d);
        dlg.edtPretrazivanje->setFocus();
        QTest::keyClicks(dlg.edtPretrazivanje, "Konto 0700");
        // Lets pending events run, so that the scrolling is done before the position of the row is
        // measured.
        QApplication::processEvents();
        EXPECT_EQ(artikli.FieldByName("Naziv").AsString(), "Konto 0700");
        const QModelIndex tekuci = dlg.grdLookup->currentIndex();
        // RecNo counts from 1 and the grid's model rows from 0, hence the difference of one.
        EXPECT_EQ(tekuci.row(), artikli.RecNo() - 1);
        // It is enough for part of the row to lie inside the viewport.
        EXPECT_TRUE(dlg.grdLookup->viewport()->rect().intersects(dlg.grdLookup->visualRect(tekuci)))
            << "the found row is scrolled into view";
        dlg.btnPrikazi->click();
    });
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F8);
    EXPECT_EQ(edit->text(), "Konto 0700");
}
