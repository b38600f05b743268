#pragma once

#include "tools/schemalift/UsporedbaShema.h"

#include <QString>
#include <functional>

namespace schemalift {

struct RezultatNadogradnje {
    bool uspjelo = false;
    QString naslovGreske; // the message box's caption of a failed run, e.g. "Greška (formiranje indexa)"
    QString greska;       // the server's text
    Brojaci brojaci;
    QString sazetak;
};

// Brings the target's schema to the reference's in one transaction of the target: the SQL
// before (when not empty), every step of NaredbeNadogradnje written to `zapisi` before it
// runs, the SQL after; the first failing statement rolls the whole run back, so the target is
// either upgraded or as it was.
RezultatNadogradnje IzvrsiNadogradnjuSheme(ado::TADOConnection& cilj, ado::TADOConnection& referentna,
                                           const Opcije& opcije, const QString& sqlPrije,
                                           const QString& sqlNakon,
                                           const std::function<void(const QString&)>& zapisi);

// The logins of the server other than superusers, each as "n. name"; the roles of the database
// (members of its program users' group), and the script that makes the server's program
// logins on another server: roles and memberships, never a superuser, never a password.
QStringList PopisLogina(ado::TADOConnection& veza);
QString SkriptaZaTransferLogina(ado::TADOConnection& veza);

} // namespace schemalift
