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

// "Pregled knjige ulaznih računa u dokumentima ulaza": the incoming-invoice data of the purchase
// documents of a posting-date range as a received-invoice book, for all or one business unit,
// document kind and business partner; read only.
class TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNabavaIspisKnjigaUlaznihRacunaUDokumentima(QWidget* owner, const QString& modul);

    QString FModul;
    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    QRadioButton* rbDokumentSvi;
    QRadioButton* rbDokumentJedan;
    framework::TKWLookupEdit* leDokument;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    framework::TKWLookupEdit* lePoslovnaJedinicaNaziv;
    QRadioButton* rbPoslovniPartnerSvi;
    QRadioButton* rbPoslovniPartnerJedan;
    framework::TKWLookupEdit* lePoslovniPartner;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    bool Skip = false;

    void FormShow() override;
    void btnPrikaziClick();
    void dtpOdDatumaExit();

private:
    // The stock posting period of the user's stock settings.
    std::pair<QDate, QDate> razdoblje() const;
};

} // namespace goods::nabava
