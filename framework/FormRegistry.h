#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace framework {

class IRibbonHost;

// Constructor arguments the ribbon hands to a module window.
struct FormArgs {
    QString Modul{};              // module name; the window prefixes its caption with it and " - "
    QString VrijednostFiltera{};  // Naziv of the document kind to preselect, or empty
    QString nazivNacina{};        // name of a form-specific mode word (VrstaUvoza, Dest, Src ...)
    QString vrijednostNacina{};   // its value ("saPOS", "FTP", "disk" ...)
    QString zadanaPostavka{};     // user's settings field whose value, when set, is the kind to
                                  // preselect instead of VrijednostFiltera
    QString akcija{};             // name of the action that opens the window
    QString PoslovnaJedinicaID{}; // business unit and goods item a window opens on (a till's
    QString RobaID{};             // stock rebuild), each may be empty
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

// A dialog a header/items screen opens over itself ("StornirajDokument", "KopirajDokument" ...,
// with an amount where the dialog takes one); true when it ran to its end.
using DocumentDialog = std::function<bool(QWidget& form, double iznos)>;

// Window factories keyed by form class name ("TfrmFakturiranjeKnjizenje"), routines keyed by
// name, and the document dialogs of the header/items screens keyed by name. An action whose
// window or routine is not registered is shown disabled; each module registers its own
// through its entry point (Modul) when the program starts, and its actions light up.
class FormRegistry {
public:
    static FormRegistry& instance();

    FormRegistry();
    ~FormRegistry();
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    void registerForm(const QString& className, FormFactory factory);
    void registerRoutine(const QString& name, Routine routine);
    // A routine that only works in some state (the window menu needs an open window): its
    // actions are enabled while `available` answers true; the host asks the ribbon to look
    // again when that state changes.
    void registerRoutine(const QString& name, Routine routine, std::function<bool()> available);
    void registerDocumentDialog(const QString& name, DocumentDialog dialog);
    void unregister(const QString& name);
    void clear();

    bool hasForm(const QString& className) const;
    bool hasRoutine(const QString& name) const;
    // Registered and, when it has a condition, available now.
    bool routineAvailable(const QString& name) const;
    bool hasDocumentDialog(const QString& name) const;
    // The window of a class (nullptr when none is registered or the factory refused); a form
    // built on the framework's bases has run its creation handlers.
    QWidget* create(const QString& className, QWidget* owner, const FormArgs& args) const;
    // false when the routine is not registered.
    bool run(const QString& name, const RoutineCall& call) const;
    // Raises when the dialog is not registered; otherwise the dialog's answer.
    bool runDocumentDialog(const QString& name, QWidget& form, double iznos) const;

    // Grows with every registration, so a ribbon can tell that its enabled states are stale.
    int generation() const;

    // Called after every change of the registry; returns an id for removeListener.
    int addListener(std::function<void()> listener);
    void removeListener(int id);

    // Runs `registrations` with the listeners told once at its end (when anything changed), not
    // after each change: a program that registers all its modules at start has its ribbon look
    // at every action once instead of once per registration. Nested calls tell at the
    // outermost end; a registration that throws still has the listeners told what came before.
    void registerTogether(const std::function<void()>& registrations);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The module contract: every module library has one entry point of this shape that adds its
// screens, routines and services; the program lists its modules once (apps/welmo).
struct Modul {
    const char* naziv;
    void (*registriraj)(FormRegistry& registar);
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

// A ledger posting window that can be told to work on bank statements (before its kinds
// are preset); the ribbon's bank-statement openers need it.
class BankStatementPreset {
public:
    virtual ~BankStatementPreset() = default;
    virtual void postaviBankovneIzvode() = 0;
};

} // namespace framework
