#pragma once

// "Preuzimanje podataka sa web servera": orders of the entity's Marker or Nivago shop downloaded
// by one signed request and brought in as sales documents (WebShopNarudzbe).

#include "framework/TfrmInheritForm.h"
#include "razmjena/WebShop.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace razmjena {

class TfrmWebApiMarkerExport : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmWebApiMarkerExport(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                           const QString& korisnik);

    QRadioButton *rbSve, *rbVeceOdBroja, *rbZadnjihSati, *rbBroj, *rbDoDatuma;
    QLineEdit *edtVeceOdBroja, *edtZadnjihSati, *edtBroj;
    QDateEdit* dtpUcitajOdDatuma;
    QCheckBox *cbFormirajDatotekuZahtjeva, *cbPrikaziURL, *cbPrikaziMemoOkvir;
    QRadioButton *rbB2C, *rbB2B;
    QPushButton *btnExportNarudzbe, *btnZatvori;
    QPlainTextEdit* memo;

    void FormShow() override;
    void btnExportNarudzbeClick();
    void cbPrikaziMemoOkvirClick();
    void dtpUcitajOdDatumaKeyPress();
    void UcitajNarudzbe();
    // Sends the order request and writes the answer file; true when an answer with content came.
    bool DohvatiNarudzbe();
    QString DatotekaOdgovora() const { return datotekaOdgovora_; }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ado::TADOConnection& conn_;
    QString radnaOrganizacijaID_, korisnik_;
    WebApiPostavke postavke_;
    QString datotekaZahtjeva_, datotekaOdgovora_;
};

} // namespace razmjena
