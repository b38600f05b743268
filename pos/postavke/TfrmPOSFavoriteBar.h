#pragma once

// "POS - Favorite bar": the register of the favourites bar with a preview laid out as the
// sale screen lays it out (the current button red), the renumbering after each save and the
// bar built at once from the best-selling receipt lines.

#include "pos/postavke/FavoriteBar.h"
#include "pos/postavke/RegistarPOS.h"

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace pos::postavke {

class TfrmPOSFavoriteBar : public TfrmRegistarPOS {
    Q_OBJECT
public:
    TfrmPOSFavoriteBar(QWidget* owner, const QString& modul, const RegistarPOS& opis,
                       const QString& radnaOrganizacijaID, const QDate& danas = QDate::currentDate());

    QWidget* pnlPregled;
    QLineEdit* edtInicijalniBroj;
    QDateEdit *edtOdDatuma, *edtDoDatuma;
    QPushButton* btnInicijalnoFormiraj;

    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterDelete(ado::TDataSet& dataSet) override;

    // The preview rebuilt from the rows.
    void UcitajFavoriteBar();
    void InicijalnoFormirajMeni();

protected:
    void PripremiZapis(ZapisPOS& z) override;

    // The selected position's button red, the others plain; the grid to a button's row.
    void LocirajGumbUProstoru();
    void LocirajUTablici(int redniBroj);

private:
    int odabrana_ = 0; // the position of the row when it was selected (0 for a new row)
    QDate danas_;
};

} // namespace pos::postavke
