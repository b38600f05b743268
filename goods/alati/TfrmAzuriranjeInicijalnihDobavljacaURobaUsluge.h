#pragma once

#include "goods/alati/OsnovaAlata.h"

namespace goods::alati {

// "Ažuriranje inicijalnih dobavljača u artiklima": every goods item's supplier from its latest
// incoming document (AlatiArtikala).
class TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge : public TfrmAlat {
    Q_OBJECT
public:
    explicit TfrmAzuriranjeInicijalnihDobavljacaURobaUsluge(QWidget* owner);

    QRadioButton* rbSvaZaglavlja;
    QRadioButton* rbZaDatum;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    QComboBox* lePoslovnaJedinica;

    void FormShow() override;
    bool btnPrikaziClick();
};

} // namespace goods::alati
