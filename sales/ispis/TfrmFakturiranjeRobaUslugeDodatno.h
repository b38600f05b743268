#pragma once

// The two dialogs of a goods item's extra data: vehicle data and hazardous-chemical data. Each
// edits the item's one row of its table (a new row when the item has none yet), written only by
// "&Potvrdi".

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

class QPushButton;
class QTabWidget;

namespace sales::ispis {

class TfrmRobaDodatniPodaci : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    QPushButton *btnPrikazi, *btnZatvori, *btnObrisi;
    ado::TADOQuery* qPodaci;
    ado::TDataSource* dsPodaci;

    void FormShow() override;
    void btnPrikaziClick(); // "&Potvrdi"
    void btnZatvoriClick(); // "&Odustani"
    void btnObrisiClick();  // "O&briši"

protected:
    TfrmRobaDodatniPodaci(QWidget* owner, ado::TADOConnection& conn, const QString& robaID,
                          const QString& tablica, const QString& pitanje);
    QWidget* gumbi();
    QString robaID_;
    QString pitanje_;
};

// "Prodaja - Roba/usluge - Vozila".
class TfrmFakturiranjeRobaUslugeVozila : public TfrmRobaDodatniPodaci {
    Q_OBJECT
public:
    TfrmFakturiranjeRobaUslugeVozila(QWidget* owner, ado::TADOConnection& conn, const QString& robaID);
    QTabWidget* pcVozila;
    ado::TADOQuery* qVozila;
    void FormShow() override;
};

// "Prodaja - Roba/usluge - Opasne kemikalije".
class TfrmFakturiranjeRobaUslugeKemikalije : public TfrmRobaDodatniPodaci {
    Q_OBJECT
public:
    TfrmFakturiranjeRobaUslugeKemikalije(QWidget* owner, ado::TADOConnection& conn, const QString& robaID);
    ado::TADOQuery* qKemikalije;
};

} // namespace sales::ispis
