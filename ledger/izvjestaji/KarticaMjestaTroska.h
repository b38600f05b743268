#pragma once

// "Kartica profitnog centra / mjesta troška": per cost centre (and, with all accounts or one,
// per account) the items of the period with running totals and balance, and their subtotals.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class KarticaMjestaTroska : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Kartica profitnog centra / mjesta troška"); }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    void Medjuzbroj();
    QString mjesto_, konto_;
    bool imaMjesto_ = false, imaKonto_ = false;
    rtl::Currency d_, p_;
};

} // namespace ledger::izvjestaji
