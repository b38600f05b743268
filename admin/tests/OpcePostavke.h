#pragma once

// "Postavke opće" (the settings every user shares) filled in and confirmed by the administrator,
// for the suites of every module that stand on those settings. Header only: a suite that
// includes it links welmo_admin.

#include "admin/TfrmPostavkeOpce.h"
#include "testsupport/PostavkeUProzoru.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QPushButton>
#include <QString>
#include <QVariant>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The settings every user shares typed into "Postavke opće" by the administrator and confirmed
// with "&Potvrdi"; the window's messages, empty when it saved them.
inline std::string opcePostavke(const std::vector<std::pair<QString, QVariant>>& polja) {
    ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    admin::TfrmPostavkeOpce f(nullptr, connOwner());
    if (!upisiUPostavke(f, polja))
        return "not typed";
    f.btnPotvrdi->click();
    return porukeProzora(poruke);
}

} // namespace testsupport
