#pragma once

#include "framework/ModalResult.h"
#include "platform/ado/TADOConnection.h"
#include "sales/dokumenti/LotBrojevi.h"

class QPushButton;
class QTableWidget;

namespace sales::dokumenti {

// "LOT broj - inicijalno": the LOT numbers of the year for the goods in the unit with what came
// in, went out and is left (LotBrojevi); confirmed with a row, LOTBroj holds its number. The
// inputs are set anew before every opening.
class TfrmLOTBrojInic : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmLOTBrojInic(ado::TADOConnection& conn, QWidget* owner = nullptr);

    QString TrenutniLOTBroj;
    bool Komadi = false;
    QString RobaID, PoslovnaJedinicaID;
    int Godina = 0;
    // The chosen LOT number after a confirmed close.
    QString LOTBroj;

    QTableWidget* grdLotBrojevi;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    // Fills the list and puts the cursor on the starting row.
    void FormShow();
    void btnPotvrdiClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TADOConnection& conn_;
};

// The "<" beside an item's LOT number: the dialog over the item (goods, pieces when the kind
// enters pieces and the item has some) and the header (unit, year); the chosen number, trimmed,
// or an empty text when nothing was chosen.
QString OdaberiPocetniLot(QWidget* owner, ado::TADOConnection& conn, const QString& trenutniLot, bool komadi,
                          const QString& robaID, const QString& poslovnaJedinicaID, int godina);

} // namespace sales::dokumenti
