/*
 * Drives the find dialog TfrmTrazenje over a five-row table and checks which row of the query it
 * stops on. The fixture owns the query and the scripted-dialog seam; run() shows the dialog and
 * plays a test's lambda inside it, while find() fills in one search and presses the button.
 * Kolicina holds 1 to 5 in query order, so its value tells which row is current. Messages are read
 * back through seam.lastText(). The scripts press btnZatvori as their last step, and checks placed
 * after run() look at what the dialog left behind in the query.
 */
#include "framework/Poruke.h"
#include "framework/TCalcEdit.h"
#include "framework/TfrmTrazenje.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace framework;

class FindDialog : public ::testing::Test {
protected:
    // The table outlives a test, so its rows are deleted and inserted afresh. The IDs come from
    // the column default and differ between runs, which is why the tests tell rows apart by
    // Kolicina.
    void SetUp() override {
        auto& c = testsupport::connMain();
        testsupport::vlasnikVeze(c).Execute(
            "CREATE TABLE IF NOT EXISTS TestTrazenje (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
            "Naziv citext, Iznos numeric(19,4), Kolicina integer);"
            "DELETE FROM TestTrazenje; INSERT INTO TestTrazenje (Naziv, Iznos, Kolicina) VALUES "
            "('xaby', 90, 1), ('ab', 95, 2), ('cd', 105, 3), ('abc', 106, 4), ('zz', 100, 5)");
        q.SetConnection(&c);
        q.SQL.SetText("SELECT ID, Naziv, Iznos, Kolicina FROM TestTrazenje ORDER BY Kolicina");
        q.Open();
        // Hiding ID leaves Naziv, Iznos and Kolicina, the three entries the first test counts in
        // the combo box.
        q.FieldByName("ID").SetVisible(false);
    }

    // Shows the dialog and plays the user inside it.
    void run(std::function<void(TfrmTrazenje&)> user) {
        TfrmTrazenje dlg(nullptr, "Naziv");
        dlg.AQuery = &q;
        seam.onShownDialog([&](QDialog&) { user(dlg); });
        ShowModal(dlg);
    }
    // The column has to match an entry's text exactly: findText gives -1 for an unlisted one, and
    // the combo box would then have no selection.
    void find(TfrmTrazenje& d, const QString& column, const QString& value) {
        d.cmbPodatak->setCurrentIndex(d.cmbPodatak->findText(column));
        d.edtVrijednost->setText(value);
        d.btnPotvrdi->click();
    }
    int kolicina() const { return q.FieldByName("Kolicina").AsInteger(); }

    ado::TADOQuery q;
    testsupport::ScriptedDialogs seam;
};

TEST_F(FindDialog, TextContainsOrWholeAndFindNextWrapsToANewSearch) {
    run([&](TfrmTrazenje& d) {
        EXPECT_EQ(d.cmbPodatak->currentText(), "Naziv") << "the given column is preselected";
        EXPECT_EQ(d.cmbPodatak->count(), 3) << "hidden fields are not listed";
        // "ab" occurs in xaby (1), ab (2) and abc (4), so three presses stop on 1, 2 and 4 and the
        // fourth finds nothing more.
        find(d, "Naziv", "ab");
        EXPECT_EQ(kolicina(), 1);
        EXPECT_EQ(d.btnPotvrdi->text(), "Pronađi idućeg");
        d.btnPotvrdi->click();
        EXPECT_EQ(kolicina(), 2);
        d.btnPotvrdi->click();
        EXPECT_EQ(kolicina(), 4);
        d.btnPotvrdi->click();
        EXPECT_EQ(seam.lastText(), "Više nema stavki pod zadanim uvjetima.");
        EXPECT_EQ(d.btnPotvrdi->text(), "Pronađi");
        d.btnPotvrdi->click();
        EXPECT_EQ(kolicina(), 1) << "the next press searches from the first row again";
        // With whole-text matching only the name that equals "ab" is left, the row with Kolicina
        // 2; xaby no longer counts although it comes first.
        d.cbCijeliIzraz->click();
        EXPECT_EQ(d.btnPotvrdi->text(), "Pronađi") << "a changed criterion starts a new search";
        d.btnPotvrdi->click();
        EXPECT_EQ(kolicina(), 2);
        EXPECT_EQ(q.RecordCount(), 5) << "the rows stay visible";
        d.btnZatvori->click();
    });
    EXPECT_TRUE(q.Filter().isEmpty());
    EXPECT_EQ(kolicina(), 2) << "the query stays on the row found last";
}

TEST_F(FindDialog, ALookupColumnSearchesTheLookedUpRowsAndThenTheirReferences) {
    auto& c = testsupport::connMain();
    testsupport::vlasnikVeze(c).Execute(
        "CREATE TABLE IF NOT EXISTS TestMjesta (Sifra integer, Naziv citext);"
        "DELETE FROM TestMjesta; INSERT INTO TestMjesta VALUES (1, 'Zagreb'), (2, 'Zadar'), (3, 'Split')");
    ado::TADOQuery mjesta;
    mjesta.SetConnection(&c);
    mjesta.SQL.SetText("SELECT Sifra, Naziv FROM TestMjesta ORDER BY Sifra");
    mjesta.Open();
    // The lookup field is added while the query is closed, and ID is hidden again after the
    // reopening, as in SetUp.
    q.Close();
    q.AddLookupField("Mjesto", ado::ftString, "Kolicina", &mjesta, "Sifra", "Naziv");
    q.Open();
    q.FieldByName("ID").SetVisible(false);
    run([&](TfrmTrazenje& d) {
        // The text is compared with the place names, not with the numbers in Kolicina: "za"
        // matches Zagreb (1) and Zadar (2), and the rows with Kolicina 1 and 2 refer to them.
        find(d, "Mjesto", "za");
        EXPECT_EQ(kolicina(), 1) << "Zagreb is the first matching place, row 1 refers to it";
        d.btnPotvrdi->click();
        EXPECT_EQ(kolicina(), 2) << "then Zadar";
        d.btnPotvrdi->click();
        EXPECT_EQ(seam.lastText(), "Više nema stavki pod zadanim uvjetima.");
        // No place matches at all, so the message differs from the one above, which reports
        // running out after earlier hits.
        find(d, "Mjesto", "pula");
        EXPECT_EQ(seam.lastText(), "Ne postoji stavka pod zadanim uvjetima.");
        d.btnZatvori->click();
    });
}

TEST_F(FindDialog, NumbersWithToleranceAndRefusedValues) {
    run([&](TfrmTrazenje& d) {
        d.cbRazlika->click();
        d.edtRazlika->setText("5");
        // A tolerance of 5 around 100 accepts 95 to 105 with both ends included: rows 2 (95), 3
        // (105) and 5 (100) match, while 90 and 106 fall outside.
        find(d, "Iznos", "100");
        EXPECT_EQ(kolicina(), 2);
        d.btnPotvrdi->click();
        EXPECT_EQ(kolicina(), 3);
        d.btnPotvrdi->click();
        EXPECT_EQ(kolicina(), 5);
        d.btnPotvrdi->click();
        EXPECT_EQ(seam.lastText(), "Više nema stavki pod zadanim uvjetima.");
        // The tolerance 5 is still switched on and valid; it is the value that is refused, because
        // Kolicina is an integer column, and the focus goes back to the box to be corrected.
        find(d, "Kolicina", "1,5");
        EXPECT_EQ(seam.lastText(), "Vrijednost nije cijeli broj.");
        EXPECT_TRUE(d.edtVrijednost->hasFocus());
        d.edtRazlika->setText("x");
        find(d, "Iznos", "100");
        EXPECT_EQ(seam.lastText(), "Razlika nije decimalni broj.");
        // Once the tolerance is switched off, the "x" left in its box no longer stops a search;
        // "qq" simply matches no name.
        d.cbRazlika->click();
        find(d, "Naziv", "qq");
        EXPECT_EQ(seam.lastText(), "Ne postoji stavka pod zadanim uvjetima.");
        d.btnZatvori->click();
    });
}

// A column that cannot be named in a search condition (a name of two words) cannot be searched:
// the dialog says so and the row found before stays; the other columns are still searched.
TEST_F(FindDialog, AColumnThatCannotBeSearchedIsNamedAndThePositionStays) {
    q.Close();
    // The aliased column repeats the texts of Naziv, so "ab" does have matches in the data and the
    // refusal can only come from the column's name.
    q.SQL.SetText("SELECT ID, Naziv, Naziv AS \"Puni naziv\", Kolicina FROM TestTrazenje ORDER BY Kolicina");
    q.Open();
    q.FieldByName("ID").SetVisible(false);
    run([&](TfrmTrazenje& d) {
        find(d, "Naziv", "cd");
        ASSERT_EQ(kolicina(), 3);
        find(d, "Puni naziv", "ab");
        EXPECT_EQ(seam.lastText(), "Pretraživanje se ne može vršiti po ovom podatku.");
        EXPECT_EQ(kolicina(), 3);
        EXPECT_EQ(d.btnPotvrdi->text(), "Pronađi");
        find(d, "Naziv", "abc");
        EXPECT_EQ(kolicina(), 4);
        d.btnZatvori->click();
    });
    EXPECT_TRUE(q.Filter().isEmpty());
}

// A lookup column cannot be searched when its list names the looked-up value in words a
// condition cannot hold, or when it has no list at all: each says so and the row stays.
TEST_F(FindDialog, ALookupColumnThatCannotBeSearchedIsNamedAndThePositionStays) {
    auto& c = testsupport::connMain();
    testsupport::vlasnikVeze(c).Execute(
        "CREATE TABLE IF NOT EXISTS TestMjesta (Sifra integer, Naziv citext);"
        "DELETE FROM TestMjesta; INSERT INTO TestMjesta VALUES (1, 'Zagreb'), (2, 'Zadar'), (3, 'Split')");
    ado::TADOQuery mjesta;
    mjesta.SetConnection(&c);
    mjesta.SQL.SetText("SELECT Sifra, Naziv AS \"Ime mjesta\" FROM TestMjesta ORDER BY Sifra");
    mjesta.Open();
    q.Close();
    q.AddLookupField("Mjesto", ado::ftString, "Kolicina", &mjesta, "Sifra", "Ime mjesta");
    q.AddLookupField("Grad", ado::ftString, "Kolicina", nullptr, "Sifra", "Naziv");
    q.Open();
    q.FieldByName("ID").SetVisible(false);
    run([&](TfrmTrazenje& d) {
        for (const char* stupac : {"Mjesto", "Grad"}) {
            find(d, "Naziv", "cd");
            ASSERT_EQ(kolicina(), 3);
            // Both passes expect the same message, so the earlier one is cleared; otherwise the
            // second column could pass on the first column's text.
            seam.clear();
            find(d, stupac, "za");
            EXPECT_EQ(seam.lastText(), "Pretraživanje se ne može vršiti po ovom podatku.") << stupac;
            EXPECT_EQ(kolicina(), 3) << stupac;
            EXPECT_TRUE(q.Filter().isEmpty()) << stupac;
            // The search of a lookup column involves the list's data set too, so a refused search
            // must leave no filter on either of the two.
            EXPECT_TRUE(mjesta.Filter().isEmpty()) << stupac;
        }
        find(d, "Naziv", "abc");
        EXPECT_EQ(kolicina(), 4);
        d.btnZatvori->click();
    });
}
