#pragma once

// "Financijsko knjigovodstvo - Obrazac GFI-POD (v.2010.01)" and its mapping dialog: the layout
// with the bookkeeping contact and the representative as the header's last field.

#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPODKonta_v201701.h"
#include "ledger/gfipod/TfrmGfiPodStariIzgled.h"

namespace ledger::gfipod {

class TfrmFinancijskoIspisObrazacGFIPOD_v201001 : public TfrmGfiPodStariIzgled {
    Q_OBJECT
public:
    explicit TfrmFinancijskoIspisObrazacGFIPOD_v201001(QWidget* owner);

protected:
    void OtvoriMapiranje(const QString& aopOznaka) override;
};

class TfrmFinancijskoIspisObrazacGFIPODKonta_v201001 : public TfrmFinancijskoIspisObrazacGFIPODKonta_v201701 {
    Q_OBJECT
public:
    TfrmFinancijskoIspisObrazacGFIPODKonta_v201001(QWidget* owner, const QString& aopOznaka,
                                                   const QString& godinaObrasca);
};

} // namespace ledger::gfipod
