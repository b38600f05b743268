#pragma once

// "POS - Unos", the extended entry of the current receipt item: the price as stored and the
// price after the discount, each broken down into purchase price, margin, price without VAT
// and VAT (ProsireniUnos), and seven editable values (list price and amount, discount as %,
// per unit or amount, discounted price and amount). Leaving one recomputes the rest; OK, with a
// discounted price other than 0, hands back the list price and the discount percentage.

#include "pos/dijalozi/ProsireniUnos.h"
#include "pos/dijalozi/TPOSDijalog.h"

#include <QMap>

class QFrame;
class QLineEdit;
class QPushButton;

namespace pos::dijalozi {

class TfrmPOSKnjizenjeUnosNovi : public TPOSDijalog {
    Q_OBJECT
public:
    explicit TfrmPOSKnjizenjeUnosNovi(QWidget* owner = nullptr);

    // Set by the caller before showing.
    StavkaProsirenogUnosa stavka;
    double porezNaPotrosnjuPosto = 0; // shown only
    QString fokusNaPolje;             // "Popust", "Cijena" or "CijenaSPopustom"
    // Hides the purchase prices for a user who may not see them.
    void SakrijNabavneCijene();

    // Results after OK.
    double retIzlazniRabatPosto = 0;
    double retIzlaznaCijenaSPDVom = 0;

    QFrame* pnlNabavneCijene;
    QFrame* pnlCijenaPopust;
    QLineEdit* dbeIzlaznaKolicina;
    // Every figure by its name (dbeIzlaznaNabavnaCijena, edtRUCPosto_NC, edtIzlazniRabatPosto ...).
    QMap<QString, QLineEdit*> polja;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void InicirajPodatke();
    // After the editable field `naBaziKolone` ("RabatPosto", "RabatCijena", "RabatIznos",
    // "Cijena", "Iznos", "CijenaCjenik", "IznosCjenik") was left.
    void Izracunaj(const QString& naBaziKolone);
    void btnPotvrdiClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void prikazi();
    ProsireniUnos u_;
    bool iniciran_ = false;
};

} // namespace pos::dijalozi
