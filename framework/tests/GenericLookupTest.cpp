/*
 * Tests three dialogs that work on a data set handed over by the caller: the generic lookup
 * TfrmLookup, the answer dialog that opens it, and the item description dialog, which is given a
 * table and a key instead. The globals LookupModul and LookupPoslovniPartnerID steer TfrmLookup
 * and are set before it is constructed. show() attaches the fixture's query and plays the user's
 * part, after which the tests check the result and the state of the query.
 */
#include "FormFixtures.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmPorukaLookup.h"
#include "framework/TfrmUnosDodatnoStavke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace framework;

class GenericLookup : public ::testing::Test {
protected:
    // Two of the three rows belong to partner BB and one to AA, which gives the counts 2 and 3 in
    // the tests. The table has no primary key, so one row can go without an ID; sorted by name,
    // that row comes first and is current after opening.
    void SetUp() override {
        auto& c = testsupport::connMain();
        testsupport::vlasnikVeze(c).Execute(
            "CREATE TABLE IF NOT EXISTS TestUvjeti (ID uuid, Naziv citext, PoslovniPartnerID uuid, "
            "Opis citext);"
            "DELETE FROM TestUvjeti; INSERT INTO TestUvjeti VALUES "
            "('{00000000-0000-0000-0000-000000000001}', 'Popust kupcu', "
            "'{00000000-0000-0000-0000-0000000000AA}', 'x'),"
            "('{00000000-0000-0000-0000-000000000002}', 'Rabat', "
            "'{00000000-0000-0000-0000-0000000000BB}', 'y'),"
            "(NULL, 'Bez ključa', '{00000000-0000-0000-0000-0000000000BB}', 'z')");
        q.SetConnection(&c);
        q.SQL.SetText("SELECT ID, Naziv, PoslovniPartnerID, Opis FROM TestUvjeti ORDER BY Naziv");
        q.Open();
        // These globals last as long as the process, so they are cleared before a test and again
        // in TearDown, and no choice leaks into the next test.
        LookupModul.clear();
        LookupPoslovniPartnerID.clear();
        main.setWindowTitle("Glavni prozor");
        // Set here and not earlier, because the Shell constructor puts in the neutral hooks and
        // would overwrite it. The lambda points into this fixture; the Shell destructor removes
        // it.
        shellHooks().GlavniProzor = [this] { return &main; };
    }
    void TearDown() override {
        LookupModul.clear();
        LookupPoslovniPartnerID.clear();
    }
    // The main window's title is changed while the dialog is up, so a test can tell a title that
    // was put back from one that was never touched.
    int show(TfrmLookup& dlg, std::function<void()> user) {
        dlg.SetLookupDataSet(&q);
        seam.onShownDialog([&](QDialog&) {
            main.setWindowTitle("Promijenjen");
            user();
        });
        return ShowModal(dlg);
    }

    fixtures::Shell shell;
    ado::TADOQuery q;
    QWidget main;
    testsupport::ScriptedDialogs seam;
};

TEST_F(GenericLookup, LastSalesTermsShowOnePartnerUntilAllAreAsked) {
    LookupModul = "ZadnjiProdajniUvjeti";
    LookupPoslovniPartnerID = "{00000000-0000-0000-0000-0000000000BB}";
    TfrmLookup dlg;
    show(dlg, [&] {
        EXPECT_TRUE(dlg.btnDodaj->isVisible());
        // Partner BB has Rabat and the row without a key. The check box widens the list to three
        // rows and a second click narrows it again.
        EXPECT_EQ(q.RecordCount(), 2);
        dlg.cbSviPoslovniPartneri->click();
        EXPECT_EQ(q.RecordCount(), 3);
        dlg.cbSviPoslovniPartneri->click();
        EXPECT_EQ(q.RecordCount(), 2);
        dlg.btnZatvori->click();
    });
    EXPECT_FALSE(q.Filtered()) << "the query's own filter state is back";
    EXPECT_EQ(main.windowTitle(), "Glavni prozor") << "the main window's title is restored";
}

TEST_F(GenericLookup, KpdSearchFiltersByTheWholeText) {
    LookupModul = "KPD2025";
    TfrmLookup dlg;
    show(dlg, [&] {
        dlg.edtPretrazivanje->setFocus();
        // "kup" stands in the middle of "Popust kupcu", so the match is not limited to the
        // beginning of the text.
        QTest::keyClicks(dlg.edtPretrazivanje, "kup");
        EXPECT_EQ(q.RecordCount(), 1);
        dlg.edtPretrazivanje->clear();
        // clear() sends no key event, so a Backspace in the already empty box supplies the one a
        // user's typing would cause.
        QTest::keyClick(dlg.edtPretrazivanje, Qt::Key_Backspace);
        EXPECT_EQ(q.RecordCount(), 3);
        dlg.btnZatvori->click();
    });
}

TEST_F(GenericLookup, ConfirmHandsBackKeyAndName) {
    QLineEdit edit;
    QTextEdit memo;
    TfrmLookup dlg;
    dlg.Edit = &edit;
    dlg.Memo = &memo;
    EXPECT_EQ(show(dlg,
                   [&] {
                       EXPECT_FALSE(dlg.btnDodaj->isVisible()) << "no register to add to";
                       // Moves off the first row, which has no ID, so the dialog has a key to hand
                       // back.
                       q.Locate("Naziv", "Rabat");
                       dlg.btnPrikazi->click();
                   }),
              mrOk);
    EXPECT_EQ(dlg.ID, "{00000000-0000-0000-0000-000000000002}");
    EXPECT_EQ(edit.text(), "Rabat");
    EXPECT_EQ(memo.toPlainText(), "Rabat");
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Rabat");
}

TEST_F(GenericLookup, AnswerDialogPicksARowOfTheCallersQuery) {
    ado::TDataSource ds(&q);
    TfrmPorukaLookup dlg;
    dlg.qLookup = &q;
    dlg.dsLookup = &ds;
    dlg.Field = "Naziv";
    dlg.gbLookupCaption = "Uvjet:";
    seam.onShownDialog([&](QDialog&) {
        EXPECT_EQ(dlg.dbedtLookup->text(), q.FieldByName("Naziv").AsString());
        // The handler for the inner dialog has to be registered before the click on btnLookup,
        // because that click returns only after the inner dialog has closed. The next check can
        // then read the new row at once.
        seam.onShownDialog([&](QDialog& inner) {
            EXPECT_EQ(inner.windowTitle(), "Odabir polja: Naziv");
            q.Locate("Naziv", "Rabat");
            // The static_cast is not checked at run time; it relies on btnLookup opening a
            // TfrmLookup.
            static_cast<TfrmLookup&>(inner).btnPrikazi->click();
        });
        dlg.btnLookup->click();
        EXPECT_EQ(dlg.dbedtLookup->text(), "Rabat");
        dlg.btnPrihvati->click();
    });
    EXPECT_EQ(ShowModal(dlg), mrOk);
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Rabat");
}

TEST_F(GenericLookup, ItemDescriptionIsPostedOnConfirm) {
    testsupport::vlasnikVeze(testsupport::connMain())
        .Execute("CREATE TABLE IF NOT EXISTS TestOpisStavke (ID uuid PRIMARY KEY, Opis citext);"
                 "DELETE FROM TestOpisStavke; INSERT INTO TestOpisStavke VALUES "
                 "('{00000000-0000-0000-0000-0000000000C1}', 'staro')");
    TfrmUnosDodatnoStavke dlg;
    dlg.stavkeTablica = "TestOpisStavke";
    dlg.StavkeID = "{00000000-0000-0000-0000-0000000000C1}";
    seam.onShownDialog([&](QDialog&) {
        EXPECT_EQ(dlg.memOpis->toPlainText(), "staro");
        dlg.memOpis->setPlainText("novi opis");
        dlg.btnPotvrdi->click();
    });
    EXPECT_EQ(ShowModal(dlg), mrOk);
    // Read back from the database and not from the dialog, so the check proves that the text was
    // posted. The table holds a single row, so no condition is needed.
    EXPECT_EQ(testsupport::connMain().ExecuteScalar("SELECT Opis FROM TestOpisStavke").toString(),
              "novi opis");
}
