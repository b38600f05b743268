#include "framework/NoviPoslovniPartner.h"

#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"

#include <QDialog>
#include <memory>
#include <stdexcept>

namespace framework {

QString DodajPoslovnogPartnera(QWidget* owner) {
    std::unique_ptr<QWidget> w;
    try {
        w.reset(
            FormRegistry::instance().create(QStringLiteral("TfrmMaticniPoslovniPartneriDodaj"), owner, {}));
        if (!w || !qobject_cast<QDialog*>(w.get()))
            throw std::runtime_error("TfrmMaticniPoslovniPartneriDodaj nije ugrađen u program");
    } catch (const std::exception& e) {
        ErrorBox(QStringLiteral("Greška pri otvaranju forme za unos novog poslovnog partnera!\r\n\r\n") +
                 QString::fromUtf8(e.what()));
        return {};
    }
    auto* d = qobject_cast<QDialog*>(w.get());
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    if (ShowModal(*d) != mrOk)
        return {};
    return w->property("ppID").toString();
}

} // namespace framework
