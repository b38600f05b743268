#pragma once

#include "framework/TDBEdit.h"

#include <QCheckBox>

namespace framework {

// A check box bound to a Boolean (bit) field through a data source: ticked when the field
// is 1, unticked when it is 0 or NULL. A click puts the data set into edit state (as the
// data source allows) and writes 1 or 0 into the field at once, so field-change rules run
// on the click.
class TDBCheckBox : public QCheckBox, public TDataAware {
    Q_OBJECT
public:
    explicit TDBCheckBox(const QString& text = {}, QWidget* parent = nullptr);
    ~TDBCheckBox() override;

    void SetDataSource(ado::TDataSource* ds) { link_.SetDataSource(ds); }
    ado::TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataField(const QString& name) { link_.SetDataField(name); }
    const QString& DataField() const { return link_.DataField(); }
    ado::TField* Field() const { return link_.Field(); }

    ado::TDataSet* BoundDataSet() const override { return link_.DataSet(); }
    QString BoundFieldName() const override { return link_.DataField(); }

private:
    void refresh();
    void clicked(bool checked);

    bool refreshing_ = false;
    FieldLink link_;
};

} // namespace framework
