/*
 * Counts recent failures per key, each key with its own queue of times, oldest first, under one
 * mutex. The caller asks dopusteno before checking a password and reports the outcome through
 * neuspjeh or uspjeh.
 */
#include "net/PrigusivacPrijava.h"

namespace net {

// One key at its limit is enough to refuse: with najvise 5, five failures within prozor refuse the
// attempt, four do not.
bool PrigusivacPrijava::dopusteno(const std::vector<std::string>& kljucevi, int najvise,
                                  std::chrono::seconds prozor) {
    std::lock_guard l(m_);
    const Sat::time_point sada = Sat::now();
    for (const std::string& k : kljucevi) {
        auto it = neuspjesi_.find(k);
        if (it == neuspjesi_.end())
            continue;
        std::deque<Sat::time_point>& d = it->second;
        while (!d.empty() && sada - d.front() > prozor)
            d.pop_front();
        // Emptied keys are removed so that the table does not fill with them.
        if (d.empty())
            neuspjesi_.erase(it);
        else if (static_cast<int>(d.size()) >= najvise)
            return false;
    }
    return true;
}

void PrigusivacPrijava::neuspjeh(const std::vector<std::string>& kljucevi) {
    std::lock_guard l(m_);
    // A flood of names must not grow the table without end: past its size it starts anew.
    if (neuspjesi_.size() > 10000)
        neuspjesi_.clear();
    for (const std::string& k : kljucevi)
        neuspjesi_[k].push_back(Sat::now());
}

void PrigusivacPrijava::uspjeh(const std::vector<std::string>& kljucevi) {
    std::lock_guard l(m_);
    for (const std::string& k : kljucevi)
        neuspjesi_.erase(k);
}

} // namespace net
