#pragma once

// "eRačun pretinac": one listing of the active intermediary over a period, shown, and the
// electronic identifiers of one listed document copied onto the sales document it belongs to
// (the sales form's reconciliation "DodatnaProvjeraERacuna"). Without a filter query the box
// asks nobody and lists what the work table holds, which is nothing after it is made anew.

#include "framework/ModalResult.h"

#include <memory>

class QPushButton;
class QTabWidget;

namespace ado {
class TADOConnection;
class TADOQuery;
class TDataSet;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
}

namespace einvoice::razmjena {

class TfrmERacunPretinac : public framework::TModalDialog {
    Q_OBJECT
public:
    // filter: a one-row query with FFrom, FTo and ERacunNazivDokumenta (any may be missing),
    // or none; akcija: the listing action ("DodatnaProvjeraERacuna", "QueryInbox" ...).
    TfrmERacunPretinac(QWidget* owner, ado::TADOQuery* filter, const QString& akcija);
    ~TfrmERacunPretinac() override;

    QTabWidget* tsOsnovno;
    framework::TDBGrid* grdERacuni;
    QPushButton* btnAzurirajERacun;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    std::unique_ptr<ado::TADOQuery> qTemp;
    std::unique_ptr<ado::TDataSource> dsTemp;
    ado::TADOQuery* qTempFilter = nullptr;

    void FormShow();
    void grdERacuniDblClick();
    void btnAzurirajERacunClick();
    void btnPrikaziClick();
    void btnZatvoriClick();
    void FiltrirajTempPodatke();
    void AzurirajPodatkeERacuna();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString akcija_;
};

// Writes the electronic ID, status and sending time of the listing's current row onto the
// current entity's sales document of that e-invoice name ("15-PJ1-1/2026": number, business
// unit mark, till mark, year). False, after the message, when the update failed.
bool AzurirajERacunUZaglavlju(const QString& nazivDokumenta, ado::TDataSet& popis);

} // namespace einvoice::razmjena
