#pragma once

#include "goods/alati/OsnovaAlata.h"

namespace goods::alati {

// "Korekcija iznosa u robnom knjigovodstvu": the entity's stored line amounts to two decimals.
class TfrmKorekcijaIznosaURobnomKnjigovodstvu : public TfrmAlat {
    Q_OBJECT
public:
    explicit TfrmKorekcijaIznosaURobnomKnjigovodstvu(QWidget* owner);

    QRadioButton* rbSviDokumenti;
    QRadioButton* rbZaDatum;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;

    bool btnPrikaziClick();
};

} // namespace goods::alati
