#pragma once

#include "framework/TfrmInheritForm.h"

#include <QMap>

class QCheckBox;
class QLineEdit;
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

namespace goods::nabava {

// "Nabava - Ispis dokumenata": a range of purchasing documents of one kind, by posting date and
// number, printed one after another into one report with the chosen price columns.
class TfrmNabavaIspisDokumenata : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmNabavaIspisDokumenata(QWidget* owner);

    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    framework::TKWLookupEdit* leDokument;
    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    framework::TKWLookupEdit* lePoslovnaJedinica;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QLineEdit* edtOdBroja;
    QLineEdit* edtDoBroja;
    QCheckBox* cbIspisiNabavneCijene;
    QCheckBox* cbIspisiProdajneCijene;
    QCheckBox* cbIspisiKolicine;
    QCheckBox* cbIspisiMarzu;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    bool Skip = false;

    void FormShow() override;
    // The number range: 1 to the highest number of the kind, unit and dates ("0" to "0" when none).
    void PodesiMaxBroj();
    void btnPrikaziClick();

private:
    void odabranaVrsta();
    QMap<QString, int> najveci_;
};

} // namespace goods::nabava
