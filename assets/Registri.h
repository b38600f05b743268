#pragma once

// The five registries of the fixed assets written as data on the code-list window: books,
// line documents, depreciation groups, purposes, and the cost bearers of the current entity
// (also opened from the production, purchasing and stock ribbons under their module's name).

#include "masterdata/Sifarnici.h"

namespace framework {
class FormRegistry;
}

namespace assets {

const std::vector<masterdata::Sifarnik>& RegistriOsnovnih();

// The cost bearers of one entity: the list holds only its rows and a new row belongs to it.
class TfrmOsnovnaNosiociTroska : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmOsnovnaNosiociTroska(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);
    void qMainAfterInsert(ado::TDataSet& dataSet) override;

private:
    QString ro_;
};

void RegistrirajRegistre(framework::FormRegistry& registar, QString (*trenutnaRadnaOrganizacija)());

} // namespace assets
