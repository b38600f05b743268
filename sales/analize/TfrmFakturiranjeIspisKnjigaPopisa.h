#pragma once

// "<module> - Knjiga popisa" of the sales, purchasing, production and till modules: one business
// unit (required), period, grouping by day and kind, the display mode and the goods kinds; the
// page is KnjigaPopisa's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/KnjigaPopisa.h"

#include <array>

class QCheckBox;

namespace sales::analize {

class TfrmFakturiranjeIspisKnjigaPopisa : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisKnjigaPopisa(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    QCheckBox *cbVrijemeIzradeDokumenta, *cbGrupirajDatum;
    QRadioButton *rbPrikazSvihIznosa, *rbPrikazSamoDugovnihIznosa, *rbPrikazSamoPotraznihIznosa;
    std::array<QCheckBox*, 12> vrsteRobe{};
    ParametriKnjigePopisa zadnji;

protected:
    void Izvrsi() override;
    funkcije::PostavkeModula PostavkeRazdoblja() const override;
};

} // namespace sales::analize
