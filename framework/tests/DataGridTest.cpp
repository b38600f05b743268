#include "framework/Guard.h"
#include "framework/TKWDBGrid.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace framework;

class DataGrid : public ::testing::Test {
protected:
    void SetUp() override {
        auto& c = testsupport::connMain();
        c.Execute("CREATE TABLE IF NOT EXISTS TestRedovi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
                  "Naziv citext, Aktivan kwbit);"
                  "DELETE FROM TestRedovi; INSERT INTO TestRedovi (Naziv, Aktivan) VALUES ('a', 0), ('b', "
                  "1), ('c', 0)");
        q.SetConnection(&c);
        q.SQL.SetText("SELECT ID, Naziv, Aktivan FROM TestRedovi ORDER BY Naziv");
        q.Open();
        q.FieldByName("ID").SetVisible(false);
        grid.SetDataSource(&ds);
        grid.resize(400, 200);
        grid.show();
        QApplication::setActiveWindow(&grid);
        grid.setFocus();
    }
    ado::TADOQuery q;
    ado::TDataSource ds{&q};
    TKWDBGrid grid;
    testsupport::ScriptedDialogs seam;
};

TEST_F(DataGrid, FollowsTheDataSetAndMovesIt) {
    EXPECT_EQ(grid.Model()->rowCount(), 3);
    EXPECT_EQ(grid.ColumnTitle(0), "Naziv");
    q.Last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.Model()->index(1, 0));
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "b");
    EXPECT_EQ(grid.Model()->data(grid.Model()->index(1, 1), Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(DataGrid, SpaceTogglesABooleanCellAndEditsTheRow) {
    grid.SetSelectedIndex(1);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(q.State(), ado::dsEdit);
    EXPECT_TRUE(q.FieldByName("Aktivan").AsBoolean());
    q.Post();
    EXPECT_EQ(
        testsupport::connMain().ExecuteScalar("SELECT Aktivan FROM TestRedovi WHERE Naziv = 'a'").toInt(), 1);
}

TEST_F(DataGrid, CtrlDeleteAsksUnlessKeyboardDeletionIsOff) {
    grid.DisableKeyboardDelete = true;
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_TRUE(seam.shown().isEmpty());
    grid.DisableKeyboardDelete = false;
    seam.answer(QMessageBox::Yes, "Obrisati zapis?");
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(q.RecordCount(), 2);
}

TEST_F(DataGrid, SearchTitleComesBackWhenTheColumnIsLeft) {
    grid.SetSelectedIndex(0);
    grid.SetGridSearch("ab");
    EXPECT_EQ(grid.ColumnTitle(0), "ab");
    EXPECT_EQ(grid.Model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              TKWDBGrid::Maroon());
    EXPECT_TRUE(grid.Model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    grid.SetSelectedIndex(1);
    EXPECT_EQ(grid.ColumnTitle(0), "Naziv");
    EXPECT_TRUE(grid.GridSearch().isEmpty());
    EXPECT_FALSE(grid.Model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
}

TEST(DataGridSource, ModelOutlivesItsDataSource) {
    auto& c = testsupport::connMain();
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText("SELECT 1 AS Broj UNION ALL SELECT 2");
    q.Open();
    TKWDBGrid grid;
    {
        ado::TDataSource ds{&q};
        grid.SetDataSource(&ds);
        EXPECT_EQ(grid.Model()->rowCount(), 2);
    }
    EXPECT_EQ(grid.Model()->DataSource(), nullptr);
    EXPECT_EQ(grid.Model()->rowCount(), 0);
    q.Next();
    q.Close();
}
