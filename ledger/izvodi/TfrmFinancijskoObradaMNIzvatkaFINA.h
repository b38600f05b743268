#pragma once

#include "framework/TfrmInheritForm.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace ado {
class TADOQuery;
}

namespace ledger::izvodi {

// "Obrada MN izvatka FINA": reads one MN statement of the transaction account into the
// connection's working tables and shows its header and transactions, each with the partner
// found by the other party's account. A viewer: nothing is written to the ledger. A damaged
// file is refused with its line and nothing is shown as read.
class TfrmFinancijskoObradaMNIzvatkaFINA : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoObradaMNIzvatkaFINA(QWidget* owner, const QString& modul);
    ~TfrmFinancijskoObradaMNIzvatkaFINA() override;

    QLineEdit *edtBrojTransakcijskogRacuna, *edtRedniBrojIzvadtka, *edtDatumIzvadtka;
    QPushButton *btnUcitajIzvadak, *btnProvjeriIzvadak, *btnTraziPP;
    QGroupBox* gboxMNIzvadtkaStavke;
    QScrollArea* scBoxMNIzvadtkaStavke;
    QWidget* scBoxSadrzaj;
    bool TempKreiran = false;
    QString Datoteka;

    // The file choice; false when it was cancelled.
    bool OdaberiDatoteku();
    // Reads the chosen file into the working tables; false (after the message) when it is refused.
    bool Upis_Provjera_Datoteke();
    void PrikazMNIzvatka();
    void btnUcitajIzvadakClick();
    // Does nothing: checking a statement is not part of this window.
    void btnProvjeriIzvadakClick() {}
    // Open the two working tables; false (after the message) when one cannot be opened.
    bool Requery_qTempZaglavlja();
    bool Requery_qTempStavke();
    ado::TADOQuery *qTempZaglavlja, *qTempStavke;

private:
    static constexpr int kStupci = 6;
    int lijevo_[kStupci] = {8, 90, 390, 560, 1000, 1140};
    int sirina_[kStupci] = {70, 290, 160, 430, 130, 130};
};

} // namespace ledger::izvodi
