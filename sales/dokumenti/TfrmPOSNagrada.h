#pragma once

#include "framework/ModalResult.h"
#include "platform/ado/TADOConnection.h"
#include "sales/dokumenti/NagradaRacuna.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace sales::dokumenti {

// "POS blagajna - Nagrada (napojnica)": the tip on a receipt already issued and fiscalized,
// split by how it was paid, saved on the receipt and fiscalized on its own. The receipts are
// those of the last three days of the unit (and kind, and till register for the till family);
// the rules are NagradaRacuna's.
class TfrmPOSNagrada : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmPOSNagrada(ado::TADOConnection& conn, QWidget* owner = nullptr);

    // Set by the caller before Otvori.
    QString prefiksTablice = QStringLiteral("POSBlagajna");
    QString RacunID, BlagajnaID, PoslovnaJedinicaID, DokumentFakturiranjaID, RadnaOrganizacijaID;
    // The tip's fiscalization (the unit's certificate loaded first); true when confirmed.
    std::function<bool(const QString& poslovnaJedinicaID, const QString& racunID)> FiskalizirajNagradu;
    // The print of the receipt with its tip.
    std::function<void(const QString& racunID)> IspisiRacun;

    QTableWidget* grdRacuni;
    // Why the list is empty when the receipts of these days wait for their fiscalization.
    QLabel* lblNapomena;
    QGroupBox* gbNagrada;
    QLineEdit* edtGotovina;
    QLineEdit* edtKartice;
    QLineEdit* edtOstalo;
    QComboBox* cmbDjelatnik;
    QPushButton* btnUnosNagrada;
    QPushButton* btnIspisNagrade;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    // Loads the receipts and selects RacunID (else the first).
    void Otvori();
    void btnUnosNagradaClick();
    void btnPotvrdiClick();
    void btnIspisNagradeClick();
    const QList<RacunZaNagradu>& Racuni() const { return racuni_; }

private:
    void ucitaj();
    void odabrano();
    const RacunZaNagradu* racun() const;
    IznosiNagrade unos() const;
    QLineEdit* edit(const QString& fokus) const;

    ado::TADOConnection& conn_;
    QList<RacunZaNagradu> racuni_;
};

} // namespace sales::dokumenti
