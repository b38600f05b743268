#pragma once

// "Prodaja - Analiza po robi/uslugama i kupcima": unit, period, one goods item, supplier,
// classifier range, document kinds with their number range, the purchase-price basis; the page is
// AnalizaPoRobiIKupcima's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/AnalizaPoRobiIKupcima.h"

namespace sales::analize {

class TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima(QWidget* owner, ado::TADOConnection& conn);

    reports::GrupaFiltera *grpRobaUsluga, *grpDobavljac;
    reports::RasponKlasifikatora* klasifikatori;
    reports::IzborDokumenata* dokumenti;
    reports::OsnovaNabavneCijene* nabavna;
    QLineEdit *edtOdBroja, *edtDoBroja;
    ParametriKupacRoba zadnji;

    void pnlBottomDblClick() override;

protected:
    void PostaviZadano() override;
    void NakonGumbaDatuma() override;
    void Izvrsi() override;
};

} // namespace sales::analize
