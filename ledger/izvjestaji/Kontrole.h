#pragma once

// The two controls of the general ledger: "Kontrola uparenosti" lists the vouchers of the
// period whose debits and credits differ, "Kontrola PDV-a" those whose amount posted on VAT
// accounts differs (to the cent) from the VAT of their items in the VAT books.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class KontrolaUparenosti : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Kontrola uparenosti"); }
    Upit Sastavi(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
};

class KontrolaPDVa : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Kontrola PDV-a"); }
    QString NaslovStranice() const override { return QStringLiteral("Kontrola PDVa"); }
    Upit Sastavi(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;
};

} // namespace ledger::izvjestaji
