/*
 * Builds the fixture form over three small tables and checks it from two sides: how its fields are
 * laid out and bound, and what reaches the database when a user types into them. The suite creates
 * and seeds the tables once, while each test gets a newly created form that is shown and made the
 * active window, so key presses have a target. Message boxes are answered through the scripted
 * dialogs, and the teardown checks that no prepared answer is left over.
 */
#include "FormFixtures.h"
#include "framework/FormHelpers.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace framework;

namespace {

QVariant scalarScreenBinding(const QString& sql) {
    return testsupport::connMain().ExecuteScalar(sql);
}

// A registry screen written as a list of its fields with the bases' binding helpers.
class ScreenBinding : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tables may survive from an earlier run, so they are emptied before the seed rows go
        // in; otherwise the fixed IDs would collide with their primary keys.
        testsupport::vlasnikVeze(testsupport::connMain())
            .Execute(
                "CREATE TABLE IF NOT EXISTS TestJedinice (ID uuid PRIMARY KEY, Naziv citext);"
                "CREATE TABLE IF NOT EXISTS TestStopePDV (ID uuid PRIMARY KEY, Naziv citext, Stopa "
                "numeric(19,4));"
                "CREATE TABLE IF NOT EXISTS TestArtikli (ID uuid PRIMARY KEY, Sifra citext NOT NULL, Naziv "
                "citext, "
                "JedinicaMjereID uuid, Cijena numeric(19,4), StopaPDVID uuid, DatumUvodenja timestamp, "
                "Barkod "
                "citext, "
                "Masa numeric(19,4), Opis citext, Napomena citext);"
                "DELETE FROM TestArtikli; DELETE FROM TestJedinice; DELETE FROM TestStopePDV;"
                "INSERT INTO TestJedinice VALUES ('{A1000000-0000-0000-0000-000000000001}', 'kom'),"
                "('{A1000000-0000-0000-0000-000000000002}', 'kg');"
                "INSERT INTO TestStopePDV VALUES ('{A2000000-0000-0000-0000-000000000001}', 'Opća', 25),"
                "('{A2000000-0000-0000-0000-000000000002}', 'Snižena', 13);"
                "INSERT INTO TestArtikli (ID, Sifra, Naziv) VALUES "
                "('{A3000000-0000-0000-0000-000000000001}', "
                "'001', "
                "'Čavao')");
    }
    void SetUp() override {
        form = CreateForm<fixtures::TfrmTestArtikli>();
        form->show();
        QApplication::setActiveWindow(form);
    }
    void TearDown() override {
        // A test that stopped halfway can leave the row in insert or edit. The answer is queued
        // before close(), which is where the question is expected.
        if (ado::InEditModes(form->qMain->State())) {
            seam.answer(QMessageBox::No);
            form->close();
        }
        // If close() has already destroyed the form, the QPointer is null and the delete does
        // nothing.
        delete form.data();
        EXPECT_EQ(seam.pendingAnswers(), 0);
    }
    QFormLayout* layout() { return qobject_cast<QFormLayout*>(form->tsOpcenito->layout()); }

    fixtures::Shell shell;
    testsupport::ScriptedDialogs seam;
    QPointer<fixtures::TfrmTestArtikli> form;
};

TEST_F(ScreenBinding, EveryFieldIsARowWithItsLabelBoundToItsColumn) {
    const struct {
        const char* label;
        const char* field;
    } rows[] = {{"Šifra", "Sifra"},
                {"Naziv", "Naziv"},
                {"Jedinica mjere", "JedinicaMjereID"},
                {"Cijena", "Cijena"},
                {"Stopa PDV-a", "StopaPDVID"},
                {"Datum uvođenja", "DatumUvodenja"},
                {"Barkod", "Barkod"},
                {"Masa (kg)", "Masa"},
                {"Opis", "Opis"},
                {"Napomena", "Napomena"}};
    ASSERT_NE(layout(), nullptr);
    ASSERT_EQ(layout()->rowCount(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(rows[i].field);
        // The row count asserted above keeps i within the layout. The label is then looked up from
        // the control, so a label without a buddy control in the same row fails too.
        QWidget* control = layout()->itemAt(i, QFormLayout::FieldRole)->widget();
        auto* label = qobject_cast<QLabel*>(layout()->labelForField(control));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), rows[i].label);
        EXPECT_EQ(KontrolaPolja(form, form->qMain, rows[i].field, false), control);
    }
    EXPECT_EQ(form->grdMain->ColumnTitle(0), "Šifra") << "the key columns are hidden, the code is first";
}

TEST_F(ScreenBinding, ANewRowTypedThroughTheControlsIsStored) {
    form->dbnCommand->Button(nbInsert)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsInsert);
    // The ID is read while the row is still in insert, as it is the key by which the stored row is
    // found after the post.
    const QString id = form->qMain->FieldByName("ID").AsString();
    // ASSERT_NE needs a function returning void and leaves just this lambda, so after a missing
    // control the test goes on with the next field.
    auto type = [&](const char* name, const QString& text) {
        auto* w = form->findChild<QWidget*>(QString("edt") + name);
        ASSERT_NE(w, nullptr) << name;
        w->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(w))
            line->setCursorPosition(0); // a date is typed from its first digit place
        QTest::keyClicks(w, text);
    };
    type("Sifra", "002");
    type("Naziv", "Vijak M8");
    type("JedinicaMjereID", "kg");
    type("Cijena", "12,5");
    // A lookup is typed by its beginning: "Sni" has to end up as the ID of "Snižena", which the
    // query below turns back into the name.
    type("StopaPDVID", "Sni");
    type("DatumUvodenja", "15032026");
    type("Barkod", "3850001");
    type("Masa", "0,25");
    type("Opis", "pocincani");
    type("Napomena", "novo");
    form->dbnPC->Button(nbPost)->click();
    ASSERT_EQ(form->qMain->State(), ado::dsBrowse);
    // Amounts come back with the four decimals of numeric(19,4), so "12,5" reads as 12.5000. The
    // inner joins return no row when a lookup ID was not stored, and the comparison then fails
    // against an empty string.
    EXPECT_EQ(
        scalarScreenBinding(
            "SELECT concat_ws('|', a.Sifra, a.Naziv, j.Naziv, a.Cijena, s.Naziv, "
            "to_char(a.DatumUvodenja, 'YYYY-MM-DD'), a.Barkod, a.Masa, a.Opis, a.Napomena) FROM "
            "TestArtikli a "
            "JOIN TestJedinice j ON j.ID = a.JedinicaMjereID JOIN TestStopePDV s ON s.ID = a.StopaPDVID "
            "WHERE a.ID = '" +
            id + "'")
            .toString()
            .toStdString(),
        "002|Vijak M8|kg|12.5000|Snižena|2026-03-15|3850001|0.2500|pocincani|novo");
}

} // namespace
