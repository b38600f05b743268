#pragma once

#include <functional>

class QObject;
class QTimer;

namespace shell {

// Connects a timer's tick to its work (through framework::On, so what it starts is the timer's own
// work). A tick while the session's transaction is open (another window's unsaved entry holds it)
// would join its work to that entry or be refused with a message to a user who started nothing:
// the tick is skipped without a word to him, the program log says so, and the next tick does the
// work.
void NaOtkucaj(QTimer* timer, const QObject* context, std::function<void()> posao);

} // namespace shell
