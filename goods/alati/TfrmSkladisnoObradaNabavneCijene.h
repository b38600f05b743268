#pragma once

#include "goods/alati/OsnovaAlata.h"

class QCheckBox;

namespace goods::alati {

// "Obrada nabavne cijene na izlaznim dokumentima": the purchase prices of the output lines of a
// period recomputed from the input lines (ObradaNabavneCijene), for one unit or all.
class TfrmSkladisnoObradaNabavneCijene : public TfrmAlat {
    Q_OBJECT
public:
    TfrmSkladisnoObradaNabavneCijene(QWidget* owner, const QString& modul);

    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    QComboBox* lePoslovnaJedinica;
    QCheckBox* cbObradaPoDrugojMetodi;
    QCheckBox* cbAzurirajStavke;

    void FormShow() override;
    bool btnPrikaziClick();
};

} // namespace goods::alati
