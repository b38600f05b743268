#pragma once

#include "framework/ModalResult.h"
#include "ledger/Knjige.h"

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

// "<module> - Godišnji prijenos" of a ledger: the source year, the opening date and the
// opening-balance document, the parts to run and the one account of the analytic part;
// "&Potvrdi" checks and runs the transfer (GodisnjiPrijenos) and closes the dialog. The
// non-profit ledger has no cost-centre part and no single account.
class TfrmFinancijskoGodisnjiPrijenos : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmFinancijskoGodisnjiPrijenos(QWidget* owner, const Knjiga& knjiga = Financijsko());

    const Knjiga& Knjiga_;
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
