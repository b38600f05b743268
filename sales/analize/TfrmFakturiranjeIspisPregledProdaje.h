#pragma once

// "Pregled prodaje" of the modules "Prodaja", "Recepcija" and "POS blagajna": the unit, the period,
// the classifier range, the employee, the till's register and shift, the stock column, the class and
// document kind, supplier and customer, the VAT and consumption-tax rates, the time of day, the goods
// kinds and the order; the page is PregledProdaje's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/PregledProdaje.h"

#include <array>

class QCheckBox;
class QTimeEdit;

namespace sales::analize {

class TfrmFakturiranjeIspisPregledProdaje : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisPregledProdaje(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    QString prefiksTablice;
    QCheckBox *cbVrijemeIzradeDokumenta, *cbPrikaziStanjeZaliha, *cbUkljuciVrijeme;
    QRadioButton *rbVrstaIspisaHTML, *rbVrstaIspisaTXT;
    QRadioButton *rbSviKlasifikatori, *rbOdDoKlasifikatora;
    QComboBox *leOdKlasifikatora, *leDoKlasifikatora;
    reports::GrupaFiltera *grpDjelatnik, *grpBlagajna, *grpSmjena, *grpKlasa, *grpDokumenti, *grpDobavljac,
        *grpKupac, *grpPDV, *grpPNP;
    QRadioButton* rbPorezNaPotrosnjuNula;
    QGroupBox* gbPOSBlagajnaPozicije;
    QRadioButton *rbPOSBlagajnaPozicijeSve, *rbPOSBlagajnaPozicijeOdDo;
    QComboBox *lePOSBlagajnaPozicijeOd, *lePOSBlagajnaPozicijeDo;
    QTimeEdit *dtpOdVremena, *dtpDoVremena;
    OkviriVrsteRobe vrste;
    // "Po nazivu robe", "Po oznaci robe", "Po kataloškoj oznaci", "Po količini", "Po iznosu"
    std::array<QRadioButton*, 5> rbPoredak{};
    QRadioButton *rbRastuca, *rbOpadajuca;
    QGroupBox* gbDodatniPoredak;
    std::array<QRadioButton*, 3> rbDodatniPoredak{};
    ParametriPregledaProdaje zadnji;

protected:
    void PostaviZadano() override;
    void Izvrsi() override;

private:
    void filtrirajBlagajne();
};

} // namespace sales::analize
