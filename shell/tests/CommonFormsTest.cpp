/*
 * Checks the shell's form helpers against live widgets: date edits spread over tab pages, and a
 * grid with audit columns. The fixture shows a window with one date edit on each page and records
 * the keys each edit receives. Tests then set bad or good dates, call a helper and look at the
 * page, the focus and the keys. Qt events are processed before focus is checked, as focus changes
 * may arrive late.
 */
#include "shell/CommonForms.h"

#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "shell/CommonText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Records the keys a date edit receives.
class KeyRecorder : public QObject {
public:
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent*>(e)->key());
        // Returning false lets the key go on to the edit, so recording does not change what is
        // tested.
        return false;
    }
};

class CommonFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        tabs = new QTabWidget(&window);
        layout->addWidget(tabs);
        auto* zaglavlje = new QWidget;
        zaglavlje->setObjectName("tsZaglavlje");
        auto* stavke = new QWidget;
        stavke->setObjectName("tsStavke");
        tabs->addTab(zaglavlje, "Zaglavlje");
        tabs->addTab(stavke, "Stavke");
        // The first edit sits on the page in front and the second on the hidden page, which the
        // page-switching test relies on.
        od = new framework::TKWDateEdit(zaglavlje);
        doDatuma = new framework::TKWDateEdit(stavke);
        od->installEventFilter(&keysOd);
        doDatuma->installEventFilter(&keysDo);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    QWidget window;
    // The pointers are borrowed: window owns the tabs, pages and edits through Qt parenthood and
    // deletes them.
    QTabWidget* tabs = nullptr;
    framework::TKWDateEdit* od = nullptr;
    framework::TKWDateEdit* doDatuma = nullptr;
    KeyRecorder keysOd, keysDo;
};

TEST_F(CommonFormsTest, InvalidDateBringsItsPageToTheFront) {
    EXPECT_TRUE(ProvjeriDatumKontrole(od));
    doDatuma->SetText("31.02.2024.");
    ASSERT_FALSE(doDatuma->DateValid());
    ASSERT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(ProvjeriDatumKontrole(doDatuma));
    QApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(doDatuma->hasFocus());
    // Exactly one Home key must arrive, which puts the cursor at the start of the date.
    EXPECT_EQ(keysDo.keys, QList<int>({Qt::Key_Home}));
}

// Both dates are invalid and the focus must end on the second, so the page has to change as well.
// Once both are valid the check passes.
TEST_F(CommonFormsTest, PeriodCheckFocusesEachInvalidEdit) {
    tabs->setCurrentIndex(0);
    od->SetText("32.01.2024.");
    doDatuma->SetText("31.02.2024.");
    EXPECT_FALSE(ProvjeriRazdobljeDatuma(od, doDatuma));
    QApplication::processEvents();
    EXPECT_TRUE(doDatuma->hasFocus());
    od->SetDate(QDate(2024, 1, 1));
    doDatuma->SetDate(QDate(2024, 1, 31));
    EXPECT_TRUE(ProvjeriRazdobljeDatuma(od, doDatuma));
}

TEST_F(CommonFormsTest, DateOrNull) {
    // An edit without a date gives a null value, not some default date.
    EXPECT_TRUE(DatumIliNull(od).isNull());
    od->SetDate(QDate(2024, 3, 5));
    EXPECT_EQ(DatumIliNull(od).toDate(), QDate(2024, 3, 5));
}

TEST(PostaviStupceKorisnika, AuditColumnsFollowTheSwitch) {
    framework::TDBGrid grid;
    QList<framework::TColumn> cols;
    for (const char* f : {"Naziv", "Iznos", "InsertUser", "InsertTime", "UpdateUser", "UpdateTime"}) {
        framework::TColumn c;
        c.FieldName = f;
        cols.append(c);
    }
    grid.SetColumns(cols);
    ASSERT_EQ(grid.ColumnCount(), 6);
    PostaviStupceKorisnika(&grid, false);
    // Column 1 is an ordinary one and must stay visible, so columns are hidden by field name. The
    // audit fields are columns 2 to 5.
    EXPECT_FALSE(grid.isColumnHidden(1));
    for (int c = 2; c < 6; ++c) {
        EXPECT_TRUE(grid.isColumnHidden(c)) << c;
    }
    PostaviStupceKorisnika(&grid, true);
    for (int c = 2; c < 6; ++c) {
        EXPECT_FALSE(grid.isColumnHidden(c)) << c;
        // Showing the columns again must also give them a usable width.
        EXPECT_EQ(grid.ColumnWidth(c), 100);
    }
}

} // namespace
