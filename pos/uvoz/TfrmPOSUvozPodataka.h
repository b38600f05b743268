#pragma once

#include "framework/TfrmInheritForm.h"
#include "pos/uvoz/UvozPOSPodataka.h"

#include <QDate>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace pos::uvoz {

// "POS - Uvoz podataka": finds the data packages of the chosen units on a disk folder or the
// transfer server, copies them into the working folder and imports each in one transaction
// (UveziPaket); after the first load of an empty till database the program starts anew.
class TfrmPOSUvozPodataka : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // vrstaUvoza: "naPOS", "saPOS" or, for an empty till database, any other text.
    TfrmPOSUvozPodataka(QWidget* owner, ado::TADOConnection& conn, const QString& vrstaUvoza,
                        const QString& radnaOrganizacijaID);

    void FormCreate() override;
    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;

    void btnPokreniUvozClick();
    void PokreniUvoz();
    bool UveziZaPJ(const QString& mapa, const QString& datoteka);
    QString DajDefOznakuUSBMemorije();
    void OcitajNazivROiPJ();
    // The "..." buttons of the initial load: the ZIP file and the local folder, then the preview.
    void btnZipDatotekaClick();
    // The file the ZIP dialog gave: refused when it cannot be read, else checked and previewed.
    void IzabranaZipDatoteka(const QString& zip);
    void btnMapaLokalnaClick();
    void ProvjeriIzborDatoteke();
    void rbVrstaPOSServerClick();
    void rbVrstaServerPOSClick();
    void rbVrstaServerPOSpraznaClick();

    QString FVrstaUvoza;
    QString formatDatoteke = QStringLiteral("ADTG");
    QDateTime datumPocetka;
    QStringList listaDatoteka;
    // The result lines of the last run ("- uspio uvoz datoteke: ...").
    QStringList rezultati;

    QTabWidget* pcStranice;
    QGroupBox* gboxPoslovnaJedinica;
    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    QComboBox* lePoslovnaJedinicaOznaka;
    QComboBox* lePoslovnaJedinicaNaziv;
    QPushButton* lbPoslovnaJedinica;
    QLabel* labOznakaZaIzvoz; // the chosen unit's export mark, which names its package
    QGroupBox* gbLokacijaUvoza;
    QRadioButton* rbMjestoUSB;
    QRadioButton* rbMjestoFTP;
    QLineEdit* edtMjestoUSB;
    QPushButton* btnOsvjeziUSB;
    QGroupBox* gboxMape;
    QLineEdit* edtMapaLokalna;
    QLineEdit* edtZipDatoteka;
    QPushButton* btnZipDatoteka;
    QPushButton* btnMapaLokalna;
    QLabel* labRONaziv;
    QLabel* labPJNaziv;
    QGroupBox* gboxNacinAzuriranja;
    QCheckBox* cbDohvatiSamoZaIDoveIzUvoza;
    QCheckBox* cbUkloniStavkeObrisaneNaServeru;
    QCheckBox* cbMergeImport;
    QCheckBox* cbProknjiziUFinancijsko;
    QCheckBox* cbProknjiziUFinancijskoPrikaziGreske;
    QCheckBox* cbPrikazPorukeAkoUvezenDoc;
    QCheckBox* cbUvozLogina;
    QRadioButton* rbVrstaServerPOS;
    QRadioButton* rbVrstaPOSServer;
    QRadioButton* rbVrstaServerPOSprazna;
    QRadioButton* rbFormatADTG;
    QRadioButton* rbFormatXML;
    QGroupBox* ProgressBox;
    QLabel* ProgressLabela;
    QProgressBar* ProgressBar1;
    QProgressBar* ProgressBar2;
    QPushButton* btnPokreniUvoz;
    QPushButton* btnZatvori;

private:
    struct PoslovnaJedinica {
        QString ID, Naziv, Oznaka, OznakaDatotekeIzvoza;
    };
    void UcitajPoslovneJedinice();
    void PostaviPrikaziPoruke();
    VrstaUvoza odabranaVrsta() const;
    void zavrsiStanjeUvoza();
    QString radnaMapa() const;

    ado::TADOConnection& conn_;
    QString roID_;
    std::vector<PoslovnaJedinica> jedinice_;
    bool usbPromjenaUtisana_ = false;
};

} // namespace pos::uvoz
