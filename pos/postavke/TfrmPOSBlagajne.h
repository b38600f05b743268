#pragma once

// The till register: the common setup window with the seven preset payment methods as
// radio buttons, the fiscal page only for users with the right to fiscal data, and the page of
// the waiters' devices paired with the till.

#include "pos/postavke/RegistarPOS.h"

#include <vector>

class QRadioButton;

namespace pos::konobari {
class TStranicaUredjajaKonobara;
}

namespace shell {
class TfrmMain;
}

namespace pos::postavke {

class TfrmPOSBlagajne : public TfrmRegistarPOS {
    Q_OBJECT
public:
    TfrmPOSBlagajne(QWidget* owner, const QString& modul, const RegistarPOS& opis,
                    const QString& radnaOrganizacijaID);

    // In the order of NaciniPlacanjaBlagajne(): "Gotovina" ... "Transakcijski račun".
    std::vector<QRadioButton*> rbNaciniPlacanja;
    // The main window whose session till a save refreshes (the running one unless set).
    shell::TfrmMain* GlavniProzor = nullptr;
    // The page of the waiters' devices paired with the till in view.
    konobari::TStranicaUredjajaKonobara* UredjajiKonobara = nullptr;

    void FormShow() override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;

protected:
    void PripremiZapis(ZapisPOS& z) override;

private:
    void prikaziNacinPlacanja(ado::TDataSet& d);
    void prikaziUredjaje(ado::TDataSet& d);
};

} // namespace pos::postavke
