#pragma once

#include "goods/alati/OsnovaAlata.h"

class QCheckBox;

namespace goods::alati {

// "Kontrola PDV-a prometnih stavki": the lines of a unit's sales documents (module "Prodaja") or
// till receipts ("POS blagajna") whose tax differs from the item's, as a report, and their
// correction by the database owner (KontrolaPoreza).
class TfrmKontrolaPDVaPrometnihStavkiURobnom : public TfrmAlat {
    Q_OBJECT
public:
    TfrmKontrolaPDVaPrometnihStavkiURobnom(QWidget* owner, const QString& modul);

    QComboBox* lePoslovnaJedinica;
    QRadioButton* rbSviDokumenti;
    QRadioButton* rbJedanDokument;
    QComboBox* leDokument;
    QRadioButton* rbSviDatumi;
    QRadioButton* rbOdDoDatuma;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QRadioButton* rbPDV;
    QRadioButton* rbPNP;
    QCheckBox* cbObaviKorekciju;
    QPushButton* btnPomoc;
    QRadioButton* rbUlazni;
    QRadioButton* rbIzlazni;

    void FormShow() override;
    bool btnPrikaziClick();
};

} // namespace goods::alati
