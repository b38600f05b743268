#pragma once

// "Financijsko knjigovodstvo - Bruto bilanca", the report: the frame's period, accounts, chart,
// project and cost-centre range, with its own pages: "&Dodatno" (cost centres included, the
// replacement of an empty cost centre) and "Ispis" (what the grouped page prints, the flat
// layout "Predefinirani prikaz konta [K/R | SK | SIN | KONTO ...]" and its workbook).
// "Bruto bilanca po profitnom centru / mjestu troška" is the frame's form with the period,
// cost-centre range and project (OpisBilancePoMjestuTroska).

#include "ledger/izvjestaji/TfrmFinancijskoIspisVlastiti.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ledger::planovi {

izvjestaji::OpisForme OpisBilancePoMjestuTroska();

class TfrmFinancijskoIspisBrutoBilanca : public izvjestaji::TfrmFinancijskoIspisVlastiti {
    Q_OBJECT
public:
    explicit TfrmFinancijskoIspisBrutoBilanca(QWidget* owner);

    QCheckBox *cbUkljuciMjestaTroska, *cbZamijeniPraznoMjestoTroska;
    QWidget* pnlZamijeniPraznoMjestoTroska;
    izvjestaji::Izbor MjestoTroskaZaPrazno; // leMjestoTroskaZaPraznoOznaka, leMjestoTroskaZaPraznoNaziv
    QCheckBox *cbIspisOsnovnaKonta, *cbIspisGrupaKonta, *cbIspisSkupinaKonta, *cbIspisKlasaKonta,
        *cbIspisZaglavljaGrupaKonta, *cbIspisZaglavljaKonta;
    QCheckBox* cbDodatnoPredefiniraniPrikazKonta;
    QRadioButton *cbDodatnoNazivKontaCijeli, *cbDodatnoNazivKontaDio;
    QLineEdit* edtDodatnoBrojZnakova;
    QGroupBox* gbIzvozUXLS;
    QCheckBox* cbUpisUXLSdatoteku;
    QWidget* Panel3;
    QLineEdit* edtNazivDatoteke;
    QPushButton *btnPotraziDatoteku, *btnKopiraj;

    void FormShow() override;
    void Prikazi() override;
    void cbUkljuciMjestaTroskaClick();
    void cbZamijeniPraznoMjestoTroskaClick();
    void cbDodatnoPredefiniraniPrikazKontaClick();
    void cbUpisUXLSdatotekuClick();
    void btnPotraziDatotekuClick();
    // Copies the workbook to a name the user chooses ("Kopiraj na medij").
    void btnKopirajClick();
};

} // namespace ledger::planovi
