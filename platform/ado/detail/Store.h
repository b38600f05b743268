#pragma once

// The rows of a data set: the result as the server sent it (converted to values only
// when read) plus rows rewritten or added by posts, all in the server's text forms.

#include "platform/ado/TDataSet.h"

#include <QByteArray>
#include <QHash>
#include <optional>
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

struct TDataSet::Store {
    std::shared_ptr<pg_result> result;
    int resultRows = 0;
    // Distinguishes the rows of one read from those of the next (bookmarks of an earlier
    // read are invalid).
    qint64 generation = 0;
    std::vector<ColumnInfo> columns;
    // Rows written by posts or loaded from a file: row id = resultRows + index.
    std::vector<std::vector<Cell>> owned;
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
// The server's text form of a value for a column of the given type.
QByteArray valueToCell(TFieldType type, const QVariant& v);
// The field type of a server column type.
TFieldType fieldTypeOf(unsigned typeOid, int typmod, bool isBit, unsigned citextOid);

} // namespace ado
