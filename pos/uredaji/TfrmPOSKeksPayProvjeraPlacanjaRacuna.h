#pragma once

// "KEKS pay - provjera plaćanja računa": the till's receipts issued for KEKS Pay, asked about
// when the window opens and then on the unit's timer; a receipt can be taken out of the
// automatic checks, and the service's transactions of a chosen period checked on demand.

#include "pos/uredaji/KeksPayProvjeraRacuna.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QDateEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace pos::uredaji {

class TfrmPOSKeksPayProvjeraPlacanjaRacuna : public QDialog {
public:
    TfrmPOSKeksPayProvjeraPlacanjaRacuna(QWidget* owner, ado::TADOConnection& conn,
                                         funkcije::KeksPayUsluge usluge);

    // Set by the opener before the window is shown.
    QString FRadnaOrganizacijaID, FPoslovnaJedinicaID, FPOSBlagajnaID, FDefPoslJedID;

    // The opening: the list, today's dates, the status check, the timer.
    void Otvori();
    void DohvatiRacune();
    void DohvatiKeksPayStatusRacuna(bool izTimera);

    QTableWidget* grdRacuni;
    QCheckBox* tsIskljuciProvjeru;
    QDateEdit* dtpOd;
    QDateEdit* dtpDo;
    QCheckBox* cbPrikaziJson;
    QPushButton* btnProvjeri;
    QPushButton* btnZatvori;
    QTimer* timerProvjera;

protected:
    // The first show runs the opening once the window is on screen.
    void showEvent(QShowEvent* e) override;

private:
    void btnProvjeriClick();
    void odabranRed();
    void iskljuciClick(bool iskljuci);
    ProvjeraKeksPayRacuna& provjera();

    ado::TADOConnection& conn_;
    funkcije::KeksPayUsluge usluge_;
    std::unique_ptr<ProvjeraKeksPayRacuna> provjera_;
    bool otvoren_ = false;
};

} // namespace pos::uredaji
