#pragma once

#include "ledger/neprofitno/TfrmNeprofitnoIspis.h"

namespace ledger::neprofitno {

// "Neprofitno knjigovodstvo - Knjiga prihoda i rashoda": the period (within one year) and
// "&Prikaži", which checks the period and the bank and cash accounts of the settings (offering the
// settings form while one is missing) and shows the book (ledger::izvjestaji::KnjigaPrihodaIRashoda).
class TfrmNeprofitnoIspisKnjigaPrihodaIRashoda : public TfrmNeprofitnoIspis {
    Q_OBJECT
public:
    explicit TfrmNeprofitnoIspisKnjigaPrihodaIRashoda(QWidget* owner);

protected:
    void Prikazi() override;

private:
    // The account of a settings column, asking to define it (the settings form) while it is empty;
    // empty when the user declines.
    QString kontoPostavke(const QString& stupac, const QString& pitanje);
};

} // namespace ledger::neprofitno
