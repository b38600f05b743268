#pragma once

#include "goods/alati/OsnovaAlata.h"

namespace goods::inventura {

// "Obrada inventure": the surplus and shortage documents of one unit's stock-taking of a date
// (ObradaInventure). Stock units for the stock module, sales units for purchasing.
class TfrmSkladisnoObradaInventure : public alati::TfrmAlat {
    Q_OBJECT
public:
    TfrmSkladisnoObradaInventure(QWidget* owner, const QString& modul);

    QComboBox* lePoslovnaJedinica;
    framework::TKWDateEdit* dtpNaDatum;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDatumKnjizenja;
    QRadioButton* rbKlasifikatorSvi;
    QRadioButton* rbKlasifikatorOdDo;
    QComboBox* leOdKlasifikatora;
    QComboBox* leDoKlasifikatora;
    QComboBox* leDokumentVisak;
    QComboBox* leDokumentManjak;

    void FormShow() override;
    void InicirajDatum();
    bool btnPrikaziClick();
};

} // namespace goods::inventura
