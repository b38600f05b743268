#pragma once

#include "framework/TDBEdit.h"

#include <QCheckBox>
#include <memory>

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

    void SetDataSource(ado::TDataSource* ds);
    ado::TDataSource* DataSource() const { return dataSource_; }
    void SetDataField(const QString& name);
    const QString& DataField() const { return dataField_; }
    ado::TField* Field() const;

    ado::TDataSet* BoundDataSet() const override;
    QString BoundFieldName() const override { return dataField_; }

private:
    struct Observer;
    void refresh();
    void clicked(bool checked);

    ado::TDataSource* dataSource_ = nullptr;
    std::unique_ptr<Observer> observer_;
    QString dataField_;
    bool refreshing_ = false;
};

} // namespace framework
