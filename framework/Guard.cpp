#include "framework/Guard.h"

#include "framework/Poruke.h"
#include "platform/ado/EDatabaseError.h"

#include "framework/Cursor.h"

namespace framework {

namespace {
ExceptionObserver& exceptionObserver() {
    static ExceptionObserver o;
    return o;
}
} // namespace

ExceptionObserver SetExceptionObserver(ExceptionObserver observer) {
    return std::exchange(exceptionObserver(), std::move(observer));
}

void NotifyExceptionObserver(const std::exception& e) {
    if (const ExceptionObserver& o = exceptionObserver()) {
        try {
            o(e);
        } catch (...) { // the log never keeps the message from the user
        }
    }
}

void ShowException(const std::exception& e) {
    NormalCursor();
    NotifyExceptionObserver(e);
    ErrorBox(ado::messageOf(e));
}

void ShowUnknownException() {
    ErrorBox(QStringLiteral("Nepoznata greška."));
}

} // namespace framework
