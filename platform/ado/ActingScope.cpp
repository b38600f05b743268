#include "platform/ado/ActingScope.h"

#include <QObject>
#include <QVariant>
#include <vector>

namespace ado {

namespace {
struct Actor {
    const QObject* object;
    const void* key;
};

std::vector<Actor>& actors() {
    thread_local std::vector<Actor> stack;
    return stack;
}

std::function<const QObject*()>& windowSource() {
    static std::function<const QObject*()> source;
    return source;
}

bool descends(const QObject* o, const QObject* holder) {
    for (; o; o = o->parent())
        if (o == holder)
            return true;
    return false;
}

bool inModalWindow(const QObject* o) {
    for (; o; o = o->parent())
        if (o->isWidgetType() && o->property("modal").toBool())
            return true;
    return false;
}
} // namespace

ActingScope::ActingScope(const QObject* actor, const void* ownerKey) {
    actors().push_back({actor, ownerKey});
}

ActingScope::~ActingScope() {
    actors().pop_back();
}

void SetActingWindowSource(std::function<const QObject*()> source) {
    windowSource() = std::move(source);
}

bool IsOwnWork(const QObject* holder, const void* holderKey) {
    const QObject* window = windowSource() ? windowSource()() : nullptr;
    // While a modal window is shown the user can work in it only: a command outside every modal
    // window (the ribbon's, which opened it and waits for it) leaves it to that window. A timer
    // or another window's control does not.
    const bool modalShown = window && inModalWindow(window);
    const std::vector<Actor>& stack = actors();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (it->key && it->key == holderKey)
            return true;
        // A data set known only by its key (a dialog's own query) says nothing of the window:
        // whoever changes it does.
        if (it->object) {
            if (descends(it->object, holder))
                return true;
            if (!inModalWindow(it->object)) {
                if (modalShown && it->object->inherits("QAction"))
                    break;
                return false;
            }
        }
    }
    // Nothing tells whose work it is (no window is shown or none has the focus): it is not refused.
    return !window || descends(window, holder);
}

} // namespace ado
