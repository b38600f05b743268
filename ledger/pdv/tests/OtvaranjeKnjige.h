#pragma once

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <stdexcept>

namespace knjigepdvtest {

// The VAT book's entry of a ledger item opened as the ledgers' journals open it: the dialog by
// its registered name ("TfrmFinancijskoURA", "TfrmNeprofitnoIRA" ...) with the item's key,
// shown modally. False when the dialog refused to open (after its own message).
inline bool otvoriKnjiguStavke(const QString& forma, const QString& stavkaID) {
    framework::FormArgs args;
    args.VrijednostFiltera = stavkaID;
    std::unique_ptr<QWidget> w(framework::FormRegistry::instance().create(forma, nullptr, args));
    if (!w)
        return false;
    auto* dlg = qobject_cast<QDialog*>(w.get());
    if (!dlg)
        throw std::logic_error(forma.toStdString() + " is not a dialog");
    framework::ShowModal(*dlg);
    return true;
}

} // namespace knjigepdvtest
