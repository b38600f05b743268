#pragma once

#include "framework/FieldLink.h"

#include <QLineEdit>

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

    void SetDataSource(ado::TDataSource* ds) { link_.SetDataSource(ds); }
    ado::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataField(const QString& name) { link_.SetDataField(name); }
    const QString& DataField() const { return link_.DataField(); }
    ado::TField* Field() const { return link_.Field(); }

    ado::TDataSet* BoundDataSet() const override { return link_.DataSet(); }
    QString BoundFieldName() const override { return link_.DataField(); }
    bool BoundReadOnly() const override { return isReadOnly(); }

    // Writes pending input into the field.
    void UpdateRecord();

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void refresh();
    void edited();

    bool modified_ = false;
    FieldLink link_;
};

} // namespace framework
