#pragma once

// "Prodaja - Analiza prodaje preko kartica": unit, period, one card or all, the period on the
// posting or the due date; the page is AnalizaProdajePrekoKartica's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/AnalizaProdajePrekoKartica.h"

namespace sales::analize {

class TfrmFakturiranjeIspisAnalizaProdajePrekoKartica : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisAnalizaProdajePrekoKartica(QWidget* owner, ado::TADOConnection& conn);

    reports::GrupaFiltera* grpKartice;
    QRadioButton *rbAnalizaPoDatumuKnjizenja, *rbAnalizaPoDatumuValute;
    ParametriKartica zadnji;

protected:
    void Izvrsi() override;
};

} // namespace sales::analize
