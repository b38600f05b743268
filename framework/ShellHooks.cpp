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
    // A window already gone leaves no empty place for the refreshes that walk the list.
    QList<QWidget*> forme = shellHooks().OtvoreneForme();
    forme.removeAll(nullptr);
    return forme;
}

bool EnterKaoTab() {
    return shellHooks().EnterKaoTab();
}

} // namespace framework
