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

namespace goods::proizvodnja {

// "Generiranje izdatnica temeljem sastavnica proizvodnje": the issue notes of raw material of every
// unprocessed production record of one unit, of all dates or of a period (IzdatniceIzSastavnica).
// The dialog stays open after a run.
class TfrmProizvodnjaObradaTemeljemSastavnica : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaObradaTemeljemSastavnica(QWidget* owner, const QString& modul = {});

    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    framework::TKWLookupEdit* lePoslovnaJedinicaOznaka;
    framework::TKWLookupEdit* lePoslovnaJedinicaNaziv;
    QRadioButton* rbSve;
    QRadioButton* rbPeriod;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();
};

} // namespace goods::proizvodnja
