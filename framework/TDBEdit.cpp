#include "framework/TDBEdit.h"

#include "framework/Guard.h"
#include "platform/ado/TDataSource.h"

namespace framework {

struct TDBEdit::Observer : ado::DataSetObserver {
    TDBEdit* e;
    explicit Observer(TDBEdit* edit) : e(edit) {}
    void dataSetChanged() override { e->refresh(); }
    void recordMoved() override {
        e->modified_ = false;
        e->refresh();
    }
    void stateChanged() override {
        ado::TDataSet* ds = e->BoundDataSet();
        if (!ds || !ado::InEditModes(ds->State()))
            e->modified_ = false;
        e->refresh();
    }
    void layoutChanged() override { e->refresh(); }
    void fieldChanged(ado::TField* f) override {
        if (!f || f == e->Field())
            e->refresh();
    }
    void updateRecord() override { e->UpdateRecord(); }
};

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), observer_(std::make_unique<Observer>(this)) {
    connect(this, &QLineEdit::textEdited, this, [this] { Guard([this] { edited(); }); });
}

TDBEdit::~TDBEdit() {
    if (dataSource_)
        dataSource_->removeObserver(observer_.get());
}

void TDBEdit::SetDataSource(ado::TDataSource* ds) {
    if (dataSource_)
        dataSource_->removeObserver(observer_.get());
    dataSource_ = ds;
    if (dataSource_)
        dataSource_->addObserver(observer_.get());
    refresh();
}

void TDBEdit::SetDataField(const QString& name) {
    dataField_ = name;
    refresh();
}

ado::TDataSet* TDBEdit::BoundDataSet() const {
    return dataSource_ ? dataSource_->DataSet() : nullptr;
}

ado::TField* TDBEdit::Field() const {
    ado::TDataSet* ds = BoundDataSet();
    return ds && ds->Active() ? ds->FindField(dataField_) : nullptr;
}

void TDBEdit::refresh() {
    if (modified_)
        return;
    ado::TField* f = Field();
    const QString text = f ? f->Text() : QString();
    if (text != QLineEdit::text())
        setText(text);
}

void TDBEdit::edited() {
    ado::TDataSet* ds = BoundDataSet();
    if (!ds || !Field())
        return;
    if (!ado::InEditModes(ds->State())) {
        const QString typed = text();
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
        setText(typed);
    }
    modified_ = true;
}

void TDBEdit::UpdateRecord() {
    if (!modified_)
        return;
    ado::TField* f = Field();
    modified_ = false;
    if (f && ado::InEditModes(f->DataSet()->State()))
        f->SetAsString(text());
}

void TDBEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    Guard([this] { UpdateRecord(); });
}

} // namespace framework
