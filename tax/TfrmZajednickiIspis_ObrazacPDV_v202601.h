#pragma once

// The VAT return in its layout 2026.01 (schema ObrazacPDV 11-0).

#include "tax/TfrmObrazacPDV.h"

namespace tax {

class TfrmZajednickiIspis_ObrazacPDV_v202601 : public TfrmObrazacPDV {
    Q_OBJECT
public:
    TfrmZajednickiIspis_ObrazacPDV_v202601(QWidget* owner, const QString& modul, const QString& obrazac);
    QString VerzijaIzgleda() const override { return QStringLiteral("v.2026.01"); }
    QString VerzijaSheme() const override { return QStringLiteral("11-0"); }
    IzgledPDV Izgled() const override { return IzgledPDV::v202601; }
    // Donations (Podatak701 to 704) at 0.00, the refund, the data for its assignment, the
    // advance and the assignment as typed in the footer.
    void UpisiElementeIzgleda(XmlRedovi& xml, const SadrzajObrascaPDV& s) const override;
};

} // namespace tax
