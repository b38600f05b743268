#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace ribbon {

class IRibbonHost;

// Constructor arguments the ribbon hands to a module window.
struct FormArgs {
    QString Modul;             // module name; the window prefixes its caption with it and " - "
    QString VrijednostFiltera; // Naziv of the document kind to preselect, or empty
    QString nazivNacina;       // name of a form-specific mode word (VrstaUvoza, Dest, Src ...)
    QString vrijednostNacina;  // its value ("saPOS", "FTP", "disk" ...)
    QString zadanaPostavka;    // user's settings field whose value, when set, is the kind to
                               // preselect instead of VrijednostFiltera
    QString akcija;            // name of the action that opens the window
};

// Creates a window of one form class. A QDialog is shown modally by the ribbon, any other
// widget is opened as an MDI child.
using FormFactory = std::function<QWidget*(QWidget* owner, const FormArgs& args)>;

// What a routine run from the ribbon gets.
struct RoutineCall {
    IRibbonHost& host;
    QString akcija;   // name of the executing action (actProdajaBackup ...)
    QString Modul;    // module name of the action, may be empty
    QString argument; // the routine's argument word from the action table, may be empty
};
using Routine = std::function<void(const RoutineCall& call)>;

// Window factories keyed by form class name ("TfrmFakturiranjeKnjizenje") and routines keyed
// by name. An action whose window or routine is not registered is shown disabled; a module
// registers its windows at start-up and its actions light up.
class FormRegistry {
public:
    static FormRegistry& instance();

    FormRegistry();
    ~FormRegistry();
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    void registerForm(const QString& className, FormFactory factory);
    void registerRoutine(const QString& name, Routine routine);
    void unregister(const QString& name);
    void clear();

    bool hasForm(const QString& className) const;
    bool hasRoutine(const QString& name) const;
    // nullptr when the class has no factory.
    QWidget* create(const QString& className, QWidget* owner, const FormArgs& args) const;
    // false when the routine is not registered.
    bool run(const QString& name, const RoutineCall& call) const;

    // Grows with every registration, so a ribbon can tell that its enabled states are stale.
    int generation() const;

    // Called after every change of the registry; returns an id for removeListener.
    int addListener(std::function<void()> listener);
    void removeListener(int id);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Opened document windows that list document kinds implement this, so that the ribbon can
// preselect a kind after opening: filter the kinds by the condition, select the last kind
// whose Naziv equals the name, then reload for it (the form's cmbFilterChange).
class DocumentKindPreset {
public:
    virtual ~DocumentKindPreset() = default;
    // zadanaPostavka: the user's settings field naming the preferred kind, or empty.
    virtual void postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                                       const QString& zadanaPostavka) = 0;
};

} // namespace ribbon
