/*
 * Runs the quick-add dialog modally and hands back the partner it saved. The owner-only overload
 * supplies the form registry as maker and an error box as reporter, then reduces the result to the
 * key; the other overload does the work.
 */
#include "framework/NoviPoslovniPartner.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "platform/ado/EAbort.h"

#include <QDialog>
#include <memory>
#include <stdexcept>

namespace framework {

std::optional<NoviPoslovniPartner> DodajPoslovnogPartnera(QWidget* owner,
                                                          const std::function<QWidget*(QWidget*)>& stvori,
                                                          const std::function<void(const QString&)>& javi) {
    try {
        std::unique_ptr<QWidget> w(stvori(owner));
        auto* d = qobject_cast<QDialog*>(w.get());
        // A null widget from stvori fails this cast too and ends in the same error as a widget
        // that is no dialog.
        if (!d)
            throw std::runtime_error("TfrmMaticniPoslovniPartneriDodaj nije ugrađen u program");
        // The dialog is freed here, also when it would free itself on closing.
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        if (ShowModal(*d) != mrOk)
            return std::nullopt;
        // The properties are read while w still owns the dialog, which is destroyed on return.
        const QString id = d->property("ppID").toString();
        if (id.isEmpty())
            return std::nullopt;
        return NoviPoslovniPartner{id, d->property("ppNaziv1").toString()};
    } catch (const ado::EAbort&) {
        // This handler stands first so that an EAbort is not reported here even if it is also a
        // std::exception.
        throw;
    } catch (const std::exception& e) {
        // Told its own way, and recorded in the program log like every error shown.
        NotifyExceptionObserver(e);
        javi(QStringLiteral("Greška pri otvaranju forme za unos novog poslovnog partnera!\r\n\r\n") +
             QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

QString DodajPoslovnogPartnera(QWidget* owner) {
    const auto novi = DodajPoslovnogPartnera(
        owner,
        [](QWidget* o) {
            return FormRegistry::instance().create(QStringLiteral("TfrmMaticniPoslovniPartneriDodaj"), o, {});
        },
        [](const QString& poruka) { ErrorBox(poruka); });
    return novi ? novi->id : QString();
}

} // namespace framework
