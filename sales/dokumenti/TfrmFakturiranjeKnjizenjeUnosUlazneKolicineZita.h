#pragma once

#include "sales/dokumenti/ObracuniDijaloga.h"

#include <QDialog>
#include <QVariant>

class QPushButton;

namespace ado {
class TDataSource;
}
namespace framework {
class TDBEdit;
}

namespace sales::dokumenti {

// "SUŠENJE ŽITA - unos količine i vlage": the input quantity, loss, moisture and admixture of
// the owner's current item and the dried quantity computed from the goods' drying percentages
// when a field is left and on "Potvrdi". "Odustani" puts the six remembered values back,
// including the loss the dialog set from the goods when it opened.
class TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita : public QDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita(QWidget* owner, ado::TDataSource* stavke,
                                                    const ZitoRobe& roba, double kaloKodPovrata);

    framework::TDBEdit* dbeUlaznaKolicina;
    framework::TDBEdit* dbeUlazniKaloPostotak;
    framework::TDBEdit* dbeIzlaznaKolicina;
    framework::TDBEdit* dbeUlaznaVlagaZitaPosto;
    framework::TDBEdit* dbePostotakPrimjeseZita;
    framework::TDBEdit* dbeIzlaznaKolicinaZita;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void IzracunajKolicinuZita();
    void done(int rezultat) override;

    // The six item columns the dialog edits.
    static const char* const kPolja[6];

private:
    ado::TDataSource* stavke_;
    ZitoRobe roba_;
    QVariant zapamceno_[6];
};

} // namespace sales::dokumenti
