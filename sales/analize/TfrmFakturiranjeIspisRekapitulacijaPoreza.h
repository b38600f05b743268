#pragma once

// "Prodaja - Rekapitulacija poreza" of the modules "Prodaja", "Recepcija" and "POS blagajna":
// one business unit, the document class and kind, the period and the goods kinds; the page is
// RekapitulacijaPoreza's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/RekapitulacijaPoreza.h"

class QCheckBox;

namespace sales::analize {

class TfrmFakturiranjeIspisRekapitulacijaPoreza : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisRekapitulacijaPoreza(QWidget* owner, ado::TADOConnection& conn);

    reports::GrupaFiltera *grpKlasa, *grpDokument;
    QRadioButton* rbDokumentiIzlazni;
    QCheckBox* cbVrijemeIzradeDokumenta;
    OkviriVrsteRobe vrste;
    ParametriRekapitulacijePoreza zadnji;

    // A single click on the bottom panel arms the statement display (no message).
    void pnlBottomClick();

protected:
    void PostaviZadano() override;
    void Izvrsi() override;
};

} // namespace sales::analize
