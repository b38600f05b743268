#pragma once

#include <QString>

class QWidget;

namespace framework {
class FormRegistry;
}

namespace ledger::pdv {

// The module's entry point: the VAT book registries (TfrmFinancijskoKnjigeIRA,
// TfrmFinancijskoKnjigeURA) and the entry dialogs by their class names (TfrmFinancijskoIRA,
// TfrmFinancijskoURA, and over the non-profit tables TfrmNeprofitnoIRA, TfrmNeprofitnoURA:
// FormArgs.VrijednostFiltera is the ledger item's ID; the dialog comes
// back prepared by its opening protocol, to be shown modally, or nullptr after its message),
// and the hooks of the module's surroundings.
void registriraj(framework::FormRegistry& registar);

// The journal's calls after an item on a VAT-book account is saved and on its "IRA" / "URA"
// buttons: the right ("<ledger's module>", "Izmjena") checked, the dialog opened for the item of
// the ledger (prefiks "Financijsko", "Neprofitno") and shown modally. False when nothing was shown.
bool OtvoriKnjiguIRA(QWidget* owner, const QString& stavkaID,
                     const QString& prefiks = QStringLiteral("Financijsko"));
bool OtvoriKnjiguURA(QWidget* owner, const QString& stavkaID,
                     const QString& prefiks = QStringLiteral("Financijsko"));

} // namespace ledger::pdv
