#pragma once

// A code list kept per business entity on the code-list window: it lists the rows of one entity
// (its column RadnaOrganizacijaID) and a new row takes that entity.

#include "masterdata/Sifarnici.h"

namespace masterdata {

class TfrmSifarnikRadneOrganizacije : public TfrmSifarnik {
    Q_OBJECT
public:
    TfrmSifarnikRadneOrganizacije(QWidget* owner, const QString& modul, const Sifarnik& opis,
                                  const QString& radnaOrganizacijaID);

    void qMainAfterInsert(ado::TDataSet& d) override;

private:
    QString ro_;
};

} // namespace masterdata
