#pragma once

#include <exception>

namespace ado {

// The silent abort: thrown by a handler to cancel the operation in progress without a
// message. Data-set operations let it pass to the caller unchanged; the handler wrapper
// of the form framework swallows it.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void Abort() {
    throw EAbort();
}

} // namespace ado
