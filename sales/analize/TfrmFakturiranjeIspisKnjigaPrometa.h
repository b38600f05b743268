#pragma once

// "Knjiga prometa" of the modules "Prodaja", "Recepcija" and "POS blagajna": the period, the
// document class and kind, the unit, the employee and, for the till, the till and the shift; the
// book is KnjigaPrometa's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/KnjigaPrometa.h"

class QCheckBox;

namespace sales::analize {

class TfrmFakturiranjeIspisKnjigaPrometa : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisKnjigaPrometa(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    reports::GrupaFiltera *grpKlasa, *grpDokumenti, *grpBlagajnaSmjene, *grpDjelatnik, *grpBlagajnaBlagajne;
    QCheckBox* cbVrijemeIzradeDokumenta;
    // The parameters of the last run.
    ParametriKnjigePrometa zadnji;

protected:
    void PostaviZadano() override;
    void Izvrsi() override;

private:
    void filtrirajBlagajne();
};

} // namespace sales::analize
