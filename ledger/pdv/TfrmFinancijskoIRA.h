#pragma once

#include "ledger/pdv/TfrmKnjigaPDV.h"

namespace ledger::pdv {

// The entry of an issued invoice in an output-VAT book: the domestic page (bases and VAT of
// the six rate slots, not-taxable, consumption tax, exemptions and reverse charge) or the EU
// page (EU supplies, export and the foreign-currency amount), by the book.
class TfrmFinancijskoIRA : public TfrmKnjigaPDV {
    Q_OBJECT
public:
    // prefiks: the ledger whose item the row belongs to ("Financijsko", "Neprofitno").
    explicit TfrmFinancijskoIRA(QWidget* owner, const QString& prefiks = QStringLiteral("Financijsko"));

    PravilaIRA Pravila() const;

protected:
    void PopuniNoviRed(const StavkaKnjige& s) override;
    void PoveziPravila() override;
    void IzracunajUkupneIznose() override;
    void OcistiPoljaDrugeKnjige() override;
    ProvjeraKnjige ProvjeriRed() const override;

private:
    void izgradiHR();
    void izgradiEU();
};

} // namespace ledger::pdv
