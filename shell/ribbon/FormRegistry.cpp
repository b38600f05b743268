#include "shell/ribbon/FormRegistry.h"

#include <QHash>

namespace ribbon {

struct FormRegistry::Impl {
    QHash<QString, FormFactory> forms;
    QHash<QString, Routine> routines;
    int generation = 0;
};

FormRegistry& FormRegistry::instance() {
    static FormRegistry registry;
    return registry;
}

FormRegistry::FormRegistry() : d(std::make_unique<Impl>()) {}
FormRegistry::~FormRegistry() = default;

void FormRegistry::registerForm(const QString& className, FormFactory factory) {
    d->forms.insert(className, std::move(factory));
    ++d->generation;
}

void FormRegistry::registerRoutine(const QString& name, Routine routine) {
    d->routines.insert(name, std::move(routine));
    ++d->generation;
}

void FormRegistry::unregister(const QString& name) {
    d->forms.remove(name);
    d->routines.remove(name);
    ++d->generation;
}

void FormRegistry::clear() {
    d->forms.clear();
    d->routines.clear();
    ++d->generation;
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

} // namespace ribbon
