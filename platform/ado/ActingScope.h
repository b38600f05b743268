#pragma once

#include <functional>

class QObject;

namespace ado {

// Who is doing the work that runs now on this thread: the control whose handler runs (a
// window's button, its navigator) or the data set whose change runs (its owner window, see
// TDataSet::OwnerObject), innermost last. A connection whose transaction a window holds asks it
// whether a write is that window's own work (TADOConnection::HoldTransaction).
class ActingScope {
public:
    explicit ActingScope(const QObject* actor, const void* ownerKey = nullptr);
    ~ActingScope();
    ActingScope(const ActingScope&) = delete;
    ActingScope& operator=(const ActingScope&) = delete;
};

// The window the user works in when no handler or data set says who acts (the active modal
// dialog or window); set by the form framework.
void SetActingWindowSource(std::function<const QObject*()> source);

// Whether the work that runs now is that of the holder (the window, or its key as the owner
// of its data sets): the innermost actor that is a control or a window's data set decides; one
// in a modal dialog that is not the holder's leaves it to the one that opened the dialog, and
// a command (QAction) outside every modal dialog leaves it to the modal dialog shown; with none, the window
// the user works in; when not even that is known, the work is taken as his.
bool IsOwnWork(const QObject* holder, const void* holderKey);

} // namespace ado
