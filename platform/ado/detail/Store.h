#pragma once

// The rows of a data set: the result as the server sent it (converted to values only
// when read) plus rows rewritten or added by posts, all in the server's text forms.

#include "platform/ado/TDataSet.h"

#include <QByteArray>
#include <QHash>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

struct pg_result;

namespace ado {

struct ColumnInfo {
    QString name;   // canonical spelling
    QString pgName; // as the server named it
    TFieldType type = ftString;
    unsigned typeOid = 0;
    int typmod = -1;
    int size = 0;
    unsigned tableOid = 0; // base table, 0 for computed columns
    int tableColumn = 0;   // attribute number in the base table
    QString baseColumn;    // column name in the base table
    bool nullable = true;
    bool writable = false; // the base table's key is in the result and the column is not generated
};

using Cell = std::optional<QByteArray>;

// The row of each key of a keyset: an open-addressing table over the keys' texts (which stay
// in the key read), so indexing 100,000 keys allocates once instead of once per key.
class KeyIndex {
public:
    void clear() { slots_.clear(); }
    void reserve(size_t n);
    // False when the key is there already.
    bool emplace(std::string_view key, int row);
    // The key's row; -1 when it is not there.
    int find(std::string_view key) const;

private:
    struct Slot {
        std::string_view key;
        int row = -1;
    };
    std::vector<Slot> slots_; // a power of two, at most half full
    size_t used_ = 0;
};

// The rows of a data set opened on demand (a keyset): the key of every row is read on
// open, whole rows a page at a time when first touched, and a column that a scan (a
// filter, a search) reads is read for every row at once. Rows are matched to their place
// by the key, so a row deleted since the open reads as empty.
//
// The key list may come after the first rows: the open reads the first page in order and
// sends the key read afterwards, so the first rows are shown before it has arrived. Until
// then (keys null) row i is row i of that page; the data set takes the list in
// (TDataSet::settleRows) before anything that needs more than those rows.
struct OnDemandRows {
    std::shared_ptr<pg_result> keys; // the key of every row, in order; null while on its way
    int keysField = 0;               // the column of keys that holds the key
    int keyColumn = -1;              // the store column that holds the key
    KeyIndex rowOfKey;
    std::vector<int> pageOf;    // per row: index into pages; -1 not read yet, -2 gone
    std::vector<int> rowInPage; // per row: its row in that page
    std::vector<std::shared_ptr<pg_result>> pages;
    struct Column {
        std::shared_ptr<pg_result> result; // columns: key, value
        std::vector<int> row;              // per row: its row in result, -1 gone
    };
    std::unordered_map<int, Column> columns;
    int scanning = 0;
    int nextPageEnd = -1; // where the last page ended (a read from there is sequential)
    int pageSize = kFirstPage;
    static constexpr int kFirstPage = 100;
    static constexpr int kLargestPage = 5000;
    // The reads, supplied by the data set: the rows whose keys are in the array literal
    // (every column), and the key with one column for every row.
    std::function<std::shared_ptr<pg_result>(const QByteArray& keyArray)> readRows;
    std::function<std::shared_ptr<pg_result>(int column)> readColumn;
    // The keys of the rows that satisfy an SQL condition over the columns (ado_rows.name), in
    // no particular order: a filter the server can evaluate is evaluated there.
    std::function<std::shared_ptr<pg_result>(const QString& condition)> readKeysWhere;

    // While the key list is on its way: the filter condition the first page was read with
    // (blank: none). Before the key read goes out (keysSent false) the first page may be read
    // again under a filter's condition.
    QString firstCondition;
    bool keysSent = false;
    std::function<std::shared_ptr<pg_result>(const QString& condition)> readFirstRows;
    // The key list, waiting for it while it is on its way.
    std::function<std::shared_ptr<pg_result>()> awaitKeys;
    // Whatever watches the connection for the key list (dropped with the rows).
    std::shared_ptr<void> keysWatch;

    bool waitingForKeys() const { return !keys; }
    // Takes the first page (the only rows while the key list is on its way).
    void takeFirstRows(std::shared_ptr<pg_result> page);
    // Takes the key list in: indexes it and places the rows read so far by their keys; false
    // when a key repeats or is null (the rows cannot be told apart).
    bool takeKeys(std::shared_ptr<pg_result> all, int keyField = 0);
    // Indexes the keys; false when a key repeats (the rows cannot be told apart).
    bool indexKeys();
    int rowCount() const;
    const char* text(int rowId, int col, int& len);
    // Takes a read of the rows [first, last): those it lacks are gone.
    void takePage(std::shared_ptr<pg_result> page, int first, int last);
    // The keys of the rows [first, last) not read yet, as an array literal.
    QByteArray keyArray(int first, int last) const;

private:
    void readPage(int rowId);
    Column& column(int col);
};

// Marks a pass over every row: a column read during it is read for all rows at once.
class ScanScope {
public:
    explicit ScanScope(OnDemandRows* rows) : rows_(rows) {
        if (rows_)
            ++rows_->scanning;
    }
    ~ScanScope() {
        if (rows_)
            --rows_->scanning;
    }
    ScanScope(const ScanScope&) = delete;
    ScanScope& operator=(const ScanScope&) = delete;

private:
    OnDemandRows* rows_;
};

struct TDataSet::Store {
    std::shared_ptr<pg_result> result;
    int resultRows = 0;
    // Distinguishes the rows of one read from those of the next (bookmarks of an earlier
    // read are invalid).
    qint64 generation = 0;
    std::vector<ColumnInfo> columns;
    // Rows written by posts or loaded from a file: row id = resultRows + index.
    std::vector<std::vector<Cell>> owned;
    // The texts that cells of rows loaded from a binary file point into (never grown once filled).
    QByteArray loadedText;
    // Result rows rewritten by posts (row ids stay stable, so bookmarks survive a post).
    std::unordered_map<int, std::vector<Cell>> rewritten;
    // Row ids in order; the filtered view when a filter is on.
    std::vector<int> order;
    std::vector<int> view;
    bool viewFiltered = false;
    // Calculated values per row id, filled on first read.
    mutable std::unordered_map<int, std::vector<QVariant>> calc;
    // Exact-match indexes of visible rows by one column's text (Lookup, Locate by key);
    // dropped whenever rows change.
    mutable std::unordered_map<int, QHash<QString, int>> index;
    // Set when the rows are read on demand (result is then null).
    std::unique_ptr<OnDemandRows> onDemand;

    int count() const { return static_cast<int>(viewFiltered ? view.size() : order.size()); }
    int rowAt(int pos) const { return viewFiltered ? view[pos] : order[pos]; }
    bool isNull(int rowId, int col) const;
    // Text of a cell; (nullptr, 0) for null.
    const char* text(int rowId, int col, int& len) const;
    QVariant value(int rowId, int col) const;
    int addOwned(std::vector<Cell> cells);
    std::vector<Cell> cellsOf(int rowId) const;
    void rewrite(int rowId, std::vector<Cell> cells);
    void insertRow(int pos, int rowId); // pos in view
    void removeRow(int rowId);
    int positionOf(int rowId) const;
};

struct TDataSet::EditBuffer {
    int rowId = -1;
    bool inserting = false;
    std::vector<QVariant> values; // per stored column
    std::vector<char> assigned;   // per stored column
    std::vector<QVariant> calc;   // per calculated slot
};

// Converts a cell in the server's text form to the field type's value.
QVariant cellToValue(TFieldType type, const char* s, int len);
// The amount of a decimal or money cell (what cellToValue gives for ftBCD and ftCurrency).
rtl::Currency cellToCurrency(const char* s, int len);
// The date of a date or timestamp cell ("YYYY-MM-DD..."); invalid when it has none.
QDate cellToDate(const char* s, int len);
// The server's text form of a value for a column of the given type.
QByteArray valueToCell(TFieldType type, const QVariant& v);
// The field type of a server column type.
TFieldType fieldTypeOf(unsigned typeOid, int typmod, bool isBit, unsigned citextOid);
// The start of a persisted recordset's binary form: its mark and its columns, up to the count
// of rows.
QByteArray binaryFileHead(const std::vector<ColumnInfo>& columns);

} // namespace ado
