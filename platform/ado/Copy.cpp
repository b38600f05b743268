#include "platform/ado/Copy.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/detail/Pg.h"
#include "platform/ado/detail/Store.h"
#include "platform/ado/detail/UserErrors.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <libpq-fe.h>

#include <cstring>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace ado {

namespace {

struct ResultGuard {
    PGresult* r;
    ~ResultGuard() { PQclear(r); }
};

// Starts the COPY: the transaction's BEGIN goes out first when it has not yet.
void startCopy(detail::ConnectionCore& core, const QString& sql, ExecStatusType expected) {
    core.checkOpen();
    core.finishPending();
    core.ensureAlive();
    if (core.beginPending)
        core.runPlain(QByteArray());
    ResultGuard g{PQexec(core.conn, sql.toUtf8().constData())};
    if (PQresultStatus(g.r) != expected)
        throw detail::errorOf(g.r, core.conn);
}

// The result that ends a COPY.
void finishCopy(detail::ConnectionCore& core) {
    PGresult* last = nullptr;
    while (PGresult* r = PQgetResult(core.conn)) {
        PQclear(last);
        last = r;
    }
    ResultGuard g{last};
    if (!last || PQresultStatus(last) != PGRES_COMMAND_OK)
        throw detail::errorOf(last, core.conn);
}

// A cell in the text form of COPY: backslash, tab and line breaks escaped.
void appendCopyCell(QByteArray& out, const char* s, int len) {
    const char* end = s + len;
    const char* run = s;
    for (const char* p = s; p != end; ++p) {
        const char c = *p;
        if (c != '\\' && c != '\t' && c != '\n' && c != '\r')
            continue;
        out.append(run, p - run);
        out.append('\\');
        out.append(c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : '\\');
        run = p + 1;
    }
    out.append(run, end - run);
}

// About a megabyte of rows goes out at a time.
constexpr qsizetype kCopyPart = 1 << 20;
// Parts formed ahead of the one being sent.
constexpr size_t kCopyPartsAhead = 4;

} // namespace

namespace {
thread_local const CopyFileWrites::Listener* currentFileWrites = nullptr;
} // namespace

CopyFileWrites::CopyFileWrites(Listener listener)
    : listener_(std::move(listener)), previous_(currentFileWrites) {
    currentFileWrites = &listener_;
}

CopyFileWrites::~CopyFileWrites() {
    currentFileWrites = previous_;
}

const CopyFileWrites::Listener* CopyFileWrites::current() {
    return currentFileWrites;
}

QByteArray CopyOut(TADOConnection& connection, const QString& sql) {
    detail::ConnectionCore& core = connection.core();
    std::lock_guard lock(core.mutex);
    startCopy(core, sql, PGRES_COPY_OUT);
    QByteArray rows;
    char* buffer = nullptr;
    int length = 0;
    while ((length = PQgetCopyData(core.conn, &buffer, 0)) > 0) {
        rows.append(buffer, length);
        PQfreemem(buffer);
    }
    finishCopy(core);
    return rows;
}

void CopyIn(TADOConnection& connection, const QString& sql, const QByteArray& rows) {
    detail::ConnectionCore& core = connection.core();
    std::lock_guard lock(core.mutex);
    startCopy(core, sql, PGRES_COPY_IN);
    const bool sent = PQputCopyData(core.conn, rows.constData(), static_cast<int>(rows.size())) == 1;
    PQputCopyEnd(core.conn, sent ? nullptr : "copy aborted");
    finishCopy(core);
}

void TCustomADODataSet::CopyInto(TADOConnection& connection, const QString& copySql,
                                 const QStringList& columns) const {
    checkActive();
    settleRows();
    const Store& s = store();
    std::vector<int> cols;
    for (const QString& name : columns) {
        int found = -1;
        for (size_t i = 0; i < s.columns.size() && found < 0; ++i)
            if (s.columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
                found = static_cast<int>(i);
        cols.push_back(found);
    }
    // Rows read on demand are all read before the copy takes the connection.
    if (s.onDemand) {
        const ScanScope scan(s.onDemand.get());
        for (int p = 0; p < s.count(); ++p)
            for (const int c : cols) {
                int len = 0;
                if (c >= 0)
                    s.text(s.rowAt(p), c, len);
            }
    }
    detail::ConnectionCore& core = connection.core();
    std::lock_guard lock(core.mutex);
    startCopy(core, copySql, PGRES_COPY_IN);
    // The rows are put into the text form on a thread of their own while this one sends the parts
    // before them, so the server reads one part while the next is formed. Only that thread reads
    // the rows, and only this one the connection.
    std::mutex m;
    std::condition_variable cv;
    std::deque<QByteArray> ready;
    bool formed = false;
    bool stop = false;
    std::exception_ptr failure;
    const int n = s.count();
    const auto form = [&] {
        try {
            QByteArray part;
            part.reserve(kCopyPart + 4096);
            for (int p = 0; p < n; ++p) {
                const int rowId = s.rowAt(p);
                for (size_t c = 0; c < cols.size(); ++c) {
                    if (c)
                        part.append('\t');
                    int len = 0;
                    const char* t = cols[c] < 0 ? nullptr : s.text(rowId, cols[c], len);
                    if (t)
                        appendCopyCell(part, t, len);
                    else
                        part.append("\\N", 2);
                }
                part.append('\n');
                if (part.size() >= kCopyPart || p + 1 == n) {
                    std::unique_lock l(m);
                    cv.wait(l, [&] { return ready.size() < kCopyPartsAhead || stop; });
                    if (stop)
                        break;
                    ready.push_back(std::move(part));
                    cv.notify_all();
                    part = QByteArray();
                    part.reserve(kCopyPart + 4096);
                }
            }
        } catch (...) {
            const std::lock_guard l(m);
            failure = std::current_exception();
        }
        const std::lock_guard l(m);
        formed = true;
        cv.notify_all();
    };
    // A thread the system cannot give leaves no copy open on the connection.
    std::thread former;
    try {
        former = std::thread(form);
    } catch (...) {
        PQputCopyEnd(core.conn, "copy aborted");
        try {
            finishCopy(core);
        } catch (const std::exception&) {
        }
        throw;
    }
    bool sent = true;
    for (;;) {
        QByteArray part;
        {
            std::unique_lock l(m);
            cv.wait(l, [&] { return !ready.empty() || formed; });
            if (ready.empty())
                break;
            part = std::move(ready.front());
            ready.pop_front();
            cv.notify_all();
        }
        sent = PQputCopyData(core.conn, part.constData(), static_cast<int>(part.size())) == 1;
        if (!sent) {
            const std::lock_guard l(m);
            stop = true;
            cv.notify_all();
            break;
        }
    }
    former.join();
    PQputCopyEnd(core.conn, sent && !failure ? nullptr : "copy aborted");
    if (!failure) {
        finishCopy(core);
        return;
    }
    // The rows could not be formed: the server's answer to the aborted copy is not the cause.
    try {
        finishCopy(core);
    } catch (const std::exception&) {
    }
    std::rethrow_exception(failure);
}

namespace {

// The value a backslash escape of COPY's text form stands for.
char unescaped(char c) {
    switch (c) {
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    default:
        return c;
    }
}

// A cell of the binary form from a field of COPY's text form: the presence byte, the length
// (big-endian) and the unescaped bytes, or one zero byte for a null ("\N").
void appendFileCell(QByteArray& out, const char* s, const char* end) {
    if (end - s == 2 && s[0] == '\\' && s[1] == 'N') {
        out.append('\0');
        return;
    }
    const qsizetype at = out.size();
    out.append("\1\0\0\0\0", 5);
    const char* run = s;
    while (const char* b = static_cast<const char*>(memchr(run, '\\', static_cast<size_t>(end - run)))) {
        out.append(run, b - run);
        if (b + 1 == end) {
            run = end;
            break;
        }
        out.append(unescaped(b[1]));
        run = b + 2;
    }
    if (run < end)
        out.append(run, end - run);
    const quint32 n = quint32(out.size() - at - 5);
    char* len = out.data() + at + 1;
    len[0] = char(n >> 24);
    len[1] = char(n >> 16);
    len[2] = char(n >> 8);
    len[3] = char(n);
}

} // namespace

int TCustomADODataSet::SaveToBinaryFileByCopy(const QString& fileName,
                                              const std::function<void(const QStringList&)>& columns,
                                              const std::function<void(const CopiedCells&)>& row) {
    return SaveToBinaryFileByCopyJoined(fileName, {}, {}, {}, columns, row);
}

namespace {

// The fields of one line of COPY's text form (without its line break), as they stand.
void splitCopyLine(const char* p, const char* end, std::vector<std::string_view>& fields) {
    fields.clear();
    for (;;) {
        const char* tab = static_cast<const char*>(memchr(p, '\t', static_cast<size_t>(end - p)));
        const char* fieldEnd = tab ? tab : end;
        fields.emplace_back(p, static_cast<size_t>(fieldEnd - p));
        if (!tab)
            break;
        p = tab + 1;
    }
}

// A small table of a join: its rows' fields by the key's text, each row's values as they stand.
struct JoinTable {
    QByteArray rows;
    std::unordered_map<std::string_view, std::vector<std::string_view>> byKey;
    size_t values = 0;
};

} // namespace

int TCustomADODataSet::SaveToBinaryFileByCopyJoined(const QString& fileName, const QString& rowsSql,
                                                    const std::vector<int>& rowColumns,
                                                    const std::vector<CopyJoin>& joins,
                                                    const std::function<void(const QStringList&)>& columns,
                                                    const std::function<void(const CopiedCells&)>& row,
                                                    const CopySplit* split) {
    checkConnection();
    Close();
    const QString sql = boundText(true).bound.sql;
    // The small tables and the rows are read in one snapshot, so that no row meets a key written
    // after its table was read (a new partner's item with no partner's name); a transaction the
    // caller has open keeps its own. Nothing is written: the snapshot's end is a rollback.
    struct Snapshot {
        TADOConnection* connection = nullptr;
        ~Snapshot() {
            if (!connection)
                return;
            try {
                connection->Execute("ROLLBACK");
            } catch (...) {
                // A connection lost meanwhile has ended the snapshot itself.
            }
        }
    } snapshot;
    QString snapshotId;
    if (!joins.empty() && !connection_->InTransaction() &&
        PQtransactionStatus(connection_->core().conn) == PQTRANS_IDLE) {
        // A snapshot read in parts is handed to the parts' connections; it is named by its first
        // statement, as the layer runs the later ones under savepoints.
        // A failure after the BEGIN still ends the transaction it began.
        const QString begin = QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
        snapshot.connection = connection_;
        if (split && split->parts > 1)
            snapshotId = connection_->ExecuteScalar(begin + "; SELECT pg_export_snapshot()").toString();
        else
            connection_->Execute(begin);
    }
    if (split && (split->join < 0 || size_t(split->join) >= joins.size() || split->marker.isEmpty() ||
                  !rowsSql.contains(split->marker)))
        throw EDatabaseError(QString("Podjela kopije \"%1\" nema svoje veze ili oznake.").arg(fileName), {},
                             ErrorCategory::DataSet,
                             QString("The split of the copy of %1 has no join or marker.").arg(fileName));
    // The columns as the query's open describes them (names, types, lengths, nullability from the
    // base tables), from the same text without its rows.
    std::vector<ColumnInfo> cols;
    {
        TADOQuery head;
        head.SetConnection(connection_);
        head.CommandTimeout = CommandTimeout;
        head.SQL.SetText("SELECT * FROM (" + sql + "\n) AS kopija_glave LIMIT 0");
        head.Open();
        cols = head.store().columns;
    }
    // Where each field of a streamed row goes, and which join fills each other column.
    std::vector<int> places = rowColumns;
    if (rowsSql.isEmpty()) {
        places.clear();
        for (size_t i = 0; i < cols.size(); ++i)
            places.push_back(static_cast<int>(i));
    }
    struct Source {
        int field = -1; // of the streamed row
        int join = -1, value = -1;
    };
    std::vector<Source> sources(cols.size());
    for (size_t f = 0; f < places.size(); ++f)
        if (places[f] >= 0 && size_t(places[f]) < cols.size())
            sources[size_t(places[f])].field = static_cast<int>(f);
    std::vector<JoinTable> tables(joins.size());
    for (size_t j = 0; j < joins.size(); ++j) {
        if (joins[j].rowField < 0 || size_t(joins[j].rowField) >= places.size())
            throw EDatabaseError(
                QString("Veza %1 kopije \"%2\" nema ključa u retku.").arg(j).arg(fileName), {},
                ErrorCategory::DataSet,
                QString("Join %1 of the copy of %2 has no key in the row.").arg(j).arg(fileName));
        for (size_t v = 0; v < joins[j].columns.size(); ++v)
            if (joins[j].columns[v] >= 0 && size_t(joins[j].columns[v]) < cols.size())
                sources[size_t(joins[j].columns[v])] = {-1, static_cast<int>(j), static_cast<int>(v)};
        JoinTable& t = tables[j];
        t.values = joins[j].columns.size();
        t.rows = CopyOut(*connection_, "COPY (" + joins[j].sql + "\n) TO STDOUT");
        const char* p = t.rows.constData();
        const char* end = p + t.rows.size();
        std::vector<std::string_view> fields;
        while (p < end) {
            const char* line = static_cast<const char*>(memchr(p, '\n', static_cast<size_t>(end - p)));
            const char* lineEnd = line ? line : end;
            splitCopyLine(p, lineEnd, fields);
            if (fields.size() != t.values + 1)
                throw EDatabaseError(QString("Redak veze kopije \"%1\" ima %2 polja umjesto %3.")
                                         .arg(fileName)
                                         .arg(fields.size())
                                         .arg(t.values + 1),
                                     {}, ErrorCategory::DataSet,
                                     QString("A row of a join of the copy of %1 has %2 fields, not %3.")
                                         .arg(fileName)
                                         .arg(fields.size())
                                         .arg(t.values + 1));
            t.byKey.try_emplace(fields[0], fields.begin() + 1, fields.end());
            p = lineEnd + 1;
        }
    }
    for (size_t i = 0; i < sources.size(); ++i)
        if (sources[i].field < 0 && sources[i].join < 0)
            throw EDatabaseError(QString("Stupac %1 kopije \"%2\" nema izvora.").arg(i).arg(fileName), {},
                                 ErrorCategory::DataSet,
                                 QString("Column %1 of the copy of %2 has no source.").arg(i).arg(fileName));
    // The parts' conditions: below the first cut, between two cuts, from the last cut on (with
    // the rows of no key, which the ascending order puts last); one part reads every row.
    QStringList conditions;
    if (split && split->parts > 1 && !snapshotId.isEmpty() &&
        tables[size_t(split->join)].byKey.size() >= size_t(std::max(1, split->minimumKeys))) {
        QString steps;
        for (int i = 1; i < split->parts; ++i)
            steps += (i > 1 ? "," : "") + QString::number(double(i) / split->parts, 'g', 17);
        TADOQuery cuts;
        cuts.SetConnection(connection_);
        cuts.CommandTimeout = CommandTimeout;
        cuts.SQL.SetText("SELECT DISTINCT b::text AS b, b AS k FROM unnest((SELECT percentile_disc(ARRAY[" +
                         steps + "]::float8[]) WITHIN GROUP (ORDER BY dio_kljuc) FROM (" +
                         joins[size_t(split->join)].sql + "\n) AS dijelovi(dio_kljuc))) AS b ORDER BY k");
        cuts.Open();
        QStringList bounds;
        for (; !cuts.Eof(); cuts.Next())
            if (!cuts.Fields(0).IsNull())
                bounds << sqlLiteral(cuts.Fields(0).AsString(), ftUnknown);
        cuts.Close();
        const QString& c = split->column;
        for (qsizetype i = 0; i <= bounds.size() && !bounds.isEmpty(); ++i)
            conditions << (i == 0 ? "(" + c + " < " + bounds[0] + ")"
                           : i == bounds.size()
                               ? "(" + c + " >= " + bounds[i - 1] + " OR " + c + " IS NULL)"
                               : "(" + c + " >= " + bounds[i - 1] + " AND " + c + " < " + bounds[i] + ")");
        if (conditions.size() < 2)
            conditions.clear();
    }
    if (conditions.isEmpty())
        conditions << QStringLiteral("TRUE");
    const QString streamed = rowsSql.isEmpty() ? sql : rowsSql;
    const auto partSql = [&](qsizetype i) {
        return "COPY (" + (split ? QString(streamed).replace(split->marker, conditions[i]) : streamed) +
               "\n) TO STDOUT";
    };
    if (columns) {
        QStringList names;
        for (const ColumnInfo& c : cols)
            names << c.name;
        columns(names);
    }

    // One part's rows streamed by `copySql` on `core`: each row comes as one line of tab-separated
    // fields; its cells are framed into a piece of about a megabyte that goes to `out` at once. A
    // failure of the output or of a row leaves the copy read to its end, so the connection stays
    // usable. The small tables are only read here, so parts may stream at once.
    struct Streamed {
        quint32 count = 0;
        bool ok = true;
        std::exception_ptr failure;
    };
    // Set when the copy will fail anyway: the parts still streaming pass over their rows.
    std::atomic<bool> stop = false;
    const auto stream = [&](detail::ConnectionCore& core, const QString& copySql,
                            const std::function<bool(const char*, qsizetype)>& out,
                            const std::function<void(const CopiedCells&)>& rowOf) {
        Streamed r;
        std::lock_guard lock(core.mutex);
        startCopy(core, copySql, PGRES_COPY_OUT);
        QByteArray part;
        part.reserve(kCopyPart + 4096);
        std::vector<std::pair<qsizetype, qsizetype>> at(cols.size());
        CopiedCells cells(cols.size());
        std::vector<std::string_view> fields;
        // Of each join the values of the row's key; the last key is kept, as rows of one key mostly
        // come together.
        std::vector<const std::vector<std::string_view>*> found(tables.size());
        std::vector<std::string_view> lastKey(tables.size());
        std::vector<bool> haveLast(tables.size(), false);
        char* buffer = nullptr;
        int length = 0;
        while ((length = PQgetCopyData(core.conn, &buffer, 0)) > 0) {
            if (r.ok && !r.failure && !stop.load(std::memory_order_relaxed)) {
                const char* end = buffer + length;
                if (end > buffer && end[-1] == '\n')
                    --end;
                splitCopyLine(buffer, end, fields);
                if (fields.size() != places.size()) {
                    r.failure = std::make_exception_ptr(
                        EDatabaseError(QString("Redak kopije \"%1\" ima %2 polja umjesto %3.")
                                           .arg(fileName)
                                           .arg(fields.size())
                                           .arg(places.size()),
                                       {}, ErrorCategory::DataSet,
                                       QString("A row of the copy of %1 has %2 fields, not %3.")
                                           .arg(fileName)
                                           .arg(fields.size())
                                           .arg(places.size())));
                } else {
                    bool passed = false;
                    for (size_t j = 0; j < tables.size(); ++j) {
                        const std::string_view key = fields[size_t(joins[j].rowField)];
                        if (haveLast[j] && key == lastKey[j])
                            continue;
                        const auto it = key == "\\N" ? tables[j].byKey.end() : tables[j].byKey.find(key);
                        found[j] = it == tables[j].byKey.end() ? nullptr : &it->second;
                        // The key's bytes live in the copy's buffer, freed below: the join's own copy
                        // is kept.
                        lastKey[j] = found[j] ? it->first : std::string_view();
                        haveLast[j] = found[j] != nullptr;
                        passed = passed || (!found[j] && joins[j].required);
                    }
                    for (size_t i = 0; i < cols.size() && !passed; ++i) {
                        const Source& s = sources[i];
                        const qsizetype start = part.size();
                        if (s.field >= 0) {
                            const std::string_view v = fields[size_t(s.field)];
                            appendFileCell(part, v.data(), v.data() + v.size());
                        } else if (const auto* values = found[size_t(s.join)]) {
                            const std::string_view v = (*values)[size_t(s.value)];
                            appendFileCell(part, v.data(), v.data() + v.size());
                        } else {
                            part.append('\0');
                        }
                        at[i] = {start, part.size() - start};
                    }
                    if (rowOf && !passed) {
                        for (size_t i = 0; i < cols.size(); ++i) {
                            const char* cell = part.constData() + at[i].first;
                            if (*cell == 0)
                                cells[i].reset();
                            else
                                cells[i] = std::string_view(cell + 5, static_cast<size_t>(at[i].second - 5));
                        }
                        try {
                            rowOf(cells);
                        } catch (...) {
                            r.failure = std::current_exception();
                        }
                    }
                    if (!passed)
                        ++r.count;
                }
                if (part.size() >= kCopyPart) {
                    r.ok = out(part.constData(), part.size());
                    part.clear();
                }
            }
            PQfreemem(buffer);
        }
        finishCopy(core);
        if (r.ok && !r.failure)
            r.ok = out(part.constData(), part.size());
        return r;
    };
    const auto rowOfPart = [&](int i) -> std::function<void(const CopiedCells&)> {
        if (!split)
            return row;
        if (!split->row)
            return {};
        return [&, i](const CopiedCells& c) { split->row(i, c); };
    };

    // The parts after the first, each read on a connection of its own into a file of its own
    // beside the copy's (named as the copy, so that a folder's cleaning of such files takes one left
    // by a crash), while the first streams into the copy itself. A part whose connection cannot be
    // had, or whose tables are locked away from it (a request for an exclusive lock waiting behind
    // this snapshot), is read by this connection in its turn.
    struct Part {
        std::thread thread;
        std::unique_ptr<QTemporaryFile> file;
        bool opened = false;
        Streamed result;
        std::mutex m;
        TADOConnection* connection = nullptr;
    };
    std::vector<Part> parts(size_t(conditions.size() - 1));
    // Every part's thread ends before the copy does; when the copy fails, the parts still
    // streaming are cancelled.
    struct JoinParts {
        std::vector<Part>& parts;
        std::atomic<bool>& stop;
        bool done = false;
        ~JoinParts() {
            if (!done) {
                stop = true;
                for (Part& p : parts) {
                    const std::lock_guard l(p.m);
                    if (p.connection)
                        p.connection->Cancel();
                }
            }
            for (Part& p : parts)
                if (p.thread.joinable())
                    p.thread.join();
        }
    } joinParts{parts, stop};
    const ConnectionParams params = connection_->Params();
    const QStringList settings = connection_->SessionSettings;
    const int connectTimeout = connection_->ConnectionTimeout;
    const QFileInfo target(fileName);
    for (size_t k = 0; k < parts.size(); ++k) {
        Part& p = parts[k];
        p.file = std::make_unique<QTemporaryFile>(target.path() + '/' + target.completeBaseName() +
                                                  ".dioXXXXXX." + target.suffix());
        if (!p.file->open())
            throw fileWriteError(fileName, *p.file);
        const QString copySql = partSql(qsizetype(k) + 1);
        const std::function<void(const CopiedCells&)> rowFn = rowOfPart(int(k) + 1);
        try {
            p.thread = std::thread([&p, &stream, &stop, &fileName, copySql, rowFn, params, settings,
                                    connectTimeout, snapshotId] {
                try {
                    TADOConnection c;
                    c.SessionSettings = settings;
                    c.ConnectionTimeout = connectTimeout;
                    c.Open(params);
                    {
                        const std::lock_guard l(p.m);
                        p.connection = &c;
                    }
                    struct Forget {
                        Part& p;
                        ~Forget() {
                            const std::lock_guard l(p.m);
                            p.connection = nullptr;
                        }
                    } forget{p};
                    c.Execute("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY; SET TRANSACTION SNAPSHOT " +
                              sqlLiteral(snapshotId, ftUnknown) + "; SET LOCAL lock_timeout = '2s'");
                    QTemporaryFile& f = *p.file;
                    p.opened = true;
                    try {
                        p.result = stream(
                            c.core(), copySql,
                            [&f](const char* bytes, qsizetype size) { return f.write(bytes, size) == size; },
                            rowFn);
                    } catch (const EDatabaseError& e) {
                        if (e.sqlState() != QLatin1String("55P03") || f.size() != 0)
                            throw;
                        p.opened = false;
                        return;
                    }
                    if (!p.result.ok && !p.result.failure)
                        p.result.failure = std::make_exception_ptr(fileWriteError(fileName, f));
                    if (p.result.failure)
                        stop = true;
                    c.Execute("ROLLBACK");
                } catch (...) {
                    if (p.opened) {
                        p.result.failure = std::current_exception();
                        stop = true;
                    }
                }
            });
        } catch (const std::system_error&) {
            // No thread for the part: this connection reads it in its turn.
        }
    }

    const auto fileError = [&](const QFileDevice& f) { return fileWriteError(fileName, f); };
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        throw fileError(f);
    const QByteArray head = binaryFileHead(cols);
    const qint64 countAt = head.size();
    // Each write at the file's end (or, once, over the row count), told to the listener.
    const CopyFileWrites::Listener* written = CopyFileWrites::current();
    qint64 fileEnd = 0;
    const auto write = [&](const char* bytes, qsizetype size) {
        if (f.write(bytes, size) != size)
            return false;
        if (written)
            (*written)(fileEnd, bytes, size);
        fileEnd += size;
        return true;
    };
    if (!write(head.constData(), head.size()) || !write("\0\0\0\0", 4))
        throw fileError(f);
    const Streamed first = stream(connection_->core(), partSql(0), write, rowOfPart(0));
    if (first.failure)
        std::rethrow_exception(first.failure);
    bool ok = first.ok;
    quint32 count = first.count;
    // The other parts in their order: a part's file copied on, or the part read here.
    QByteArray piece;
    for (size_t k = 0; k < parts.size() && ok; ++k) {
        Part& p = parts[k];
        if (p.thread.joinable())
            p.thread.join();
        if (p.result.failure)
            std::rethrow_exception(p.result.failure);
        if (!p.opened) {
            const Streamed r =
                stream(connection_->core(), partSql(qsizetype(k) + 1), write, rowOfPart(int(k) + 1));
            if (r.failure)
                std::rethrow_exception(r.failure);
            ok = r.ok;
            count += r.count;
            p.file.reset();
            continue;
        }
        QTemporaryFile& part = *p.file;
        if (!part.flush() || !part.seek(0))
            throw fileError(part);
        while (ok && !part.atEnd()) {
            piece = part.read(kCopyPart);
            if (piece.isEmpty())
                throw fileError(part);
            ok = write(piece.constData(), piece.size());
        }
        count += p.result.count;
        p.file.reset();
    }
    joinParts.done = true;
    const char n[4] = {char(count >> 24), char(count >> 16), char(count >> 8), char(count)};
    if (!ok || !f.seek(countAt) || f.write(n, 4) != 4)
        throw fileError(f);
    if (written)
        (*written)(countAt, n, 4);
    if (!f.commit())
        throw fileError(f);
    return static_cast<int>(count);
}

} // namespace ado
