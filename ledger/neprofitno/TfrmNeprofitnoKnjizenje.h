#pragma once

#include "ledger/neprofitno/TfrmKnjizenjeTemeljnica.h"

namespace ledger::neprofitno {

// "Neprofitno knjigovodstvo - Knjiženje": the posting screen over the non-profit ledger's books
// (see TfrmKnjizenjeTemeljnica).
class TfrmNeprofitnoKnjizenje : public TfrmKnjizenjeTemeljnica {
    Q_OBJECT
public:
    TfrmNeprofitnoKnjizenje(QWidget* owner, const QString& modul, const QString& filter);
};

} // namespace ledger::neprofitno
