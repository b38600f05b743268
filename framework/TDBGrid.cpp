/*
 * Shows the rows of a data set in a table view and keeps the view's current row and the data set's
 * record number in step. A move in the view goes through currentChanged to the data set; a move in
 * the data set comes back through the model to followDataSet, and syncing_ keeps one from setting
 * off the other. CellDelegate paints the cells through the grid's drawing hook and edits lookup
 * columns by a pick list. Column widths are settled after a model reset, where sizing_ keeps the
 * program's own resizing apart from the user's, which is remembered by field name.
 */
#include "framework/TDBGrid.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/TDataSource.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace framework {

namespace {
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(TDBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const int row = index.row();
        DataSetModel* m = grid_->Model();
        // The hook gets a reader that fetches other fields at the painted row, not at the data
        // set's current record, so a cell can be coloured by another column of its own row. An
        // unknown name gives an empty QVariant.
        TDBGridCell cell{painter,
                         opt,
                         row,
                         index.column(),
                         m->FieldOf(index.column()),
                         (option.state & QStyle::State_Selected) != 0,
                         [m, row](const QString& name) -> QVariant {
                             ado::TDataSet* ds = m->DataSet();
                             ado::TField* f = ds ? ds->FindField(name) : nullptr;
                             return f ? m->ValueAt(row, *f) : QVariant();
                         }};
        Guard([&] { grid_->DrawColumnCell(cell); });
        // Handled means the hook drew the whole cell; otherwise opt is drawn in the view's style.
        if (cell.Handled)
            return;
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    }

    // Lookup columns are edited by a pick list of the lookup data set's result values.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        ado::TField* f = grid_->Model()->FieldOf(index.column());
        if (!f || !f->Lookup() || !f->LookupDataSet)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* list = new QComboBox(parent);
        ado::TDataSet* l = f->LookupDataSet;
        // One entry per lookup record, in record order and with equal texts kept, because
        // setModelData takes the entry's index as the record's index. An inactive lookup data set
        // gives an empty list, from which nothing is written.
        if (ado::TField* result = l->Active() ? l->FindField(f->LookupResultField) : nullptr)
            for (int r = 0; r < l->RecordCount(); ++r)
                list->addItem(l->DisplayTextAt(r, result->Index()));
        return list;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* list = qobject_cast<QComboBox*>(editor);
        ado::TField* f = grid_->Model()->FieldOf(index.column());
        if (!list || !f)
            return QStyledItemDelegate::setEditorData(editor, index);
        list->setCurrentIndex(list->findText(f->Text()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* list = qobject_cast<QComboBox*>(editor);
        ado::TField* f = grid_->Model()->FieldOf(index.column());
        if (!list || !f || !f->Lookup())
            return QStyledItemDelegate::setModelData(editor, model, index);
        const int row = list->currentIndex();
        Guard([&] {
            ado::TDataSet* l = f->LookupDataSet;
            ado::TDataSet* ds = f->DataSet();
            if (row < 0 || !l)
                return;
            // The pick list shows the result field, but the key is what is stored: the third
            // entry, index 2, reads the key of the lookup's record at index 2 and puts it into the
            // row's KeyFields field.
            const QVariant key = l->ValueAt(row, l->FieldByName(f->LookupKeyFields).Index());
            if (!ado::InEditModes(ds->State()))
                grid_->DataSource()->Edit();
            ds->FieldByName(f->KeyFields).SetValue(key);
        });
    }

private:
    TDBGrid* grid_;
};
} // namespace

TDBGrid::TDBGrid(QWidget* parent) : QTableView(parent), model_(new DataSetModel(this)) {
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    setSortingEnabled(false);
    setWordWrap(false);
    SetEditing(true);
    connect(model_, &DataSetModel::currentRowChanged, this, &TDBGrid::followDataSet);
    // Set before the reset so that sections resized while the columns change are not taken for the
    // user's widths; resizeColumns, run when the reset is done, clears it.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { sizing_ = true; });
    connect(model_, &QAbstractItemModel::modelReset, this, &TDBGrid::resizeColumns);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { rememberWidth(column, width); });
}

void TDBGrid::SetDataSource(ado::TDataSource* ds) {
    model_->SetDataSource(ds);
    resizeColumns();
}

void TDBGrid::SetColumns(const QList<TColumn>& columns) {
    // A width given by the caller replaces the remembered one, which would otherwise win in
    // resizeColumns. A column without a width keeps what the user last set.
    for (const TColumn& c : columns)
        if (c.Width > 0)
            widths_.remove(c.FieldName.toLower());
    model_->SetColumns(columns);
}

void TDBGrid::rememberWidth(int column, int width) {
    // A hidden section reports 0; while the model resets the sections still hold the
    // widths of the columns that stood there before.
    if (sizing_ || width <= 0 || column < 0 || column >= model_->Columns().size())
        return;
    // Keyed by field name in lower case, so the width follows the field when its column moves or
    // the columns are set anew.
    widths_.insert(model_->Columns()[column].FieldName.toLower(), width);
}

namespace {
// The characters a column of the field needs without a width of its own.
int sirinaPolja(const ado::TField& f) {
    if (f.DisplayWidth() > 0)
        return f.DisplayWidth();
    switch (f.DataType()) {
    case ado::ftBCD:
    case ado::ftCurrency:
    case ado::ftFloat:
        return 12; // "1.234.567,89"
    case ado::ftSmallint:
    case ado::ftInteger:
    case ado::ftLargeint:
        return 6;
    case ado::ftDate:
        return 11;
    case ado::ftDateTime:
        return 17;
    case ado::ftBoolean:
        return 4;
    default:
        // A field with a size is held between 4 and 30 characters: size 2 gives 4, size 50 gives
        // 30. Size 0 gives 20.
        return f.Size() > 0 ? qBound(4, f.Size(), 30) : 20;
    }
}
} // namespace

void TDBGrid::resizeColumns() {
    sizing_ = true;
    // A key column of a grid without columns of its own is hidden below: its rows are not read.
    const bool kljuceviSkriveni = !model_->HasExplicitColumns();
    for (int c = 0; c < model_->columnCount(); ++c) {
        const TColumn& col = model_->Columns()[c];
        // The remembered width comes first, then the column's own; only when both are missing is
        // the column measured.
        int w = widths_.value(col.FieldName.toLower(), col.Width);
        if (w <= 0) {
            ado::TField* f = model_->FieldOf(c);
            const int znak = fontMetrics().horizontalAdvance(QLatin1Char('0'));
            // The wider of the field's characters and the heading, each with a margin. With digits
            // 7 pixels wide, an integer column without a display width needs 6 * 7 + 8 = 50, but a
            // heading of 60 pixels makes it 72.
            w = qMax(znak * (f ? sirinaPolja(*f) : 10) + 8,
                     fontMetrics().horizontalAdvance(
                         model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) +
                         12);
            // Wide enough for the values of the first rows, up to forty characters.
            // A check box column shows no text. The rows' texts are read from the column's field
            // found once, not looked up again for every cell; a text that cannot be read is shown
            // empty, as the grid's cell shows it.
            if (f && f->DisplayWidth() <= 0 && !(kljuceviSkriveni && f->DataType() == ado::ftGuid)) {
                const int najvise = qMax(w, znak * 40 + 12);
                const int redova = f->DataType() == ado::ftBoolean ? 0 : qMin(model_->rowCount(), 100);
                const QFontMetrics mjere = fontMetrics();
                // Stops as soon as the cap is reached, so one long text spares reading the rest.
                // The cap is never below the heading's width, so the qMin after the loop does not
                // cut the heading.
                for (int r = 0; r < redova && w < najvise; ++r) {
                    QString tekst;
                    try {
                        tekst = model_->TextAt(r, *f);
                    } catch (const std::exception&) {
                    }
                    w = qMax(w, mjere.horizontalAdvance(tekst) + 12);
                }
                w = qMin(w, najvise);
            }
        }
        setColumnWidth(c, w);
    }
    // A key (GUID) says nothing to the reader: shown only where a screen names its columns.
    // The view keeps hidden positions over a reset: a position hidden for a key that now
    // holds another field is shown again; columns hidden by the screens stay as they are.
    for (int c : std::as_const(skriveniKljucevi_))
        if (c < model_->columnCount())
            setColumnHidden(c, false);
    skriveniKljucevi_.clear();
    if (!model_->HasExplicitColumns())
        for (int c = 0; c < model_->columnCount(); ++c)
            if (ado::TField* f = model_->FieldOf(c); f && f->DataType() == ado::ftGuid) {
                setColumnHidden(c, true);
                skriveniKljucevi_.append(c);
            }
    // Counts visible columns, so it must follow the hiding of keys, and it runs while sizing_ is
    // still set, so the widths it changes at once are not remembered.
    FitSingleColumn();
    sizing_ = false;
}

// A lone visible column is stretched over the view. Every section gets its mode set anew, so a
// column stretched earlier becomes resizable again once a call finds two visible.
void TDBGrid::FitSingleColumn() {
    int vidljivi = 0, jedini = -1;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!isColumnHidden(c)) {
            ++vidljivi;
            jedini = c;
        }
    QHeaderView* h = horizontalHeader();
    for (int c = 0; c < model_->columnCount(); ++c)
        h->setSectionResizeMode(c, vidljivi == 1 && c == jedini ? QHeaderView::Stretch
                                                                : QHeaderView::Interactive);
}

// Sets the model's flag and the view's triggers together, so that the view opens no editor by
// itself over a read-only model.
void TDBGrid::SetEditing(bool on) {
    model_->ReadOnly = !on;
    setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

int TDBGrid::SelectedIndex() const {
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? cur.column() : lastColumn_;
}

void TDBGrid::SetSelectedIndex(int column) {
    if (column < 0 || column >= model_->columnCount())
        return;
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    if (row >= 0) {
        // With syncing_ set, currentChanged stops before its column events, so ColExit and
        // ColEnter are called once, below.
        syncing_ = true;
        setCurrentIndex(model_->index(row, column));
        syncing_ = false;
    }
    if (column != lastColumn_) {
        ColExit();
        lastColumn_ = column;
        ColEnter();
    }
}

void TDBGrid::followDataSet(int row) {
    if (syncing_)
        return;
    syncing_ = true;
    // Stays in the column the user was in, held within the columns there are: column 5 of a grid
    // cut to three becomes 2.
    int column = qBound(0, lastColumn_, qMax(0, model_->columnCount() - 1));
    // A hidden column (the key of a pick list) is never scrolled to: the row is shown by its
    // first visible column instead.
    for (int c = 0; isColumnHidden(column) && c < model_->columnCount(); ++c)
        column = c;
    if (row >= 0 && row < model_->rowCount()) {
        const QModelIndex idx = model_->index(row, column);
        selectionModel()->setCurrentIndex(idx, OznaciTekuciRed ? QItemSelectionModel::ClearAndSelect |
                                                                     QItemSelectionModel::Rows
                                                               : QItemSelectionModel::NoUpdate);
        scrollTo(idx);
    } else {
        selectionModel()->clearCurrentIndex();
    }
    syncing_ = false;
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (syncing_ || !current.isValid())
        return;
    ado::TDataSet* ds = DataSet();
    // Rows count from 0 and record numbers from 1: view row 4 is record 5. A mere column change in
    // the current row skips the move.
    if (ds && ds->Active() && current.row() != ds->RecNo() - 1) {
        // Keeps followDataSet from moving the view while SetRecNo is still running.
        syncing_ = true;
        Guard([&] { ds->SetRecNo(current.row() + 1); });
        syncing_ = false;
        // The move may have been refused (a vetoed post), or the rows replaced on the way
        // (a post requeries): the view follows the data set's row once the move is over.
        QMetaObject::invokeMethod(
            this,
            [this] {
                ado::TDataSet* d = DataSet();
                if (d && d->Active() && currentIndex().row() != d->RecNo() - 1)
                    followDataSet(d->RecNo() - 1);
            },
            Qt::QueuedConnection);
        // The data set did not go to the chosen row, so no column events are raised for a cell the
        // view is about to leave.
        if (ds->RecNo() - 1 != current.row())
            return;
    }
    if (current.column() != lastColumn_) {
        Guard([&] { ColExit(); });
        lastColumn_ = current.column();
        Guard([&] { ColEnter(); });
    }
}

void TDBGrid::DrawColumnCell(TDBGridCell& cell) {
    if (OnDrawColumnCell)
        OnDrawColumnCell(cell);
}

void TDBGrid::ColEnter() {
    if (OnColEnter)
        OnColEnter();
}

void TDBGrid::ColExit() {
    if (OnColExit)
        OnColExit();
}

// Returning true swallows the key before the grid's own handling.
bool TDBGrid::KeyDown(QKeyEvent*) {
    return false;
}

void TDBGrid::KeyPress(QKeyEvent* e) {
    if (OnKeyPress)
        OnKeyPress(e);
}

void TDBGrid::KeyUp(QKeyEvent* e) {
    if (OnKeyUp)
        OnKeyUp(e);
}

void TDBGrid::keyPressEvent(QKeyEvent* e) {
    bool swallowed = false;
    Guard([&] { swallowed = KeyDown(e); });
    if (swallowed)
        return;
    ado::TDataSet* ds = DataSet();
    // While a cell editor is open Escape is left to the view; otherwise it cancels the row's edit
    // or insert.
    if (e->key() == Qt::Key_Escape && ds && ado::InEditModes(ds->State()) && state() != EditingState) {
        Guard([&] { ds->Cancel(); });
        return;
    }
    // Ctrl+Delete deletes the current row after a question, as data grids do.
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) && Editing() && ds &&
        ds->Active() && !ds->IsEmpty() && ds->CanModify()) {
        Guard([&] {
            if (AskYesNo(QStringLiteral("Obrisati zapis?")) == QMessageBox::Yes)
                ds->Delete();
        });
        return;
    }
    if (DodavanjeRedova && e->key() == Qt::Key_Insert && e->modifiers() == Qt::NoModifier && Editing() &&
        ds && ds->Active() && ds->CanModify() && state() != EditingState) {
        Guard([&] { ds->Insert(); });
        return;
    }
    QTableView::keyPressEvent(e);
    // Keys without text, such as the arrows, do not reach OnKeyPress; the others do after the view
    // has handled them.
    if (!e->text().isEmpty())
        Guard([&] { KeyPress(e); });
}

void TDBGrid::keyReleaseEvent(QKeyEvent* e) {
    QTableView::keyReleaseEvent(e);
    Guard([&] { KeyUp(e); });
}

void TDBGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    if (OnMouseUp)
        Guard([&] { OnMouseUp(e); });
}

} // namespace framework
