/*
 * Opens the registered stock rebuild form over the till, passing it the business unit and goods
 * item, and reports whether it closed with OK.
 */
#include "pos/dijalozi/AzuriranjeStanjaZaliha.h"

#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"

#include <QDialog>
#include <memory>

namespace pos::dijalozi {

bool AzurirajStanjeZalihaBlagajne(QWidget* blagajna, const QString& PoslovnaJedinicaID,
                                  const QString& RobaID) {
    framework::FormArgs args;
    args.Modul = QStringLiteral("POS blagajna");
    args.PoslovnaJedinicaID = PoslovnaJedinicaID;
    args.RobaID = RobaID;
    std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(
        QStringLiteral("TfrmAzuriranjeStanjaZaliha"), blagajna, args));
    // The cast gives null both when nothing was created and when the form is no dialog; either way
    // the user gets the message and the till carries on.
    auto* d = qobject_cast<QDialog*>(w.get());
    if (!d) {
        framework::WarningBox(QStringLiteral("Još nije dostupno u ovoj verziji programa."));
        return false;
    }
    d->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d->setWindowTitle(QStringLiteral("Ažuriranje stanja zaliha"));
    // Both points are in screen coordinates: a till centred at (960, 540) puts a 600 x 400 dialog
    // at (661, 341).
    if (blagajna)
        d->move(blagajna->window()->geometry().center() - d->rect().center());
    return framework::ShowModal(*d) == framework::mrOk;
}

} // namespace pos::dijalozi
