#pragma once

#include <functional>

namespace testsupport {

// Serves the calling thread's events until `gotovo` holds or `ms` milliseconds have passed; true
// when it holds. Between events the thread sleeps (a timer wakes it every few milliseconds to look
// at the condition and the clock again), so a test waiting on a dialog, a worker or a server does
// not keep a core busy while it waits.
bool posluzujDok(const std::function<bool()>& gotovo, int ms);

} // namespace testsupport
