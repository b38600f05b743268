#pragma once

// "Kontrola PDV-a u KPI": the entries of the books of receipts and expenses dated in the period
// whose VAT is not 0 and differs (to the cent) from the VAT of the invoice rows they pay, taken in
// the share the entry's amounts are of those invoices' totals: the incoming and outgoing invoice
// rows of the items linked with the entry's item, and the outgoing invoice row tied to the entry
// itself (a day's takings). An entry with VAT and no invoice row is listed (its share is 0).

#include "ledger/izvjestaji/Izvjestaj.h"

namespace crafts::izvjestaji {

class KontrolaPDVaUKPI : public ledger::izvjestaji::Izvjestaj {
public:
    QString Naziv() const override { return QStringLiteral("Kontrola PDV-a u KPI"); }
    bool OpcihTablica() const override { return false; }
    ledger::izvjestaji::Upit Sastavi(const ledger::izvjestaji::Filteri& f) const override;
    void Pocetak(const ledger::izvjestaji::Filteri& f) override;
    void Redak(const ado::TDataSet& r, const ledger::izvjestaji::Filteri& f) override;
    void Kraj(const ledger::izvjestaji::Filteri& f) override;
};

} // namespace crafts::izvjestaji
