#pragma once

// "Bruto bilanca" of the craftsmen's books on one day: per account, from 1 January of that day's
// year, its opening state (items of vouchers whose kind is described "PST") and its turnover (all
// other items), the totals and the balance on one side (the statement is the non-profit ledger's
// over the craftsmen's tables); the page of its own: the account texts cut to 20 characters, the
// sums of three characters, two and one after the accounts that close them ("psum3", "psum2",
// "psum1") and "UKUPNO:".

#include "ledger/izvjestaji/BrutoBilanca.h"

namespace crafts::izvjestaji {

class BrutoBilancaObrtnika : public ledger::izvjestaji::BrutoBilanca {
public:
    bool OmotanaStranica() const override { return false; }
    ledger::izvjestaji::Upit Sastavi(const ledger::izvjestaji::Filteri& f) const override;
    void Parametri(const ledger::izvjestaji::Filteri& f) const override;
    bool ParametriOkvira() const override { return false; }
    void Pocetak(const ledger::izvjestaji::Filteri& f) override;
    void Redak(const ado::TDataSet& r, const ledger::izvjestaji::Filteri& f) override;
    void Kraj(const ledger::izvjestaji::Filteri& f) override;

private:
    void ZbrojRazine(int razina);
    QString prethodni_;
    bool prvi_ = true;
    // The sums of the levels by their length: [3], [2], [1]; [0] the grand total.
    Iznosi razine_[4]{};
};

} // namespace crafts::izvjestaji
