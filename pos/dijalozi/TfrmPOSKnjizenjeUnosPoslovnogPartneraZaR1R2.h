#pragma once

// "POS - Unos poslovnog partnera  za R1/R2 račune": the buyer of the position's receipt, chosen
// from the partners, added on the spot or typed by hand (KupacRacuna). "&Potvrdi" stores the
// header in one statement and logs the partner; "&Odustani" or a failed store leaves the
// receipt's buyer as it was. In the receipt register only the description may be changed.

#include "pos/dijalozi/KupacRacuna.h"
#include "pos/dijalozi/TPOSDijalog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace framework {
class TKWLookupEdit;
}

namespace pos::dijalozi {

class TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2 : public TPOSDijalog {
    Q_OBJECT
public:
    TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2(QWidget* owner, ado::TADOConnection& conn,
                                                const QString& zaglavlja, int pozicija);
    // The buyer of any header row (the receipt register: an issued receipt).
    TfrmPOSKnjizenjeUnosPoslovnogPartneraZaR1R2(QWidget* owner, ado::TADOConnection& conn,
                                                const RedKupca& red);

    framework::TKWLookupEdit* lePoslovniPartner;
    QPushButton* lbPoslovniPartner;
    QLabel* dbtPoslovniPartnerNaziv2;
    QLabel* dbtPoslovniPartnerAdresa;
    QLabel* dbtPoslovniPartnerMjesto;
    QLabel* dbtBrojRacuna;
    QLineEdit* edtOpis1;
    QLineEdit* edtOpis2;
    QLineEdit* edtOpis3;
    QLineEdit* edtOpis6;
    QLineEdit* edtOpis4;
    QLineEdit* edtOpis5;
    QPushButton* btnDodajPartnera;
    QPushButton* btnPomoc;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;
    ado::TADOQuery* qPoslovniPartneri;

    // When set, a partner chosen fills the names, address, place and tax number from it (the
    // receipt register); the description stays as typed.
    std::function<KupacR1R2(const QString& partnerID)> KupacIzPartnera;

    // Everything but the description disabled (a stored receipt).
    void SamoOpis();
    void btnDodajPartneraClick();
    void btnPomocClick();
    void btnPotvrdiClick();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The chosen partner's data beside the lookup; a partner other than the last one shown also
    // fills the description lines by the receipt's payment (on credit or on a document).
    void prikaziPartnera();
    ado::TADOConnection& conn_;
    RedKupca red_;
    QString zadnjiPartner_;
    ado::TADOQuery* qZaglavlje_;
};

// The sale screens' "Unos poslovnog partnera za R1/R2 račune" over the receipt of a position:
// a receipt that has a buyer already asks first whether another is to be chosen; a dialog that
// cannot be opened is told.
void UnosKupcaR1R2(QWidget* owner, ado::TADOConnection& conn, const QString& zaglavlja, int pozicija);

} // namespace pos::dijalozi
