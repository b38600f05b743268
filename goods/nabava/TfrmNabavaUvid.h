#pragma once

#include "framework/TfrmInheritForm.h"

class QPushButton;
class QRadioButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods::nabava {

// "Nabava - Uvid": the entity's receipt notes and receipts at selling price by period, partner,
// kind and unit, and the chosen one opened in the purchase document window.
class TfrmNabavaUvid : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNabavaUvid(QWidget* owner, const QString& modul);

    ado::TADOQuery* qMain;
    ado::TADOQuery* qParametri;
    ado::TDataSource* dsMain;
    ado::TDataSource* dsParametri;
    framework::TDBGrid* grdMain;
    QRadioButton* rbPeriodSvi;
    QRadioButton* rbPeriodOd;
    framework::TKWDateEdit* meOdDatuma;
    framework::TKWDateEdit* meDoDatuma;
    QRadioButton* rbPartnerSvi;
    QRadioButton* rbPartnerJedan;
    framework::TKWLookupEdit* lePoslovniPartner;
    QRadioButton* rbDokumentSvi;
    QRadioButton* rbDokumentJedan;
    framework::TKWLookupEdit* leDokument;
    QRadioButton* rbJedinicaSve;
    QRadioButton* rbJedinicaJedna;
    framework::TKWLookupEdit* lePoslovnaJedinica;
    QPushButton* btnPrikazi;
    QPushButton* btnOtvoriDokument;
    QPushButton* btnZatvori;
    // Mark and unmark every row of the list (Ctrl + Click marks one), the current row kept.
    QPushButton* btnOznaciSve;
    QPushButton* btnOdznaciSve;
    bool Skip = false;

    void FormShow() override;
    void btnPrikaziClick();
    // Opens the header in the purchase document window, switching an open one to its kind.
    void OtvoriDokumentNabave(const QString& dokumentID, const QString& dokument, const QString& zaglavljeID);
};

} // namespace goods::nabava
