#pragma once

// "Bruto bilanca" of the non-profit ledger: per account of the period its opening state (the
// items of opening vouchers, kind described "PST", dated in the period), its turnover (all other
// items), the totals and the balance on one side; subtotals by three-digit group, by two digits
// and by class, and the grand total. With "Prikaz profitnog konta" the rows are the general
// ledger's accounts the non-profit accounts name ("4244 (4244)"), and accounts without one are
// left out.

#include "ledger/Knjige.h"
#include "ledger/izvjestaji/Izvjestaj.h"

#include <array>

namespace ledger::izvjestaji {

class BrutoBilanca : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Bruto bilanca"); }
    QString Modul() const override { return QStringLiteral("Neprofitno knjigovodstvo"); }
    bool OpcihTablica() const override { return false; }
    bool OmotanaStranica() const override { return true; }
    Upit Sastavi(const Filteri& f) const override;
    // The statement of the trial balance over the ledger given (its vouchers, items, documents and
    // chart); the non-profit one's fund and "Prikaz profitnog konta" apply where the ledger has them.
    static Upit SastaviZaKnjigu(const Filteri& f, const Knjiga& knjiga);
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

    using Iznosi = std::array<rtl::Currency, 8>;

private:
    void Zbroj(const QString& oznaka, Iznosi& zbroj, Iznosi* dalje, const QString& rub);
    QString prethodni_;
    bool prvi_ = true;
    Iznosi grupa_{}, dvije_{}, klasa_{}, ukupno_{};
};

} // namespace ledger::izvjestaji
