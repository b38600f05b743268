#pragma once

#include "framework/TfrmInheritForm.h"

class QLabel;
class QPushButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
}

namespace payroll::hr {

// "Replikacija": copies employees registered in other business entities into the current one
// (Kopiranje), the other entities' employees on the left (several rows chosen), the entity's on
// the right.
class TfrmKadrovskaReplikacija : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmKadrovskaReplikacija(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID,
                             const QString& nazivRadneOrganizacije);

    QString FModul, RadnaOrganizacijaID, NazivRadneOrganizacije;
    ado::TADOQuery* qOstali;
    ado::TADOQuery* qTrenutni;
    framework::TDBGrid* grdOstali;
    framework::TDBGrid* grdURadnoj;
    QLabel* lblURadnoj;
    QPushButton* btnRepliciraj;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnReplicirajClick();
};

} // namespace payroll::hr
