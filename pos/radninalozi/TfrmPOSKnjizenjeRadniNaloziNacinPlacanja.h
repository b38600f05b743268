#pragma once

// "POS -Radni nalozi - zaključak" (for the receipt till "POS - Primke radnih naloga -
// zaključak"): confirms the closing of the work order on the till: written and printed, or
// written without printing. The result is OK only when the work order was written.

#include "framework/ModalResult.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/radninalozi/BlagajnaRadnogNaloga.h"

class QLabel;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace pos::radninalozi {

class TfrmPOSKnjizenjeRadniNaloziNacinPlacanja : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmPOSKnjizenjeRadniNaloziNacinPlacanja(QWidget* owner, ado::TADOConnection& conn,
                                             BlagajnaRadnogNaloga b, prodaja::NaziviTempTablica t,
                                             bool primke, int indexPosPrintera, int oznakaPosPrintera);

    QLabel* labNaslov;
    QPushButton* btnIspisi;
    QPushButton* btnPotvrdiBezIspisa;
    QPushButton* btnOdustani;

    // The ID of the till document written.
    QString POSBlagajnaZaglavljeID;

    bool ProvjeriUpisano();
    // Writes and, when asked and written, prints; true when written.
    bool Obradi(bool IspisiNaPOS);
    void btnIspisiClick();
    void btnPotvrdiBezIspisaClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ado::TADOConnection& conn_;
    BlagajnaRadnogNaloga b_;
    prodaja::NaziviTempTablica t_;
    int indexPosPrintera_;
    int oznakaPosPrintera_;
};

// The same closing on the work-order receipt till.
class TfrmPOSKnjizenjePrimkeRadnihNalogaNacinPlacanja : public TfrmPOSKnjizenjeRadniNaloziNacinPlacanja {
    Q_OBJECT
public:
    TfrmPOSKnjizenjePrimkeRadnihNalogaNacinPlacanja(QWidget* owner, ado::TADOConnection& conn,
                                                    BlagajnaRadnogNaloga b, prodaja::NaziviTempTablica t,
                                                    int indexPosPrintera, int oznakaPosPrintera)
        : TfrmPOSKnjizenjeRadniNaloziNacinPlacanja(owner, conn, std::move(b), std::move(t), true,
                                                   indexPosPrintera, oznakaPosPrintera) {}
};

} // namespace pos::radninalozi
