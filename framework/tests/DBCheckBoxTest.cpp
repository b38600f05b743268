// The data-aware check box over a bit column: what it shows for 1, 0 and NULL, and what a
// click writes and posts.
#include "framework/TDBCheckBox.h"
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
        db().Execute("CREATE TABLE IF NOT EXISTS TestZastavice (Redak integer PRIMARY KEY, Aktivan kwbit);"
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
