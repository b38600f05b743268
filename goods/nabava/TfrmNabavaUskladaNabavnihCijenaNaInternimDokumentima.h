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

// "Usklada nabavnih cijena na internim dokumentima": the output purchase prices of internal
// transfers carried to the documents generated from them (UskladaNabavnihCijena).
class TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmNabavaUskladaNabavnihCijenaNaInternimDokumentima(QWidget* owner);

    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    framework::TKWLookupEdit* lePoslovnaJedinicaOznaka;
    QRadioButton* rbDokumentSve;
    QRadioButton* rbDokumentJedan;
    framework::TKWLookupEdit* leDokumentOznaka;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    bool Skip = false;

    void FormShow() override;
    void btnPrikaziClick();

private:
    std::pair<QDate, QDate> razdoblje() const;
};

} // namespace goods::nabava
