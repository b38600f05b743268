#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace sales::dokumenti {

// "Generiranje računa za predujam": the advance invoice of a base document (RacunZaPredujam), with
// the advances already issued on it listed.
class TfrmFakturiranjeGeneriranjeRacunaZaPredujam : public QDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeGeneriranjeRacunaZaPredujam(QWidget* owner, ado::TADOConnection& conn);

    // Given by the opener before the dialog is shown.
    QString FFakturiranjeZaglavljaID;
    bool FPoslovniPartner_KupacGradanin = false;
    QString FNacinPlacanja;
    // Returned after an OK end.
    QString FZaglavljeID, FDokumentFakturiranjaID, FDokumentFakturiranjaNaziv, FDokumentFakturiranjaKlasa,
        FPoslovnaJedinicaID;

    framework::TKWDateEdit* dtpDatumUplatePredujma;
    QLineEdit* edtIznosPredujma;
    QComboBox* leDokument;
    QComboBox* leStavka;
    QComboBox* leDjelatnik;
    QCheckBox* cbPovratPredujma;
    QTableWidget* grdPredujmovi;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    // What the dialog reads on show, once the given fields are set.
    void FormShow();
    void btnPotvrdiClick();

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::dokumenti
