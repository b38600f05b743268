#pragma once

// What the shared document rules need of the modules above them: the window of a document's
// kind, which only the module of that kind can open. The module that owns the forms sets it at
// registration; a hook called unset raises rtl::EHookNotSet with its name.

#include "platform/rtl/Hook.h"

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace documents {

struct UslugeDokumenata {
    // Opens a saved document in a new window of the form of its kind's class; the window that
    // shows it, nullptr for none (a class without a form, a cash invoice whose clerk did not sign
    // in).
    rtl::Hook<QWidget*(ado::TADOConnection& conn, const QString& zaglavljeID)> OtvoriDokumentUFormiKlase{
        "UslugeDokumenata::OtvoriDokumentUFormiKlase"};
};

UslugeDokumenata& uslugeDokumenata();

} // namespace documents
