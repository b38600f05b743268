#pragma once

// "Prodaja - Analiza po kupcima": unit, period, the number range with the last numbers, the view
// by partner group or by customer (with one customer's business unit or the analysis by customer
// units), document kinds with "Svi dokumenti", print options and the purchase-price basis; the
// page is AnalizaPoKupcima's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/AnalizaPoKupcima.h"

class QCheckBox;

namespace sales::analize {

class TfrmFakturiranjeIspisAnalizaPoKupcima : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisAnalizaPoKupcima(QWidget* owner, ado::TADOConnection& conn);

    QLineEdit *edtOdBroja, *edtDoBroja;
    QRadioButton *rbPregledGrupaPoslovnihPartnera, *rbPregledPoslovniPartner;
    reports::GrupaFiltera *grpGrupaPoslovnihPartnera, *grpPoslovniPartner;
    QComboBox* lePPKontaktiOrganizacijskaJedinica;
    QCheckBox *cbAnalizaPoOrgJedinicamaKupca, *cbIspisiOIBiAdresuPP, *cbUkupnoSviPartneri;
    reports::IzborDokumenata* dokumenti;
    reports::OsnovaNabavneCijene* nabavna;
    ParametriAnalizePoKupcima zadnji;

    void PodesiMaxBroj() override;
    void pnlBottomDblClick() override;

protected:
    void PostaviZadano() override;
    void NakonGumbaDatuma() override;
    void Izvrsi() override;

private:
    ParametriAnalizePoKupcima parametri() const;
    void napuniKontakte();
    void podesiPregled();
};

} // namespace sales::analize
