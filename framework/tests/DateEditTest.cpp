/*
 * Exercises a masked date edit, from the calculation of its layout up to writing a database field.
 * The unbound tests set or type text and read back the text, the date and its validity. The bound
 * fixture ties the edit to a timestamp field and adds a second control, because losing the focus
 * triggers the final check and write. What reaches the field depends on the data set's state, so
 * the bound tests put it in edit or insert state and cancel at the end.
 */
#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace framework;

// Positions count from 1. A one-letter day or month still takes two places, so d.M.yyyy. gives the
// mask 99.99.9999. with the day at 1, the month at 4 and the year at 7.
TEST(DateEditLayout, MaskEmptyTextAndPositionsFromTheFormat) {
    for (const char* format : {"dd.MM.yyyy.", "d.M.yyyy.", "d. M. yyyy."}) {
        // Spaces are removed first, so the third format reaches layoutOf as d.M.yyyy.
        const auto l = TKWDateEdit::layoutOf(QString::fromLatin1(format).remove(' '));
        EXPECT_EQ(l.emptyMask, "99.99.9999.") << format;
        EXPECT_EQ(l.emptyText, "  .  .    .") << format;
        EXPECT_EQ(l.posDan, 1);
        EXPECT_EQ(l.posMjesec, 4);
        EXPECT_EQ(l.posGodina, 7);
        EXPECT_EQ(l.lenGodina, 4);
    }
    const auto iso = TKWDateEdit::layoutOf("yyyy-MM-dd");
    EXPECT_EQ(iso.emptyMask, "9999-99-99");
    EXPECT_EQ(iso.posGodina, 1);
    EXPECT_EQ(iso.posDan, 9);
}

// A date typed after a click into the empty box is the date typed, wherever the click landed in
// it; a click into a filled box keeps its place, so one digit can be typed over.
TEST(DateEdit, AClickIntoTheEmptyBoxTypesTheDateFromItsStart) {
    QWidget form;
    auto* l = new QVBoxLayout(&form);
    TKWDateEdit* edit = new TKWDateEdit(&form);
    l->addWidget(edit);
    form.resize(300, 40);
    form.show();
    QApplication::processEvents();
    const int sirina = edit->width();
    for (const int x : {3, sirina / 4, sirina / 2, sirina - 3}) {
        // The box is emptied before each click; otherwise the date typed in the previous round
        // would make it a filled box, where the click keeps its place.
        edit->setText(edit->PrazniTxtDate());
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
        QTest::keyClicks(edit, "01012027");
        EXPECT_EQ(edit->Text(), "01.01.2027.") << "click at " << x;
    }
    edit->setText("05.03.2026.");
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
    const int naPocetku = edit->cursorPosition();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(sirina / 2, edit->height() / 2));
    EXPECT_GT(edit->cursorPosition(), naPocetku) << "a filled box keeps the click's place";
}

TEST(DateEdit, EmptyZeroAndInvalidValuesShowTheEmptyText) {
    TKWDateEdit e;
    EXPECT_TRUE(e.Date().isNull());
    EXPECT_TRUE(e.DateValid());
    EXPECT_EQ(e.Text(), "  .  .    .");
    for (const QVariant& v : {QVariant(QDate(1899, 12, 30)), QVariant(), QVariant("abc"), QVariant(0)}) {
        // A real date goes in first, so the empty text must come from the value under test. 30
        // December 1899 is day zero of the OLE date scale and counts as no date.
        e.SetDate(QDate(2026, 12, 16));
        e.SetDate(v);
        EXPECT_EQ(e.Text(), e.PrazniTxtDate()) << v.toString().toStdString();
    }
    e.SetDate(QDate(2026, 12, 16));
    EXPECT_EQ(e.Text(), "16.12.2026.");
    EXPECT_EQ(e.Date().toDate(), QDate(2026, 12, 16));
}

TEST(DateEdit, CalendarCheckHoldsTheWorkingRange) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The cases sit on both ends of the range: 01.01.1910. and 31.12.2099. pass, while 1909 and
    // 2100 fail. The rest are days that do not exist, a leap day that does, and a year left at two
    // digits.
    const Case cases[] = {{"31.02.2026.", false}, {"01.01.1909.", false}, {"01.01.2100.", false},
                          {"31.12.2099.", true},  {"01.01.1910.", true},  {"29.02.2024.", true},
                          {"16.12.26  .", false}, {"00.12.2026.", false}};
    TKWDateEdit e;
    for (const Case& c : cases) {
        e.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(e.DateValid(), c.valid) << c.text;
    }
}

class BoundDateEdit : public ::testing::Test {
protected:
    void SetUp() override {
        auto& c = testsupport::connMain();
        testsupport::vlasnikVeze(c).Execute(
            "CREATE TABLE IF NOT EXISTS TestDatumi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
            "Datum timestamp);"
            "DELETE FROM TestDatumi; INSERT INTO TestDatumi (Datum) VALUES ('2026-03-05')");
        q.SetConnection(&c);
        q.SQL.SetText("SELECT ID, Datum FROM TestDatumi");
        q.Open();
        auto* l = new QVBoxLayout(&form);
        l->addWidget(edit);
        l->addWidget(other);
        form.show();
        QApplication::setActiveWindow(&form);
        edit->SetDataSet(&q);
        edit->SetFieldName("Datum");
    }
    ado::TADOQuery q;
    QWidget form;
    // Both edits are children of the form, which deletes them; the form is declared after the
    // query, so they go while the query is still there.
    TKWDateEdit* edit = new TKWDateEdit(&form);
    QLineEdit* other = new QLineEdit(&form);
    testsupport::ScriptedDialogs seam;
};

TEST_F(BoundDateEdit, WritesTheFieldOnlyWhileTheDataSetIsEdited) {
    EXPECT_EQ(edit->Text(), "05.03.2026.");
    edit->SetDate(QDate(2026, 4, 1));
    EXPECT_EQ(q.FieldByName("Datum").AsDate(), QDate(2026, 3, 5)) << "browse state: only the text changes";
    q.Edit();
    edit->SetDate(QDate(2026, 4, 1));
    EXPECT_EQ(q.FieldByName("Datum").AsDate(), QDate(2026, 4, 1));
    // The zero date is stored as NULL, not as a date in 1899.
    edit->SetDate(QDate(1899, 12, 30));
    EXPECT_TRUE(q.FieldByName("Datum").IsNull());
    edit->setFocus();
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, "07082025");
    EXPECT_EQ(q.FieldByName("Datum").AsDate(), QDate(2025, 8, 7)) << "typing writes a valid date at once";
    q.Cancel();
}

TEST_F(BoundDateEdit, LeavingWithAnInvalidDateWritesNullAndAsks) {
    q.Edit();
    edit->setFocus();
    edit->setText("16.12.26  .");
    // The answer is queued before the focus moves, because the question comes up while setFocus
    // runs.
    seam.answer(QMessageBox::Yes, "Želite li ponoviti upis?");
    other->setFocus();
    EXPECT_TRUE(q.FieldByName("Datum").IsNull());
    EXPECT_TRUE(edit->hasFocus()) << "Yes returns to the date edit";
    EXPECT_EQ(edit->cursorPosition(), 0);
    seam.answer(QMessageBox::No);
    other->setFocus();
    EXPECT_TRUE(other->hasFocus());
    edit->setFocus();
    // Empty text is a valid value, so no answer is queued for this leave and the field ends as
    // NULL.
    edit->setText(edit->PrazniTxtDate());
    other->setFocus();
    EXPECT_TRUE(q.FieldByName("Datum").IsNull());
    q.Cancel();
}

TEST_F(BoundDateEdit, ShowsADateWrittenByCodeOnANewRowAndKeepsItWhenLeftUntouched) {
    struct Case {
        const char* name;
        // A pointer to the event member lets one body run for both handlers.
        ado::TDataSetNotifyEvent ado::TDataSet::*handler;
    };
    const Case cases[] = {{"OnNewRecord", &ado::TDataSet::OnNewRecord},
                          {"AfterInsert", &ado::TDataSet::AfterInsert}};
    for (const Case& c : cases) {
        q.*c.handler = [](ado::TDataSet& d) { d.FieldByName("Datum").SetValue(QDate(2026, 1, 15)); };
        q.Append();
        EXPECT_EQ(edit->Text(), "15.01.2026.") << c.name;
        edit->setFocus();
        other->setFocus();
        EXPECT_EQ(q.FieldByName("Datum").AsDate(), QDate(2026, 1, 15))
            << c.name << ": focus alone writes nothing";
        // A field change made in code must reach the edit without a focus change.
        q.FieldByName("Datum").SetValue(QVariant());
        EXPECT_EQ(edit->Text(), edit->PrazniTxtDate()) << c.name;
        q.Cancel();
        EXPECT_EQ(edit->Text(), "05.03.2026.") << c.name << ": the current row's date again";
        // Cleared so that this handler does not also run in the next round's Append.
        q.*c.handler = nullptr;
    }
}

TEST_F(BoundDateEdit, TypedAndClearedTextIsWrittenWhenLeft) {
    q.Append();
    // The row begins with 15 January, so the value read after leaving proves that the typed 1
    // February replaced it.
    q.FieldByName("Datum").SetValue(QDate(2026, 1, 15));
    edit->setFocus();
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, "01022026");
    other->setFocus();
    EXPECT_EQ(q.FieldByName("Datum").AsDate(), QDate(2026, 2, 1));
    EXPECT_EQ(edit->Text(), "01.02.2026.");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    other->setFocus();
    EXPECT_TRUE(q.FieldByName("Datum").IsNull()) << "cleared text writes NULL";
    EXPECT_EQ(edit->Text(), edit->PrazniTxtDate());
    q.Cancel();
}
