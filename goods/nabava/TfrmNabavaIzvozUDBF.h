#pragma once

#include "framework/TfrmInheritForm.h"

#include <QMap>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace goods::nabava {

// "Izvoz u DBF": the dates of the last charge documents, the period, the export folder and the
// folder of the initial files, the parts to export (IzvozUDBF); "&Potvrdi" exports.
class TfrmNabavaIzvozUDBF : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNabavaIzvozUDBF(QWidget* owner, const QString& modul);

    QString FModul;
    QString FOdDatuma, FDoDatuma;
    framework::TKWDateEdit* dtpDatumZadnjegDokumentaMDF;
    framework::TKWDateEdit* dtpDatumZadnjegDokumentaDBF;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QLineEdit* edtOdrediste;
    QLineEdit* edtOdredisteInicijalno;
    QPushButton* stvOdrediste;
    QPushButton* stvOdredisteInicijalno;
    QPushButton* btnKopirajInicijalneDBF;
    QMap<QString, QCheckBox*> Dijelovi; // by caption
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    void FormShow() override;
    void PodesiDatume();
    void btnKopirajInicijalneDBFClick();
    void btnPrikaziClick();
};

} // namespace goods::nabava
