#include "framework/ShellHooks.h"

#include <QSize>

namespace framework {

ShellHooks& shellHooks() {
    static ShellHooks hooks;
    return hooks;
}

bool ProvjeriPravoModula(const QString& modul, const QString& pravo, bool poruka) {
    return shellHooks().ProvjeriPravoModula(modul, pravo, poruka);
}

void UpisiAktivnost(const QString& modul, const QString& forma, const QString& akcija,
                    const QString& podatak) {
    const auto& h = shellHooks();
    h.UpisiAktivnost(h.NazivRadneOrganizacije(), modul, forma, akcija, podatak);
}

QList<QWidget*> OtvoreneForme() {
    return shellHooks().OtvoreneForme();
}

bool EnterKaoTab() {
    return shellHooks().EnterKaoTab();
}

} // namespace framework
