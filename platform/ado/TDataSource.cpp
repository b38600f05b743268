/*
 * Relays the events of a data set to registered observers, then to two optional callbacks.
 * SetDataSet keeps the link two-way by registering this object with the data set, which reports
 * back through notify. Observers may come and go while notify runs: removal blanks a slot, and the
 * list is compacted once the outermost call ends.
 */
#include "platform/ado/TDataSource.h"

#include <algorithm>

namespace ado {

TDataSource::TDataSource(TDataSet* dataSet) {
    SetDataSet(dataSet);
}

TDataSource::~TDataSource() {
    // Switched off first, so that detaching on the next line sends no layout or data events.
    Enabled = false;
    SetDataSet(nullptr);
    // The loop runs over a copy and the member is emptied first, so an observer that answers with
    // removeObserver finds no entry and disturbs nothing.
    const std::vector<DataSetObserver*> observers = observers_;
    observers_.clear();
    for (DataSetObserver* o : observers)
        if (o)
            o->dataSourceDestroyed(this);
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet_ == dataSet)
        return;
    if (dataSet_)
        dataSet_->removeDataSource(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->addDataSource(this);
    notify(LayoutChanged, nullptr);
    notify(DataSetChanged, nullptr);
}

void TDataSource::Edit() {
    if (AutoEdit && dataSet_ && dataSet_->State() == dsBrowse)
        dataSet_->Edit();
}

void TDataSource::addObserver(DataSetObserver* o) {
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end())
        observers_.push_back(o);
}

void TDataSource::removeObserver(DataSetObserver* o) {
    auto it = std::find(observers_.begin(), observers_.end(), o);
    if (it != observers_.end())
        *it = nullptr; // compacted after the current notification
    observersChanged_ = true;
    if (notifying_ == 0) {
        observers_.erase(std::remove(observers_.begin(), observers_.end(), nullptr), observers_.end());
        observersChanged_ = false;
    }
}

void TDataSource::notify(Event e, TField* field) {
    if (!Enabled)
        return;
    ++notifying_;
    // A destructor lowers the count, so this happens even when a callback throws. Nested calls
    // leave blanked slots alone, because compacting would shift the entries under an outer loop's
    // index.
    struct Guard {
        TDataSource* ds;
        ~Guard() {
            if (--ds->notifying_ == 0 && ds->observersChanged_) {
                ds->observers_.erase(std::remove(ds->observers_.begin(), ds->observers_.end(), nullptr),
                                     ds->observers_.end());
                ds->observersChanged_ = false;
            }
        }
    } guard{this};
    // Indexed, with the size read again each round: a callback that adds an observer may
    // reallocate the vector, and the newcomer still hears this event.
    for (size_t i = 0; i < observers_.size(); ++i) {
        DataSetObserver* o = observers_[i];
        if (!o)
            continue;
        switch (e) {
        case DataSetChanged:
            o->dataSetChanged();
            break;
        case RecordMoved:
            o->recordMoved();
            break;
        case StateChanged:
            o->stateChanged();
            break;
        case LayoutChanged:
            o->layoutChanged();
            break;
        case FieldChanged:
            o->fieldChanged(field);
            break;
        case UpdateRecord:
            o->updateRecord();
            break;
        }
    }
    if ((e == DataSetChanged || e == RecordMoved || e == FieldChanged) && OnDataChange)
        OnDataChange(*this, e == FieldChanged ? field : nullptr);
    if (e == StateChanged && OnStateChange)
        OnStateChange(*this);
}

} // namespace ado
