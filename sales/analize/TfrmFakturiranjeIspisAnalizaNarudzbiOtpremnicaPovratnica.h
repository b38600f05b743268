#pragma once

// "Prodaja - Analiza proizvodnje, narudžbenica, otpremnica i povratnica", opened from the
// production ribbon: unit, period, classifiers, VAT rate and the analysis kinds; the view kind and
// the orders of an order period; the three simulations; the amount and kg columns and the
// decimals. The check boxes of kinds and simulations keep each other consistent; the page is
// AnalizaNarudzbiOtpremnicaPovratnica's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/AnalizaNarudzbiOtpremnicaPovratnica.h"

class QCheckBox;
class QLineEdit;

namespace reports {
struct RasponKlasifikatora;
} // namespace reports

namespace sales::analize {

class TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica(QWidget* owner, ado::TADOConnection& conn);

    reports::RasponKlasifikatora* klasifikatori;
    reports::GrupaFiltera* grpPDV;
    QCheckBox *cbAnalizaPocetnogStanja, *cbAnalizaProizvodnje, *cbAnalizaNarudzbenica,
        *cbAnalizaRealizacijeNarudzbenica, *cbAnalizaOtpremnica, *cbAnalizaPovratnica,
        *cbAnalizaDozvoljeniPovrat, *cbAnalizaIzdatnica, *cbAnalizaInternihZaduzenja, *cbAnalizaStanja;
    VrstaPregleda* pregled;
    QRadioButton* rbPojedinacnoOdDoKupca;
    QComboBox *leOdKupca, *leDoKupca; // qOdKupca, qDoKupca
    QCheckBox *cbAnalizaNarudzbenicaUPeriodu, *cbPrikaziSamoNarudzbeniceUPeriodu, *cbZaKupca;
    framework::TKWDateEdit *dtpOdDatumaNarudzbenice, *dtpDoDatumaNarudzbenice;
    QComboBox* leZaKupca; // qZaKupca
    QRadioButton *rbSveNarudzbenice, *rbJednaNarudzbenica;
    QComboBox* leDokumenti; // qDokumenti: the production-order kinds
    QLineEdit *edtOdBroja, *edtDoBroja;
    QCheckBox *cbSimulacijaDozvoljenogManjkaKodPovrata, *cbSimulacijaPrekomjernogPovrata,
        *cbSimulacijaDozvoljenogManjkaKodPripreme;
    QCheckBox *cbPrikaziIznosBezPDV, *cbPrikaziIznosPDV, *cbPrikaziIznosSPDV, *cbPrikaziKilograme;
    QLineEdit *edtBrojDecimalaIznosi, *edtBrojDecimalaKolicine, *edtBrojDecimalaPostotci;
    ParametriAnalizeNarudzbi zadnji;

protected:
    void PostaviZadano() override;
    void Izvrsi() override;

private:
    void povezi();
};

} // namespace sales::analize
