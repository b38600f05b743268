#pragma once

// "Financijsko knjigovodstvo - Obrazac GFI-POD (v.2009.03)" and its mapping dialog: the older
// layout with the representative after the internet address and the contact of the entity.

#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPODKonta_v201701.h"
#include "ledger/gfipod/TfrmGfiPodStariIzgled.h"

namespace ledger::gfipod {

class TfrmFinancijskoIspisObrazacGFIPOD_v200903 : public TfrmGfiPodStariIzgled {
    Q_OBJECT
public:
    explicit TfrmFinancijskoIspisObrazacGFIPOD_v200903(QWidget* owner);

protected:
    void OtvoriMapiranje(const QString& aopOznaka) override;
};

class TfrmFinancijskoIspisObrazacGFIPODKonta_v200903 : public TfrmFinancijskoIspisObrazacGFIPODKonta_v201701 {
    Q_OBJECT
public:
    TfrmFinancijskoIspisObrazacGFIPODKonta_v200903(QWidget* owner, const QString& aopOznaka,
                                                   const QString& godinaObrasca);
};

} // namespace ledger::gfipod
