#pragma once

#include "masterdata/TfrmBrzoDodavanje.h"

namespace masterdata {

// Quick-add of an own business unit for a partner's contact: one new row of the entity's
// units, numbered, buying and selling at prices with VAT, tied to the partner and contact
// given; confirmed with "&Potvrdi" (or F12 or Page Down) and logged. The caller presets
// pjNaziv, pjPPID, pjPPKontaktID and pjPPStrogoOgranici; after OK pjID, pjNaziv and pjOznaka
// hold the new unit.
class TfrmPoslovneJediniceDodaj : public TfrmBrzoDodavanje {
    Q_OBJECT
public:
    TfrmPoslovneJediniceDodaj(QWidget* owner, const QString& radnaOrganizacijaID);

    QString RadnaOrganizacijaID;
    QString pjNaziv, pjPPID, pjPPKontaktID;
    bool pjPPStrogoOgranici = false;
    QString pjID, pjOznaka;

    void FormShow() override;
    void btnPotvrdiClick() override;
};

} // namespace masterdata
