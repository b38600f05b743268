#pragma once

// "Stanje po kontima": every account with items in the period, its debit and credit turnover
// and its balance on the debit or credit side, numbered and totalled.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class StanjePoKontima : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Stanje po kontima"); }
    Upit Sastavi(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    int rbr_ = 0;
    rtl::Currency d_, p_, sd_, sp_;
};

} // namespace ledger::izvjestaji
