#pragma once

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

// "Unos rabata uz stavke": discounts 1 and 2 of the owner's current item, which give its
// discount (IzlazniRabatPosto) when either is left and on "Potvrdi"; the item's price chain
// reacts to that discount. "Odustani" puts the three remembered values back. Serves only the
// sales document form and the cash invoice form.
class TfrmFakturiranjeKnjizenjeUnosRabataUzStavke : public QDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeKnjizenjeUnosRabataUzStavke(QWidget* owner, ado::TDataSource* stavke);

    framework::TDBEdit* dbeRabat1;
    framework::TDBEdit* dbeRabat2;
    framework::TDBEdit* dbeRabatUkupni;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void IzracunajUkupniRabat();
    void done(int rezultat) override;

private:
    bool vlasnikPoznat() const;
    ado::TDataSource* stavke_;
    QVariant rabat1_, rabat2_, rabat_;
};

} // namespace sales::dokumenti
