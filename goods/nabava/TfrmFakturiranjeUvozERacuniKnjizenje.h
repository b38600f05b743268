#pragma once

#include "documents/Kontrole.h"
#include "framework/TfrmInheritForm.h"
#include "goods/nabava/PrimkaIzERacuna.h"

#include <QStringList>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;

namespace framework {
class TKWDateEdit;
}

namespace goods::nabava {

// "Uvoz eRačuna - Knjiženje primke": the marked e-invoices of the incoming register, one after
// another, each first read ("&Učitaj podatke") with the goods proposed for its lines, then, with
// the user's choices, written as a goods receipt ("&Potvrdi").
class TfrmFakturiranjeUvozERacuniKnjizenje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeUvozERacuniKnjizenje(QWidget* owner, ado::TADOConnection& conn,
                                         const QString& radnaOrganizacijaID,
                                         const QStringList& FInicERacuniID);

    QTableWidget* grdMain;
    QGroupBox* gbZaglavlje;
    documents::Izbor PoslovnaJedinicaZ, DokumentZ;
    framework::TKWDateEdit* dtpDatumZ;
    QLineEdit* edtBrojZ;
    QGroupBox* gbStavke;
    QScrollArea* sbStavke;
    QPushButton* btnSljedeci;
    QPushButton* btnZatvori;
    ado::TADOQuery *qPoslovneJediniceZ, *qDokumentiFakturiranjaZ, *qBarCodes;
    // The e-invoice in work (its place in the list) and the pass: loading or confirming.
    int Tekuci = 0;
    bool Potvrdi = false;
    // The receipts written, in the order of the list.
    QStringList Primke;

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void InicijalizirajBrojZ();
    // The check before each pass; the messages, empty when the pass may run.
    QString ProvjeriPodatke();
    void PrikaziERacunStavke();
    void btnSljedeciClick();
    void btnDodajArtiklBarCodeClick(int redniBroj);

private:
    void sljedeci(const QString& greska);
    QWidget* redak(int rb) const;
    ado::TADOConnection& conn_;
    QString ro_;
    QStringList ids_;
    ERacunZaPrimku eracun_;
    QVBoxLayout* retci_ = nullptr;
    QWidget* sadrzaj_ = nullptr;
};

} // namespace goods::nabava
