#pragma once

// The quarterly statement PPO (layout 2015.04) of one ledger, the module caption choosing it: the
// domestic supplies under reverse charge of a sales VAT book, by month and buyer, printed and
// written as the ObrazacPPO file.

#include "framework/TfrmInheritForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace tax::izjave2013 {

class PanelEPorezne;

class TfrmZajednickiIspis_ObrazacPPO_v201504 : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmZajednickiIspis_ObrazacPPO_v201504(QWidget* owner, const QString& modul);

    QString FModul, FPrefiksTablice;
    QLineEdit *edtGodina, *edtTromjesecje;
    QLabel* labTromjesecje[4];
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QComboBox* leKnjigaIRA;
    QPlainTextEdit* memoNapomena;
    PanelEPorezne* gbEPorezna;
    QPushButton *btnPrikazi, *btnZatvori;

    QString DatotekaXml() const;
    void FormShow() override;
    void PodesiTromjesecje(const QString& oznaka);
    void edtGodinaExit();
    void btnPrikaziClick();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool godinaIspravna();
};

} // namespace tax::izjave2013
