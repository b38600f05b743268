#pragma once

#include "platform/ado/TDataSet.h"

#include <functional>
#include <vector>

namespace ado {

class TField;

// What a bound control or grid model hears from the data set behind a data source.
// All calls come on the thread that drives the data set; none while controls are
// disabled (EnableControls then sends one dataSetChanged).
class DataSetObserver {
public:
    virtual ~DataSetObserver() = default;
    // Rows were replaced, added, removed or rewritten (open, requery, post, delete,
    // filter, EnableControls).
    virtual void dataSetChanged() {}
    // The cursor moved to another row.
    virtual void recordMoved() {}
    // The state changed (inactive, browse, edit, insert).
    virtual void stateChanged() {}
    // The fields changed (open, close, visibility, labels, order).
    virtual void layoutChanged() {}
    // A field of the current record was written (after the calculated fields).
    virtual void fieldChanged(TField* field) {}
    // Before a post: write pending input into the fields.
    virtual void updateRecord() {}
    // The data source is being destroyed; it forgets this observer.
    virtual void dataSourceDestroyed(TDataSource* source) {}
};

// Connects a data set to bound controls and to detail data sets.
class TDataSource {
public:
    explicit TDataSource(TDataSet* dataSet = nullptr);
    ~TDataSource();
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    TDataSetState State() const { return dataSet_ ? dataSet_->State() : dsInactive; }
    // While false, observers hear nothing.
    bool Enabled = true;
    // Controls may put the data set into edit state when the user types.
    bool AutoEdit = true;
    // Puts the data set into edit state when AutoEdit allows it and it is browsing.
    void Edit();

    void addObserver(DataSetObserver* o);
    void removeObserver(DataSetObserver* o);

    // Events of the data source itself (field is null for a record change).
    std::function<void(TDataSource&, TField* field)> OnDataChange;
    std::function<void(TDataSource&)> OnStateChange;

    // Layer internals: the data set notifies its data sources.
    enum Event { DataSetChanged, RecordMoved, StateChanged, LayoutChanged, FieldChanged, UpdateRecord };
    void notify(Event e, TField* field);

private:
    TDataSet* dataSet_ = nullptr;
    std::vector<DataSetObserver*> observers_;
    int notifying_ = 0;
    bool observersChanged_ = false;
};

} // namespace ado
