#pragma once

// "Stanje analitike": per partner and analytic account the period's debit and credit, the debit
// or credit balance and the signed balance, a subtotal per partner with two or more lines and
// a grand total.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class StanjeAnalitike : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Stanje analitike"); }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    void ZatvoriPartnera(const Filteri& f);
    QString partner_;
    bool imaPartnera_ = false;
    bool bijela_ = true;
    int linija_ = 0;
    rtl::Currency p_[5], u_[5];
};

} // namespace ledger::izvjestaji
