/*
 * Registers the factory that builds the import form, with the action's arguments choosing the
 * import direction. The two everyday directions, "naPOS" and "saPOS", are checked against a module
 * right and given the selected business entity's ID. Any other action opens the form for an empty
 * database, with no entity.
 */
#include "pos/uvoz/RegistracijaUvoza.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "pos/uvoz/TfrmPOSUvozPodataka.h"
#include "shell/dmMain.h"

#include <QCheckBox>

#include <stdexcept>

namespace pos::uvoz {

void RegistrirajUvozPodataka(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmPOSUvozPodataka", [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
            // Thrown rather than returned as null, because a null result already means that access
            // was refused.
            if (!shell::dmMain)
                throw std::logic_error("TfrmPOSUvozPodataka: no data module");
            const QString vrsta =
                a.nazivNacina == QLatin1String("VrstaUvoza") ? a.vrijednostNacina : QString();
            QString ro;
            if (vrsta == QLatin1String("naPOS") || vrsta == QLatin1String("saPOS")) {
                // The ribbon's imports need the module's access right; the empty database's has none.
                const QString modul = !a.Modul.isEmpty()                ? a.Modul
                                      : vrsta == QLatin1String("saPOS") ? QStringLiteral("Prodaja")
                                                                        : QStringLiteral("POS blagajna");
                if (!framework::ProvjeriPravoModula(modul, QStringLiteral("Pristup"), true))
                    return nullptr;
                ado::TADOQuery& q = shell::dmMain->qRadneOrganizacije;
                // Without a current row ro stays empty, and the form then lists no units.
                if (q.Active() && !q.IsEmpty())
                    ro = q.FieldByName(QStringLiteral("ID")).AsString();
            }
            auto* f = new TfrmPOSUvozPodataka(owner, shell::dmMain->connMain,
                                              vrsta.isEmpty() ? QStringLiteral("naPOSprazna") : vrsta, ro);
            // Ticked here because the form's FormCreate presets the other options of this
            // direction but not this one.
            if (vrsta != QLatin1String("naPOS") && vrsta != QLatin1String("saPOS"))
                f->cbUvozLogina->setChecked(true);
            return f;
        });
}

} // namespace pos::uvoz
