#pragma once

// "Pregled po profitnom centru / mjestu troška": one row per cost centre with the period's
// debit and credit on the accounts tracked by cost centre and its balances.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class PregledPoMjestuTroska : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Pregled po profitnom centru / mjestu troška"); }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
};

} // namespace ledger::izvjestaji
