/*
 * Builds queries on the shared test connection, prints strings readably in failures and records
 * data set events. A test gets a query from query(), sets its parameters and opens it; an EventLog
 * attached beforehand gathers event names until take() reads them.
 */
#pragma once

#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <QStringList>
#include <memory>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it must stay in the global namespace
// beside QString.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace adotest {

inline ado::TADOConnection& conn() {
    return testsupport::connMain();
}

inline std::unique_ptr<ado::TADOQuery> query(const QString& sql, ado::TADOConnection& c = conn()) {
    auto q = std::make_unique<ado::TADOQuery>(nullptr, "q");
    q->SetConnection(&c);
    q->SQL.SetText(sql);
    return q;
}

// Records the events of a data set in order ("BeforePost", "AfterPost" ...).
class EventLog {
public:
    // The handlers capture this, so the log must neither move nor be destroyed while ds can still
    // fire events. Each assignment replaces the handler set before.
    explicit EventLog(ado::TDataSet& ds) {
        using ado::TDataSet;
        const auto hook = [this](ado::TDataSetNotifyEvent& e, const char* name) {
            e = [this, name](TDataSet&) { events << name; };
        };
        hook(ds.BeforeOpen, "BeforeOpen");
        hook(ds.AfterOpen, "AfterOpen");
        hook(ds.BeforeClose, "BeforeClose");
        hook(ds.AfterClose, "AfterClose");
        hook(ds.BeforeInsert, "BeforeInsert");
        hook(ds.AfterInsert, "AfterInsert");
        hook(ds.BeforeEdit, "BeforeEdit");
        hook(ds.AfterEdit, "AfterEdit");
        hook(ds.BeforePost, "BeforePost");
        hook(ds.AfterPost, "AfterPost");
        hook(ds.BeforeCancel, "BeforeCancel");
        hook(ds.AfterCancel, "AfterCancel");
        hook(ds.BeforeDelete, "BeforeDelete");
        hook(ds.AfterDelete, "AfterDelete");
        hook(ds.BeforeScroll, "BeforeScroll");
        hook(ds.AfterScroll, "AfterScroll");
        hook(ds.BeforeRefresh, "BeforeRefresh");
        hook(ds.AfterRefresh, "AfterRefresh");
        hook(ds.OnNewRecord, "OnNewRecord");
    }
    // Empties the log as well, so the next call reports only later events.
    QString take() {
        const QString s = events.join(' ');
        events.clear();
        return s;
    }
    QStringList events;
};

} // namespace adotest
