/*
 * Hands out the most recently returned database connection, or opens a new one when none is free.
 * One mutex guards both the free list and the parameters; opening happens outside it, so a slow
 * server does not hold up other threads.
 */
#include "net/PoolVeza.h"

namespace net {

PoolVeza::PoolVeza(ado::ConnectionParams p, QString aplikacija)
    : params_(std::move(p)), aplikacija_(std::move(aplikacija)) {}

std::unique_ptr<ado::TADOConnection> PoolVeza::uzmi() {
    ado::ConnectionParams p;
    {
        std::lock_guard l(m_);
        if (!slobodne_.empty()) {
            auto v = std::move(slobodne_.back());
            slobodne_.pop_back();
            return v;
        }
        // Copied under the lock, because postaviParametre may replace params_ while Open runs
        // below.
        p = params_;
    }
    auto v = std::make_unique<ado::TADOConnection>();
    v->CommandTimeout = 30;
    p.ApplicationName = aplikacija_;
    v->Open(p);
    return v;
}

void PoolVeza::vrati(std::unique_ptr<ado::TADOConnection> v) {
    if (!v || !v->Connected() || v->InTransaction())
        return;
    std::lock_guard l(m_);
    slobodne_.push_back(std::move(v));
}

void PoolVeza::isprazni() {
    std::lock_guard l(m_);
    slobodne_.clear();
}

void PoolVeza::postaviParametre(ado::ConnectionParams p) {
    std::lock_guard l(m_);
    params_ = std::move(p);
    slobodne_.clear();
}

} // namespace net
