#pragma once

// "Obrazac IDD": the payout months of other income, one unit or all, the date of the print,
// the printed report and, from 2009, the e-filing file, which a second button copies elsewhere.

#include "framework/TfrmInheritForm.h"
#include "payroll/obrasci/ObrazacIDD.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace framework {
class TKWDateEdit;
}

namespace payroll::obrasci {

class TfrmPlaceIspisObrazacIDD : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceIspisObrazacIDD(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString FModul;
    QTableWidget* grdObracun;
    QRadioButton *rbOrganizacijskeJediniceSve, *rbOrganizacijskeJediniceJedna;
    QComboBox* leOrganizacijskaJedinica;
    QCheckBox *cbIspisDatum, *cbFormirajXmlDatoteku;
    framework::TKWDateEdit* dtpDatumIspisa;
    QWidget* pnlDatoteka;
    QLineEdit *edtDatotekaNaziv, *edtDatotekaEXT;
    QPushButton *btnKopirajDatoteku, *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();

    QString PutanjaXMLDatoteke() const { return mapa_; }

private:
    QString ro_, mapa_, naziv_;
    ObrazacIDD obrazac_;
    std::vector<QDate> mjeseci_;
    std::vector<QString> jedinice_;
};

} // namespace payroll::obrasci
