#pragma once

#include "framework/ModalResult.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace framework {
class TKWDateEdit;
}

namespace ledger::zakljucak {

// "Financijsko knjigovodstvo - Godišnji prijenos": the source year, the opening date and the
// opening-balance document, the parts to run and the one account of the analytic part;
// "&Potvrdi" checks and runs the transfer (GodisnjiPrijenos) and closes the dialog.
class TfrmFinancijskoGodisnjiPrijenos : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmFinancijskoGodisnjiPrijenos(QWidget* owner);

    QLineEdit *edtRadnaOrganizacija, *edtIzGodine;
    framework::TKWDateEdit* dtpDatumDokumentaPST;
    QComboBox *leDokument, *leKonto;
    QCheckBox *cbKontaAnaliticka, *cbKontaSinteticka, *cbKontaMjestaTroska;
    QRadioButton *rbKontaSva, *rbKontaJedan;
    QPushButton *btnPrikazi, *btnZatvori;
    QWidget* Panel1;
    bool Skip = false;
    bool prikaziSqlText = false;

    void FormShow();
    void btnPrikaziClick();
    void leNazivKontaChange();
    void rbKontaSvaClick();
    void rbKontaJedanClick();
    void Panel1Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace ledger::zakljucak
