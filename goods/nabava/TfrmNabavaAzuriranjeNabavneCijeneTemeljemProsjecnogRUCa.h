#pragma once

#include "framework/TfrmInheritForm.h"

class QPushButton;
class QRadioButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods::nabava {

// "Ažuriranje nabavne cijene temeljem prosječnog RUC-a": the purchase price of the items of
// margin-priced kinds worked back from their selling amounts (NabavneCijeneIzProsjecnogRUCa).
class TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmNabavaAzuriranjeNabavneCijeneTemeljemProsjecnogRUCa(QWidget* owner,
                                                                     const QString& modul = {});

    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    framework::TKWLookupEdit* lePoslovnaJedinicaNaziv;
    QPushButton* btnPokreni;
    QPushButton* btnZatvori;
    bool Skip = false;

    void FormShow() override;
    void btnPokreniClick();
};

} // namespace goods::nabava
