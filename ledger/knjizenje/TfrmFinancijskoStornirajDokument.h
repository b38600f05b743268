#pragma once

#include "ledger/knjizenje/DijalogDatumaTemeljnice.h"

namespace ledger::knjizenje {

// "Storniraj dokument": the date of the storno voucher.
class TfrmFinancijskoStornirajDokument : public DijalogDatumaTemeljnice {
public:
    TfrmFinancijskoStornirajDokument(QWidget* owner, std::function<bool(const QDate&)> naredba)
        : DijalogDatumaTemeljnice(owner, QStringLiteral("Storniraj dokument"), std::move(naredba)) {
        setObjectName(QStringLiteral("frmFinancijskoStornirajDokument"));
    }
};

} // namespace ledger::knjizenje
