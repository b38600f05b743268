#pragma once

// "Knjiga prihoda i rashoda" of the non-profit ledger: the items of the period (within one year)
// whose account and voucher kind both count for the book, the credit as income and the debit as
// expense, after the year's opening state of the bank and the cash account (their items dated on
// 1 January); closed by the period's totals, the totals before it in the year, their sum and the
// balances.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class KnjigaPrihodaIRashoda : public Izvjestaj {
public:
    // kontoZiroRacuna, kontoBlagajne: the accounts of the settings' page "Jednostavno knjigovodstvo".
    KnjigaPrihodaIRashoda(ado::TADOConnection& conn, QString kontoZiroRacuna, QString kontoBlagajne);

    QString Naziv() const override { return QStringLiteral("Knjiga prihoda i rashoda"); }
    QString Modul() const override { return QStringLiteral("Neprofitno knjigovodstvo"); }
    Upit Sastavi(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    rtl::Currency stanjeKonta(const Filteri& f, const QString& konto) const;
    ado::TADOConnection& conn_;
    QString ziro_, blagajna_;
    int rb_ = 0;
    rtl::Currency prihod_, rashod_, prethodniPrihod_, prethodniRashod_;
};

} // namespace ledger::izvjestaji
