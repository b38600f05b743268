#pragma once

// "Prodaja - Obračun poreza na potrošnju" of the modules "Prodaja", "Recepcija" and "POS blagajna":
// the unit, the document class and kind, the period of the current month, the date the return is
// drawn up, the old or the new return and the goods kinds; the return is ObracunPorezaNaPotrosnju's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/ObracunPorezaNaPotrosnju.h"

namespace sales::analize {

class TfrmFakturiranjeIspisObracunPorezaNaPotrosnju : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisObracunPorezaNaPotrosnju(QWidget* owner, ado::TADOConnection& conn);

    reports::GrupaFiltera *grpKlasa, *grpDokument;
    framework::TKWDateEdit* dtpDatumSastavljanja;
    QRadioButton *rbVerzijaStara, *rbVerzijaNova;
    OkviriVrsteRobe vrste;
    ParametriPorezaNaPotrosnju zadnji;

    void PrikaziStariObrazac();
    void PrikaziNoviObrazac();

protected:
    void PostaviZadano() override;
    void Izvrsi() override;

private:
    void prikazi(bool novi);
};

} // namespace sales::analize
