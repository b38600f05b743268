/*
 * Keeps a current position over a store of rows and moves it between closed, browsing, editing and
 * inserting. Field reads go through fieldValue, which takes the row from currentRowId: normally
 * the cursor's row, but scans, filters and calculations override it for a while to read another
 * row without moving. Writes to data fields land in an edit buffer, which stays apart from the
 * stored row until Post hands over to doPostRecord. Work that needs the whole list of rows, or
 * that holds on to a row id, calls settleRows first, because the arrival of the key list renumbers
 * the rows. Attached data sources hear of changes through dataEvent, which holds them back while
 * the controls are disabled.
 */
#include "platform/ado/TDataSet.h"

#include "platform/ado/ActingScope.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/detail/Filter.h"
#include "platform/ado/detail/Pg.h"
#include "platform/ado/detail/Store.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ado {

// The compiled filter is kept between rebuilds and used again while both the text and the store
// are those it was compiled for; rebuildVisible compares the two and compiles anew when either
// differs.
struct TDataSet::FilterState {
    QString compiledText;
    std::unique_ptr<detail::FilterExpr> expr;
    const void* layout = nullptr; // field list the expression was compiled against
};

namespace {

// True for a text of blanks only (a filter text that filters nothing), without a copy: asked
// for every row a filter passes over.
bool isBlank(const QString& text) {
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    // An empty text gets here too and counts as blank.
    return true;
}

// The data set's name goes in front of the text when it has one. The empty second argument stands
// where the value errors of setFieldValue pass an SQL state.
EDatabaseError dataSetError(const TDataSet& ds, const QString& text) {
    return EDatabaseError(ds.Name().isEmpty() ? text : ds.Name() + ": " + text, {}, ErrorCategory::DataSet);
}

// Restores a value when the scope ends (also when a handler throws).
template <typename T> class Restore {
public:
    // The old value is taken before the new one is written. Nested uses unwind in reverse order:
    // an override going from -2 to 5 to 9 comes back as 5 and then as -2, so a calculation may
    // start inside a scan.
    Restore(T& ref, T value) : ref_(ref), old_(ref) { ref_ = value; }
    ~Restore() { ref_ = old_; }

private:
    T& ref_;
    T old_;
};

// While the key list of rows read on demand is on its way after a full first page, more rows
// than those read may come (a first page that is not full is every row there is).
bool moreRowsToCome(const TDataSet::Store* s) {
    // A closed data set passes a null store here and gets false, so callers such as RecordCount
    // need no test of their own.
    return s && s->onDemand && s->onDemand->waitingForKeys() &&
           s->onDemand->rowCount() >= OnDemandRows::kFirstPage;
}

} // namespace

TDataSet::TDataSet(const void* owner, const QString& name)
    : owner_(owner), name_(name), filter_(std::make_unique<FilterState>()) {
    registry::add(this);
}

// The loop walks a copy of the list, since a source that is detached may take itself out of
// dataSources_ during the walk.
TDataSet::~TDataSet() {
    registry::remove(this);
    for (TDataSource* ds : std::vector<TDataSource*>(dataSources_))
        ds->SetDataSet(nullptr);
}

// ---- notifications ----

void TDataSet::addDataSource(TDataSource* ds) {
    // A source attached twice keeps one entry and so hears each event once.
    if (std::find(dataSources_.begin(), dataSources_.end(), ds) == dataSources_.end())
        dataSources_.push_back(ds);
}

void TDataSet::removeDataSource(TDataSource* ds) {
    dataSources_.erase(std::remove(dataSources_.begin(), dataSources_.end(), ds), dataSources_.end());
}

// The state, position and row changes of this class pass through here, so this is the one place
// where disabled controls hold events back.
void TDataSet::dataEvent(int event, TField* field) {
    // The search index maps key texts to row ids of the visible rows, so it is dropped as soon as
    // the rows change. This comes before the test for disabled controls: a Locate made while they
    // are disabled must not use an index of the old rows.
    if (event == TDataSource::DataSetChanged && store_)
        store_->index.clear();
    // Held events are not queued; what is remembered is that something happened and whether the
    // layout was touched. EnableControls then sends a fixed set of events in their place.
    if (disableCount_ > 0) {
        if (event == TDataSource::LayoutChanged)
            pendingLayout_ = true;
        pendingChange_ = true;
        return;
    }
    // A copy is walked because a notified source may lead to others being attached or detached.
    for (TDataSource* ds : std::vector<TDataSource*>(dataSources_))
        ds->notify(static_cast<TDataSource::Event>(event), field);
}

void TDataSet::notifyDataSetChanged() {
    dataEvent(TDataSource::DataSetChanged);
}

void TDataSet::fieldLayoutChanged() {
    // Between BeginFieldLayout and EndFieldLayout any number of changes is folded into a single
    // event, sent by the outermost End.
    if (fieldLayoutHold_ > 0) {
        fieldLayoutHeld_ = true;
        return;
    }
    // A closed data set sends nothing here, as Open announces the layout itself.
    if (Active())
        dataEvent(TDataSource::LayoutChanged);
}

void TDataSet::BeginFieldLayout() {
    ++fieldLayoutHold_;
}

void TDataSet::EndFieldLayout() {
    // The tests depend on their order: a surplus End returns before the counter is lowered. With
    // two holds open the first End lowers 2 to 1 and returns, the second reaches 0 and sends the
    // event if a change was held.
    if (fieldLayoutHold_ == 0 || --fieldLayoutHold_ > 0 || !fieldLayoutHeld_)
        return;
    fieldLayoutHeld_ = false;
    fieldLayoutChanged();
}

void TDataSet::DisableControls() {
    ++disableCount_;
}

void TDataSet::EnableControls() {
    // A surplus call is ignored, so the counter cannot go below zero.
    if (disableCount_ == 0)
        return;
    if (--disableCount_ == 0) {
        // The flags are copied and cleared before any event goes out, because a handler may
        // disable the controls again and raise them anew. The layout event goes first, so that
        // listeners rebuild their columns before they read rows.
        const bool layout = pendingLayout_;
        pendingLayout_ = pendingChange_ = false;
        if (layout)
            dataEvent(TDataSource::LayoutChanged);
        dataEvent(TDataSource::StateChanged);
        if (Active())
            dataEvent(TDataSource::DataSetChanged);
    }
}

// Listeners hear of real changes of state alone. Code that must not notify yet, such as Open and
// the calculation of a row, assigns state_ directly instead.
void TDataSet::setState(TDataSetState s) {
    if (state_ == s)
        return;
    state_ = s;
    dataEvent(TDataSource::StateChanged);
}

// ---- fields ----

void TDataSet::indexFields() const {
    // The maps hold raw pointers and positions into fields_. Code that adds, drops or moves a
    // field has to clear fieldsByNameValid_, otherwise look-ups return stale positions or
    // destroyed fields.
    if (fieldsByNameValid_)
        return;
    fieldsByName_.clear();
    fieldsBySpelling_.clear();
    fieldPositions_.clear();
    for (size_t i = 0; i < fields_.size(); ++i) {
        const TField* f = fields_[i].get();
        const QString key = f->FieldName().toCaseFolded();
        // Of several fields with the same name the first wins: for a query with two ID columns, a
        // look-up of "id" gives the leftmost.
        if (!fieldsByName_.contains(key))
            fieldsByName_.insert(key, fields_[i].get());
        fieldPositions_.insert(f, static_cast<int>(i));
    }
    // A name as a field spells it finds the first field of that name in any case, as the
    // case-blind look-up does; other spellings are folded first.
    for (const auto& f : fields_)
        if (!fieldsBySpelling_.contains(f->FieldName()))
            fieldsBySpelling_.insert(f->FieldName(), fieldsByName_.value(f->FieldName().toCaseFolded()));
    fieldsByNameValid_ = true;
}

TField* TDataSet::FindField(const QString& name) const {
    indexFields();
    // A name spelled as the field spells it is found without building a folded copy. An unknown
    // name ends in null, which FieldByName turns into an error.
    if (const auto it = fieldsBySpelling_.constFind(name); it != fieldsBySpelling_.constEnd())
        return it.value();
    return fieldsByName_.value(name.toCaseFolded(), nullptr);
}

TField& TDataSet::FieldByName(const QString& name) const {
    if (TField* f = FindField(name))
        return *f;
    throw dataSetError(*this, QString("Field '%1' not found").arg(name));
}

QStringList TDataSet::GetFieldNames() const {
    QStringList out;
    for (const auto& f : fields_)
        out << f->FieldName();
    return out;
}

int TDataSet::indexOfField(const TField* f) const {
    indexFields();
    // A field that does not belong to this data set gives -1, which moveField takes as nothing to
    // do.
    return fieldPositions_.value(f, -1);
}

void TDataSet::moveField(TField* f, int index) {
    const int from = indexOfField(f);
    if (from < 0)
        return;
    // The index is the place the field has after the move: in A B C D, moving A to 2 gives B C A
    // D. The clamp keeps the insert within the list, which is one shorter after the erase. The
    // field's binding is untouched, so it still reads the same column.
    index = std::clamp(index, 0, FieldCount() - 1);
    auto owned = std::move(fields_[from]);
    fields_.erase(fields_.begin() + from);
    fields_.insert(fields_.begin() + index, std::move(owned));
    fieldsByNameValid_ = false;
    fieldLayoutChanged();
}

// Gives the new field the next free slot in each row's list of calculated values: the third
// calculated field gets slot 2. This holds because bindStore carries calculated fields over and
// drops data fields alone, so slots stay unique.
TField& TDataSet::AddCalculatedField(const QString& name, TFieldType type, int size) {
    if (FindField(name))
        throw dataSetError(*this, QString("Duplicate field name '%1'").arg(name));
    auto f = std::make_unique<TField>(this, name, fkCalculated, type, size);
    int slotCount = 0;
    for (const auto& g : fields_)
        if (g->FieldKind() == fkCalculated)
            ++slotCount;
    f->binding().calcSlot = slotCount;
    fields_.push_back(std::move(f));
    fieldsByNameValid_ = false;
    // Rows calculated earlier have lists without the new slot, so they are dropped and calculated
    // again when read.
    invalidateCalc();
    return *fields_.back();
}

// The field has neither a column nor a slot: its value is searched for at every read by
// lookupValue. Key names are separated by semicolons and pair up by order with those of the lookup
// data set, which is held by a plain pointer and not owned.
TField& TDataSet::AddLookupField(const QString& name, TFieldType type, const QString& keyFields,
                                 TDataSet* lookupDataSet, const QString& lookupKeyFields,
                                 const QString& lookupResultField) {
    if (FindField(name))
        throw dataSetError(*this, QString("Duplicate field name '%1'").arg(name));
    auto f = std::make_unique<TField>(this, name, fkLookup, type);
    f->KeyFields = keyFields;
    f->LookupDataSet = lookupDataSet;
    f->LookupKeyFields = lookupKeyFields;
    f->LookupResultField = lookupResultField;
    fields_.push_back(std::move(f));
    fieldsByNameValid_ = false;
    return *fields_.back();
}

// Takes ownership of a filled store in four steps: pair its columns with the present data fields,
// rebuild the field list if the pairing is not complete, copy the column descriptions into the
// fields, then install the store with a new generation and all rows in their natural order.
void TDataSet::bindStore(std::unique_ptr<Store> store) {
    // Keep the TField objects of names that stay (their labels, formats and handlers
    // survive a reopen); drop data fields of columns that are gone.
    std::vector<TField*> matched(store->columns.size(), nullptr);
    int dataFields = 0;
    for (const auto& g : fields_)
        if (g->FieldKind() == fkData)
            ++dataFields;
    // When the count and the names agree, the field list is left as it is, so an order set by
    // moveField survives the reopen. Otherwise the data fields go back to the order of the
    // columns.
    bool sameLayout = dataFields == static_cast<int>(store->columns.size());
    for (size_t c = 0; c < store->columns.size(); ++c) {
        // A field already paired is passed over, so two columns of the same name get two different
        // fields, in order.
        for (const auto& g : fields_)
            if (g->FieldKind() == fkData &&
                g->FieldName().compare(store->columns[c].name, Qt::CaseInsensitive) == 0 &&
                std::find(matched.begin(), matched.end(), g.get()) == matched.end()) {
                matched[c] = g.get();
                break;
            }
        sameLayout = sameLayout && matched[c];
    }
    std::vector<std::unique_ptr<TField>> next;
    if (!sameLayout) {
        // Data fields in the order of the columns, then the calculated and lookup fields.
        for (size_t c = 0; c < store->columns.size(); ++c) {
            const ColumnInfo& col = store->columns[c];
            std::unique_ptr<TField> f;
            // Fields already moved into the new list leave null entries behind, hence the test of
            // g here and in the loop below.
            for (auto& g : fields_)
                if (g && g.get() == matched[c])
                    f = std::move(g);
            if (!f)
                f = std::make_unique<TField>(this, col.name, fkData, col.type, col.size);
            matched[c] = f.get();
            next.push_back(std::move(f));
        }
        for (auto& g : fields_)
            if (g && g->FieldKind() != fkData)
                next.push_back(std::move(g));
        // Data fields whose column is gone are still in the old list and are destroyed by this
        // assignment, so pointers to them must not be used after a reopen with other columns.
        fields_ = std::move(next);
        fieldsByNameValid_ = false;
    }
    for (size_t c = 0; c < store->columns.size(); ++c) {
        const ColumnInfo& col = store->columns[c];
        TField* f = matched[c];
        f->setDataType(col.type);
        f->SetSize(col.size);
        auto& b = f->binding();
        // This is the index into the store's columns, not the field's place in fields_; the two
        // part ways once a field is moved.
        b.column = static_cast<int>(c);
        b.typeOid = col.typeOid;
        b.typmod = col.typmod;
        b.tableOid = col.tableOid;
        b.tableColumn = col.tableColumn;
        b.baseColumn = col.baseColumn;
        b.writable = col.writable;
        f->setOrigin(col.tableOid ? col.baseColumn : QString());
        f->SetRequired(!col.nullable);
    }
    // The counter is shared by all data sets, so no two stores carry the same number and a
    // bookmark taken from an earlier store is recognised as foreign.
    static std::atomic<qint64> generations{0};
    store->generation = ++generations;
    store_ = std::move(store);
    // Row ids count the rows of the result first and the store's own rows after them: 100 result
    // rows and 2 own ones give the ids 0 to 101.
    store_->order.resize(store_->resultRows + store_->owned.size());
    for (size_t i = 0; i < store_->order.size(); ++i)
        store_->order[i] = static_cast<int>(i);
    // A new store may be given the address of the old one, and the comparison in rebuildVisible
    // would then take the old expression for current.
    filter_->layout = nullptr;
}

// ---- values ----

int TDataSet::rowIdAt(int pos) const {
    // A position counts the visible rows and shifts with filters, inserts and deletes, while a row
    // id stays with its row until the rows are read again or the key list comes in. Positions out
    // of range give -1, which readers treat as no row.
    if (!store_ || pos < 0 || pos >= store_->count())
        return -1;
    return store_->rowAt(pos);
}

int TDataSet::currentRowId() const {
    // The value -2 means that no override is set; -1 cannot serve for that, as it may itself be an
    // override saying that there is no row.
    if (calcOverrideRow_ != -2)
        return calcOverrideRow_;
    return rowIdAt(pos_);
}

QVariant TDataSet::storedValue(int rowId, const TField& f) const {
    if (rowId < 0 || !store_ || f.binding().column < 0)
        return {};
    // The row being edited is read from the buffer, so its unsaved values show at once, while
    // every other row comes from the store.
    if (edit_ && edit_->rowId == rowId)
        return edit_->values[f.binding().column];
    return store_->value(rowId, f.binding().column);
}

// Works out all calculated fields of a row in one call of the handler. The values go to the edit
// buffer when the row is being edited and to the store's cache otherwise, so Cancel can throw the
// former away.
void TDataSet::calculateRow(int rowId) const {
    int slotCount = 0;
    for (const auto& f : fields_)
        if (f->FieldKind() == fkCalculated)
            ++slotCount;
    std::vector<QVariant>& vals = (edit_ && edit_->rowId == rowId) ? edit_->calc : store_->calc[rowId];
    // The slots are filled with nulls before the handler runs. If it reads a calculated field,
    // calcValue then finds the slot present and does not start the calculation again.
    vals.assign(slotCount, QVariant());
    if (!OnCalcFields || slotCount == 0)
        return;
    auto* self = const_cast<TDataSet*>(this);
    Restore<int> row(self->calcOverrideRow_, rowId);
    // In this state setFieldValue accepts writes to calculated fields and refuses others. The
    // state is set directly, so that no source is notified for each calculated row.
    Restore<TDataSetState> st(self->state_, dsCalcFields);
    self->OnCalcFields(*self);
}

QVariant TDataSet::calcValue(int rowId, const TField& f) const {
    if (rowId < 0 || !store_)
        return {};
    // Values are calculated at the first read of a row and kept until something drops them; a list
    // too short for the slot counts as not calculated.
    const int slot = f.binding().calcSlot;
    if (edit_ && edit_->rowId == rowId) {
        if (static_cast<int>(edit_->calc.size()) <= slot)
            calculateRow(rowId);
        return slot < static_cast<int>(edit_->calc.size()) ? edit_->calc[slot] : QVariant();
    }
    auto it = store_->calc.find(rowId);
    if (it == store_->calc.end() || static_cast<int>(it->second.size()) <= slot) {
        // While this very row is being calculated, a missing slot reads as null instead of calling
        // the handler from within itself.
        if (state_ == dsCalcFields && calcOverrideRow_ == rowId)
            return {};
        calculateRow(rowId);
        it = store_->calc.find(rowId);
    }
    return slot < static_cast<int>(it->second.size()) ? it->second[slot] : QVariant();
}

QVariant TDataSet::lookupValue(int rowId, const TField& f) const {
    if (!f.LookupDataSet || !f.LookupDataSet->Active() || rowId < 0)
        return {};
    const QStringList keys = f.KeyFields.split(';', Qt::SkipEmptyParts);
    QVariantList values;
    for (const QString& k : keys) {
        const TField* kf = FindField(k.trimmed());
        if (!kf)
            return {};
        // Value reads the row currently in force, which fieldValue has fixed before calling. One
        // null key part makes the whole result null without a search.
        const QVariant v = kf->Value();
        if (v.isNull())
            return {};
        values << v;
    }
    // Lookup expects a plain value for one key field and a list for several.
    return f.LookupDataSet->Lookup(f.LookupKeyFields, values.size() == 1 ? values[0] : QVariant(values),
                                   f.LookupResultField);
}

QVariant TDataSet::fieldValue(const TField& f) const {
    const int rowId = currentRowId();
    switch (f.FieldKind()) {
    case fkCalculated:
        return calcValue(rowId, f);
    case fkLookup: {
        auto* self = const_cast<TDataSet*>(this);
        // The key fields are read through their own Value, so the row is held fixed for the time
        // of the search.
        Restore<int> row(self->calcOverrideRow_, rowId);
        return lookupValue(rowId, f);
    }
    default:
        return storedValue(rowId, f);
    }
}

// The value before the edit, read from the store past the edit buffer. A row being inserted has
// none and gives null, while calculated and lookup fields fall back to their present value.
QVariant TDataSet::fieldOldValue(const TField& f) const {
    const int rowId = currentRowId();
    if (f.FieldKind() != fkData || rowId < 0 || f.binding().column < 0)
        return fieldValue(f);
    if (edit_ && edit_->rowId == rowId && edit_->inserting)
        return {};
    return store_->value(rowId, f.binding().column);
}

// Nothing is calculated here; each row is worked out again when calcValue next needs it.
void TDataSet::invalidateCalc() {
    if (store_)
        store_->calc.clear();
    if (edit_)
        edit_->calc.clear();
}

void TDataSet::recomputeCurrentCalc() {
    // Goes by the cursor and not by an override, and calls the handler right away, so listeners
    // told afterwards of a move or a change find fresh values.
    const int rowId = rowIdAt(pos_);
    if (rowId < 0)
        return;
    if (edit_ && edit_->rowId == rowId)
        edit_->calc.clear();
    else if (!store_->calc.empty())
        store_->calc.erase(rowId);
    if (OnCalcFields)
        calculateRow(rowId);
}

void TDataSet::setFieldValue(TField& f, const QVariant& value) {
    // Inside a calculation or filter handler the value goes straight into the slot of the row
    // being visited. No event or OnChange follows on this path, so the handler cannot set itself
    // off again.
    if (state_ == dsCalcFields || state_ == dsFilter) {
        if (f.FieldKind() != fkCalculated)
            throw dataSetError(*this, QString("Field '%1' cannot be modified").arg(f.FieldName()));
        const int rowId = currentRowId();
        std::vector<QVariant>& vals = (edit_ && edit_->rowId == rowId) ? edit_->calc : store_->calc[rowId];
        const int slot = f.binding().calcSlot;
        if (static_cast<int>(vals.size()) <= slot)
            vals.resize(slot + 1);
        vals[slot] = f.convert(value);
        return;
    }
    checkActive();
    if (f.FieldKind() == fkCalculated) {
        // Programs keep form state in calculated fields of one-row parameter sets.
        const int rowId = currentRowId();
        if (rowId < 0)
            throw dataSetError(*this, "Cannot perform this operation on an empty dataset");
        // This path needs no edit mode and leaves modified_ alone, so writing a calculated field
        // does not by itself cause a post.
        std::vector<QVariant>& vals = (edit_ && edit_->rowId == rowId) ? edit_->calc : store_->calc[rowId];
        const int slot = f.binding().calcSlot;
        if (static_cast<int>(vals.size()) <= slot)
            vals.resize(slot + 1);
        vals[slot] = f.convert(value);
        dataEvent(TDataSource::FieldChanged, &f);
        if (f.OnChange)
            f.OnChange(f);
        return;
    }
    if (!InEditModes(state_))
        throw dataSetError(*this, "Dataset not in edit or insert mode");
    if (f.ReadOnly())
        throw dataSetError(*this, QString("Field '%1' cannot be modified").arg(f.FieldName()));
    if (f.FieldKind() == fkLookup) {
        // Writing a lookup field chooses the lookup row with that result and sets the keys.
        if (!f.LookupDataSet)
            throw dataSetError(*this, QString("Field '%1' cannot be modified").arg(f.FieldName()));
        // The search runs the other way round: by the result field, asking for the key fields. A
        // single key comes back as a plain value and is wrapped in a list, several come back as a
        // list already. Without a match the list yields nulls, so the keys are cleared.
        const QVariant key = f.LookupDataSet->Lookup(f.LookupResultField, value, f.LookupKeyFields);
        const QStringList keys = f.KeyFields.split(';', Qt::SkipEmptyParts);
        const QVariantList kv = keys.size() > 1 ? key.toList() : QVariantList{key};
        for (int i = 0; i < keys.size(); ++i)
            FieldByName(keys[i].trimmed()).SetValue(kv.value(i));
        return;
    }
    // A number that is not finite (a division by zero upstream) never reaches a row: the
    // server would keep it as NaN, or as nothing once converted.
    if ((value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) &&
        !std::isfinite(value.toDouble()))
        throw EDatabaseError(QString("Vrijednost polja '%1' nije konačan broj.").arg(f.FieldName()), "22003",
                             ErrorCategory::DataError);
    // The length is checked on the converted value, as that is what the row will hold. It counts
    // UTF-16 units, so a character outside the basic plane takes two. With size 10 a text of 10
    // passes and one of 11 is refused; size 0 means no limit.
    const QVariant v = f.convert(value);
    if (f.DataType() == ftString && f.Size() > 0 && v.toString().size() > f.Size())
        throw EDatabaseError(
            QString("%1: vrijednost polja '%2' je preduga (najviše %3 znakova); skratite je.")
                .arg(QString::fromUtf8(kTekstNeispravanPodatak), f.FieldName())
                .arg(f.Size()),
            "22001", ErrorCategory::DataError);
    // The handler runs before the buffer changes, so one that throws leaves the row as it was.
    if (f.OnValidate)
        f.OnValidate(f);
    const int col = f.binding().column;
    // The column is marked as set even when the new value equals the old one. Calculated fields
    // are renewed before the event, so that listeners read them in step with the new value.
    edit_->values[col] = v;
    edit_->assigned[col] = 1;
    modified_ = true;
    recomputeCurrentCalc();
    dataEvent(TDataSource::FieldChanged, &f);
    if (f.OnChange)
        f.OnChange(f);
}

QVariant TDataSet::ValueAt(int row, int fieldIndex) const {
    // Asking for a row past the first page waits for the key list, which may itself notify the
    // sources and move the cursor. A row still out of range then gives an empty value.
    if (store_ && row >= store_->count() && moreRowsToCome(store_.get()))
        settleRows();
    const int rowId = rowIdAt(row);
    if (rowId < 0 || fieldIndex < 0 || fieldIndex >= FieldCount())
        return {};
    auto* self = const_cast<TDataSet*>(this);
    // The override lets a grid read any row without moving the cursor or firing scroll events.
    Restore<int> r(self->calcOverrideRow_, rowId);
    return fields_[fieldIndex]->Value();
}

QString TDataSet::DisplayTextAt(int row, int fieldIndex) const {
    // Settles and overrides in the same way as ValueAt, but returns the text the field formats for
    // display.
    if (store_ && row >= store_->count() && moreRowsToCome(store_.get()))
        settleRows();
    const int rowId = rowIdAt(row);
    if (rowId < 0 || fieldIndex < 0 || fieldIndex >= FieldCount())
        return {};
    auto* self = const_cast<TDataSet*>(this);
    Restore<int> r(self->calcOverrideRow_, rowId);
    return fields_[fieldIndex]->DisplayText();
}

// ---- state machine ----

void TDataSet::checkActive() const {
    if (!Active())
        throw dataSetError(*this, "Cannot perform this operation on a closed dataset");
}

void TDataSet::Open() {
    if (Active())
        return;
    fire(BeforeOpen);
    doOpenCursor();
    modified_ = false;
    edit_.reset();
    invalidateCalc();
    // Assigned without setState: the sources are to hear of the new state below, once the view and
    // the position are in place.
    state_ = dsBrowse;
    try {
        rebuildVisible();
    } catch (const EDatabaseError&) {
        // A filter that fails, for example by naming a column this query lacks, is switched off
        // and the data set opens with all rows. The error is not passed on here, unlike in
        // reloadRows.
        filtered_ = false;
        store_->viewFiltered = false;
    }
    pos_ = store_->count() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = store_->count() == 0;
    recomputeCurrentCalc();
    dataEvent(TDataSource::StateChanged);
    dataEvent(TDataSource::LayoutChanged);
    dataEvent(TDataSource::DataSetChanged);
    fire(AfterOpen);
    // An empty result has no row to arrive at, so AfterScroll is left out.
    if (!IsEmpty())
        fire(AfterScroll);
}

void TDataSet::Close() {
    if (!Active())
        return;
    // A pending row is posted or cancelled first. If that post throws, the data set stays open
    // with the edit intact.
    CheckBrowseMode();
    fire(BeforeClose);
    doCloseCursor();
    edit_.reset();
    store_.reset();
    pos_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    // The state changes after the store is gone, so listeners reading fields in response find a
    // closed data set and not its last rows.
    setState(dsInactive);
    dataEvent(TDataSource::LayoutChanged);
    fire(AfterClose);
}

bool TDataSet::IsEmpty() const {
    return !store_ || store_->count() == 0;
}

int TDataSet::RecordCount() const {
    // An exact count needs the whole list, so this call can block until the keys arrive;
    // LoadedRecordCount answers without waiting. Rows hidden by a filter are not counted.
    if (moreRowsToCome(store_.get()))
        settleRows();
    return store_ && Active() ? store_->count() : 0;
}

int TDataSet::RecNo() const {
    return Active() && pos_ >= 0 ? pos_ + 1 : 0;
}

int TDataSet::RowRecNo() const {
    // Within a handler or a scan this is the number of the row being visited rather than the
    // cursor's, so a calculated field can show a running number.
    if (!Active() || calcOverrideRow_ == -2)
        return RecNo();
    if (!store_ || calcOverrideRow_ < 0)
        return 0;
    return store_->positionOf(calcOverrideRow_) + 1;
}

void TDataSet::SetRecNo(int recNo) {
    checkActive();
    // Numbers outside 1 to RecordCount are ignored without an error.
    if (recNo < 1 || recNo > RecordCount() || recNo == RecNo())
        return;
    MoveBy(recNo - RecNo());
}

void TDataSet::moveTo(int pos, bool fireEvents) {
    if (fireEvents)
        fire(BeforeScroll);
    // Callers that pass false fire the scroll events themselves and set bof_ and eof_ beforehand,
    // so handlers see them right. Those events fire even when the position stays the same, whereas
    // the calculation and RecordMoved need a real move.
    const bool moved = pos != pos_;
    pos_ = pos;
    if (moved) {
        recomputeCurrentCalc();
        dataEvent(TDataSource::RecordMoved);
    }
    if (fireEvents)
        fire(AfterScroll);
}

void TDataSet::First() {
    checkActive();
    CheckBrowseMode();
    checkActive(); // a handler of the post may have closed the data set
    fire(BeforeScroll);
    const int target = store_->count() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = store_->count() == 0;
    moveTo(target, false);
    fire(AfterScroll);
}

void TDataSet::Last() {
    checkActive();
    CheckBrowseMode();
    checkActive();
    // The last of the rows read so far need not be the last of the query.
    settleRows();
    fire(BeforeScroll);
    const int target = store_->count() - 1;
    eof_ = true;
    bof_ = store_->count() == 0;
    moveTo(target, false);
    fire(AfterScroll);
}

void TDataSet::Next() {
    MoveBy(1);
}

void TDataSet::Prior() {
    MoveBy(-1);
}

int TDataSet::MoveBy(int distance) {
    checkActive();
    if (distance < 0 && forwardOnly())
        throw dataSetError(*this, "Operation is not allowed on a forward-only cursor");
    CheckBrowseMode();
    checkActive();
    // At an end already reached, a further step that way returns 0 and fires nothing.
    if (distance == 0 || (distance > 0 && eof_) || (distance < 0 && bof_))
        return 0;
    // Only a step past the rows at hand waits for the list: with 50 rows loaded and the cursor at
    // index 49, a step of 1 waits while a step of -1 does not.
    if (distance > 0 && pos_ + distance >= store_->count() && moreRowsToCome(store_.get()))
        settleRows();
    bof_ = eof_ = false;
    fire(BeforeScroll);
    const int n = store_->count();
    int target = pos_ + distance;
    // With 10 rows and the cursor at index 7, a distance of 5 aims at 12, stops at 9, sets eof_
    // and returns 2. Next on the last row moves by 0 but sets eof_, which is what ends a loop over
    // the rows.
    if (target >= n) {
        target = n - 1;
        eof_ = true;
    }
    if (target < 0) {
        target = n > 0 ? 0 : -1;
        bof_ = true;
    }
    const int moved = target - pos_;
    moveTo(target, false);
    fire(AfterScroll);
    return moved;
}

void TDataSet::CheckBrowseMode() {
    if (!InEditModes(state_))
        return;
    // The sources first hand over what their controls still hold. This can turn modified_ on, so
    // it has to come before the choice between posting and cancelling.
    UpdateRecord();
    if (modified_)
        Post();
    else
        Cancel();
}

void TDataSet::UpdateRecord() {
    if (InEditModes(state_))
        dataEvent(TDataSource::UpdateRecord);
}

void TDataSet::Edit() {
    ActingScope acting(ownerObject_, owner_);
    checkActive();
    if (InEditModes(state_))
        return;
    // Editing an empty data set starts a new row instead.
    if (IsEmpty()) {
        Insert();
        return;
    }
    if (!CanModify())
        throw dataSetError(*this, "Cannot modify a read-only dataset.");
    // The buffer keeps a row id, and the arrival of the key list would give that id to another
    // row.
    settleRows();
    fire(BeforeEdit);
    checkActive();
    const int rowId = rowIdAt(pos_);
    auto e = std::make_unique<EditBuffer>();
    e->rowId = rowId;
    const size_t cols = store_->columns.size();
    e->values.resize(cols);
    e->assigned.assign(cols, 0);
    // The whole row is copied, because storedValue reads every column of the edited row from the
    // buffer and none from the store.
    for (size_t c = 0; c < cols; ++c)
        e->values[c] = store_->value(rowId, static_cast<int>(c));
    auto it = store_->calc.find(rowId);
    if (it != store_->calc.end())
        e->calc = it->second;
    // The buffer is in place before the state changes, so listeners told of dsEdit already read
    // from it.
    edit_ = std::move(e);
    modified_ = false;
    setState(dsEdit);
    fire(AfterEdit);
}

void TDataSet::Insert() {
    beginInsert(false);
}

void TDataSet::Append() {
    beginInsert(true);
}

// A new row before the current one (Insert) or after the last (Append).
void TDataSet::beginInsert(bool atEnd) {
    ActingScope acting(ownerObject_, owner_);
    checkActive();
    // A row still pending is settled first, as there is a single edit buffer.
    CheckBrowseMode();
    if (!CanModify())
        throw dataSetError(*this, "Cannot modify a read-only dataset.");
    settleRows();
    fire(BeforeInsert);
    fire(BeforeScroll);
    checkActive();
    // Insert takes the place of the current row and pushes it down, or place 0 when there are no
    // rows; Append goes behind the last visible row.
    const int at = atEnd ? store_->count() : std::max(pos_, 0);
    const int rowId = store_->addOwned(std::vector<Cell>(store_->columns.size()));
    // The new row is part of the view from now on, ahead of any post, which is why Cancel has to
    // take it out again.
    store_->insertRow(at, rowId);
    auto e = std::make_unique<EditBuffer>();
    e->rowId = rowId;
    e->inserting = true;
    e->values.resize(store_->columns.size());
    e->assigned.assign(store_->columns.size(), 0);
    edit_ = std::move(e);
    pos_ = at;
    bof_ = eof_ = false;
    setState(dsInsert);
    recomputeCurrentCalc();
    fire(OnNewRecord);
    // Cleared after OnNewRecord, so values filled in by that handler do not count as a change:
    // leaving a row that holds nothing but defaults cancels it instead of posting it.
    modified_ = false;
    dataEvent(TDataSource::DataSetChanged);
    fire(AfterInsert);
    fire(AfterScroll);
}

void TDataSet::runWithErrorHandler(const TDataSetErrorEvent& handler, const std::function<void()>& write) {
    for (;;) {
        try {
            write();
            return;
        } catch (EDatabaseError& e) {
            // Without a handler, or when it leaves the action alone, the error goes on to the
            // caller. daRetry runs the write again for as long as the handler asks for it, so the
            // handler has to put the cause right or give up at some point.
            TDataAction action = daFail;
            if (handler)
                handler(*this, e, action);
            if (action == daAbort)
                Abort();
            if (action != daRetry)
                throw;
        }
    }
}

void TDataSet::Post() {
    ActingScope acting(ownerObject_, owner_);
    checkActive();
    if (!InEditModes(state_))
        return;
    checkWrite();
    // The controls hand over their text before BeforePost runs, so that the handler checks the row
    // as it will be written.
    UpdateRecord();
    fire(BeforePost);
    if (!InEditModes(state_))
        return; // a handler settled the row itself
    const bool inserting = state_ == dsInsert;
    // If the write fails for good, the exception leaves the buffer and the state as they are, and
    // the user can correct the row and post again. What follows runs after a successful write
    // alone.
    runWithErrorHandler(OnPostError, [&] { doPostRecord(inserting); });
    const int rowId = edit_->rowId;
    edit_.reset();
    store_->calc.erase(rowId);
    modified_ = false;
    setState(dsBrowse);
    recomputeCurrentCalc();
    dataEvent(TDataSource::DataSetChanged);
    fire(AfterPost);
}

void TDataSet::Cancel() {
    if (!InEditModes(state_))
        return;
    ActingScope acting(ownerObject_, owner_);
    fire(BeforeCancel);
    if (!InEditModes(state_))
        return;
    const int rowId = edit_->rowId;
    const bool inserting = edit_->inserting;
    edit_.reset();
    // A new row has to leave the store again. An edited row needs nothing undone, since its
    // changes were in the buffer.
    if (inserting) {
        store_->removeRow(rowId);
        const int n = store_->count();
        // After Append on 5 rows the cursor is at 5 and comes back to 4. After Insert at 2 it
        // stays at 2, where the row that was pushed down is again.
        if (pos_ >= n)
            pos_ = n - 1;
        bof_ = pos_ <= 0;
        eof_ = n == 0;
    }
    store_->calc.erase(rowId);
    modified_ = false;
    setState(dsBrowse);
    recomputeCurrentCalc();
    dataEvent(TDataSource::DataSetChanged);
    fire(AfterCancel);
}

void TDataSet::Delete() {
    checkActive();
    // A row not yet posted does not go through doDeleteRecord; dropping it is enough.
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty())
        throw dataSetError(*this, "Cannot perform this operation on an empty dataset");
    if (!CanModify())
        throw dataSetError(*this, "Cannot modify a read-only dataset.");
    ActingScope acting(ownerObject_, owner_);
    checkWrite();
    settleRows();
    fire(BeforeDelete);
    fire(BeforeScroll);
    checkActive();
    // The delete in the database comes first, so a refusal leaves the row in the view.
    runWithErrorHandler(OnDeleteError, [this] { doDeleteRecord(); });
    const int rowId = rowIdAt(pos_);
    edit_.reset();
    store_->removeRow(rowId);
    const int n = store_->count();
    // The row after the deleted one moves up into its place and becomes current. When the last of
    // 5 rows goes, index 4 becomes 3, and when no row is left the position becomes -1.
    if (pos_ >= n)
        pos_ = n - 1;
    bof_ = n == 0;
    eof_ = n == 0;
    modified_ = false;
    setState(dsBrowse);
    recomputeCurrentCalc();
    dataEvent(TDataSource::DataSetChanged);
    fire(AfterDelete);
    fire(AfterScroll);
}

void TDataSet::reloadRows(bool keepPosition) {
    // Remember the row by its key (or its number) to come back to it.
    QVariantList key;
    std::vector<TField*> keyFields;
    const int oldRecNo = RecNo();
    // The row is remembered by a column named ID in any letter case. Its value has to be read now,
    // as doOpenCursor replaces the rows.
    if (keepPosition && pos_ >= 0) {
        for (const auto& f : fields_)
            if (f->FieldKind() == fkData && f->FieldName().compare("ID", Qt::CaseInsensitive) == 0) {
                keyFields.push_back(f.get());
                key << f->Value();
            }
    }
    // An edit in progress is dropped without being saved, so callers settle it beforehand, as
    // Refresh does through CheckBrowseMode.
    edit_.reset();
    doOpenCursor();
    modified_ = false;
    invalidateCalc();
    state_ = dsBrowse;
    try {
        rebuildVisible();
    } catch (const EDatabaseError&) {
        // The filter is switched off so that a later rebuild does not fail in the same way, and
        // the caller is told by the exception.
        filtered_ = false;
        store_->viewFiltered = false;
        throw;
    }
    if (keepPosition)
        settleRows(); // the row to come back to may be anywhere
    const int n = store_->count();
    pos_ = n > 0 ? 0 : -1;
    if (keepPosition && n > 0) {
        bool found = false;
        ScanScope scan(store_->onDemand.get());
        if (!keyFields.empty() && !key[0].isNull())
            for (int p = 0; p < n && !found; ++p)
                if (matchRow(rowIdAt(p), keyFields, key, 0)) {
                    pos_ = p;
                    found = true;
                }
        // When the key is missing, null or gone, the old row number serves, limited to the last
        // row: number 8 with 5 rows left gives index 4.
        if (!found && oldRecNo > 0)
            pos_ = std::min(oldRecNo, n) - 1;
    }
    bof_ = pos_ <= 0;
    eof_ = n == 0;
    recomputeCurrentCalc();
    dataEvent(TDataSource::DataSetChanged);
}

void TDataSet::Refresh() {
    checkActive();
    CheckBrowseMode();
    fire(BeforeRefresh);
    checkActive();
    reloadRows(true);
    fire(AfterRefresh);
}

// ---- rows read on demand ----

void TDataSet::settleRows() const {
    // Brings in the key list still on its way and renumbers the rows around it. It is const
    // because plain reads such as RecordCount and ValueAt need it, though it may move the cursor
    // and notify the sources. With the list already in, or rows read whole, it does nothing.
    OnDemandRows* rows = store_ && store_->onDemand ? store_->onDemand.get() : nullptr;
    if (!rows || !rows->waitingForKeys())
        return;
    auto* self = const_cast<TDataSet*>(this);
    // The current row is found again by its key. While the list is on its way nothing is
    // edited, inserted or bookmarked (those wait for it), so no other row id is held.
    const int keyColumn = rows->keyColumn;
    const int oldPos = pos_;
    QByteArray current;
    if (pos_ >= 0 && pos_ < store_->count()) {
        int len = 0;
        // The bytes are copied, since the page they lie in may be replaced by the complete list.
        if (const char* k = rows->text(store_->rowAt(pos_), keyColumn, len))
            current = QByteArray(k, len);
    }
    std::shared_ptr<pg_result> keys = rows->awaitKeys();
    if (rows->takeKeys(std::move(keys))) {
        Store& s = *store_;
        // The ids now follow the full key list, so the same number may stand for another row than
        // before.
        s.resultRows = rows->rowCount();
        s.order.resize(static_cast<size_t>(s.resultRows));
        for (size_t i = 0; i < s.order.size(); ++i)
            s.order[i] = static_cast<int>(i);
    } else {
        // A key repeats: the rows are read whole.
        Restore<bool> whole(self->readWhole_, true);
        // This may replace the store, and rows with it, so from here on the code goes through
        // store_ and the key column copied earlier.
        self->doOpenCursor();
    }
    // The cached calculations, the search index and the view are all kept by the old row ids.
    store_->calc.clear();
    store_->index.clear();
    store_->viewFiltered = false;
    store_->view.clear();
    try {
        // The keys have to be taken by now: a rebuild that still found them on their way would
        // call back into this method.
        self->rebuildVisible();
    } catch (const EDatabaseError&) {
        self->filtered_ = false;
        store_->viewFiltered = false;
    }
    const int n = store_->count();
    int pos = -1;
    if (!current.isEmpty()) {
        if (OnDemandRows* now = store_->onDemand.get()) {
            // Finds the row by the bytes of its key without reading any rows, then asks for its
            // place in the filtered view.
            const int rowId = now->rowOfKey.find(std::string_view(current.constData(), current.size()));
            pos = rowId < 0 ? -1 : store_->positionOf(rowId);
        } else {
            for (int p = 0; p < n && pos < 0; ++p) {
                int len = 0;
                const char* k = store_->text(store_->rowAt(p), keyColumn, len);
                if (k && QByteArray::fromRawData(k, len) == current)
                    pos = p;
            }
        }
    }
    // The row may be gone or hidden by the filter. The old position is then kept within the range:
    // 7 with 5 rows gives 4, and -1 with rows present gives 0.
    if (pos < 0)
        pos = n > 0 ? std::min(std::max(oldPos, 0), n - 1) : -1;
    self->pos_ = pos;
    self->eof_ = n == 0;
    // The beginning mark stays if it was set and the cursor is still on the first row; rows may
    // now lie before it otherwise.
    self->bof_ = pos <= 0 && bof_;
    self->recomputeCurrentCalc();
    if (pos != oldPos)
        self->dataEvent(TDataSource::RecordMoved);
    self->dataEvent(TDataSource::DataSetChanged);
}

int TDataSet::LoadedRecordCount() const {
    // Counts what has been read so far without waiting for the key list, so the number may grow
    // later.
    return store_ && Active() ? store_->count() : 0;
}

// ---- filtering ----

void TDataSet::rebuildVisible() {
    // Decides which rows are visible in one of three ways: no filter, a condition evaluated by the
    // server, or a pass over each row here. It throws when the filter text cannot be used, and
    // callers then switch the filter off. Placing the cursor is left to them, apart from the paths
    // that settle the rows.
    if (!store_)
        return;
    OnDemandRows* waiting =
        store_->onDemand && store_->onDemand->waitingForKeys() ? store_->onDemand.get() : nullptr;
    const bool useExpr = filtered_ && !filterText_.trimmed().isEmpty();
    if (!filtered_ || (!useExpr && !OnFilterRecord)) {
        if (waiting && !waiting->firstCondition.isEmpty()) {
            settleRows(); // the first page was read under a filter: the whole list is needed
            return;
        }
        store_->viewFiltered = false;
        store_->view.clear();
        return;
    }
    if (useExpr &&
        (filter_->compiledText != filterText_ || !filter_->expr || filter_->layout != store_.get())) {
        filter_->expr = detail::FilterExpr::compile(filterText_, *this);
        filter_->compiledText = filterText_;
        filter_->layout = store_.get();
    }
    // The filter as a condition the server evaluates; false when it cannot.
    const auto serverCondition = [this](QString& condition) {
        return filter_->expr->toSql(
            [this](const TField& f) {
                const int c = f.binding().column;
                // Calculated and lookup fields have no column on the server; the empty name stands
                // for that.
                if (f.FieldKind() != fkData || c < 0 || c >= static_cast<int>(store_->columns.size()))
                    return QString();
                // Quotes within a column name are doubled as SQL requires, so a"b becomes "a""b".
                // The condition fits a statement that calls its rows ado_rows.
                return "ado_rows.\"" +
                       QString(store_->columns[static_cast<size_t>(c)].pgName).replace('"', "\"\"") + '"';
            },
            condition);
    };
    if (waiting) {
        // Before the key list goes out, a filter the server evaluates reads the first page
        // again under its condition: the first rows shown are the first that pass.
        QString condition;
        // A filter handler can run only here, and rows added or rewritten here are unknown to the
        // server, so either one rules this shortcut out. So does a key list already requested.
        if (useExpr && !OnFilterRecord && !waiting->keysSent && store_->owned.empty() &&
            store_->rewritten.empty() && serverCondition(condition)) {
            // When the page at hand was read under the same condition, it is used as it is.
            if (condition != waiting->firstCondition) {
                waiting->takeFirstRows(waiting->readFirstRows(condition));
                waiting->firstCondition = condition;
                store_->resultRows = waiting->rowCount();
                store_->order.resize(static_cast<size_t>(store_->resultRows));
                for (size_t i = 0; i < store_->order.size(); ++i)
                    store_->order[i] = static_cast<int>(i);
                store_->calc.clear();
                store_->index.clear();
            }
            // The server has already applied the filter, so every row of the page is visible.
            store_->view = store_->order;
            store_->viewFiltered = true;
            return;
        }
        // Once the list is in, settleRows calls this method again and builds the view there, so
        // there is nothing left to do.
        settleRows();
        return;
    }
    const auto filterOnServer = [this, &serverCondition](std::vector<int>& view) {
        // Rows read on demand and not changed here: a filter the server can evaluate is
        // evaluated there, so the rows' columns need not be read.
        OnDemandRows* rows = store_->onDemand.get();
        if (!rows || !rows->readKeysWhere || !store_->owned.empty() || !store_->rewritten.empty())
            return false;
        QString condition;
        if (!serverCondition(condition))
            return false;
        const std::shared_ptr<pg_result> keys = rows->readKeysWhere(condition);
        // The server's answer need not come in the order of the rows shown. It is turned into a
        // mark per row id, and the walk over the order below keeps the display order: an answer of
        // rows 7 and 2 gives the view 2, 7.
        std::vector<char> keep(static_cast<size_t>(rows->rowCount()), 0);
        for (int r = 0, n = PQntuples(keys.get()); r < n; ++r) {
            const int row = rows->rowOfKey.find(std::string_view(
                PQgetvalue(keys.get(), r, 0), static_cast<size_t>(PQgetlength(keys.get(), r, 0))));
            // A key the list does not hold, such as that of a row added since, is passed over.
            if (row >= 0)
                keep[static_cast<size_t>(row)] = 1;
        }
        for (int rowId : store_->order)
            if (rowId >= 0 && rowId < static_cast<int>(keep.size()) && keep[static_cast<size_t>(rowId)])
                view.push_back(rowId);
        return true;
    };
    // The view is built aside and put in place when complete, so an error thrown by the filter
    // half way leaves the previous view whole.
    std::vector<int> view;
    view.reserve(store_->order.size());
    if (useExpr && !OnFilterRecord && filterOnServer(view)) {
        store_->view = std::move(view);
        store_->viewFiltered = true;
        return;
    }
    {
        // Announces a pass over every row, so that rows read on demand fetch a needed column at
        // once for all of them and not page by page. The pointer is null when the rows were read
        // whole.
        ScanScope scan(store_->onDemand.get());
        for (int rowId : store_->order)
            if (rowPassesFilter(rowId))
                view.push_back(rowId);
    }
    store_->view = std::move(view);
    store_->viewFiltered = true;
}

bool TDataSet::rowPassesFilter(int rowId) {
    // With both an expression and a handler a row has to pass both, and the handler is not asked
    // about rows the expression turns down.
    Restore<int> row(calcOverrideRow_, rowId);
    const TDataSetState old = state_;
    // The expression of an earlier text may still be there after the text was emptied, so the text
    // is tested as well.
    if (filter_->expr && !isBlank(filterText_)) {
        const bool ok = filter_->expr->eval([](const TField& f) { return f.Value(); });
        if (!ok)
            return false;
    }
    if (OnFilterRecord) {
        // In the filter state setFieldValue refuses writes to data fields.
        Restore<TDataSetState> st(state_, old == dsInactive ? old : dsFilter);
        bool accept = true;
        OnFilterRecord(*this, accept);
        return accept;
    }
    return true;
}

void TDataSet::SetFilter(const QString& filter) {
    if (filter == filterText_)
        return;
    // With the filter off or the data set closed, the text is merely stored; an error in it shows
    // when the filter is applied.
    if (Active() && filtered_) {
        CheckBrowseMode();
        const QString old = filterText_;
        filterText_ = filter;
        try {
            rebuildVisible();
        } catch (const EDatabaseError&) {
            // A text that does not compile ends with the filter off, all rows visible and the
            // cursor on the first row, and then the error goes to the caller.
            filtered_ = false;
            rebuildVisible();
            First();
            throw;
        }
        // Calculated values may read the row's place, which the filter changed.
        invalidateCalc();
        First();
        dataEvent(TDataSource::DataSetChanged);
        return;
    }
    filterText_ = filter;
}

void TDataSet::SetFiltered(bool filtered) {
    if (filtered == filtered_)
        return;
    if (!Active()) {
        // Compiled just to have a faulty text raise its error now, before filtered_ changes; the
        // result is thrown away and built again on opening.
        if (filtered && !filterText_.trimmed().isEmpty())
            detail::FilterExpr::compile(filterText_, *this);
        filtered_ = filtered;
        return;
    }
    CheckBrowseMode();
    filtered_ = filtered;
    try {
        rebuildVisible();
    } catch (const EDatabaseError&) {
        // The view is rebuilt without the filter, so that the flag and the visible rows agree
        // before the error is passed on.
        filtered_ = false;
        rebuildVisible();
        throw;
    }
    invalidateCalc();
    dataEvent(TDataSource::DataSetChanged);
    First();
}

bool TDataSet::find(bool fromStart, bool forward) {
    checkActive();
    CheckBrowseMode();
    checkActive();
    settleRows();
    // The search goes by the filter text and handler even while Filtered is off, and walks the
    // rows visible at the moment. With neither set, the first row tried counts as found.
    const QString text = filterText_.trimmed();
    std::unique_ptr<detail::FilterExpr> expr;
    if (!text.isEmpty())
        expr = detail::FilterExpr::compile(text, *this);
    const int n = store_->count();
    // Searching on starts next to the cursor, so the current row is not found again: from index 3,
    // forward begins at 4.
    int p = fromStart ? (forward ? 0 : n - 1) : pos_ + (forward ? 1 : -1);
    bool ok = false;
    {
        ScanScope scan(store_->onDemand.get());
        // On a hit the step is 0, so p still points at the row found when the loop ends.
        for (; p >= 0 && p < n && !ok; p += ok ? 0 : (forward ? 1 : -1)) {
            ok = true;
            Restore<int> row(calcOverrideRow_, rowIdAt(p));
            if (expr)
                ok = expr->eval([](const TField& f) { return f.Value(); });
            if (ok && OnFilterRecord) {
                Restore<TDataSetState> st(state_, dsFilter);
                OnFilterRecord(*this, ok);
            }
        }
    }
    // Without a hit the cursor and the end marks stay as they were and no scroll event fires.
    if (!ok)
        return false;
    fire(BeforeScroll);
    bof_ = eof_ = false;
    moveTo(p, false);
    fire(AfterScroll);
    return true;
}

bool TDataSet::FindFirst() {
    return find(true, true);
}
bool TDataSet::FindNext() {
    return find(false, true);
}
bool TDataSet::FindPrior() {
    return find(false, false);
}
bool TDataSet::FindLast() {
    return find(true, false);
}

// ---- searching ----

bool TDataSet::matchRow(int rowId, const std::vector<TField*>& fields, const QVariantList& values,
                        TLocateOptions options) const {
    auto* self = const_cast<TDataSet*>(this);
    // The fields are read through Value under the override, so calculated and lookup fields can be
    // searched as well as columns.
    Restore<int> row(self->calcOverrideRow_, rowId);
    for (size_t i = 0; i < fields.size(); ++i) {
        const TField& f = *fields[i];
        const QVariant want = values.value(static_cast<int>(i));
        const QVariant have = f.Value();
        // A null matches nothing but a null. An empty text sought in a field that is not a text,
        // say a date left blank on a form, counts as null, whereas in a text field it is compared
        // as an empty text. Values missing from a short list count as null too.
        if (want.isNull() || (want.typeId() == QMetaType::QString && want.toString().isEmpty() &&
                              f.DataType() != ftString && f.DataType() != ftMemo)) {
            if (!have.isNull())
                return false;
            continue;
        }
        if (have.isNull())
            return false;
        switch (f.DataType()) {
        case ftString:
        case ftMemo:
        case ftGuid: {
            QString a = f.textOf(have);
            QString b = f.DataType() == ftGuid ? text::normalizeGuid(want.toString()) : want.toString();
            // When no GUID comes out of the normalising, as with the beginning of one in a partial
            // search, the text is compared as given.
            if (b.isEmpty())
                b = want.toString();
            const Qt::CaseSensitivity cs = (options & loCaseInsensitive) || f.DataType() == ftGuid
                                               ? Qt::CaseInsensitive
                                               : Qt::CaseSensitive;
            // With the partial option "Ab" finds "Abcd"; without it the whole text has to agree.
            if (options & loPartialKey) {
                if (!a.startsWith(b, cs))
                    return false;
            } else if (a.compare(b, cs) != 0) {
                return false;
            }
            break;
        }
        default: {
            QVariant w;
            try {
                w = f.convert(want);
            } catch (const EDatabaseError&) {
                // A value that cannot be converted to the field's type, such as letters sought in
                // a number, is a row that does not match and not an error.
                return false;
            }
            if (f.DataType() == ftBCD || f.DataType() == ftCurrency) {
                if (w.value<rtl::Currency>() != have.value<rtl::Currency>())
                    return false;
            } else if (w != have) {
                return false;
            }
        }
        }
    }
    return true;
}

// The key text under which a value of an indexable field is found; empty when the field
// or the value cannot use the index.
static QString indexKey(const TField& f, const QVariant& v) {
    if (v.isNull())
        return {};
    switch (f.DataType()) {
    case ftGuid:
        return text::normalizeGuid(v.toString());
    case ftString:
    case ftMemo:
        // A value of another type gets no key, which sends the search to the row by row
        // comparison, where it is converted.
        return v.typeId() == QMetaType::QString ? v.toString() : QString();
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
        // A number given as text, such as "5", is left to that comparison as well, while the
        // integer 5 gets the key "5".
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            return QString::number(v.toLongLong());
        return {};
    default:
        return {};
    }
}

int TDataSet::indexedPosition(const TField& f, const QVariant& value) const {
    // Answers in three ways: -2 means the index cannot be used and the caller has to scan, -1
    // means no visible row holds the value, and anything else is the position of the first row
    // that does.
    settleRows();
    const QString key = indexKey(f, value);
    // The index is built from stored values, which differ from what is shown while a row is being
    // edited, so it is not used then.
    if (key.isEmpty() || f.FieldKind() != fkData || f.binding().column < 0 || edit_)
        return -2;
    const int col = f.binding().column;
    auto it = store_->index.find(col);
    if (it == store_->index.end()) {
        QHash<QString, int> idx;
        const int n = store_->count();
        idx.reserve(n);
        ScanScope scan(store_->onDemand.get());
        // Built once per column at the first search and used until the rows change. The first row
        // of a repeated key is kept, as a scan from the top would find it.
        for (int p = 0; p < n; ++p) {
            const int rowId = store_->rowAt(p);
            const QString k = indexKey(f, store_->value(rowId, col));
            if (!k.isEmpty() && !idx.contains(k))
                idx.insert(k, rowId);
        }
        it = store_->index.emplace(col, std::move(idx)).first;
    }
    const auto hit = it->second.find(key);
    return hit == it->second.end() ? -1 : store_->positionOf(*hit);
}

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) {
    checkActive();
    CheckBrowseMode();
    checkActive();
    settleRows();
    std::vector<TField*> fields;
    for (const QString& n : keyFields.split(';', Qt::SkipEmptyParts))
        fields.push_back(&FieldByName(n.trimmed()));
    // Several key fields take a list with one value for each, in order; a single field takes the
    // value itself.
    const QVariantList values = fields.size() > 1 ? keyValues.toList() : QVariantList{keyValues};
    const int n = store_->count();
    int from = 0;
    // The index knows whole texts in their exact case, so any option rules it out.
    if (fields.size() == 1 && options == 0) {
        const int p = indexedPosition(*fields[0], values[0]);
        if (p == -1)
            return false;
        // The rows before an index hit cannot match, so the scan starts there, and matchRow
        // confirms the hit.
        if (p >= 0)
            from = p;
    }
    int found = -1;
    {
        ScanScope scan(store_->onDemand.get());
        for (int p = from; p < n && found < 0; ++p)
            if (matchRow(rowIdAt(p), fields, values, options))
                found = p;
    }
    if (found < 0)
        return false;
    fire(BeforeScroll);
    bof_ = eof_ = false;
    moveTo(found, false);
    fire(AfterScroll);
    return true;
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields) {
    // Unlike Locate, a closed data set gives an empty value here instead of an error. The cursor
    // stays where it is and a pending edit is not settled; its unsaved values take part in the
    // search.
    if (!Active())
        return {};
    settleRows();
    std::vector<TField*> fields;
    for (const QString& n : keyFields.split(';', Qt::SkipEmptyParts))
        fields.push_back(&FieldByName(n.trimmed()));
    const QVariantList values = fields.size() > 1 ? keyValues.toList() : QVariantList{keyValues};
    const QStringList results = resultFields.split(';', Qt::SkipEmptyParts);
    const int n = store_->count();
    int from = 0;
    if (fields.size() == 1) {
        const int p = indexedPosition(*fields[0], values[0]);
        if (p == -1)
            return {};
        if (p >= 0)
            from = p;
    }
    int found = -1;
    {
        ScanScope scan(store_->onDemand.get());
        for (int p = from; p < n && found < 0; ++p)
            if (matchRow(rowIdAt(p), fields, values, 0))
                found = p;
    }
    if (found < 0)
        return {};
    // The result fields are read from the row found by means of the override, with no scroll
    // events.
    Restore<int> row(calcOverrideRow_, rowIdAt(found));
    if (results.size() == 1)
        return FieldByName(results[0].trimmed()).Value();
    // Several result fields come back as a list in the order named, which setFieldValue relies on
    // when it writes the keys of a lookup field.
    QVariantList out;
    for (const QString& r : results)
        out << FieldByName(r.trimmed()).Value();
    return out;
}

// ---- bookmarks ----

TBookmark TDataSet::GetBookmark() const {
    settleRows(); // row ids change when the key list comes in
    const int rowId = Active() ? rowIdAt(pos_) : -1;
    // The store's generation goes into the upper half and the row id into the lower: generation 3
    // and row 5 give 12884901893.
    return rowId < 0 ? kNoBookmark : (store_->generation << 32) | rowId;
}

bool TDataSet::BookmarkValid(TBookmark b) const {
    settleRows();
    // Besides belonging to the present store, the row has to be visible: one that was deleted or
    // is hidden by a filter makes the bookmark invalid until it shows again.
    return Active() && b >= 0 && (b >> 32) == store_->generation &&
           store_->positionOf(static_cast<int>(b & 0xffffffff)) >= 0;
}

void TDataSet::GotoBookmark(TBookmark b) {
    checkActive();
    CheckBrowseMode();
    checkActive();
    // Tested after the pending edit is settled, because cancelling an insert can remove the very
    // row the bookmark names.
    if (!BookmarkValid(b))
        throw dataSetError(*this, "Record not found");
    const int p = store_->positionOf(static_cast<int>(b & 0xffffffff));
    fire(BeforeScroll);
    bof_ = eof_ = false;
    moveTo(p, false);
    fire(AfterScroll);
}

} // namespace ado
