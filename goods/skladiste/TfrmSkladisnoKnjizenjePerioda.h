#pragma once

#include "framework/TfrmInheritForm.h"
#include "goods/skladiste/KnjizenjePerioda.h"

class QRadioButton;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods::skladiste {

// "Skladišno poslovanje - Knjiženje primki" / "... izdatnica": posts the stock documents of a
// period into the general ledger, for one kind or every kind of the class in name order, by
// the general ledger's posting run, and reports the total posted.
class TfrmSkladisnoKnjizenjePerioda : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmSkladisnoKnjizenjePerioda(QWidget* owner, const OpisKnjizenjaPerioda& opis);

    const OpisKnjizenjaPerioda& Opis;
    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    framework::TKWDateEdit* meOdDatuma;
    framework::TKWDateEdit* meDoDatuma;
    QRadioButton* rbSviDokumenti;
    QRadioButton* rbJedanDokument;
    framework::TKWLookupEdit* leDokument;
    QList<QRadioButton*> rbNacini;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void FormShow() override;
    void btnPotvrdiClick();
};

} // namespace goods::skladiste
