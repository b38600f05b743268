#pragma once

#include <QList>

#include <functional>

namespace ado {
class TADOConnection;
}

namespace testsupport {

// Runs `poVezi` calls of `korak` on each of `veza` new connections at once, one thread per
// connection; every second connection wraps each call in a transaction of its own, as a
// workstation saving a whole document would. Returns what the calls gave, sorted.
QList<int> istodobnoNaVezama(int veza, int poVezi, const std::function<int(ado::TADOConnection&)>& korak);

} // namespace testsupport
