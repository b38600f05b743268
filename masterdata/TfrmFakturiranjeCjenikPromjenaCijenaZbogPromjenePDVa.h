#pragma once

#include "framework/ModalResult.h"
#include "masterdata/ProdajniCjenik.h"

#include <QDate>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace masterdata {

// The correction of a sales price list's items for a new VAT rate or a rise or cut of the
// prices: the kind (prices without or with VAT follow), the basis, the new rate (from a VAT
// code, overwritable), the classifier range, the direction, amount and unit, and the
// beginning of the articles' names. "&Potvrdi" checks, corrects the items in one statement
// and ends the dialog accepted; the owner re-reads its items.
class TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeCjenikPromjenaCijenaZbogPromjenePDVa(QWidget* owner, ado::TADOConnection& conn,
                                                         const QString& cjenikID,
                                                         const QString& poslovnaJedinicaID,
                                                         const QDate& datum, bool samoZadnjeCijene);

    QRadioButton* rbBezPDV;
    QRadioButton* rbSPDV;
    QRadioButton* rbZbogPDV;
    QRadioButton* rbZbogPromjene;
    QComboBox* cbPDV;
    QLineEdit* edtNovaStopa;
    QRadioButton* rbSviKlasifikatori;
    QRadioButton* rbRasponKlasifikatora;
    QComboBox* cbOdKlasifikatora;
    QComboBox* cbDoKlasifikatora;
    QComboBox* cbSmjer;
    QLineEdit* edtIznos;
    QComboBox* cbJedinica;
    QLabel* lblNaziv;
    QLineEdit* edtNaziv;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    // The correction the controls describe.
    KorekcijaCjenika Korekcija() const;
    // The text of the activity row of a done correction.
    QString OpisKorekcije() const;
    void btnPotvrdiClick();
    // Items changed by the last confirmation.
    int Promijenjeno = 0;

private:
    ado::TADOConnection& conn_;
    QString cjenikID_;
    QDate datum_;
    bool samoZadnjeCijene_;
};

} // namespace masterdata
