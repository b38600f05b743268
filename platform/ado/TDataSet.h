#pragma once

#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TField.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QObject;
#include <vector>

namespace ado {

// How deep parentheses and NOT may nest in a Filter text.
inline constexpr int kFilterMaxDepth = 200;
// A text as a Filter literal: in single quotes, a quote doubled; backslashes stay as they are.
QString QuotedFilterStr(const QString& text);

class TDataSource;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsFilter };
inline bool InEditModes(TDataSetState s) {
    return s == dsEdit || s == dsInsert;
}

// What an OnPostError / OnDeleteError handler answers: raise the error (daFail, the
// default), abort silently (daAbort) or try the operation again (daRetry).
enum TDataAction { daFail, daAbort, daRetry };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

// A position in a data set that survives scrolling, filtering and posting (not a requery).
using TBookmark = qint64;
constexpr TBookmark kNoBookmark = -1;

using TDataSetNotifyEvent = std::function<void(TDataSet&)>;
using TDataSetErrorEvent = std::function<void(TDataSet&, EDatabaseError&, TDataAction&)>;
using TFilterRecordEvent = std::function<void(TDataSet&, bool& accept)>;

// A row source with a cursor, a state machine, fields and events, modelled on the data
// sets the screens were written for:
// - states inactive, browse, edit and insert; leaving a modified row (scrolling,
//   requerying, closing, inserting elsewhere) posts it, an unmodified one is cancelled;
// - every Before* handler may throw EAbort to veto the operation (a silent abort);
// - a failed post leaves the record in edit state;
// - calculated fields are recomputed on every read of a record and after every write to
//   a data field, before that field's OnChange;
// - Filter text (a small expression language) and OnFilterRecord hide rows;
// - DisableControls holds back the notifications to data sources (bound controls and
//   detail data sets) until the matching EnableControls.
class TDataSet {
public:
    TDataSet(const void* owner, const QString& name);
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    // Component identity: the owning window (any pointer used as a key) and the name.
    const void* Owner() const { return owner_; }
    // The owner as an object, where it is one (a window's own queries): who acts while the data
    // set's changes and their handlers run (ActingScope).
    const QObject* OwnerObject() const { return ownerObject_; }
    void SetOwnerObject(const QObject* owner) { ownerObject_ = owner; }
    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    int Tag = 0;
    // The class name, e.g. "TADOQuery" (the cross-window refresh takes plain queries only).
    virtual QString ClassName() const { return "TDataSet"; }

    // Opening and closing.
    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return state_; }

    // Navigation. BOF is true right after Open and First; EOF after moving past the end.
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    bool IsEmpty() const;
    // Rows visible through the filter (the row being inserted included).
    int RecordCount() const;
    // The rows visible so far, without waiting: while the key list of rows read on demand is
    // still on its way, the first rows alone (RecordCount waits for the list).
    int LoadedRecordCount() const;
    // 1-based number of the current row, 0 without one.
    int RecNo() const;
    void SetRecNo(int recNo);
    // The 1-based position of the row being read: the one whose calculated fields are being
    // computed or that a grid reads by position; otherwise RecNo(). 0 when there is none.
    int RowRecNo() const;

    // Editing.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Posts a modified row, cancels an unmodified one (what leaving the row does).
    void CheckBrowseMode();
    // Asks the bound controls to write their pending input into the fields.
    void UpdateRecord();
    bool Modified() const { return modified_; }
    virtual bool CanModify() const { return !readOnly_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool ro) { readOnly_ = ro; }

    // Re-reads all rows and returns to the current row (by key where there is one).
    void Refresh();

    // Fields.
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TField& Fields(int i) const { return *fields_[i]; }
    const std::vector<std::unique_ptr<TField>>& FieldList() const { return fields_; }
    TField* FindField(const QString& name) const;
    TField& FieldByName(const QString& name) const;
    QStringList GetFieldNames() const;
    // A calculated field filled by OnCalcFields; kept across Close and Open.
    TField& AddCalculatedField(const QString& name, TFieldType type, int size = 0);
    // A lookup field; kept across Close and Open.
    TField& AddLookupField(const QString& name, TFieldType type, const QString& keyFields,
                           TDataSet* lookupDataSet, const QString& lookupKeyFields,
                           const QString& lookupResultField);

    // Searching. Locate moves to the first matching row (options: case-insensitive,
    // prefix); keyFields names several fields separated by ';' with values a QVariantList.
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = 0);
    // The resultFields value (a QVariantList for several) of the first matching row, without
    // moving; null when none matches.
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);

    // Filtering. The Filter grammar: comparisons = <> < > <= >= between fields and
    // literals ('text', numbers with '.', unquoted or quoted dates dd.MM.yyyy), X = NULL and
    // X <> NULL as null tests, IS [NOT] NULL, [NOT] LIKE with % and _ (case-insensitive),
    // AND, OR, NOT and parentheses (at most kFilterMaxDepth deep). LIKE takes time in
    // proportion to value and pattern length, never more. An invalid filter raises
    // EDatabaseError and leaves filtering off. A text value goes into a filter through
    // QuotedFilterStr (never the SQL quoting: a filter knows no E'...' form).
    const QString& Filter() const { return filterText_; }
    void SetFilter(const QString& filter);
    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);
    // Move to the first/next/prior/last row that matches the Filter text and OnFilterRecord,
    // whether or not Filtered is on.
    bool FindFirst();
    bool FindNext();
    bool FindPrior();
    bool FindLast();

    // Bookmarks.
    TBookmark GetBookmark() const;
    void GotoBookmark(TBookmark bookmark);
    bool BookmarkValid(TBookmark bookmark) const;

    // Notifications to data sources.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }
    // Field layout changes (visibility, labels, formats, widths, order) made between these
    // reach the data sources as one layout change at the outermost end, and only if there was
    // one; every other notification goes out as it comes (TFieldLayoutBatch holds a pair).
    void BeginFieldLayout();
    void EndFieldLayout();

    // Random access for grids: values and texts of any visible row (0-based) without
    // moving the cursor.
    QVariant ValueAt(int row, int fieldIndex) const;
    QString DisplayTextAt(int row, int fieldIndex) const;

    // Events: assignable and replaceable at run time.
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeRefresh, AfterRefresh;
    TDataSetNotifyEvent OnCalcFields, OnNewRecord;
    TDataSetErrorEvent OnPostError, OnDeleteError, OnEditError;
    TFilterRecordEvent OnFilterRecord;

    // Layer internals (fields and data sources call these).
    QVariant fieldValue(const TField& f) const;
    QVariant fieldOldValue(const TField& f) const;
    void setFieldValue(TField& f, const QVariant& value);
    void addDataSource(TDataSource* ds);
    void removeDataSource(TDataSource* ds);
    void fieldLayoutChanged();
    int indexOfField(const TField* f) const;
    void moveField(TField* f, int index);

    struct Store;

protected:
    // What a concrete data set supplies: its rows (open/requery), writing a record back,
    // deleting it and re-reading one row.
    virtual void doOpenCursor() = 0;
    virtual void doCloseCursor() {}
    virtual void doPostRecord(bool inserting) = 0;
    virtual void doDeleteRecord() = 0;
    // Refuses a save or delete before anything is written, e.g. while another window holds the
    // connection's transaction; called with the data set's changes as the acting work.
    virtual void checkWrite() const {}
    // Called by doOpenCursor with the rows read: binds the fields (kept by name across
    // reopens) to the columns.
    void bindStore(std::unique_ptr<Store> store);
    // Requery keeping the state machine: re-reads rows, cursor to the first row.
    void reloadRows(bool keepPosition);
    virtual bool forwardOnly() const { return false; }
    // Takes in the key list of rows read on demand, waiting for it while it is on its way:
    // whatever needs more than the first rows calls this first. Logically const (the rows
    // stay the same rows).
    void settleRows() const;
    // Set while doOpenCursor is to read the rows whole.
    bool readWhole_ = false;
    void notifyDataSetChanged();
    void checkActive() const;
    void fire(const TDataSetNotifyEvent& e) {
        if (e)
            e(*this);
    }

    // The rows and the record being edited, for the concrete data sets.
    struct EditBuffer;
    Store& store() const { return *store_; }
    EditBuffer* editBuffer() const { return edit_.get(); }

private:
    friend class TDataSource;
    friend class TField;
    struct FilterState;

    void setState(TDataSetState s);
    void dataEvent(int event, TField* field = nullptr);
    void moveTo(int pos, bool fireEvents);
    int currentRowId() const;
    int rowIdAt(int pos) const;
    void rebuildVisible();
    bool rowPassesFilter(int rowId);
    void calculateRow(int rowId) const;
    void invalidateCalc();
    QVariant storedValue(int rowId, const TField& f) const;
    QVariant calcValue(int rowId, const TField& f) const;
    QVariant lookupValue(int rowId, const TField& f) const;
    void recomputeCurrentCalc();
    bool matchRow(int rowId, const std::vector<TField*>& fields, const QVariantList& values,
                  TLocateOptions options) const;
    bool find(bool fromStart, bool forward);
    // Position of the first visible row whose field equals the value, through an index:
    // -1 none, -2 the index cannot answer (search by scanning).
    int indexedPosition(const TField& f, const QVariant& value) const;
    // Runs a database write; on failure asks the handler whether to raise, abort or retry.
    void runWithErrorHandler(const TDataSetErrorEvent& handler, const std::function<void()>& write);
    void beginInsert(bool atEnd);

    const void* owner_;
    const QObject* ownerObject_ = nullptr;
    QString name_;
    TDataSetState state_ = dsInactive;
    bool bof_ = true;
    bool eof_ = true;
    bool modified_ = false;
    bool readOnly_ = false;
    int pos_ = -1; // position in the visible rows
    int disableCount_ = 0;
    bool pendingChange_ = false;
    bool pendingLayout_ = false;
    int fieldLayoutHold_ = 0;
    bool fieldLayoutHeld_ = false;
    std::vector<std::unique_ptr<TField>> fields_;
    // The fields by their case-folded names (the first of a name), by their own spellings and
    // their positions, built when a name or a position is first looked up after the fields
    // changed: screens and grids look fields and their positions up per cell.
    mutable QHash<QString, TField*> fieldsByName_;
    mutable QHash<QString, TField*> fieldsBySpelling_;
    mutable QHash<const TField*, int> fieldPositions_;
    mutable bool fieldsByNameValid_ = false;
    void indexFields() const;
    std::unique_ptr<Store> store_;
    std::unique_ptr<EditBuffer> edit_;
    std::unique_ptr<FilterState> filter_;
    QString filterText_;
    bool filtered_ = false;
    std::vector<TDataSource*> dataSources_;
    mutable int calcOverrideRow_ = -2; // row whose calculated fields are being computed
};

// The field layout changes made while it lives go to the data set's grids and controls as one
// (BeginFieldLayout/EndFieldLayout): a screen hiding or titling many fields lays its grid out once.
class TFieldLayoutBatch {
public:
    explicit TFieldLayoutBatch(TDataSet& dataSet) : dataSet_(dataSet) { dataSet_.BeginFieldLayout(); }
    ~TFieldLayoutBatch() { dataSet_.EndFieldLayout(); }
    TFieldLayoutBatch(const TFieldLayoutBatch&) = delete;
    TFieldLayoutBatch& operator=(const TFieldLayoutBatch&) = delete;

private:
    TDataSet& dataSet_;
};

} // namespace ado
