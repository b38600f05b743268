#pragma once

// The HR registries written as data on the code-list window: kinships, identity documents,
// organisational units and departments (of the current entity), jobs, working-time kinds,
// qualification levels, extended-duration service codes and employee statuses.

#include "masterdata/Sifarnici.h"

namespace framework {
class FormRegistry;
}

namespace payroll::hr {

const std::vector<masterdata::Sifarnik>& RegistriKadrovske();

// The organisational units of one entity: the list holds only its rows and a new row belongs
// to it.
class TfrmKadrovskaOrganizacijskeJedinice : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmKadrovskaOrganizacijskeJedinice(QWidget* owner, const QString& modul,
                                        const QString& radnaOrganizacijaID);
    void qMainAfterInsert(ado::TDataSet& dataSet) override;

private:
    QString ro_;
};

// The departments of the entity's organisational units; the unit lookup offers only those.
class TfrmKadrovskaOdjeli : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmKadrovskaOdjeli(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);
};

void RegistrirajRegistre(framework::FormRegistry& registar, QString (*trenutnaRadnaOrganizacija)());

} // namespace payroll::hr
