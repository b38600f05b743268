#pragma once

#include "sales/dokumenti/UvozIzXmlDatoteka.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}

namespace sales::dokumenti {

// "Generiraje dokumenta ulaza i izlaza iz XML datoteke": the label files of a mix read from the
// unit's folder (fetched first from the product's file service when the unit says so), shown, and
// turned into the input and output documents (UvozIzXmlDatoteka).
class TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke : public QDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeGeneriranjeDokumentaIzlazaIzXmlDatoteke(QWidget* owner, ado::TADOConnection& conn);

    QComboBox* lePoslovnaJedinica; // the unit whose settings are used
    framework::TKWDateEdit* dtpDatum;
    QComboBox* leDokumentIzlaza;
    QComboBox* leDjelatnik;
    QComboBox* leDokumentUlaza;
    QComboBox* lePoslovnaJedinicaUlaza;
    QComboBox* lePoslovnaJedinicaIzlaza;
    QComboBox* leProizvod;
    QComboBox* lePoslovniPartnerUlaza;
    QComboBox* lePoslovniPartnerIzlaza;
    QLineEdit* edtNazivDatoteke;
    QPushButton* btnPotrazi;
    QPushButton* btnUcitajSFtp;
    QCheckBox* cbSamoSKolicinom;
    QRadioButton* rbSvaRoba;
    QRadioButton* rbSBarkodom;
    QRadioButton* rbBezBarkoda;
    QLabel* labStatus;
    QGroupBox* gbPodaci;
    QTableWidget* grdZaglavlje;
    QTableWidget* grdStavke;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    // The unit's download (when it asks for one) and then the local pair.
    void Preuzmi();
    void InicijalizirajXmlDatoteku();
    void UcitajIzDatoteke();
    void btnPrikaziClick();

private:
    void prikazi();
    ado::TADOConnection& conn_;
    PodaciMjesavine podaci_;
    bool ucitano_ = false;
};

// The document dialog "DokumentIzlazaIzXml".
bool OtvoriDokumentIzlazaIzXml(QWidget& forma);

} // namespace sales::dokumenti
