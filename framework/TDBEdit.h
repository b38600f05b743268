#pragma once

#include <QLineEdit>
#include <memory>

namespace ado {
class TDataSet;
class TDataSource;
class TField;
} // namespace ado

namespace framework {

// A control bound to one field of a data set; the base forms find the control of a field
// through this (focus after a save error, refresh after a scroll).
class TDataAware {
public:
    virtual ~TDataAware() = default;
    virtual ado::TDataSet* BoundDataSet() const = 0;
    virtual QString BoundFieldName() const = 0;
    virtual bool BoundReadOnly() const { return false; }
};

// An edit bound to a field through a data source: shows the field's text of the current
// row; typing puts the data set into edit state (as the data source allows) and the text
// is written into the field when the control is left or the row is posted.
class TDBEdit : public QLineEdit, public TDataAware {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* parent = nullptr);
    ~TDBEdit() override;

    void SetDataSource(ado::TDataSource* ds);
    ado::TDataSource* DataSource() const { return dataSource_; }
    void SetDataField(const QString& name);
    const QString& DataField() const { return dataField_; }
    ado::TField* Field() const;

    ado::TDataSet* BoundDataSet() const override;
    QString BoundFieldName() const override { return dataField_; }
    bool BoundReadOnly() const override { return isReadOnly(); }

    // Writes pending input into the field.
    void UpdateRecord();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct Observer;
    void refresh();
    void edited();

    ado::TDataSource* dataSource_ = nullptr;
    std::unique_ptr<Observer> observer_;
    QString dataField_;
    bool modified_ = false;
};

} // namespace framework
