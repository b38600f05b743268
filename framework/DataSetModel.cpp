/*
 * Presents a data set to Qt views as a table. Observer turns the data set's notifications into
 * model resets, repaints of single rows and currentRowChanged; rows_ and lastCurrent_ hold what
 * the view was last told, so that a later event can be compared with it. A cell read goes from the
 * column through FieldOf to a field, then through ValueAt or TextAt to the value. Edits go the
 * other way through setData, which writes into the current row only.
 */
#include "framework/DataSetModel.h"

#include "framework/Guard.h"
#include "framework/NatpisPolja.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"

namespace framework {

namespace {
// A number field, whose edit format (a FormatFloat mask) sets its text in the cell editor.
bool JeBrojcano(const ado::TField& f) {
    switch (f.DataType()) {
    case ado::ftSmallint:
    case ado::ftInteger:
    case ado::ftLargeint:
    case ado::ftFloat:
    case ado::ftBCD:
    case ado::ftCurrency:
        return true;
    default:
        return false;
    }
}
} // namespace

struct DataSetModel::Observer : ado::DataSetObserver {
    DataSetModel* m;
    explicit Observer(DataSetModel* model) : m(model) {}
    void dataSetChanged() override { m->reset(); }
    void layoutChanged() override {
        m->rebuildColumns();
        m->reset();
    }
    // A state change can alter the number of loaded rows, and a repaint can't tell the view that.
    // With rows_ at 10 and 11 rows now loaded the model is reset; with 10 and 10 only the current
    // row is repainted. A closed data set resets in either case.
    void stateChanged() override {
        ado::TDataSet* ds = m->DataSet();
        const int rows = ds && ds->Active() ? ds->LoadedRecordCount() : 0;
        if (rows != m->rows_ || (ds && !ds->Active()))
            m->reset();
        else if (m->currentRow() >= 0)
            emit m->dataChanged(m->index(m->currentRow(), 0),
                                m->index(m->currentRow(), m->columnCount() - 1));
        emit m->currentRowChanged(m->currentRow());
    }
    // Both rows are repainted because the source of their cells swaps: the row left behind is now
    // read by row number, the new one through the fields. lastCurrent_ is the only record of the
    // old row, so it is read before it is overwritten.
    void recordMoved() override {
        const int prev = m->lastCurrent_;
        const int cur = m->currentRow();
        m->lastCurrent_ = cur;
        const int last = m->columnCount() - 1;
        if (prev >= 0 && prev < m->rows_)
            emit m->dataChanged(m->index(prev, 0), m->index(prev, last));
        if (cur >= 0)
            emit m->dataChanged(m->index(cur, 0), m->index(cur, last));
        emit m->currentRowChanged(cur);
    }
    void fieldChanged(ado::TField*) override {
        const int cur = m->currentRow();
        if (cur >= 0)
            emit m->dataChanged(m->index(cur, 0), m->index(cur, m->columnCount() - 1));
    }
    // The data source goes away before the model: forget it, show no rows.
    void dataSourceDestroyed(ado::TDataSource* source) override {
        if (m->dataSource_ != source)
            return;
        // Cleared first: DataSet() then gives null, so the two calls below drop the automatic
        // columns and set rows_ to 0, and the destructor won't call into a source that is gone.
        m->dataSource_ = nullptr;
        m->rebuildColumns();
        m->reset();
    }
};

DataSetModel::DataSetModel(QObject* parent)
    : QAbstractTableModel(parent), observer_(std::make_unique<Observer>(this)) {}

// The source holds a bare pointer to the observer, so it must be told before observer_ is freed.
DataSetModel::~DataSetModel() {
    if (dataSource_)
        dataSource_->removeObserver(observer_.get());
}

ado::TDataSet* DataSetModel::DataSet() const {
    return dataSource_ ? dataSource_->DataSet() : nullptr;
}

// The old source lets go of the observer before the new one takes it, so one source at most
// notifies this model. Null detaches it and leaves no rows.
void DataSetModel::SetDataSource(ado::TDataSource* ds) {
    if (dataSource_)
        dataSource_->removeObserver(observer_.get());
    dataSource_ = ds;
    if (dataSource_)
        dataSource_->addObserver(observer_.get());
    rebuildColumns();
    reset();
}

void DataSetModel::SetColumns(const QList<TColumn>& columns) {
    beginResetModel();
    columns_ = columns;
    // From here on rebuildColumns returns at once, so a change of source or of layout keeps these
    // columns, even when the list given was empty.
    explicitColumns_ = true;
    endResetModel();
}

void DataSetModel::rebuildColumns() {
    if (explicitColumns_)
        return;
    columns_.clear();
    ado::TDataSet* ds = DataSet();
    if (!ds)
        return;
    // The caption stays empty so that headerData asks the field for its title on each call.
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i).Visible())
            columns_.append(TColumn{ds->Fields(i).FieldName(), {}, false, Qt::black, 0});
}

void DataSetModel::reset() {
    beginResetModel();
    // The data set may have had no fields when the source was set; while there are no columns,
    // each reset tries again.
    if (!explicitColumns_ && columns_.isEmpty())
        rebuildColumns();
    ado::TDataSet* ds = DataSet();
    // The rows read so far: the rest of a list still on its way comes with a later reset.
    rows_ = ds && ds->Active() ? ds->LoadedRecordCount() : 0;
    lastCurrent_ = currentRow();
    endResetModel();
    emit currentRowChanged(lastCurrent_);
}

// RecNo counts from 1 and model rows from 0: RecNo 3 is row 2. A RecNo of 0 gives -1, the same "no
// row" as a closed data set.
int DataSetModel::currentRow() const {
    ado::TDataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return -1;
    return ds->RecNo() - 1;
}

// The field is looked up by name on each call and not kept, so no pointer outlives a change of the
// fields. The result can be null, and callers test it.
ado::TField* DataSetModel::FieldOf(int column) const {
    ado::TDataSet* ds = DataSet();
    if (!ds || column < 0 || column >= columns_.size())
        return nullptr;
    return ds->FindField(columns_[column].FieldName);
}

void DataSetModel::SetTitle(int column, const QString& caption, bool bold, const QColor& colour) {
    if (column < 0 || column >= columns_.size())
        return;
    TColumn& c = columns_[column];
    c.TitleCaption = caption;
    c.TitleBold = bold;
    c.TitleColor = colour;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// Needs a data set and a field that belongs to it, since the other rows are read by the field's
// index. data() meets this: FieldOf gives no field without a data set.
QVariant DataSetModel::ValueAt(int row, const ado::TField& f) const {
    ado::TDataSet* ds = DataSet();
    if (row == currentRow())
        return f.Value();
    return ds->ValueAt(row, f.Index());
}

QString DataSetModel::TextAt(int row, const ado::TField& f) const {
    ado::TDataSet* ds = DataSet();
    // Amounts are tested before the row, so that they are formatted alike in the current row and
    // in the others. The flag is true for display; data() passes false for the text to edit.
    if (JeIznos(f))
        return TekstIznosa(ValueAt(row, f), true);
    if (row == currentRow())
        return f.DisplayText();
    return ds->DisplayTextAt(row, f.Index());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    ado::TField* f = FieldOf(index.column());
    // An invalid index has column -1, for which FieldOf gives null, so it ends here too.
    if (!f || index.row() >= rows_)
        return {};
    // Views call this while painting, and an exception must not pass through Qt's event handling;
    // a cell that fails to read is shown empty.
    try {
        const bool boolean = f->DataType() == ado::ftBoolean;
        switch (role) {
        case Qt::DisplayRole:
            // A boolean has no text: the check box drawn from CheckStateRole stands for it.
            return boolean ? QVariant() : QVariant(TextAt(index.row(), *f));
        case Qt::EditRole:
            if (JeIznos(*f))
                return TekstIznosa(ValueAt(index.row(), *f), false);
            if (!f->EditFormat().isEmpty() && JeBrojcano(*f)) {
                const QVariant v = ValueAt(index.row(), *f);
                if (v.isNull())
                    return QString();
                // Currency goes to its own formatter as it is, not by way of a double, which can't
                // hold every decimal fraction exactly.
                if (v.metaType() == QMetaType::fromType<rtl::Currency>())
                    return ado::text::formatCurrencyMask(f->EditFormat(), v.value<rtl::Currency>());
                return ado::text::formatFloatMask(f->EditFormat(), v.toDouble());
            }
            return index.row() == currentRow() ? f->Text() : TextAt(index.row(), *f);
        case Qt::CheckStateRole:
            if (boolean)
                return ValueAt(index.row(), *f).toBool() ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::TextAlignmentRole:
            switch (f->DataType()) {
            case ado::ftSmallint:
            case ado::ftInteger:
            case ado::ftLargeint:
            case ado::ftFloat:
            case ado::ftBCD:
            case ado::ftCurrency:
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            default:
                return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
            }
        default:
            return {};
        }
    } catch (const std::exception&) {
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || section < 0 || section >= columns_.size())
        return QAbstractTableModel::headerData(section, o, role);
    const TColumn& c = columns_[section];
    switch (role) {
    case Qt::DisplayRole: {
        // The title is taken in this order: the caption set for the column, the field's own, and
        // the bare field name when there is no field to ask.
        if (!c.TitleCaption.isEmpty())
            return c.TitleCaption;
        ado::TField* f = FieldOf(section);
        return f ? NatpisPolja(*f) : NatpisPolja(c.FieldName);
    }
    case Qt::FontRole: {
        QFont font;
        font.setBold(c.TitleBold);
        return font;
    }
    case Qt::ForegroundRole:
        return c.TitleColor;
    default:
        return {};
    }
}

// The flags depend on the column alone. A row other than the current one looks just as editable,
// and it is setData that refuses it.
Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    ado::TField* f = FieldOf(index.column());
    if (!f || ReadOnly || f->ReadOnly() || f->Calculated())
        return fl;
    if (f->DataType() == ado::ftBoolean)
        return fl | Qt::ItemIsUserCheckable;
    // A lookup column needs three things to be editable: the LookupEditing callback is set, it
    // answers true, and the field has a lookup data set. Other fields pass at once.
    if (!f->Lookup() || (LookupEditing && LookupEditing() && f->LookupDataSet))
        fl |= Qt::ItemIsEditable;
    return fl;
}

// Emits no dataChanged of its own; the repaint comes by way of Observer::fieldChanged.
bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    ado::TField* f = FieldOf(index.column());
    if (!f || index.row() != currentRow())
        return false;
    bool ok = false;
    Guard([&] {
        ado::TDataSet* ds = DataSet();
        if (!ado::InEditModes(ds->State()))
            dataSource_->Edit();
        // Edit() may leave the state as it was without an error, so the state is asked again
        // before anything is written.
        if (!ado::InEditModes(ds->State()))
            return;
        if (role == Qt::CheckStateRole)
            f->SetAsBoolean(value.toInt() == Qt::Checked);
        else if (role == Qt::EditRole)
            f->SetAsString(value.toString());
        else
            return;
        // Set last, so that a write that throws is not reported as done.
        ok = true;
    });
    return ok;
}

} // namespace framework
