#pragma once

// "Stanje po poslovnom partneru i profitnom centru / mjestu troška": for every account kept by
// cost centre and every partner one block of the period's turnover and balances, a row per
// cost centre and a totals row; optionally every block on a page of its own with the header.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class StanjePoPartneruIMjestuTroska : public Izvjestaj {
public:
    QString Naziv() const override {
        return QStringLiteral("Stanje po poslovnom partneru i profitnom centru / mjestu troška");
    }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    void ZatvoriBlok(bool josRedova, const Filteri& f);
    QString konto_, partner_;
    bool otvoren_ = false;
    rtl::Currency zbroj_[5];
};

} // namespace ledger::izvjestaji
