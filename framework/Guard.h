#pragma once

#include "framework/EAbort.h"
#include "platform/ado/ActingScope.h"

#include <QObject>
#include <exception>
#include <functional>
#include <utility>

namespace framework {

// Shows an exception as the program's error dialog (a database error with its message).
void ShowException(const std::exception& e);
void ShowUnknownException();
// Told of every exception that ShowException shows, before the dialog (the program log
// records it); an empty function tells no one. Returns the previous one.
using ExceptionObserver = std::function<void(const std::exception&)>;
ExceptionObserver SetExceptionObserver(ExceptionObserver observer);
// Tells the observer of an exception that is shown to the user some other way than by
// ShowException, so the program log records it too.
void NotifyExceptionObserver(const std::exception& e);

// Runs one handler that Qt calls: a silent abort ends it quietly, any other exception is
// shown as the error dialog and never reaches the event loop.
template <class F> void Guard(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowUnknownException();
    }
}

// Connects a signal to a handler that takes no arguments, through Guard.
template <class Sender, class Signal, class Fn>
QMetaObject::Connection On(Sender* sender, Signal signal, const QObject* context, Fn handler) {
    // What the handler starts is the work of the sender's window (ado::ActingScope).
    const QObject* actor = sender;
    return QObject::connect(sender, signal, context, [actor, handler = std::move(handler)]() {
        ado::ActingScope acting(actor);
        Guard(handler);
    });
}

} // namespace framework
