#pragma once

// The EU recapitulative statement ZP (layout 2020.01) of one month for one ledger: the lines
// from an EU issued-invoice book, the HTML form and the ObrazacZP e-filing file.

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace tax {

class TfrmZajednickiIspis_ObrazacZP_v202001 : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmZajednickiIspis_ObrazacZP_v202001(QWidget* owner, const QString& modul);

    QString FModul, FPrefiksTablice, FPrefiksKontnogPlana;

    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QComboBox* leKnjigaIRA; // the EU issued-invoice books by name, the book's ID as item data
    QCheckBox* cbFormirajXmlDatoteku;
    QWidget* pnlDatoteka;
    QLineEdit *edtDatotekaNaziv, *edtDatotekaEXT;
    QPushButton *btnKopirajDatoteku, *btnPrikazi, *btnZatvori;

    QString DatotekaXml() const { return mapaXml_ + datotekaXml_; }

    void FormShow() override;
    void btnPrikaziClick();
    void cbFormirajXmlDatotekuClick();
    void btnKopirajDatotekuClick();

private:
    QString mapaXml_, datotekaXml_;
};

} // namespace tax
