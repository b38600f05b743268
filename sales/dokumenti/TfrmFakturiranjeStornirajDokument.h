#pragma once

#include <QDate>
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

// "Storniraj dokument": the storno document of the form's current header, with the unit, kind,
// date, due date, buyer, clerk and payment method chosen here (StornoDokumenta); a fiscalized
// cash receipt's storno is closed and fiscalized at once.
class TfrmFakturiranjeStornirajDokument : public QDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeStornirajDokument(TfrmFakturiranjeKnjizenje& owner, double stornoIznosPredujma);

    double StornoIznosPredujma = 0;

    QComboBox* lePoslovnaJedinicaNazivP;
    QComboBox* leDokumentNazivP;
    framework::TKWDateEdit* dtpDatumP;
    QLineEdit* edtBrojP;
    QLineEdit* edtRokPlacanjaDana;
    framework::TKWDateEdit* dtpRokPlacanjaDatumP;
    QComboBox* lePoslovniPartnerP;
    QComboBox* leDjelatnik;
    QComboBox* leNacinPlacanja;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    void btnPrikaziClick();
    // The payment term: the entity's days (30 when none), replaced by the buyer's own term.
    void PodesiRokPlacanja();
    void InicijalizirajBrojP();

private:
    TfrmFakturiranjeKnjizenje& forma_;
    QString izvorID_, klasa_;
};

// The document dialog "StornirajDokument".
bool OtvoriStornoDokumenta(QWidget& forma, double iznos);

} // namespace sales::dokumenti
