#pragma once

// "Kartica konta": account by account every item of the period with the opening balance
// brought forward ("DONOS:"), the running period totals and balance, the period totals and the
// totals with the opening balance.

#include "ledger/izvjestaji/Izvjestaj.h"

namespace ledger::izvjestaji {

class KarticaKonta : public Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Kartica konta"); }
    Upit Sastavi(const Filteri& f) const override;
    void Parametri(const Filteri& f) const override;
    void Pocetak(const Filteri& f) override;
    void Redak(const ado::TDataSet& r, const Filteri& f) override;
    void Kraj(const Filteri& f) override;

private:
    void ZatvoriKonto();
    int dodatnih_ = 0;
    QStringList dodatni_;
    QString konto_;
    bool imaKonto_ = false;
    rtl::Currency donosD_, donosP_, periodD_, periodP_;
    rtl::Currency ukupnoD_, ukupnoP_, ukupnoDonosD_, ukupnoDonosP_;
    int redova_ = 0;
};

} // namespace ledger::izvjestaji
