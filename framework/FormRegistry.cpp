#include "framework/FormRegistry.h"

#include "framework/TfrmInheritForm.h"

#include <stdexcept>

#include <QHash>

namespace framework {

struct FormRegistry::Impl {
    QHash<QString, FormFactory> forms;
    QHash<QString, Routine> routines;
    QHash<QString, std::function<bool()>> conditions;
    QHash<QString, DocumentDialog> dialogs;
    int generation = 0;
    int nextListener = 0;
    QHash<int, std::function<void()>> listeners;
    int batches = 0;
    bool heldChange = false;

    void changed() {
        ++generation;
        if (batches > 0) {
            heldChange = true;
            return;
        }
        tell();
    }
    void tell() {
        const auto copy = listeners;
        for (const auto& l : copy)
            l();
    }
};

void FormRegistry::registerTogether(const std::function<void()>& registrations) {
    ++d->batches;
    const auto end = [this] {
        if (--d->batches > 0 || !d->heldChange)
            return;
        d->heldChange = false;
        d->tell();
    };
    try {
        registrations();
    } catch (...) {
        end();
        throw;
    }
    end();
}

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
    d->conditions.remove(name);
    d->changed();
}

void FormRegistry::registerRoutine(const QString& name, Routine routine, std::function<bool()> available) {
    d->routines.insert(name, std::move(routine));
    d->conditions.insert(name, std::move(available));
    d->changed();
}

void FormRegistry::registerDocumentDialog(const QString& name, DocumentDialog dialog) {
    d->dialogs.insert(name, std::move(dialog));
    d->changed();
}

void FormRegistry::unregister(const QString& name) {
    d->forms.remove(name);
    d->routines.remove(name);
    d->conditions.remove(name);
    d->dialogs.remove(name);
    d->changed();
}

void FormRegistry::clear() {
    d->forms.clear();
    d->routines.clear();
    d->conditions.clear();
    d->dialogs.clear();
    d->changed();
}

bool FormRegistry::hasForm(const QString& className) const {
    return d->forms.contains(className);
}

bool FormRegistry::hasRoutine(const QString& name) const {
    return d->routines.contains(name);
}

bool FormRegistry::routineAvailable(const QString& name) const {
    if (!d->routines.contains(name))
        return false;
    const auto it = d->conditions.constFind(name);
    return it == d->conditions.constEnd() || (*it)();
}

bool FormRegistry::hasDocumentDialog(const QString& name) const {
    return d->dialogs.contains(name);
}

QWidget* FormRegistry::create(const QString& className, QWidget* owner, const FormArgs& args) const {
    const auto it = d->forms.constFind(className);
    if (it == d->forms.constEnd())
        return nullptr;
    QWidget* w = (*it)(owner, args);
    // A form of the framework's bases is handed out created (its main query open), whoever
    // opens it: the ribbon, the entity chooser or a lookup's "Dodaj".
    if (auto* forma = dynamic_cast<TfrmInheritForm*>(w))
        forma->RunCreate();
    return w;
}

bool FormRegistry::run(const QString& name, const RoutineCall& call) const {
    const auto it = d->routines.constFind(name);
    if (it == d->routines.constEnd())
        return false;
    (*it)(call);
    return true;
}

bool FormRegistry::runDocumentDialog(const QString& name, QWidget& form, double iznos) const {
    const auto it = d->dialogs.constFind(name);
    if (it == d->dialogs.constEnd())
        throw std::logic_error("document dialog " + name.toStdString() + " is not registered");
    return (*it)(form, iznos);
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

} // namespace framework
