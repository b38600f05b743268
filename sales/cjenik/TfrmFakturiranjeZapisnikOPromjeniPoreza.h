#pragma once

#include "sales/cjenik/TfrmFakturiranjeZapisnikOPromjeniCijena.h"

namespace sales::cjenik {

// "Knjiženje" of VAT-change records ("Zapisnik o promjeni PDV-a"): per business unit and date,
// the goods in stock with their selling price and tax under the old and the new VAT rate. The
// price-change record window with the record's own kind, the old rate beside the new one, the
// consumption tax on both sides, the rates of a chosen goods item on the record date and "SC",
// which keeps the old price with VAT.
class TfrmFakturiranjeZapisnikOPromjeniPoreza : public TfrmFakturiranjeZapisnikOPromjeniCijena {
    Q_OBJECT
public:
    TfrmFakturiranjeZapisnikOPromjeniPoreza(QWidget* owner, const QString& modul,
                                            const QString& vrijednostFiltera);

    framework::TDBEdit* dbeStariPDVPosto;
    QPushButton* btnStaraCijena;

    void FormShow() override;
    void qZaglavljaAfterOpen(ado::TDataSet& d) override;
    void qStavkeRobaIDChange() override;
    void qStavkeCalcFields(ado::TDataSet& d) override;
    void btnZaglavljaIspisiClick() override;
    virtual void btnStaraCijenaClick();

protected:
    const QStringList& povezanaPolja() const override;
};

} // namespace sales::cjenik
