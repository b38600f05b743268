#pragma once

// Fiscalization administration: the mode of the fiscal engine for the running program, and
// the protective code (ZKI) of a receipt computed by hand from its data.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTimeEdit;

namespace ado {
class TADOConnection;
}

namespace fiskal {
class TKWF;
} // namespace fiskal

namespace fiskalmodul {

class TfrmAdministriranjeFiskalizatorModRada : public QDialog {
public:
    TfrmAdministriranjeFiskalizatorModRada(QWidget* owner, fiskal::TKWF& kwf);
    QRadioButton *rbFiskalizatorModProdukcijski, *rbFiskalizatorModTestni;

private:
    void postavi(bool test);
    fiskal::TKWF& kwf_;
};

class TfrmFiskalizatorIzracunZKI : public QDialog {
public:
    TfrmFiskalizatorIzracunZKI(QWidget* owner, const QString& modul, ado::TADOConnection& veza,
                               fiskal::TKWF& kwf, const QString& radnaOrganizacijaID, const QString& oib);

    QString FModul;
    QLineEdit *edtROOIB, *edtOznakaProstora, *edtOznakaBlagajne, *edtBrojRacuna, *edtIznosUkupno, *edtZKI;
    QDateEdit* dtpDatumIzdavanja;
    QTimeEdit* dtpVrijemeIzdavanja;
    QComboBox *leOznakaProstora, *leOznakaBlagajne;
    QCheckBox* cbZKIBezDigitalnogPotpisa;

    void btnGenerirajZastitniKodIzdavateljaClick();

private:
    ado::TADOConnection& veza_;
    fiskal::TKWF& kwf_;
    QString ro_;
};

} // namespace fiskalmodul
