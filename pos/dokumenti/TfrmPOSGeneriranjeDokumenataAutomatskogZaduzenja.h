#pragma once

#include "framework/TfrmInheritForm.h"

class QComboBox;
class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace pos::dokumenti {

// "Generiranje dokumenata automatskog zaduženja": the unit and the range of days, the warning to
// delete earlier generated charge documents first, "Pokreni" (the charge, then the sales
// documents, and one message of both) and "Zatvori".
class TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja(QWidget* owner, const QString& modul);

    QString FModul;
    QComboBox* cmbPoslovnaJedinica;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QPushButton* btnPokreni;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnPokreniClick();
};

} // namespace pos::dokumenti
