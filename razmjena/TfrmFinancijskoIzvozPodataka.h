#pragma once

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOQuery.h"
#include "razmjena/RazmjenaFakturiranja.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QDateEdit;
class QComboBox;

namespace razmjena {

// "Financijsko - Izvoz podataka": the period, the format and the location of the general-ledger
// package; the export itself is IzvozFinancijskoPodataka. With `prodaja` the same dialog writes
// the sales data package ("Izvoz podataka", IzveziFakturiranje) and chooses the business unit.
class TfrmFinancijskoIzvozPodataka : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoIzvozPodataka(QWidget* owner, ado::TADOConnection& conn,
                                 const QString& radnaOrganizacijaID, const QString& programskaMapa,
                                 bool prodaja = false);

    void FormShow() override;
    void btnPrikaziClick();
    void btnUcitajUSBClick();
    // Any change of the folder's text chooses the disk (not while the form presets it).
    void edtMjestoUSBChange();
    // Writes the package of the choices and carries it to the disk folder (when given) or the
    // transfer server; the form closes after it (and when there is nothing to export), a failure
    // leaves it open.
    void IzveziPodatke(const OpcijeIzvozaFakturiranje& o, const QString& disk);
    QString DajDefOznakuUSBMemorije() const;

    QRadioButton* rbSviDatumi;
    QRadioButton* rbOdDoDatuma;
    QDateEdit* dtpOdDatuma;
    QDateEdit* dtpDoDatuma;
    QRadioButton* rbFormatADTG;
    QRadioButton* rbFormatXML;
    QRadioButton* rbMjestoUSB;
    QRadioButton* rbMjestoFTP;
    QLineEdit* edtMjestoUSB;
    QPushButton* btnMjestoUSB;
    QPushButton* btnUcitajUSB;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    QLabel* labStanje;
    QRadioButton* rbPoslovnaJedinicaSve = nullptr;
    QRadioButton* rbPoslovnaJedinicaJedna = nullptr;
    QComboBox* cbPoslovnaJedinica = nullptr;
    // The sales package's table list, formed when the form is shown.
    ado::TADOQuery qVezneTablice;

private:
    bool prodaja_;
    ado::TADOConnection& conn_;
    QString ro_, program_;
    bool utisano_ = false;
};

// "Izvoz podataka" of the sales ribbon: the sales data package.
class TfrmFakturiranjeIzvozPodataka : public TfrmFinancijskoIzvozPodataka {
    Q_OBJECT
public:
    TfrmFakturiranjeIzvozPodataka(QWidget* owner, ado::TADOConnection& conn,
                                  const QString& radnaOrganizacijaID, const QString& programskaMapa)
        : TfrmFinancijskoIzvozPodataka(owner, conn, radnaOrganizacijaID, programskaMapa, true) {}
};

} // namespace razmjena
