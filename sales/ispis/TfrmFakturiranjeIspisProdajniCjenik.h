#pragma once

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace sales::ispis {

// "Prodaja - Prodajni cjenik": the print of the selling price list the calling register stands
// on, with the columns the user checks and orders, the classifier range, the layout options
// and the workbook output. The print itself is IspisProdajnogCjenika.
class TfrmFakturiranjeIspisProdajniCjenik : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisProdajniCjenik(QWidget* owner, ado::TADOConnection& conn, const QString& cjenikID);

    QListWidget* clbZaIspis;
    QStringList lstKolone; // "expression | caption", in the order of the check list
    QPushButton *btnGore, *btnDolje, *btnOznaciSve, *btnOdznaciSve, *btnOznaciPretp;
    QRadioButton *rbSviKlasifikatori, *rbOdDoKlasifikatora;
    QLineEdit *leOdKlasifikatora, *leDoKlasifikatora;
    QCheckBox *cbLogotip, *cbIspisKlasifikatoraNaSredini, *cbIspisSamoAktivni, *cbIspisSa4Decimale,
        *cbIspisPodatakaIzZaglavlja;
    QRadioButton *rbIspisLinijaBez, *rbIspisLinijaDonja, *rbIspisLinijaSve;
    QLineEdit* edtSlikaSirina;
    QCheckBox* cbUpisUXLSdatoteku;
    QLineEdit* edtNazivDatoteke;
    QPushButton *btnPotraziDatoteku, *btnPrikazi, *btnZatvori;

    QString CjenikID;

    void btnGoreClick();
    void btnDoljeClick();
    void btnOznaciSveClick();
    void btnOdznaciSveClick();
    void btnOznaciPretpClick();
    void leOdKlasifikatoraChange();
    void cbUpisUXLSdatotekuClick();
    // Writes the report and, when asked, the workbook; shows the viewer.
    void btnPrikaziClick();

private:
    void zamijeni(int i, int j);
    ado::TADOConnection& conn_;
};

} // namespace sales::ispis
