#pragma once

// "F1 ulazni računi": the F1 receipts read from CSV files into the connection's temporary
// list ("Uvoz podataka iz F1 računa"), which of them the ledger holds already, and their
// posting into the ledger (offered once the general ledger is part of the program).

#include "einvoice/registers/UvozXMLERacuna.h"
#include "framework/TfrmInheritForm.h"

class QPushButton;
class QMenu;

namespace framework {
class TDBGrid;
}

namespace einvoice {

class TfrmFinancijskoUvozPodatakaF1Racuna : public TfrmUvozDatotekaERacuna {
    Q_OBJECT
public:
    // tablica: the receipt list the rows go into.
    TfrmFinancijskoUvozPodatakaF1Racuna(QWidget* owner, const QString& tablica);
    QString FTablica;
    void btnPotvrdiClick() override;
};

class TfrmF1UlazniRacuni : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmF1UlazniRacuni(QWidget* owner, const QString& modul);
    ~TfrmF1UlazniRacuni() override;

    QString FModul;
    QString TablicaF1; // "#_xTempF1Racuni_<GUID>"
    framework::TDBGrid* grdMain;
    ado::TADOQuery* qMain;
    QPushButton *btnUveziRacune, *btnKnjizenje, *btnZatvori, *btnSelecAll, *btnUnselectAll;
    QMenu* mnuKnjizi;

    void FormShow() override;
    void UveziRacuneForm();
    void OsvjeziPopis();
};

} // namespace einvoice
