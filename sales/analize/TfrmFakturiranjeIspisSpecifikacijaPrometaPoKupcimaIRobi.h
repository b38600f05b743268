#pragma once

// "Prodaja - Specifikacija prometa po kupcima i robi": unit, period, customers with one customer's
// business unit or the analysis by customer units, the kind direction with the invoicing flag or
// one document kind, the classifier range; the page is SpecifikacijaPrometa's.

#include "reports/OpcijeIzvjestaja.h"
#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/SpecifikacijaPrometa.h"

class QCheckBox;

namespace sales::analize {

class TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisSpecifikacijaPrometaPoKupcimaIRobi(QWidget* owner, ado::TADOConnection& conn);

    reports::GrupaFiltera* grpPoslovniPartner;
    QRadioButton *rbPoslovniPartnerInterni, *rbPoslovniPartnerVanjski;
    QComboBox* lePPKontaktiOrganizacijskaJedinica;
    QCheckBox* cbAnalizaPoOrgJedinicamaKupca;
    QRadioButton *rbDokumentUlazni, *rbDokumentIzlazni;
    QCheckBox* cbDokumentiSudjelujuUFakturiranju;
    QComboBox* leFakturiranjeDokumenti;
    QPushButton* btnPomocDokument;
    reports::RasponKlasifikatora* klasifikatori;
    QCheckBox* cbIspisiOIBiAdresuPP;
    ParametriSpecifikacije zadnji;

    void pnlBottomDblClick() override;

protected:
    void Izvrsi() override;

private:
    void napuniKontakte();
};

} // namespace sales::analize
