#pragma once

#include "framework/TfrmInheritForm.h"

class QPushButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace sales {

// Quick-add of an own business unit for a partner's contact: one new row of the entity's
// units, numbered, buying and selling at prices with VAT, tied to the partner and contact
// given; confirmed with "&Potvrdi" (or F12 or Page Down) and logged. The caller presets
// pjNaziv, pjPPID, pjPPKontaktID and pjPPStrogoOgranici; after OK pjID, pjNaziv and pjOznaka
// hold the new unit.
class TfrmPoslovneJediniceDodaj : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPoslovneJediniceDodaj(QWidget* owner, const QString& radnaOrganizacijaID);

    ado::TADOQuery* qMain;
    ado::TDataSource* dsMain;
    QPushButton* btnPrvaSlobodna; // "S"
    QPushButton* btnSljedeca;     // "+"
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;
    QString RadnaOrganizacijaID;
    QString pjNaziv, pjPPID, pjPPKontaktID;
    bool pjPPStrogoOgranici = false;
    QString pjID, pjOznaka;

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void btnPotvrdiClick();
};

} // namespace sales
