#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace ado {
class TDataSet;
class TDataSource;
class TField;
} // namespace ado

namespace framework {

// The binding of one data-aware control to one field: the data source it watches, the
// field's name, and the data source's events turned into the control's calls. A control
// holds one and says what it does when the field may show another value, when the row
// moves, when the state changes and before a post. A data source destroyed first is
// forgotten.
class FieldLink {
public:
    struct Events {
        std::function<void()> refresh = {};      // show the field's value again
        std::function<void()> recordMoved = {};  // another row is current (default: refresh)
        std::function<void()> stateChanged = {}; // browse, edit, insert ... (default: refresh)
        std::function<void()> updateRecord = {}; // before a post: write pending input
    };

    explicit FieldLink(Events events);
    ~FieldLink();
    FieldLink(const FieldLink&) = delete;
    FieldLink& operator=(const FieldLink&) = delete;

    void SetDataSource(ado::TDataSource* ds);
    ado::TDataSource* DataSource() const { return dataSource_; }
    void SetDataField(const QString& name);
    const QString& DataField() const { return dataField_; }

    // The data set of the data source; the field of the current row when it is open.
    ado::TDataSet* DataSet() const;
    ado::TField* Field() const;
    // The data set is being edited or inserted.
    bool Editing() const;
    // Puts the data set into edit state as the data source allows it; false (after a
    // refresh) when it stays as it was. An error refreshes the control and goes on.
    bool Edit();

private:
    struct Observer;
    Events events_;
    ado::TDataSource* dataSource_ = nullptr;
    std::unique_ptr<Observer> observer_;
    QString dataField_;
};

} // namespace framework
