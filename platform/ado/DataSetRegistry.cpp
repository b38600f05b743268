/*
 * Holds the process-wide list of live data sets behind one mutex. Lookups return copies made under
 * the lock, so callers iterate without holding it; the pointers are not owned and stay valid only
 * while their data sets live.
 */
#include "platform/ado/DataSetRegistry.h"

#include "platform/ado/TADOQuery.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace ado::registry {

namespace {

// Created on first use, so data sets built during static initialisation already find it ready.
std::mutex& lock() {
    static std::mutex m;
    return m;
}

std::vector<TDataSet*>& all() {
    static std::vector<TDataSet*> v;
    return v;
}

} // namespace

void add(TDataSet* ds) {
    std::lock_guard g(lock());
    all().push_back(ds);
}

void remove(TDataSet* ds) {
    std::lock_guard g(lock());
    auto& v = all();
    v.erase(std::remove(v.begin(), v.end(), ds), v.end());
}

QList<TDataSet*> dataSetsOf(const void* owner) {
    std::lock_guard g(lock());
    QList<TDataSet*> out;
    for (TDataSet* ds : all())
        if (ds->Owner() == owner)
            out << ds;
    return out;
}

// Null owners are skipped and repeats dropped, in order of first registration.
QList<const void*> owners() {
    std::lock_guard g(lock());
    QList<const void*> out;
    for (TDataSet* ds : all())
        if (ds->Owner() && !out.contains(ds->Owner()))
            out << ds->Owner();
    return out;
}

QList<TDataSet*> allDataSets() {
    std::lock_guard g(lock());
    return QList<TDataSet*>(all().begin(), all().end());
}

QString sqlTextOf(const TDataSet* dataSet) {
    if (const auto* q = dynamic_cast<const TCustomADODataSet*>(dataSet))
        return q->SQL.Text();
    return {};
}

} // namespace ado::registry
