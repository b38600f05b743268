#include "shell/ribbon/FormRegistry.h"

#include <QHash>

namespace ribbon {

struct FormRegistry::Impl {
    QHash<QString, FormFactory> forms;
    QHash<QString, Routine> routines;
    int generation = 0;
    int nextListener = 0;
    QHash<int, std::function<void()>> listeners;

    void changed() {
        ++generation;
        const auto copy = listeners;
        for (const auto& l : copy)
            l();
    }
};

FormRegistry& FormRegistry::instance() {
    static FormRegistry registry;
    return registry;
}

FormRegistry::FormRegistry() : d(std::make_unique<Impl>()) {}
FormRegistry::~FormRegistry() = default;

void FormRegistry::registerForm(const QString& className, FormFactory factory) {
    d->forms.insert(className, std::move(factory));
    d->changed();
}

void FormRegistry::registerRoutine(const QString& name, Routine routine) {
    d->routines.insert(name, std::move(routine));
    d->changed();
}

void FormRegistry::unregister(const QString& name) {
    d->forms.remove(name);
    d->routines.remove(name);
    d->changed();
}

void FormRegistry::clear() {
    d->forms.clear();
    d->routines.clear();
    d->changed();
}

bool FormRegistry::hasForm(const QString& className) const {
    return d->forms.contains(className);
}

bool FormRegistry::hasRoutine(const QString& name) const {
    return d->routines.contains(name);
}

QWidget* FormRegistry::create(const QString& className, QWidget* owner, const FormArgs& args) const {
    const auto it = d->forms.constFind(className);
    return it == d->forms.constEnd() ? nullptr : (*it)(owner, args);
}

bool FormRegistry::run(const QString& name, const RoutineCall& call) const {
    const auto it = d->routines.constFind(name);
    if (it == d->routines.constEnd())
        return false;
    (*it)(call);
    return true;
}

int FormRegistry::generation() const {
    return d->generation;
}

int FormRegistry::addListener(std::function<void()> listener) {
    const int id = ++d->nextListener;
    d->listeners.insert(id, std::move(listener));
    return id;
}

void FormRegistry::removeListener(int id) {
    d->listeners.remove(id);
}

} // namespace ribbon
