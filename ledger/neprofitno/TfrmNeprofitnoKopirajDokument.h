#pragma once

// "Neprofitno knjigovodstvo - Kopiraj dokument": the posting screen's current voucher copied to
// the date chosen ("Datum:", today at start) by KopirajTemeljnicu; the copy is logged and the
// screen's list positioned on it.

#include "framework/TfrmInheritForm.h"

namespace framework {
class TKWDateEdit;
}
class QPushButton;

namespace ledger::neprofitno {

class TfrmKnjizenjeTemeljnica;

class TfrmNeprofitnoKopirajDokument : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmNeprofitnoKopirajDokument(TfrmKnjizenjeTemeljnica* owner);

    framework::TKWDateEdit* dtpDatum;
    QPushButton *btnPotvrdi, *btnOdustani;
    // The new voucher's key once copied.
    QString NoviID;

    void btnPotvrdiClick();

private:
    TfrmKnjizenjeTemeljnica* knjizenje_;
};

} // namespace ledger::neprofitno
