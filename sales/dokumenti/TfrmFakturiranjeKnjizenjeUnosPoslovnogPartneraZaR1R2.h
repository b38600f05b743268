#pragma once

#include <QDialog>

class QPushButton;

namespace framework {
class TKWLookupEdit;
}

namespace sales::dokumenti {

class TfrmFakturiranjeGotovinskiRacuni;

// "Prodaja - Unos poslovnog partnera  za R1/R2 račune": the buyer of a receipt, also of one already
// closed. It edits the owner's header row; "&Potvrdi" saves it with the header's own checks skipped
// and a closed header allowed, "&Odustani" (or closing) drops the change.
class TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2(TfrmFakturiranjeGotovinskiRacuni* owner);

    framework::TKWLookupEdit* lePoslovniPartner;
    QPushButton* btnNoviPoslovniPartner;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    // "+": a partner added by the quick add becomes the buyer.
    void btnNoviPoslovniPartnerClick();
    void btnPotvrdiClick();
    void done(int rezultat) override;

private:
    TfrmFakturiranjeGotovinskiRacuni* forma_;
};

} // namespace sales::dokumenti
