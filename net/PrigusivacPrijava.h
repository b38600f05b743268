#pragma once

// Failed logins per key (an address, a user name ...): the moments of the failures within a
// window. A key past the limit is refused without its password being looked at.

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace net {

class PrigusivacPrijava {
public:
    using Sat = std::chrono::steady_clock;

    bool dopusteno(const std::vector<std::string>& kljucevi, int najvise, std::chrono::seconds prozor);
    void neuspjeh(const std::vector<std::string>& kljucevi);
    void uspjeh(const std::vector<std::string>& kljucevi);

private:
    std::mutex m_;
    std::unordered_map<std::string, std::deque<Sat::time_point>> neuspjesi_;
};

} // namespace net
