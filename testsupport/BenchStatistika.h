#pragma once
// Statistics the benchmarks report beside Google Benchmark's own: the 99th percentile of the
// repetitions (nearest rank), for targets given as "p99 under N ms"; the median; and the best time
// of a piece of work, the yardstick (the bare aggregate of the rows a report reads, measured in the
// same run) that a report's time is given against as a ratio.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace testsupport {

inline double p99(const std::vector<double>& v) {
    std::vector<double> s(v);
    std::sort(s.begin(), s.end());
    return s.empty() ? 0 : s[static_cast<std::size_t>(0.99 * static_cast<double>(s.size() - 1) + 0.5)];
}

inline double median(const std::vector<double>& v) {
    std::vector<double> s(v);
    std::sort(s.begin(), s.end());
    return s.empty() ? 0 : s[s.size() / 2];
}

// The best of n runs of the work, in milliseconds.
inline double najboljeMs(int n, const std::function<void()>& posao) {
    double najbolje = 0;
    for (int i = 0; i < n; ++i) {
        const auto od = std::chrono::steady_clock::now();
        posao();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - od).count();
        if (i == 0 || ms < najbolje)
            najbolje = ms;
    }
    return najbolje;
}

} // namespace testsupport
