#pragma once

// The registers of the general ledger written as data on the code-list window: the ledger
// document kinds ("Dokumenti"), the cost centres of the current entity ("Profitni centri /
// mjesta troška") and the voucher templates ("Predlošci") with their lines, these of the
// non-profit ledger too.

#include "ledger/Knjige.h"
#include "masterdata/Sifarnici.h"

namespace framework {
class FormRegistry;
}

namespace ledger {

const sales::Sifarnik& OpisDokumenata();
const sales::Sifarnik& OpisMjestaTroska();
// The voucher templates of a ledger (the general ledger's "TfrmFinancijskoPredlosci", the
// non-profit ledger's "TfrmNeprofitnoPredlosci").
const sales::Sifarnik& OpisPredlozaka(const Knjiga& knjiga = Financijsko());

// The cost centres of one entity: the list holds only that entity's rows and a new row
// belongs to it.
class TfrmFinancijskoMjestaTroska : public sales::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmFinancijskoMjestaTroska(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    void qMainAfterInsert(ado::TDataSet& dataSet) override;

private:
    QString ro_;
};

void RegistrirajRegistre(framework::FormRegistry& registar);

} // namespace ledger
