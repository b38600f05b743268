#pragma once
// Statistics the benchmarks report beside Google Benchmark's own: the 99th percentile of the
// repetitions (nearest rank), for targets given as "p99 under N ms".

#include <algorithm>
#include <cstddef>
#include <vector>

namespace testsupport {

inline double p99(const std::vector<double>& v) {
    std::vector<double> s(v);
    std::sort(s.begin(), s.end());
    return s.empty() ? 0 : s[static_cast<std::size_t>(0.99 * static_cast<double>(s.size() - 1) + 0.5)];
}

} // namespace testsupport
