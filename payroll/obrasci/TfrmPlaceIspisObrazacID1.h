#pragma once

// "Obrazac ID-1": the payout years of other income, one unit or all, the identifier, the totals
// row, the printed report and, for delivery on a medium, the file Id1 with its checks.

#include "framework/TfrmInheritForm.h"
#include "payroll/obrasci/ObrazacID1.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}

namespace payroll::obrasci {

class TfrmPlaceIspisObrazacID1 : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceIspisObrazacID1(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString FModul;
    QTableWidget* grdObracun;
    QCheckBox *cbIspisDatum, *cbIspisUkupno, *cbDostavaNaMediju, *cbIspisPopratniList;
    QRadioButton *rbOrganizacijskeJediniceSve, *rbOrganizacijskeJediniceJedna;
    QComboBox* leOrganizacijskaJedinica;
    framework::TKWDateEdit* dtpDatumIspisa;
    QLineEdit *edtIdentifikator, *edtNazivDatotekeIME, *edtNazivDatotekeEXT, *edtIspisPopratniPrimjeraka;
    QComboBox* cbStorno;
    QWidget* pnlMedij; // the file, its copy and the sheet, enabled with delivery on a medium
    QPushButton *btnKopiraj, *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();

    QString DatotekaXml() const;

private:
    QString ro_, naziv_;
    ObrazacID1 obrazac_;
    ObrazacIP ip_;
    std::vector<int> godine_;
    std::vector<QString> jedinice_;
};

} // namespace payroll::obrasci
