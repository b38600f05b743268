#pragma once

#include "framework/TfrmInheritAzuriranje.h"

class QCheckBox;
class QPushButton;

namespace framework {
class TDBNavigator;
class TKWDBGrid;
} // namespace framework

namespace ledger::kamate {

// "Knjiženje" of the module "Kamate": the entity's interest calculations (partner, rate table,
// period, VAT choice), a short descendant of the registry base, with the calculation's invoices
// and each invoice's payments typed into two grids of the page "Računi i uplate". "Pregled"
// prints the interest of every invoice (ObracunKamata).
class TfrmKamateKnjizenje : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmKamateKnjizenje(QWidget* owner, const QString& modul);

    QString RadnaOrganizacijaID;
    QWidget* tsRacuniIUplate;
    ado::TADOQuery *qRacuni, *qUplate;
    ado::TDataSource *dsRacuni, *dsUplate;
    framework::TKWDBGrid *grdRacuni, *grdUplate;
    framework::TDBNavigator *dbnRacuni, *dbnUplate;
    QPushButton* btnPregled;
    QDate KnjizenjeOdDatuma, KnjizenjeDoDatuma, PrikazOdDatuma, PrikazDoDatuma;

    void FormCreate() override;
    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& d) override;
    void qMainBeforePost(ado::TDataSet& d) override;
    void qMainBeforeDelete(ado::TDataSet& d) override;
    void qMainAfterPost(ado::TDataSet& d) override;
    void qMainAfterCancel(ado::TDataSet& d) override;
    void qMainAfterScroll(ado::TDataSet& d) override;
    void qMainPostError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action) override;
    void btnIspisiClick() override;
    void btnPregledClick();
    // Reads the user's periods; false when one of them is missing.
    bool UcitajPeriode();

private:
    // The invoices and payments open and their navigators on while the calculation is saved.
    void omoguciRacune();
    void datumPromijenjen();
    QString zapamceniPDV_;
};

} // namespace ledger::kamate
