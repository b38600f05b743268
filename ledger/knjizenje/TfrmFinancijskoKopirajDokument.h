#pragma once

#include "ledger/knjizenje/DijalogDatumaTemeljnice.h"

namespace ledger::knjizenje {

// "Financijsko knjigovodstvo - Kopiraj dokument": the date of the copy.
class TfrmFinancijskoKopirajDokument : public DijalogDatumaTemeljnice {
public:
    TfrmFinancijskoKopirajDokument(QWidget* owner, std::function<bool(const QDate&)> naredba)
        : DijalogDatumaTemeljnice(owner, QStringLiteral("Financijsko knjigovodstvo - Kopiraj dokument"),
                                  std::move(naredba)) {
        setObjectName(QStringLiteral("frmFinancijskoKopirajDokument"));
    }
};

} // namespace ledger::knjizenje
