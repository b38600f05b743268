#pragma once

// "Sintetika temeljnica": one line per voucher of the period with its date, document kind,
// number and description and the sums of its items that pass the filters (debit, credit,
// open debit, open credit), grouped by document kind with a subtotal after each kind.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class SintetikaTemeljnica : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Sintetika temeljnica"); }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    void Zbroj(int stupaca);
    QString grupa_;
    bool prvi_ = true;
    rtl::Currency zbroj_[4];
};

} // namespace ledger::izvjestaji
