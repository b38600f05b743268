// The data-aware check box over a bit column: what it shows for 1, 0 and NULL, and what a
// click writes and posts.
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "testsupport/TestDatabase.h"

#include <QTest>
#include <gtest/gtest.h>

using framework::TDBCheckBox;

namespace {

class DBCheckBox : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::vlasnikVeze(db()).Execute(
            "CREATE TABLE IF NOT EXISTS TestZastavice (Redak integer PRIMARY KEY, Aktivan kwbit);"
            "DELETE FROM TestZastavice;"
            "INSERT INTO TestZastavice VALUES (1, 1), (2, 0), (3, NULL)");
        q.SetConnection(&db());
        q.SQL.SetText("SELECT Redak, Aktivan FROM TestZastavice ORDER BY Redak");
        q.Open();
        ds.SetDataSet(&q);
        box.SetDataSource(&ds);
        box.SetDataField("Aktivan");
    }
    static ado::TADOConnection& db() { return testsupport::connMain(); }
    static QVariant stored(int redak) {
        return db().ExecuteScalar("SELECT Aktivan FROM TestZastavice WHERE Redak = " +
                                  QString::number(redak));
    }

    ado::TADOQuery q;
    ado::TDataSource ds;
    TDBCheckBox box;
};

} // namespace

TEST_F(DBCheckBox, ShowsTheFieldOfEachRow) {
    const bool expected[] = {true, false, false}; // 1, 0, NULL
    for (bool e : expected) {
        EXPECT_EQ(box.isChecked(), e) << q.FieldByName("Redak").AsInteger();
        q.Next();
    }
}

TEST_F(DBCheckBox, ClickEditsTheRowAndPostStoresOneOrZero) {
    q.Last(); // NULL
    box.click();
    EXPECT_EQ(q.State(), ado::dsEdit);
    EXPECT_TRUE(q.FieldByName("Aktivan").AsBoolean());
    q.Post();
    EXPECT_EQ(stored(3).toInt(), 1);

    q.First(); // 1
    box.click();
    EXPECT_FALSE(box.isChecked());
    q.Post();
    EXPECT_EQ(stored(1).toInt(), 0);
}

TEST_F(DBCheckBox, ACancelledEditShowsTheStoredValueAgain) {
    q.First();
    box.click();
    EXPECT_FALSE(box.isChecked());
    q.Cancel();
    EXPECT_TRUE(box.isChecked());
}

TEST_F(DBCheckBox, AReadOnlySourceRefusesTheClick) {
    ds.AutoEdit = false;
    q.First();
    box.click();
    EXPECT_EQ(q.State(), ado::dsBrowse);
    EXPECT_TRUE(box.isChecked());
}

// A flag in a text box (the entity's "Glavni račun (1/0):") reads 1, 0 or nothing, and a typed
// 1 or 0 is stored as that flag.
TEST_F(DBCheckBox, AFlagInATextBoxReadsOneOrZero) {
    framework::TDBEdit edit;
    edit.SetDataSource(&ds);
    edit.SetDataField("Aktivan");
    for (const char* ocekivano : {"1", "0", ""}) {
        EXPECT_EQ(edit.text(), ocekivano);
        q.Next();
    }
    q.First(); // 1
    edit.setText("0");
    emit edit.textEdited("0");
    edit.UpdateRecord();
    EXPECT_EQ(edit.text(), "0");
    EXPECT_FALSE(box.isChecked());
    q.Post();
    EXPECT_EQ(stored(1).toInt(), 0);
}

// A check box and an edit on the same field share the binding: each shows what the other
// wrote, and a data source destroyed before its controls is forgotten by them.
TEST_F(DBCheckBox, SharesTheFieldWithAnEditAndOutlivesItsDataSource) {
    framework::TDBEdit edit;
    edit.SetDataSource(&ds);
    edit.SetDataField("Redak");
    EXPECT_EQ(edit.text(), "1");
    box.click(); // row 1: 1 -> 0, the edit's row is now being edited
    EXPECT_EQ(q.State(), ado::dsEdit);
    edit.setText("7");
    emit edit.textEdited("7");
    edit.UpdateRecord();
    EXPECT_EQ(q.FieldByName("Redak").AsInteger(), 7);
    q.Post();
    EXPECT_EQ(stored(7).toInt(), 0);
    q.Next();
    EXPECT_EQ(edit.text(), "2");
    EXPECT_FALSE(box.isChecked());

    auto* kratki = new ado::TDataSource(&q);
    {
        TDBCheckBox drugi;
        framework::TDBEdit treci;
        drugi.SetDataSource(kratki);
        drugi.SetDataField("Aktivan");
        treci.SetDataSource(kratki);
        treci.SetDataField("Redak");
        delete kratki;
        EXPECT_EQ(drugi.DataSource(), nullptr);
        EXPECT_EQ(treci.DataSource(), nullptr);
        EXPECT_EQ(treci.Field(), nullptr);
        drugi.click(); // nothing to write to: the box shows the empty state again
        EXPECT_FALSE(drugi.isChecked());
    } // their destructors leave the destroyed source alone
    EXPECT_EQ(q.FieldByName("Redak").AsInteger(), 2);
}
