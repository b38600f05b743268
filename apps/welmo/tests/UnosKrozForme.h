#pragma once

// Typing into the running program's forms as a user does, for the suites that start the
// composition offscreen: a data edit's text, a field's value, a key on a header/items form, and
// the IDs and single values the checks read.

#include "framework/Guard.h"
#include "framework/TDBEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOQuery.h"
#include "shell/tests/ShellTestDb.h"

#include <gtest/gtest.h>

namespace krozforme {

inline QString jedno(const QString& upit) {
    return shelltest::db().ExecuteScalar(upit).toString();
}

// The braced upper-case ID the forms' lookups hold.
inline QString idIz(const QString& tablica, const QString& uvjet) {
    return jedno("SELECT '{' || upper(ID::text) || '}' FROM " + tablica + " WHERE " + uvjet);
}

// The text typed into the form's edit of the field, as the user leaves it.
inline void upisi(QWidget& forma, const QString& polje, const QString& tekst) {
    auto* e = forma.findChild<framework::TDBEdit*>("edt" + polje);
    ASSERT_TRUE(e) << polje.toStdString();
    e->setFocus();
    e->selectAll();
    e->insert(tekst);
    e->UpdateRecord();
}

// A value chosen for a field (a lookup's choice, a check box), its errors shown as the program shows them.
inline void postavi(ado::TField& f, const QVariant& v) {
    framework::Guard([&] { f.SetValue(v); });
}

// A key pressed and released on a header/items form.
inline void tipka(framework::TfrmInheritZaglavljaStavke& f, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    framework::Guard([&] {
        int dolje = k;
        f.FormKeyDown(dolje, m);
        f.FormKeyUp(k, m);
    });
}

} // namespace krozforme
