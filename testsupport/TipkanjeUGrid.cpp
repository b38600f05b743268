/*
 * Edits one grid cell by sending key events to the widgets, so the value goes through the grid's
 * own editor and not straight into the dataset. The target column is found by field name and the
 * row comes from the dataset's current record. Leaving the row comes last and happens even when no
 * editor opened; only the return value tells the caller that nothing was typed.
 */
#include "testsupport/TipkanjeUGrid.h"

#include "framework/TDBGrid.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace testsupport {

namespace {
void tipka(QWidget* w, int key, const QString& tekst = {}) {
    // Events are sent synchronously, then the queue is drained, so that whatever a key posts has
    // run before the next key.
    QKeyEvent dolje(QEvent::KeyPress, key, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &dolje);
    QKeyEvent gore(QEvent::KeyRelease, key, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &gore);
    QApplication::processEvents();
}
} // namespace

bool UpisiUCelijuINapustiRed(framework::TDBGrid& grid, const QString& polje, const QString& tekst) {
    int stupac = -1;
    for (int c = 0; c < grid.ColumnCount(); ++c)
        if (grid.ColumnField(c) && grid.ColumnField(c)->FieldName().compare(polje, Qt::CaseInsensitive) == 0)
            stupac = c;
    ado::TDataSet* ds = grid.DataSet();
    if (stupac < 0 || !ds || ds->IsEmpty())
        return false;
    // A user types only into a screen on view.
    if (!grid.window()->isVisible())
        grid.window()->show();
    QApplication::processEvents();
    // RecNo counts from 1 and model rows from 0: record 3 is row 2.
    const int red = ds->RecNo() - 1;
    grid.setFocus();
    grid.setCurrentIndex(grid.Model()->index(red, stupac));
    tipka(&grid, Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    // An editor object can exist without being on view, so only a visible one counts as opened.
    const bool otvoren = editor && editor->isVisible();
    if (otvoren) {
        editor->selectAll();
        for (const QChar z : tekst)
            tipka(editor,
                  z.unicode() < 128 ? static_cast<int>(z.toUpper().unicode())
                                    : static_cast<int>(Qt::Key_unknown),
                  QString(z));
        tipka(editor, Qt::Key_Return);
    }
    // With 3 records, row 1 moves down (2 < 3), while row 2 is the last (3 < 3 fails) and moves
    // up.
    if (ds->RecordCount() > 1)
        tipka(&grid, red + 1 < ds->RecordCount() ? Qt::Key_Down : Qt::Key_Up);
    else
        ds->CheckBrowseMode(); // a single row is left as closing its form leaves it
    return otvoren;
}

} // namespace testsupport
