#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace sales::dokumenti {

class TfrmFakturiranjeKnjizenje;

// "Storniraj dokument i generiraj dokument prodaje": the form's reservation turned into a sale
// (StornoIGeneriranjeProdaje): the charge document of the follow-up kind, the sales document of
// the kind chosen here, the links and the status "F" on the reservation.
class TfrmFakturiranjeStornirajDokumentIGenerirajDokumentProdaje : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeStornirajDokumentIGenerirajDokumentProdaje(TfrmFakturiranjeKnjizenje& owner);

    framework::TKWDateEdit* dtpDatumP;
    QLineEdit* edtBrojP;
    QComboBox* lePoslovnaJedinicaNazivP;
    QComboBox* leDokumentNazivP;
    QComboBox* lePoslovniPartnerP;
    QLineEdit* edtRokPlacanjaDana;
    framework::TKWDateEdit* dtpRokPlacanjaDatumP;
    QComboBox* leDjelatnik;
    QComboBox* leNacinPlacanja;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;

    // The message of a document already generated from the reservation (which then gets "F"); empty
    // when none.
    QString VecGeneriran() const { return vecGeneriran_; }
    void InicijalizirajBrojP();
    void btnPotvrdiClick();

private:
    TfrmFakturiranjeKnjizenje& forma_;
    QString izvorID_, sljedecaVrsta_, vecGeneriran_;
    bool neOpis_ = false, neNapomena_ = false, neOpisStavke_ = false;
};

// The document dialog "StornirajIGenerirajDokumentProdaje".
bool OtvoriStornoIGeneriranjeProdaje(QWidget& forma);

} // namespace sales::dokumenti
