#pragma once

// "Skupine djelatnika" of other income: named groups of persons of the business entity, so that a
// new run is filled with one item per member. A group is a header, a member a line naming a person
// who has a work place in the entity. A short descendant of the header/items base.

#include "framework/TfrmInheritZaglavljaStavke.h"

namespace payroll::drugidohodak {

class TfrmDrugiDohociSkupineDjelatnika : public framework::TfrmInheritZaglavljaStavke {
    Q_OBJECT
public:
    TfrmDrugiDohociSkupineDjelatnika(QWidget* owner, const QString& modul,
                                     const QString& radnaOrganizacijaID);

    void FormCreate() override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;

private:
    QString ro_;
};

} // namespace payroll::drugidohodak
