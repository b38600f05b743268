#include "framework/TDBCheckBox.h"

#include "framework/Guard.h"
#include "platform/ado/TDataSource.h"

namespace framework {

struct TDBCheckBox::Observer : ado::DataSetObserver {
    TDBCheckBox* c;
    explicit Observer(TDBCheckBox* box) : c(box) {}
    void dataSetChanged() override { c->refresh(); }
    void recordMoved() override { c->refresh(); }
    void stateChanged() override { c->refresh(); }
    void layoutChanged() override { c->refresh(); }
    void fieldChanged(ado::TField* f) override {
        if (!f || f == c->Field())
            c->refresh();
    }
};

TDBCheckBox::TDBCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), observer_(std::make_unique<Observer>(this)) {
    connect(this, &QCheckBox::clicked, this,
            [this](bool checked) { Guard([this, checked] { clicked(checked); }); });
}

TDBCheckBox::~TDBCheckBox() {
    if (dataSource_)
        dataSource_->removeObserver(observer_.get());
}

void TDBCheckBox::SetDataSource(ado::TDataSource* ds) {
    if (dataSource_)
        dataSource_->removeObserver(observer_.get());
    dataSource_ = ds;
    if (dataSource_)
        dataSource_->addObserver(observer_.get());
    refresh();
}

void TDBCheckBox::SetDataField(const QString& name) {
    dataField_ = name;
    refresh();
}

ado::TDataSet* TDBCheckBox::BoundDataSet() const {
    return dataSource_ ? dataSource_->DataSet() : nullptr;
}

ado::TField* TDBCheckBox::Field() const {
    ado::TDataSet* ds = BoundDataSet();
    return ds && ds->Active() ? ds->FindField(dataField_) : nullptr;
}

void TDBCheckBox::refresh() {
    if (refreshing_)
        return;
    ado::TField* f = Field();
    const bool on = f && !f->IsNull() && f->AsBoolean();
    if (on != isChecked()) {
        refreshing_ = true;
        setChecked(on);
        refreshing_ = false;
    }
}

void TDBCheckBox::clicked(bool checked) {
    ado::TDataSet* ds = BoundDataSet();
    if (!ds || !Field()) {
        refresh();
        return;
    }
    if (!ado::InEditModes(ds->State())) {
        try {
            dataSource_->Edit();
        } catch (...) {
            refresh();
            throw;
        }
        if (!ado::InEditModes(ds->State())) {
            refresh();
            return;
        }
    }
    Field()->SetAsBoolean(checked);
    refresh();
}

} // namespace framework
