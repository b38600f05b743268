#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace rtl {

// A hook called while nobody has set it: the message names the hook.
class EHookNotSet : public std::logic_error {
public:
    explicit EHookNotSet(const QString& hook)
        : std::logic_error(("hook " + hook + " is not set").toStdString()), hook_(hook) {}
    const QString& hook() const { return hook_; }

private:
    QString hook_;
};

// What every hook has whatever its signature: its name, whether it is set, and a place in
// the list of live hooks, so that the composition root's test can ask for the unset ones.
class HookBase {
public:
    const QString& name() const { return name_; }
    virtual bool isSet() const = 0;
    virtual void reset() = 0;

protected:
    explicit HookBase(QString name);
    HookBase(const HookBase& other);
    HookBase& operator=(const HookBase&) { return *this; } // the name stays
    virtual ~HookBase();
    [[noreturn]] void notSet() const;

private:
    QString name_;
};

// A named function slot that one party sets and others call. Called unset it raises
// EHookNotSet with its name, never doing nothing in silence.
template <typename Sig> class Hook;

template <typename R, typename... A> class Hook<R(A...)> final : public HookBase {
public:
    using Function = std::function<R(A...)>;

    explicit Hook(const char* name) : HookBase(QString::fromUtf8(name)) {}
    Hook(const Hook&) = default;
    Hook& operator=(const Hook& other) {
        f_ = other.f_;
        return *this;
    }
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Hook> && std::is_constructible_v<Function, F&&>) Hook&
    operator=(F&& f) {
        f_ = Function(std::forward<F>(f));
        return *this;
    }
    Hook& operator=(std::nullptr_t) {
        f_ = nullptr;
        return *this;
    }

    R operator()(A... args) const {
        if (!f_)
            notSet();
        return f_(std::forward<A>(args)...);
    }
    bool isSet() const override { return static_cast<bool>(f_); }
    explicit operator bool() const { return isSet(); }
    void reset() override { f_ = nullptr; }

private:
    Function f_;
};

// The names of the live hooks that are not set, sorted, each once.
QStringList unsetHooks();
// Unsets every live hook (a test that builds the program's composition starts from here).
void resetHooks();

} // namespace rtl
