#pragma once

#include "goods/alati/OsnovaAlata.h"

namespace goods::inventura {

// "Generiranje dokumenta inventure": the stock-taking document of a unit from the book stock of a
// period or from the price list (GeneriranjeInventure).
class TfrmNabavaGeneriranjeDokumentaInventure : public alati::TfrmAlat {
    Q_OBJECT
public:
    TfrmNabavaGeneriranjeDokumentaInventure(QWidget* owner, const QString& modul);

    QComboBox* lePoslovnaJedinica;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QRadioButton* rbSortKlasifikator;
    QRadioButton* rbSortNaziv;
    QRadioButton* rbSortOznaka;
    QRadioButton* rbSortKataloskaOznaka;
    QRadioButton* rbStavkeSaPrometom;
    QRadioButton* rbStavkeSaCijenom;

    void FormShow() override;
    bool btnPrikaziClick();
};

} // namespace goods::inventura
