/*
 * Converts PostgreSQL's text cells to typed values and back, and keeps a data set's rows under
 * stable integer ids. Ids below resultRows belong to the server's read and the others to owned
 * rows; order and view only list ids, so inserting, filtering or removing a row does not renumber
 * the rest. A cell read looks at rewritten rows first, then at the on-demand rows or the libpq
 * result, and is converted last. On-demand rows are placed by a hash of their key texts, so the
 * key list has to be taken in before further pages or whole columns are read.
 */
#include "platform/ado/detail/Store.h"

#include "platform/ado/detail/Pg.h"
#include "platform/rtl/Currency.h"

#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ado {

namespace {

using int128 = rtl::Int128;

// Does no checking of its own; callers run isDigits over the same characters first.
int digits(const char* s, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

bool isDigits(const char* s, int n) {
    for (int i = 0; i < n; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// "HH:MM:SS[.ffffff]"
QTime parseTime(const char* s, int len) {
    if (len < 8 || !isDigits(s, 2) || !isDigits(s + 3, 2) || !isDigits(s + 6, 2))
        return {};
    int ms = 0;
    if (len > 9 && s[8] == '.') {
        // The scale falls 100, 10, 1, so ".25" gives 250 ms; digits past the third are cut off,
        // not rounded.
        int scale = 100;
        for (int i = 9; i < len && i < 12 && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10)
            ms += (s[i] - '0') * scale;
    }
    return QTime(digits(s, 2), digits(s + 3, 2), digits(s + 6, 2), ms);
}

// Reads the first ten characters and ignores the rest, so a timestamp yields its date. Text of
// another shape, such as "infinity", gives an invalid date.
QDate parseDate(const char* s, int len) {
    if (len < 10 || !isDigits(s, 4) || s[4] != '-' || !isDigits(s + 5, 2) || s[7] != '-' ||
        !isDigits(s + 8, 2))
        return {};
    return QDate(digits(s, 4), digits(s + 5, 2), digits(s + 8, 2));
}

// Decimal text to ten-thousandths, rounding half away from zero past the fourth decimal.
bool parseDecimal(const char* s, int len, int64_t& raw) {
    int i = 0;
    bool neg = false;
    if (i < len && (s[i] == '-' || s[i] == '+'))
        neg = s[i++] == '-';
    int128 units = 0;
    for (; i < len && s[i] >= '0' && s[i] <= '9'; ++i)
        units = units * 10 + (s[i] - '0');
    int64_t frac = 0;
    int fd = 0;
    bool up = false;
    if (i < len && s[i] == '.') {
        for (++i; i < len && s[i] >= '0' && s[i] <= '9'; ++i, ++fd) {
            if (fd < 4)
                frac = frac * 10 + (s[i] - '0');
            else if (fd == 4)
                up = s[i] >= '5';
        }
    }
    // Anything left over, such as an exponent, a currency sign or a thousands comma, makes the
    // text fail, and the caller tries another way.
    if (i != len)
        return false;
    // Pads a short fraction: ".5" has frac 5 and fd 1, and three rounds make it 5000.
    for (int k = std::min(fd, 4); k < 4; ++k)
        frac *= 10;
    const int128 r = units * 10000 + frac + (up ? 1 : 0);
    // The sum is made in 128 bits so that an amount too large for the 64-bit raw value is noticed
    // here instead of wrapping.
    if (r > INT64_MAX)
        return false;
    raw = static_cast<int64_t>(neg ? -r : r);
    return true;
}

} // namespace

QDate cellToDate(const char* s, int len) {
    return parseDate(s, len);
}

rtl::Currency cellToCurrency(const char* s, int len) {
    int64_t raw = 0;
    if (parseDecimal(s, len, raw))
        return rtl::Currency::fromRaw(raw);
    // money text ("$1,234.50") or out of range: through the general reader.
    QByteArray b(s, len);
    // "$1,234.50" becomes "1234.50", raw 12345000. The plain parse runs first, so ordinary
    // numerics do not pay for this copy.
    b.replace(",", "").replace("$", "");
    if (parseDecimal(b.constData(), static_cast<int>(b.size()), raw))
        return rtl::Currency::fromRaw(raw);
    return rtl::Currency::fromDouble(std::strtod(s, nullptr));
}

// The integer and float cases pass s on without len, so the number must be ended by a following
// character; libpq ends its values with a zero byte. SQL null is not handled here: Store::value
// returns before the call.
QVariant cellToValue(TFieldType type, const char* s, int len) {
    switch (type) {
    case ftGuid: {
        // The usual 36-character form is built in place, upper case and in braces; other lengths
        // go through the general normalizer.
        if (len == 36) {
            QString g(38, Qt::Uninitialized);
            QChar* out = g.data();
            out[0] = '{';
            for (int i = 0; i < 36; ++i) {
                char c = s[i];
                if (c >= 'a' && c <= 'f')
                    c = static_cast<char>(c - 32);
                out[i + 1] = QLatin1Char(c);
            }
            out[37] = '}';
            return g;
        }
        return text::normalizeGuid(QString::fromUtf8(s, len));
    }
    case ftSmallint:
    case ftInteger:
        return static_cast<int>(std::strtol(s, nullptr, 10));
    case ftLargeint:
        return static_cast<qlonglong>(std::strtoll(s, nullptr, 10));
    case ftBoolean:
        return len > 0 && (s[0] == 't' || s[0] == '1' || s[0] == 'T' || s[0] == 'y');
    case ftFloat:
        return std::strtod(s, nullptr);
    case ftBCD:
    case ftCurrency:
        return QVariant::fromValue(cellToCurrency(s, len));
    case ftDate:
        return parseDate(s, len);
    case ftTime:
        return parseTime(s, len);
    case ftDateTime: {
        const QDate d = parseDate(s, len);
        if (!d.isValid())
            return QVariant();
        // The time starts at offset 11, after the date and one separator. A missing or unreadable
        // time becomes midnight, while an unreadable date makes the whole value null.
        const QTime t = len >= 19 ? parseTime(s + 11, len - 11) : QTime(0, 0);
        return QDateTime(d, t.isValid() ? t : QTime(0, 0));
    }
    case ftBlob:
        // PostgreSQL's hex form of bytea: \x01ff is the two bytes 01 and ff. Without the prefix
        // the bytes are taken as they are.
        if (len >= 2 && s[0] == '\\' && s[1] == 'x')
            return QByteArray::fromHex(QByteArray(s + 2, len - 2));
        return QByteArray(s, len);
    default:
        return QString::fromUtf8(s, len);
    }
}

// The reverse of cellToValue, chosen mostly by the type the variant holds and not by the column's.
// A null variant would come out as empty text, so null has to be expressed by an empty Cell.
QByteArray valueToCell(TFieldType type, const QVariant& v) {
    // Currency is a registered custom type without a constant for the switch, so it is tested
    // beforehand.
    if (v.metaType() == QMetaType::fromType<rtl::Currency>())
        return v.value<rtl::Currency>().toSqlString().toLatin1();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? (type == ftBoolean || type == ftSmallint ? "1" : "t") : "0";
    case QMetaType::Double:
        // The shortest text that reads back as the same double: 0.1 stays "0.1".
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest).toLatin1();
    case QMetaType::QDate:
        return v.toDate().toString("yyyy-MM-dd").toLatin1();
    case QMetaType::QDateTime:
        return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz").toLatin1();
    case QMetaType::QTime:
        return v.toTime().toString("HH:mm:ss.zzz").toLatin1();
    case QMetaType::QByteArray:
        return "\\x" + v.toByteArray().toHex();
    default:
        if (type == ftGuid) {
            // A normalized guid is in braces; mid(1, 36) drops them to give the server's own
            // lower-case form. Text that is no guid is passed on unchanged.
            const QString g = text::normalizeGuid(v.toString());
            return (g.isEmpty() ? v.toString() : g.mid(1, 36).toLower()).toUtf8();
        }
        return v.toString().toUtf8();
    }
}

TFieldType fieldTypeOf(unsigned oid, int typmod, bool isBit, unsigned citextOid) {
    using namespace detail;
    switch (oid) {
    case kBoolOid:
        return ftBoolean;
    case kInt2Oid:
        return isBit ? ftBoolean : ftSmallint;
    case kInt4Oid:
    case kOidOid:
        return ftInteger;
    case kInt8Oid:
        return ftLargeint;
    case kFloat4Oid:
    case kFloat8Oid:
        return ftFloat;
    case kMoneyOid:
        return ftCurrency;
    case kNumericOid: {
        // numeric(p,s): typmod = ((p << 16) | s) + 4; unconstrained numeric (sums) too.
        if (typmod < 0)
            return ftBCD;
        // numeric(10,2) has typmod 655366; less 4, the low 16 bits give scale 2, so ftBCD.
        // numeric(12,6) gives 6 and becomes ftFloat, since the currency value keeps only four
        // decimals.
        const int scale = (typmod - 4) & 0xffff;
        return scale <= 4 ? ftBCD : ftFloat;
    }
    case kDateOid:
        return ftDate;
    case kTimeOid:
        return ftTime;
    case kTimestampOid:
    case kTimestamptzOid:
        return ftDateTime;
    case kUuidOid:
        return ftGuid;
    case kByteaOid:
        return ftBlob;
    case kTextOid:
        return ftMemo;
    default:
        (void)citextOid;
        return ftString;
    }
}

bool TDataSet::Store::isNull(int rowId, int col) const {
    int len;
    return text(rowId, col, len) == nullptr;
}

// The pointer refers to the store's own memory, so it must not be kept across a rewrite of the row
// or a new read. An empty string gives a valid pointer with len 0; only null gives nullptr.
const char* TDataSet::Store::text(int rowId, int col, int& len) const {
    if (rowId < resultRows) {
        // Has to come before both server sources, otherwise a posted row would show its old values
        // again.
        if (!rewritten.empty()) {
            const auto it = rewritten.find(rowId);
            if (it != rewritten.end()) {
                const Cell& c = it->second[col];
                len = c ? static_cast<int>(c->size()) : 0;
                return c ? c->constData() : nullptr;
            }
        }
        // This may query the server for a page or a column, even though the method is const.
        if (onDemand)
            return onDemand->text(rowId, col, len);
        if (PQgetisnull(result.get(), rowId, col)) {
            len = 0;
            return nullptr;
        }
        len = PQgetlength(result.get(), rowId, col);
        return PQgetvalue(result.get(), rowId, col);
    }
    const Cell& c = owned[rowId - resultRows][col];
    if (!c) {
        len = 0;
        return nullptr;
    }
    len = static_cast<int>(c->size());
    return c->constData();
}

QVariant TDataSet::Store::value(int rowId, int col) const {
    int len;
    const char* s = text(rowId, col, len);
    if (!s)
        return {};
    return cellToValue(columns[col].type, s, len);
}

// With resultRows 100 the first added row gets id 100. The row stays out of sight until insertRow
// puts the id in the order.
int TDataSet::Store::addOwned(std::vector<Cell> cells) {
    owned.push_back(std::move(cells));
    return resultRows + static_cast<int>(owned.size()) - 1;
}

// The bytes are copied, so the cells can be changed and handed to rewrite() for the same row.
std::vector<Cell> TDataSet::Store::cellsOf(int rowId) const {
    std::vector<Cell> out(columns.size());
    for (size_t c = 0; c < columns.size(); ++c) {
        int len;
        const char* s = text(rowId, static_cast<int>(c), len);
        if (s)
            out[c] = QByteArray(s, len);
    }
    return out;
}

void TDataSet::Store::rewrite(int rowId, std::vector<Cell> cells) {
    if (rowId < resultRows)
        rewritten[rowId] = std::move(cells);
    else
        owned[rowId - resultRows] = std::move(cells);
    // Calculated values were worked out from the old cells and must be filled again.
    calc.erase(rowId);
}

void TDataSet::Store::insertRow(int pos, int rowId) {
    if (viewFiltered) {
        // The filtered position has to be translated into one in the full order, before view
        // changes. With order 0 to 5 and view {1, 4}, pos 1 puts the new row in front of id 4 in
        // both lists; past the last visible row it goes to the end of both.
        const int orderPos =
            pos < static_cast<int>(view.size())
                ? static_cast<int>(std::find(order.begin(), order.end(), view[pos]) - order.begin())
                : static_cast<int>(order.size());
        view.insert(view.begin() + pos, rowId);
        order.insert(order.begin() + orderPos, rowId);
    } else {
        order.insert(order.begin() + pos, rowId);
    }
}

// Only the ids are dropped. The cells stay in owned, because erasing them would shift the ids of
// later rows.
void TDataSet::Store::removeRow(int rowId) {
    order.erase(std::remove(order.begin(), order.end(), rowId), order.end());
    view.erase(std::remove(view.begin(), view.end(), rowId), view.end());
    calc.erase(rowId);
}

// Empties the table as well. The size is a power of two so that a mask can replace the modulo, and
// at least 2n: for 100 keys, 256 slots.
void KeyIndex::reserve(size_t n) {
    size_t capacity = 16;
    while (capacity < 2 * n)
        capacity *= 2;
    slots_.assign(capacity, Slot{});
    used_ = 0;
}

// Stores only a view of the key, so the bytes it points to must outlive the table.
bool KeyIndex::emplace(std::string_view key, int row) {
    if (2 * (used_ + 1) > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        // Passing the old slot count doubles the table, so the inserts below cannot trigger
        // another growth.
        reserve(used_ + 1 > old.size() ? used_ + 1 : old.size());
        for (const Slot& s : old)
            if (s.row >= 0)
                emplace(s.key, s.row);
    }
    const size_t mask = slots_.size() - 1;
    // Linear probing, wrapping at the end. At most half the slots are taken, so a free one ends
    // the loop; keys are not removed singly, so a free slot also proves the key absent.
    for (size_t i = std::hash<std::string_view>{}(key)&mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.row < 0) {
            s = {key, row};
            ++used_;
            return true;
        }
        if (s.key == key)
            return false;
    }
}

int KeyIndex::find(std::string_view key) const {
    // Without slots the mask would wrap round to the largest number and the probe would read
    // outside the vector.
    if (slots_.empty())
        return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t i = std::hash<std::string_view>{}(key)&mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.row < 0)
            return -1;
        if (s.key == key)
            return s.row;
    }
}

bool OnDemandRows::indexKeys() {
    const int n = rowCount();
    rowOfKey.clear();
    rowOfKey.reserve(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        const std::string_view k(PQgetvalue(keys.get(), r, keysField),
                                 static_cast<size_t>(PQgetlength(keys.get(), r, keysField)));
        if (PQgetisnull(keys.get(), r, keysField) || !rowOfKey.emplace(k, r))
            return false;
    }
    // Reached only when each key is unique and not null; every row then starts as not read.
    pageOf.assign(static_cast<size_t>(n), -1);
    rowInPage.assign(static_cast<size_t>(n), -1);
    return true;
}

// Without keys a row's id is its place in this page, so pageOf and rowInPage are filled directly
// and their size serves as the row count.
void OnDemandRows::takeFirstRows(std::shared_ptr<pg_result> page) {
    const int n = PQntuples(page.get());
    pages.assign(1, std::move(page));
    pageOf.assign(static_cast<size_t>(n), 0);
    rowInPage.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        rowInPage[static_cast<size_t>(i)] = i;
    columns.clear();
    nextPageEnd = -1;
    pageSize = kFirstPage;
}

bool OnDemandRows::takeKeys(std::shared_ptr<pg_result> all, int keyField) {
    // The pages are set aside because indexKeys() resets the row maps. After a false return they
    // are gone, so cells must not be read through this object.
    std::vector<std::shared_ptr<pg_result>> read = std::move(pages);
    pages.clear();
    columns.clear();
    keys = std::move(all);
    keysField = keyField;
    firstCondition.clear();
    if (!indexKeys())
        return false;
    // The rows already read keep their reads, wherever the key list puts them.
    for (std::shared_ptr<pg_result>& page : read) {
        const int index = static_cast<int>(pages.size());
        for (int i = 0, m = PQntuples(page.get()); i < m; ++i) {
            const int row =
                rowOfKey.find(std::string_view(PQgetvalue(page.get(), i, keyColumn),
                                               static_cast<size_t>(PQgetlength(page.get(), i, keyColumn))));
            // A row deleted between the two reads is not in the key list and is passed over; a row
            // already placed keeps its earlier page.
            if (row >= 0 && pageOf[static_cast<size_t>(row)] == -1) {
                pageOf[static_cast<size_t>(row)] = index;
                rowInPage[static_cast<size_t>(row)] = i;
            }
        }
        pages.push_back(std::move(page));
    }
    // A walk on from the first page reads growing pages.
    nextPageEnd = pages.size() == 1 ? PQntuples(pages.front().get()) : -1;
    pageSize = kFirstPage;
    return true;
}

int OnDemandRows::rowCount() const {
    return keys ? PQntuples(keys.get()) : static_cast<int>(pageOf.size());
}

namespace {
const char* cellText(pg_result* r, int row, int col, int& len) {
    if (row < 0 || PQgetisnull(r, row, col)) {
        len = 0;
        return nullptr;
    }
    len = PQgetlength(r, row, col);
    return PQgetvalue(r, row, col);
}
} // namespace

const char* OnDemandRows::text(int rowId, int col, int& len) {
    // Answered from the key list without a page read, so the key is available even for a row that
    // is gone.
    if (col == keyColumn && keys)
        return cellText(keys.get(), rowId, keysField, len);
    // Cheapest source first: a column already read, then during a scan the whole column in one
    // query, and only otherwise a page of full rows.
    if (pageOf[rowId] == -1) {
        const auto c = columns.find(col);
        if (c != columns.end())
            return cellText(c->second.result.get(), c->second.row[rowId], 1, len);
        if (scanning > 0) {
            Column& whole = column(col);
            return cellText(whole.result.get(), whole.row[rowId], 1, len);
        }
        readPage(rowId);
    }
    // After readPage the entry is a page index or -2; a row that is gone reads as null in its
    // other columns.
    if (pageOf[rowId] < 0)
        return cellText(nullptr, -1, col, len);
    return cellText(pages[pageOf[rowId]].get(), rowInPage[rowId], col, len);
}

void OnDemandRows::readPage(int rowId) {
    // A read that continues the last page doubles the page (a pass over the rows); any
    // other reads the page around the row.
    int first;
    // With a first page of 100 rows, touching row 100 reads 100 to 299, then row 300 reads 300 to
    // 699, until the size reaches kLargestPage. A jump to row 250 falls back to 100 and reads 200
    // to 299.
    if (rowId == nextPageEnd) {
        pageSize = std::min(pageSize * 2, kLargestPage);
        first = rowId;
    } else {
        pageSize = kFirstPage;
        first = rowId / pageSize * pageSize;
    }
    const int last = std::min(first + pageSize, rowCount());
    takePage(readRows(keyArray(first, last)), first, last);
}

// Rows already read or known to be gone are skipped, so overlapping pages do not fetch them twice.
// Keys are joined as they stand, for example {7,9}; with none left the result is {}.
QByteArray OnDemandRows::keyArray(int first, int last) const {
    QByteArray array = "{";
    for (int r = first; r < last; ++r) {
        if (pageOf[r] != -1)
            continue;
        if (array.size() > 1)
            array += ',';
        array.append(PQgetvalue(keys.get(), r, keysField), PQgetlength(keys.get(), r, keysField));
    }
    array += '}';
    return array;
}

void OnDemandRows::takePage(std::shared_ptr<pg_result> page, int first, int last) {
    const int index = static_cast<int>(pages.size());
    pages.push_back(page);
    // The rows asked for are marked gone first, and those the server returned are then put right.
    // Whatever remains at -2 was deleted since the open and is not asked for again.
    for (int r = first; r < last; ++r)
        if (pageOf[r] == -1)
            pageOf[r] = -2;
    const int n = PQntuples(page.get());
    for (int i = 0; i < n; ++i) {
        const int row =
            rowOfKey.find(std::string_view(PQgetvalue(page.get(), i, keyColumn),
                                           static_cast<size_t>(PQgetlength(page.get(), i, keyColumn))));
        // The range test comes first because find() gives -1 for an unknown key, which must not
        // index pageOf.
        if (row < first || row >= last || pageOf[row] != -2)
            continue;
        pageOf[row] = index;
        rowInPage[row] = i;
    }
    nextPageEnd = last;
}

// Needs the key list, as rows are matched through rowOfKey. The column stays cached until
// takeFirstRows or takeKeys clears it, and later inserts into the map leave the returned reference
// valid.
OnDemandRows::Column& OnDemandRows::column(int col) {
    Column c;
    c.result = readColumn(col);
    c.row.assign(static_cast<size_t>(rowCount()), -1);
    const int n = PQntuples(c.result.get());
    for (int i = 0; i < n; ++i) {
        const int row = rowOfKey.find(std::string_view(
            PQgetvalue(c.result.get(), i, 0), static_cast<size_t>(PQgetlength(c.result.get(), i, 0))));
        if (row >= 0)
            c.row[row] = i;
    }
    return columns[col] = std::move(c);
}

// Searches the visible list from the start, so the cost grows with the position; -1 also means a
// row that exists but is filtered out.
int TDataSet::Store::positionOf(int rowId) const {
    const std::vector<int>& v = viewFiltered ? view : order;
    const auto it = std::find(v.begin(), v.end(), rowId);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

} // namespace ado
