#pragma once

#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"

namespace goods::nabava {

// "Narudžbenica dobavljaču" and "Upit dobavljaču - ponuda": what is ordered from a supplier, on
// the stock form with the purchasing profile kept to the class "Narudžbenice dobavljaču". Prices
// are not shown; the ledger posting is off (a closed order never becomes "K"); "Pregled" prints
// the order for the supplier and "Generiraj dokument prodaje" turns a closed one into a sales
// document for a buyer.
class TfrmNabavaNarudzbenicaDobavljacu : public goods::skladiste::TfrmSkladisnoKnjizenje {
    Q_OBJECT
public:
    TfrmNabavaNarudzbenicaDobavljacu(QWidget* owner, const QString& modul,
                                     const QString& vrijednostFiltera = {});

    void FormShow() override;
    void cmbFilterChange() override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void btnKnjiziClick() override;
    void mnuKnjiziUFinancijskoClick() override;
    // Both "Pregled" buttons: the order for the supplier.
    void btnPregledClick() override;
    void btnZaglavljaIspisiClick();
    // "Generiraj dokument prodaje": the sales document of a closed order.
    void mnuGenerirajDokumentProdajeNarudzbeClick();

private:
    void sakrijCijene();
};

} // namespace goods::nabava
