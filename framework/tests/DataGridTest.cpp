/*
 * Drives a TKWDBGrid over queries on a live test database and checks that grid, model and data set
 * stay in step. The fixture fills a three-row table, opens a query on it and binds the grid
 * through a data source, so a move or edit on one side can be read back on the other. Two tests
 * build their own objects instead: one ends the data source before the grid, the other compares
 * column widths with a second grid bound after the layout changed.
 */
#include "framework/Guard.h"
#include "framework/TKWDBGrid.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QMap>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace framework;

// Member order matters: the data source points to the query and the grid is bound to the data
// source, so reverse destruction takes the grid down before both.
class DataGrid : public ::testing::Test {
protected:
    void SetUp() override {
        auto& c = testsupport::connMain();
        // The table may survive from an earlier run, so it is created if absent, then emptied and
        // refilled. Sorted by Naziv the rows are a, b, c, with Aktivan set on b alone.
        testsupport::vlasnikVeze(c).Execute(
            "CREATE TABLE IF NOT EXISTS TestRedovi (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), "
            "Naziv citext, Aktivan kwbit);"
            "DELETE FROM TestRedovi; INSERT INTO TestRedovi (Naziv, Aktivan) VALUES ('a', 0), ('b', "
            "1), ('c', 0)");
        q.SetConnection(&c);
        q.SQL.SetText("SELECT ID, Naziv, Aktivan FROM TestRedovi ORDER BY Naziv");
        q.Open();
        // With ID hidden, grid column 0 is Naziv and column 1 is Aktivan; the tests rely on these
        // indexes.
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
    // The query still stands on row a, whose Aktivan is 0, so one space must give true and put the
    // row in edit state.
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
    // No answer is queued yet: the refused key must neither delete nor raise a dialog.
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_TRUE(seam.shown().isEmpty());
    grid.DisableKeyboardDelete = false;
    seam.answer(QMessageBox::Yes, "Obrisati zapis?");
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(q.RecordCount(), 2);
}

TEST_F(DataGrid, SearchTitleComesBackWhenTheColumnIsLeft) {
    grid.SetSelectedIndex(0);
    // The search text stands in for the column title, in bold maroon, while the column is
    // selected; leaving the column must clear the search as well as the styling.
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
    // The model must have dropped its pointer and report no rows, and the query, still open, must
    // be able to move and close without the source.
    EXPECT_EQ(grid.Model()->DataSource(), nullptr);
    EXPECT_EQ(grid.Model()->rowCount(), 0);
    q.Next();
    q.Close();
}

// Widths belong to fields: after a form hides, shows or moves columns of a grid that has
// already sized itself, every field's column is as wide as in a grid bound to the final
// layout from the start, and a width the form set stays with its field.
TEST(DataGridWidths, FollowTheFieldWhereverItsColumnStands) {
    auto& c = testsupport::connMain();
    // Gives the current position of a field's column, or -1 when no column shows it. Positions
    // shift when columns are hidden or moved, so a position is looked up again after the change.
    const auto columnOf = [](const TDBGrid& g, const QString& name) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (g.ColumnField(i) && g.ColumnField(i)->FieldName() == name)
                return i;
        return -1;
    };
    struct Case {
        const char* name;
        std::function<void(TDBGrid&)> form; // what the form sets once the grid is bound
        std::function<void(ado::TDataSet&)> change;
        QMap<QString, int> fixed; // widths the form set, by field
    };
    const QList<Case> cases{
        {"hide the first column",
         nullptr,
         [](ado::TDataSet& q) { q.FieldByName("Sifra").SetVisible(false); },
         {}},
        {"show a hidden column", nullptr, [](ado::TDataSet& q) { q.FieldByName("ID").SetVisible(true); }, {}},
        {"move the date first", nullptr, [](ado::TDataSet& q) { q.FieldByName("Datum").SetIndex(0); }, {}},
        {"a display width of its own",
         nullptr,
         [](ado::TDataSet& q) { q.FieldByName("Naziv").SetDisplayWidth(40); },
         {}},
        {"set width, then hide a column before it",
         [&](TDBGrid& g) { g.SetColumnWidth(columnOf(g, "Naziv"), 218); },
         [](ado::TDataSet& q) { q.FieldByName("Sifra").SetVisible(false); },
         {{"Naziv", 218}}},
        {"set widths, then move",
         [&](TDBGrid& g) {
             g.SetColumnWidth(columnOf(g, "Sifra"), 64);
             g.SetColumnWidth(columnOf(g, "Napomena"), 300);
         },
         [](ado::TDataSet& q) { q.FieldByName("Napomena").SetIndex(1); },
         {{"Sifra", 64}, {"Napomena", 300}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Query and grids are built anew for each case, so visibility, order and widths set by one
        // case do not reach the next.
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText("SELECT gen_random_uuid() AS ID, 7::int AS Sifra, 'Ulje'::varchar(60) AS Naziv, "
                      "DATE '2026-12-17' AS Datum, 'x'::varchar(10) AS Napomena");
        q.Open();
        q.FieldByName("ID").SetVisible(false);
        ado::TDataSource ds{&q};
        TKWDBGrid grid;
        grid.SetDataSource(&ds);
        grid.resize(900, 200);
        grid.show();
        if (k.form)
            k.form(grid);
        const int nazivBefore = grid.ColumnWidth(columnOf(grid, "Naziv"));
        k.change(q);

        // Bound after the change, this grid has known no other layout, so its widths are the
        // expected ones.
        TKWDBGrid fresh;
        fresh.SetDataSource(&ds);
        ASSERT_EQ(grid.ColumnCount(), fresh.ColumnCount());
        for (int i = 0; i < fresh.ColumnCount(); ++i) {
            const QString name = fresh.ColumnField(i)->FieldName();
            ASSERT_EQ(grid.ColumnField(i)->FieldName(), name);
            // A width the form set wins over the fresh grid's: in the fifth case Naziv is expected
            // at 218 and the other columns at the fresh width.
            EXPECT_EQ(grid.ColumnWidth(i), k.fixed.value(name, fresh.ColumnWidth(i))) << name.toStdString();
        }
        // Picks out the case that gave Naziv a display width of 40: the column must grow and have
        // room for forty zeros in the grid's font.
        if (q.FieldByName("Naziv").DisplayWidth() == 40) {
            EXPECT_GT(grid.ColumnWidth(columnOf(grid, "Naziv")), nazivBefore);
            EXPECT_GE(grid.ColumnWidth(columnOf(grid, "Naziv")),
                      grid.fontMetrics().horizontalAdvance(QString(40, '0')));
        }
    }
}
