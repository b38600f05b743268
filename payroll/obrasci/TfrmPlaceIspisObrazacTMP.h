#pragma once

// "Obrazac TMP": the payout months of the module's income kind, the date and the shading of the
// print, and the printed statistical report of the chosen month.

#include "framework/TfrmInheritForm.h"
#include "payroll/obrasci/ObrazacTMP.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}

namespace payroll::obrasci {

class TfrmPlaceIspisObrazacTMP : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceIspisObrazacTMP(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString FModul;
    QTableWidget* grdObracun;
    QCheckBox *cbIspisDatum, *cbOsjencajPolja;
    framework::TKWDateEdit* dtpDatumIspisa;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();

    const std::vector<QDate>& Mjeseci() const { return mjeseci_; }
    const PodaciTMP& Podaci() const { return podaci_; }

private:
    ObrazacTMP obrazac_;
    std::vector<QDate> mjeseci_;
    PodaciTMP podaci_;
};

} // namespace payroll::obrasci
