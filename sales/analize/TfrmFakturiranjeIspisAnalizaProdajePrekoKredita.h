#pragma once

// "Prodaja - Analiza prodaje preko kredita": document kind with its number range (the last
// numbers of the shared options), partner and its credit users, unit, period; the page is
// AnalizaKredita's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/AnalizaKredita.h"

class QCheckBox;

namespace sales::analize {

class TfrmFakturiranjeIspisAnalizaProdajePrekoKredita : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisAnalizaProdajePrekoKredita(QWidget* owner, ado::TADOConnection& conn);

    reports::GrupaFiltera *grpDokument, *grpPoslovniPartner, *grpMjestoTroska;
    QLineEdit *edtOdBroja, *edtDoBroja;
    QCheckBox* cbSpecifikacijaPoRacunima;
    ParametriKredita zadnji;

    void PodesiMaxBroj() override;

protected:
    void PostaviZadano() override;
    void Izvrsi() override;

private:
    void napuniKorisnike();
    ParametriKredita parametri() const;
};

} // namespace sales::analize
