#pragma once

#include "framework/DataSetModel.h"

#include <QHash>
#include <QList>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <functional>

namespace framework {

// One cell as the grid paints it. A drawing handler may change the option (background,
// text colour) before the default drawing, or paint the cell itself and set Handled.
struct TDBGridCell {
    QPainter* Painter;
    QStyleOptionViewItem& Option;
    int Row;
    int Column;
    ado::TField* Field;
    bool Selected;
    std::function<QVariant(const QString& fieldName)> Value; // a field of the painted row
    bool Handled = false;
};

// The data grid: a table view over a data set through DataSetModel. The view's current
// row is the data set's current row: clicking a row moves the data set (posting or
// cancelling a pending change as leaving a row does), and moving the data set moves the
// selection. Widths belong to fields, not positions: a width set by a form or dragged by
// the user stays with its field when columns are hidden, shown or moved, and a column
// without one is as wide as its field asks (its display width).
class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);

    void SetDataSource(ado::TDataSource* ds);
    ado::TDataSource* DataSource() const { return model_->DataSource(); }
    ado::TDataSet* DataSet() const { return model_->DataSet(); }
    DataSetModel* Model() const { return model_; }

    // Explicit columns; a width given here replaces one set earlier for the same field.
    void SetColumns(const QList<TColumn>& columns);
    int ColumnCount() const { return model_->columnCount(); }
    ado::TField* ColumnField(int column) const { return model_->FieldOf(column); }
    int ColumnWidth(int column) const { return columnWidth(column); }
    void SetColumnWidth(int column, int width) { setColumnWidth(column, width); }
    // A grid that shows a single column lets it take the grid's whole width; with more
    // columns each keeps its own width. Called after columns are hidden or shown.
    void FitSingleColumn();
    // The selected column and its field.
    int SelectedIndex() const;
    void SetSelectedIndex(int column);
    ado::TField* SelectedField() const { return ColumnField(SelectedIndex()); }
    // The title of a column: caption (empty = display label), bold, colour.
    void SetColumnTitle(int column, const QString& caption, bool bold, const QColor& colour) {
        model_->SetTitle(column, caption, bold, colour);
    }
    QString ColumnTitle(int column) const {
        return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }

    // Editing in place (dgEditing); off makes the grid read-only.
    void SetEditing(bool on);
    bool Editing() const { return !model_->ReadOnly; }
    // New rows typed into the grid itself, as data grids do: Insert inserts one. Off by
    // default: a form whose rows are added by its navigator (with its rights) leaves it off.
    bool DodavanjeRedova = false;
    // The data set's current row is also the grid's selection (a list of one choice). Off where
    // the rows the user marks are the choice (a click, Ctrl + click, "select all"): the row the
    // data set stands on is then only the current row, never chosen by itself.
    bool OznaciTekuciRed = true;

    // Hooks of the forms.
    std::function<void(TDBGridCell&)> OnDrawColumnCell;
    std::function<void(QKeyEvent*)> OnKeyUp;
    std::function<void(QKeyEvent*)> OnKeyPress;
    std::function<void()> OnColExit;
    std::function<void()> OnColEnter;
    std::function<void(QMouseEvent*)> OnMouseUp;

    // Paints one cell; descendants extend it (the default calls OnDrawColumnCell).
    virtual void DrawColumnCell(TDBGridCell& cell);

protected:
    virtual void ColEnter();
    virtual void ColExit();
    // Answers true when the key is swallowed.
    virtual bool KeyDown(QKeyEvent* e);
    virtual void KeyPress(QKeyEvent* e);
    virtual void KeyUp(QKeyEvent* e);

    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyboardSearch(const QString&) override {}
    // The column being left while ColExit runs (the selected column otherwise).
    int LeftColumn() const { return lastColumn_; }
    void resizeColumns();

private:
    void followDataSet(int row);
    void rememberWidth(int column, int width);
    DataSetModel* model_;
    QHash<QString, int> widths_;  // set by forms or the user, by lower-case field name
    QList<int> skriveniKljucevi_; // the key columns this grid hid itself, by position
    bool sizing_ = false;         // from a model reset until resizeColumns has applied widths
    bool syncing_ = false;
    int lastColumn_ = 0;
};

} // namespace framework
