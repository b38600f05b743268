#pragma once

// "Uvoz F1 računa - Knjiženje": the vouchers of the marked F1 receipts as they will be posted
// (receipts, headers, items of the current header, URA rows of the current item), written to the
// general ledger on "&Potvrdi".

#include "einvoice/eizvjestavanje/KnjizenjeF1Racuna.h"
#include "framework/TfrmInheritForm.h"

#include <memory>

class QPushButton;
class QTabWidget;

namespace framework {
class TDBGrid;
}

namespace einvoice::eizvjestavanje {

// The receipts to post: the list table and the IDs of the marked receipts.
struct recMainOznaceniRacuni {
    QString Ftable_Name;
    QStringList FOznaceniRacuniIDs;
};

class TfrmF1RacuniKnjizenje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // kategorija "URA", modul "Financijsko": the posting into the general ledger's URA book.
    TfrmF1RacuniKnjizenje(QWidget* owner, const recMainOznaceniRacuni& racuni, const QString& kategorija,
                          const QString& modul);
    ~TfrmF1RacuniKnjizenje() override;

    recMainOznaceniRacuni FRacuni;
    std::unique_ptr<KnjizenjeF1Racuna> Knjizenje;
    ado::TADOQuery *qF1Racuni, *qF1RacuniZaglavlja, *qF1RacuniStavke, *qF1RacuniURA;
    framework::TDBGrid *grdF1Racuni, *grdF1RacuniZaglavlja, *grdF1RacuniStavke, *grdF1RacuniURA;
    QTabWidget* pcMain;
    QPushButton *btnPrikazi, *btnZatvori;

    void btnPrikaziClick();

private:
    void Pripremi();
};

} // namespace einvoice::eizvjestavanje
