#include "framework/ShellHooks.h"

#include <QSize>

namespace framework {

ShellHooks& shellHooks() {
    static ShellHooks hooks;
    return hooks;
}

bool ProvjeriPravoModula(const QString& modul, const QString& pravo, bool poruka) {
    const auto& h = shellHooks();
    return !h.ProvjeriPravoModula || h.ProvjeriPravoModula(modul, pravo, poruka);
}

void UpisiAktivnost(const QString& modul, const QString& forma, const QString& akcija,
                    const QString& podatak) {
    const auto& h = shellHooks();
    if (!h.UpisiAktivnost)
        return;
    const QString ro = h.NazivRadneOrganizacije ? h.NazivRadneOrganizacije() : QString();
    h.UpisiAktivnost(ro, modul, forma, akcija, podatak);
}

QList<QWidget*> OtvoreneForme() {
    const auto& h = shellHooks();
    return h.OtvoreneForme ? h.OtvoreneForme() : QList<QWidget*>();
}

bool EnterKaoTab() {
    const auto& h = shellHooks();
    return h.EnterKaoTab && h.EnterKaoTab();
}

} // namespace framework
