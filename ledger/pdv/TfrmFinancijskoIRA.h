#pragma once

#include "ledger/pdv/TfrmKnjigaIRA.h"

namespace ledger::pdv {

// The entry of an issued invoice of a ledger's item in its output-VAT book (see TfrmKnjigaIRA).
class TfrmFinancijskoIRA : public TfrmKnjigaIRA {
    Q_OBJECT
public:
    // prefiks: the ledger whose item the row belongs to ("Financijsko", "Neprofitno").
    explicit TfrmFinancijskoIRA(QWidget* owner, const QString& prefiks = QStringLiteral("Financijsko"));
};

} // namespace ledger::pdv
