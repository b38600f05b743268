#pragma once

#include "framework/TfrmInheritForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace razmjena {

// "Financijsko - Uvoz podataka": the package from a disk file or the transfer server, its format
// and the local folder it is unpacked into; the import itself is UvozFinancijskoPodataka. With
// `prodaja` the same dialog reads the sales data package ("Uvoz podataka", UveziFakturiranje).
class TfrmFinancijskoUvozPodataka : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoUvozPodataka(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                const QString& programskaMapa, bool prodaja = false);

    void FormShow() override;
    void btnPrikaziClick();
    void rbMjestoFTPClick();
    void rbMjestoUSBClick();
    void Label1Click();
    void Label2Click();

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* edtZipDatoteka;
    QPushButton* btnZipDatoteka;
    QLineEdit* edtMapaLokalna;
    QPushButton* btnMapaLokalna;
    QRadioButton* rbMjestoUSB;
    QRadioButton* rbMjestoFTP;
    QRadioButton* rbFormatADTG;
    QRadioButton* rbFormatXML;
    QLabel* ProgressLabela;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

private:
    QString prefiks() const;
    void omoguciDisk(bool disk);
    bool prodaja_;
    QString oib() const;
    ado::TADOConnection& conn_;
    QString ro_, program_;
};

// "Uvoz podataka" of the sales ribbon: the sales data package.
class TfrmFakturiranjeUvozPodataka : public TfrmFinancijskoUvozPodataka {
    Q_OBJECT
public:
    TfrmFakturiranjeUvozPodataka(QWidget* owner, ado::TADOConnection& conn,
                                 const QString& radnaOrganizacijaID, const QString& programskaMapa)
        : TfrmFinancijskoUvozPodataka(owner, conn, radnaOrganizacijaID, programskaMapa, true) {}
};

} // namespace razmjena
