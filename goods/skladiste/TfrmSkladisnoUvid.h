#pragma once

#include "framework/TfrmInheritForm.h"
#include "goods/skladiste/UvidSkladisnihDokumenata.h"

#include <QDate>

class QRadioButton;
class QPushButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods::skladiste {

class TfrmSkladisnoKnjizenje;

// "Skladišno poslovanje - Uvid": finds the entity's stock documents across kinds, units,
// partners and dates, lists them and opens the chosen one in the entry form, switching an
// open entry form to its kind.
class TfrmSkladisnoUvid : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmSkladisnoUvid(QWidget* owner, const QString& modul);

    ado::TADOQuery* qMain;
    ado::TADOQuery* qParametri; // one row: the lookups' values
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
    QRadioButton* rbDokumentiSvi;
    QRadioButton* rbDokumentiUlazni;
    QRadioButton* rbDokumentiIzlazni;
    QRadioButton* rbDokumentiJedan;
    framework::TKWLookupEdit* leDokument;
    QRadioButton* rbJediniceSve;
    QRadioButton* rbJediniceJedna;
    framework::TKWLookupEdit* lePoslovnaJedinica;
    QPushButton* btnPrikazi;
    QPushButton* btnOtvoriDokument;
    QPushButton* btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();
    void btnOtvoriDokumentClick();

private:
    QString modul_;
};

} // namespace goods::skladiste
