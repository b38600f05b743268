#pragma once

// "Obrazac SPL": the payouts of the salary runs, the way the workers of AOP 01 are counted, the
// date and the shading of the print, and the printed report up to the chosen payout; on request
// the values written into the official workbook the user chose, and its copy to a medium.

#include "framework/TfrmInheritForm.h"
#include "payroll/obrasci/ObrazacSPL.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}

namespace payroll::obrasci {

class TfrmPlaceIspisObrazacSPL : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceIspisObrazacSPL(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString FModul;
    QTableWidget* grdObracun;
    QCheckBox *cbIspisDatum, *cbOsjencajPolja;
    framework::TKWDateEdit* dtpDatumIspisa;
    QCheckBox* cbUpisXLS;
    QWidget* pnlDatoteka;
    QLineEdit* edtDatoteka;
    QPushButton *btnPotrazi, *btnKopirajNaMedij;
    QRadioButton *rbBrojRadnikaFormula, *rbBrojRadnikaAlternativni;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();
    void cbUpisXLSClick();
    void btnPotraziClick();
    void btnKopirajNaMedijClick();

    const std::vector<ObracunSPL>& Obracuni() const { return obracuni_; }
    const PodaciSPL& Podaci() const { return podaci_; }

private:
    void UpisiXLS(const ObracunSPL& o, const PoslodavacTMP& r);

    QString ro_;
    ObrazacSPL obrazac_;
    std::vector<ObracunSPL> obracuni_;
    PodaciSPL podaci_{};
};

} // namespace payroll::obrasci
