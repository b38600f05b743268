#pragma once

// "Neprofitno knjigovodstvo - Financijski izvještaji neprofitnih organizacija": the reference
// page with the organisation's general data and the figures of BIL-NPF, PR-RAS-NPF,
// S-PR-RAS-NPF and G-PR-IZ-NPF computed from the ledger by "&Popuni obrazac"; the figures are
// read-only edits named by their column, statement and position (preBILNPFAOP001,
// tekBILNPFAOP001, prePRRASNPFAOP139, tekSPRRASNPFAOP009, preGPRIZNPFAOP029 ...) beside their
// captions (labBILNPFAOP001 ...). "&Prikaži" checks the general data and prints the page.

#include "ledger/gfipod/RefStrFINO.h"
#include "ledger/gfipod/TfrmNeprofitniObrazac.h"

namespace ledger::gfipod {

class TfrmNeprofitnoIspisObrazacFINORefStr : public TfrmNeprofitniObrazac {
    Q_OBJECT
public:
    explicit TfrmNeprofitnoIspisObrazacFINORefStr(QWidget* owner);

    void btnUcitajClick() override;
    void btnPrikaziClick() override;
    // Every figure emptied.
    void ObrisiPodatke();
    // The figures as the page shows them, left and right column.
    void PostaviPokazatelje(const fino::Pokazatelji& lijevo, const fino::Pokazatelji& desno);
    std::pair<fino::Pokazatelji, fino::Pokazatelji> Pokazatelji() const { return pokazatelji_; }

private:
    std::pair<fino::Pokazatelji, fino::Pokazatelji> pokazatelji_;
};

} // namespace ledger::gfipod
