/*
 * Keeps a mutex-guarded set of hook addresses: both constructors add the hook, the destructor
 * erases it, and the list and reset functions walk the set.
 */
#include "platform/rtl/Hook.h"

#include <mutex>
#include <set>

namespace rtl {

namespace {

struct LiveHooks {
    std::mutex lock;
    std::set<HookBase*> hooks;
};

LiveHooks& live() {
    static LiveHooks* l = new LiveHooks; // outlives the static hooks that leave it at exit
    return *l;
}

void add(HookBase* hook) {
    LiveHooks& l = live();
    std::lock_guard guard(l.lock);
    l.hooks.insert(hook);
}

} // namespace

HookBase::HookBase(QString name) : name_(std::move(name)) {
    add(this);
}

HookBase::HookBase(const HookBase& other) : name_(other.name_) {
    add(this);
}

HookBase::~HookBase() {
    LiveHooks& l = live();
    std::lock_guard guard(l.lock);
    l.hooks.erase(this);
}

void HookBase::notSet() const {
    throw EHookNotSet(name_);
}

QStringList unsetHooks() {
    LiveHooks& l = live();
    std::lock_guard guard(l.lock);
    QStringList names;
    for (const HookBase* hook : l.hooks)
        if (!hook->isSet())
            names << hook->name();
    names.sort();
    // Hooks are told apart by address, so two live ones can share a name, as a copy and its source
    // do.
    names.removeDuplicates();
    return names;
}

void resetHooks() {
    LiveHooks& l = live();
    std::lock_guard guard(l.lock);
    // The lock is held and not recursive: destroying a stored function here must not create or
    // destroy a hook.
    for (HookBase* hook : l.hooks)
        hook->reset();
}

} // namespace rtl
