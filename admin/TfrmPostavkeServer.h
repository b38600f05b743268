#pragma once

// "Postavke servera": the one name of this installation's SQL server (PostavkeServer), by which the
// data exchange marks and compares data. One row at most; a saved name is not changed here.

#include "framework/TfrmInheritAzuriranje.h"

class QLabel;

namespace framework {
class TDBEdit;
}

namespace admin {

class TfrmPostavkeServer : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    explicit TfrmPostavkeServer(QWidget* owner);

    framework::TDBEdit* edtNaziv;
    QLabel* lblNaziv;

    void qMainBeforeInsert(ado::TDataSet& d) override;
    void qMainAfterInsert(ado::TDataSet& d) override;
    void qMainAfterEdit(ado::TDataSet& d) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace admin
