#include "platform/ado/Copy.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/detail/Pg.h"
#include "platform/ado/detail/Store.h"

#include <libpq-fe.h>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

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

} // namespace ado
