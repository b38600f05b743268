#pragma once

#include "goods/alati/OsnovaAlata.h"

class QLabel;
class QLineEdit;

namespace goods::alati {

// "Skladišno - Godišnja inicijalizacija": one unit's opening-stock document of the new year from
// the old year's closing stock (GodisnjaInicijalizacijaSkladista).
class TfrmSkladisnoGodisnjaInicijalizacija : public TfrmAlat {
    Q_OBJECT
public:
    explicit TfrmSkladisnoGodisnjaInicijalizacija(QWidget* owner);

    QComboBox* lePoslovnaJedinica;
    QLineEdit* edtIzGodine;
    framework::TKWDateEdit* dtpDatum;
    QComboBox* leDokument;
    QLabel* StatusBar;
    bool prikaziUpit = false;

    void FormShow() override;
    bool btnPrikaziClick();
    void StatusBarDblClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace goods::alati
