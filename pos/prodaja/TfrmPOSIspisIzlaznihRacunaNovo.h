#pragma once

// "POS blagajna - Ispis izlaznih računa": the cashier finds an issued receipt of the
// workstation's till (document kind, dates, partner) and prints it again on the receipt
// printer or shows it on the monitor. Copies are guarded by the user's right and reported to
// the product web service.

#include "pos/prodaja/IspisIzdanihRacuna.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

class TfrmPOSIspisIzlaznihRacunaNovo : public QDialog {
public:
    TfrmPOSIspisIzlaznihRacunaNovo(QWidget* owner, ado::TADOConnection& conn, const QString& blagajnaID,
                                   const QString& radnaOrganizacijaID);

    // Reads the list again with the conditions on screen.
    void osvjeziListu();
    void gumbDatuma(QChar gumb);
    // "&Potvrdi": the chosen receipt printed as the chosen kind of print says.
    void potvrdi();

    QString blagID, pjID, dokID;
    std::vector<IzdaniRacun> racuni;

    QLineEdit *lePoslovnaJedinica, *lePOSBlagajna;
    QComboBox *cbDokument, *cbPartner;
    QDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QPushButton *btnPrikazi, *btnPotvrdi, *btnOdustani;
    QLabel* labRacun;
    QTableWidget *grdZaglavlja, *grdStavke;
    QLabel* labKupac;
    QRadioButton *rbMonitor, *rbPOSPisac;

private:
    void odabranRacun();
    const IzdaniRacun* odabrani() const;

    ado::TADOConnection& conn_;
    QString radnaOrganizacijaID_;
    bool eventiAktivni_ = false;
    QDate knjizenjeOd_, knjizenjeDo_;
};

} // namespace pos::prodaja
