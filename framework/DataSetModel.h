#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <functional>
#include <memory>

namespace ado {
class TDataSet;
class TDataSource;
class TField;
} // namespace ado

namespace framework {

// One column of a data grid: a field of the data set and its title.
struct TColumn {
    QString FieldName;
    QString TitleCaption; // empty: the field's display label
    bool TitleBold = false;
    QColor TitleColor = Qt::black;
    int Width = 0; // 0: from the field's display width
};

// A Qt table model over a data set, read through the data set's random access so that no
// row is copied: every cell is read when the view paints it. The current row is read
// through the fields (it may hold an edit in progress).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(QObject* parent = nullptr);
    ~DataSetModel() override;

    void SetDataSource(ado::TDataSource* ds);
    ado::TDataSource* DataSource() const { return dataSource_; }
    ado::TDataSet* DataSet() const;

    // Explicit columns; without them every visible field is a column.
    void SetColumns(const QList<TColumn>& columns);
    QList<TColumn>& Columns() { return columns_; }
    bool HasExplicitColumns() const { return explicitColumns_; }
    ado::TField* FieldOf(int column) const;
    void SetTitle(int column, const QString& caption, bool bold, const QColor& colour);
    bool ReadOnly = false;
    // Whether lookup columns are edited in place by a pick list (else they are not editable).
    std::function<bool()> LookupEditing;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Value of a field at a row (the current row through the field).
    QVariant ValueAt(int row, const ado::TField& f) const;
    QString TextAt(int row, const ado::TField& f) const;

signals:
    // The data set's cursor moved or its rows were replaced: the view follows.
    void currentRowChanged(int row);

private:
    struct Observer;
    void rebuildColumns();
    void reset();
    int currentRow() const;

    ado::TDataSource* dataSource_ = nullptr;
    std::unique_ptr<Observer> observer_;
    QList<TColumn> columns_;
    bool explicitColumns_ = false;
    int rows_ = 0;
    int lastCurrent_ = -1;
};

} // namespace framework
