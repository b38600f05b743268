#pragma once

#include "goods/alati/OsnovaAlata.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace goods::alati {

struct UvjetiBrisanja;

// "Robno - Brisanje zaglavlja": the entity's goods-document headers of a unit, period or year, kind
// and number range deleted with the rows that point to them, after a count and a question, in one
// transaction (PopravciDokumenata).
class TfrmAdministriranjeRobnoBrisanjeZaglavlja : public TfrmAlat {
    Q_OBJECT
public:
    explicit TfrmAdministriranjeRobnoBrisanjeZaglavlja(QWidget* owner);

    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    QComboBox* lePoslovnaJedinica;
    QRadioButton* rbPeriod;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QRadioButton* rbGodina;
    QLineEdit* edtGodina;
    QCheckBox* cbBrojDokumenta;
    QLineEdit* edtOdBroja;
    QLineEdit* edtDoBroja;
    QRadioButton* rbDokumentiSvi;
    QRadioButton* rbDokumentJedan;
    QComboBox* leDokument;
    QLabel* lblBaza;
    QPlainTextEdit* mmoInfo;
    QPushButton* btnProvjeri;

    void FormShow() override;
    void PodesiMaxBroj();
    bool btnProvjeriClick();
    bool btnPrikaziClick();

private:
    bool uvjeti(UvjetiBrisanja& u) const;
};

} // namespace goods::alati
