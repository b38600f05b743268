/*
 * Passes data source notifications on to the callbacks of one control, and the control's wish to
 * edit back to the data source. Observer is registered with one source at a time, and changing the
 * source or the field name refreshes the control at once. The field is looked up anew on each
 * call, so no pointer to it is kept.
 */
#include "framework/FieldLink.h"

#include "platform/ado/TDataSource.h"

namespace framework {

struct FieldLink::Observer : ado::DataSetObserver {
    FieldLink* l;
    explicit Observer(FieldLink* link) : l(link) {}
    void dataSetChanged() override { l->events_.refresh(); }
    // A missing callback falls back to refresh, which has no fallback of its own: it must be set,
    // since calling an empty std::function throws.
    void recordMoved() override { (l->events_.recordMoved ? l->events_.recordMoved : l->events_.refresh)(); }
    void stateChanged() override {
        (l->events_.stateChanged ? l->events_.stateChanged : l->events_.refresh)();
    }
    void layoutChanged() override { l->events_.refresh(); }
    void fieldChanged(ado::TField* f) override {
        // A null field names none in particular, so this one may have changed too.
        if (!f || f == l->Field())
            l->events_.refresh();
    }
    void updateRecord() override {
        if (l->events_.updateRecord)
            l->events_.updateRecord();
    }
    void dataSourceDestroyed(ado::TDataSource* source) override {
        if (l->dataSource_ == source)
            l->dataSource_ = nullptr;
    }
};

FieldLink::FieldLink(Events events)
    : events_(std::move(events)), observer_(std::make_unique<Observer>(this)) {}

FieldLink::~FieldLink() {
    if (dataSource_)
        dataSource_->removeObserver(observer_.get());
}

void FieldLink::SetDataSource(ado::TDataSource* ds) {
    if (dataSource_)
        dataSource_->removeObserver(observer_.get());
    dataSource_ = ds;
    if (dataSource_)
        dataSource_->addObserver(observer_.get());
    events_.refresh();
}

void FieldLink::SetDataField(const QString& name) {
    dataField_ = name;
    events_.refresh();
}

ado::TDataSet* FieldLink::DataSet() const {
    return dataSource_ ? dataSource_->DataSet() : nullptr;
}

// Null while the data set is closed, even if it has a field of that name.
ado::TField* FieldLink::Field() const {
    ado::TDataSet* ds = DataSet();
    return ds && ds->Active() ? ds->FindField(dataField_) : nullptr;
}

bool FieldLink::Editing() const {
    ado::TDataSet* ds = DataSet();
    return ds && ado::InEditModes(ds->State());
}

bool FieldLink::Edit() {
    if (Editing())
        return true;
    if (!dataSource_)
        return false;
    try {
        dataSource_->Edit();
    } catch (...) {
        events_.refresh();
        throw;
    }
    // Edit() can return without an error and still leave the data set in its old state, so success
    // is read from the state.
    if (Editing())
        return true;
    events_.refresh();
    return false;
}

} // namespace framework
