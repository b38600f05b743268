/*
 * Answers the base form's three layout questions with constants and leaves UpisiElementeIzgleda
 * alone, so whatever the base does there is what a 10-0 file gets after Podatak660.
 */
#pragma once

// The VAT return in its layout 2023.01 (schema ObrazacPDV 10-0).

#include "tax/TfrmObrazacPDV.h"

namespace tax {

class TfrmZajednickiIspis_ObrazacPDV_v202301 : public TfrmObrazacPDV {
    Q_OBJECT
public:
    TfrmZajednickiIspis_ObrazacPDV_v202301(QWidget* owner, const QString& modul, const QString& obrazac);
    QString VerzijaIzgleda() const override { return QStringLiteral("v.2023.01"); }
    QString VerzijaSheme() const override { return QStringLiteral("10-0"); }
    IzgledPDV Izgled() const override { return IzgledPDV::v202301; }
};

} // namespace tax
