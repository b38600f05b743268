#pragma once

// "Neprofitno knjigovodstvo - Obrazac G-PR-IZ-NPF": the annual statement of receipts and
// expenses of a non-profit organisation over its general data, the 40 positions in the groups
// "I. PRIMICI", "II. IZDACI" and "DODATNI PODACI" with the previous and the current year.
// "&Popuni obrazac" fills them from the non-profit ledger and payroll, "&Izračunaj sume"
// normalises and sums, "&Prikaži" checks the general data and prints. A ledger position's "K"
// button opens its mapping (TfrmNeprofitnoIspisObrazacGPRIZNPFKonta).

#include "ledger/gfipod/ObrazacGPRIZNPF.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPODKonta_v201701.h"
#include "ledger/gfipod/TfrmNeprofitniObrazac.h"

class QCheckBox;

namespace ledger::gfipod {

class TfrmNeprofitnoIspisObrazacGPRIZNPF : public TfrmNeprofitniObrazac {
    Q_OBJECT
public:
    explicit TfrmNeprofitnoIspisObrazacGPRIZNPF(QWidget* owner);

    QCheckBox* cbStupac4;
    QPushButton* btnPreracunaj;

    void btnUcitajClick() override;
    void btnPreracunajClick();
    void btnPrikaziClick() override;
    void KontaAOPClick(int n);
    void ObrisiPodatke() { PostaviIznose({}); }
    void ProvjeriUpisaneIznose();
    void DajZbrojeve();

    npf::IznosiNpf Iznosi() const;
    void PostaviIznose(const npf::IznosiNpf& iznosi);
};

// The accounts of the non-profit chart on one position of G-PR-IZ-NPF with this statement's
// own method; the free accounts with their sums of the year of the statement's form.
class TfrmNeprofitnoIspisObrazacGPRIZNPFKonta : public TfrmFinancijskoIspisObrazacGFIPODKonta_v201701 {
    Q_OBJECT
public:
    TfrmNeprofitnoIspisObrazacGPRIZNPFKonta(QWidget* owner, const QString& aop, const QString& godina);
};

} // namespace ledger::gfipod
