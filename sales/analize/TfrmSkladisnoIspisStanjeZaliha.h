#pragma once

// "Stanje zaliha" of the modules "Prodaja", "Nabava", "Proizvodnja", "Skladišno poslovanje" and
// "POS blagajna": the period, the unit, classifiers, price basis and planned list, stock
// conditions, documents, partners, goods kinds, statuses, order, export and warehouse kinds. The
// statement and valuation are StanjeZaliha's, the outputs IspisStanjaZaliha's.

#include "reports/StanjeZaliha.h"
#include "reports/TfrmDijalogAnalize.h"

#include <array>

class QCheckBox;

namespace sales::analize {

class TfrmSkladisnoIspisStanjeZaliha : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmSkladisnoIspisStanjeZaliha(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    QCheckBox *cbGrupirajPoPJ, *cbZbrojiPoArtiklima, *cbVrijemeIzradeDokumenta, *cbGrupirajPoKlasifikatoru;
    QRadioButton *rbSviKlasifikatori, *rbOdDoKlasifikatora;
    QComboBox *leOdKlasifikatora, *leDoKlasifikatora;
    QRadioButton *rbVrstaIspisaHTML, *rbVrstaIspisaTXT;
    std::array<QRadioButton*, 7> rbCijena;
    reports::GrupaFiltera* grpPlanskiCjenik;
    QCheckBox *cbStanjeRazlicitoOd0, *cbStanjeIspod, *cbStanjeManjeOdMinimalneKolicine,
        *cbStanjeManjeOdOptimalneKolicine, *cbNemaNabavneCijene, *cbStavkeSaRazlikomNabava;
    QComboBox* cbStanjeOperator;
    QLineEdit *edtStanjeIspod, *edtRazlikaNabava;
    QRadioButton *rbSviDokumenti, *rbUlazniDokumenti, *rbIzlazniDokumenti, *rbJedanDokument;
    QComboBox* leDokumenti;
    QRadioButton *rbPoslovniPartnerSvi, *rbPoslovniPartnerInterni, *rbPoslovniPartnerVanjski,
        *rbPoslovniPartnerJedan;
    QComboBox* lePoslovniPartner;
    QLineEdit *edtOdBroja, *edtDoBroja;
    reports::GrupaFiltera *grpDobavljac, *grpPoreznaGrupa;
    QCheckBox *cbAnalizaNabavnihCijena, *cbIskljuciInterneDokumente, *cbIskljuciDokumenteNarudzbenica;
    std::array<QCheckBox*, reports::kVrsta> cbVrsta;
    QCheckBox* cbIspisiOcevidnik;
    framework::TKWDateEdit* dtpDatumIspunjavanjaOcevidnika;
    std::array<QCheckBox*, reports::kStatusa> cbStatus;
    std::array<QRadioButton*, 9> rbSort;
    QRadioButton *rbSortDirekcijaRastuca, *rbSortDirekacijaOpadajuca;
    QWidget* gbDodatniPoredak;
    QRadioButton *rbSortDodatniNaziv, *rbSortDodatniOznaka, *rbSortDodatniKataloskaOznaka;
    QCheckBox *rbIspisiKolonuKataloskaOznaka, *rbIspisiKolonuBarCode;
    QCheckBox *cbIzvoz, *cbSamoSaCijenom0;
    QRadioButton *rbLokacijaDisk, *rbLokacijaFTP;
    QLineEdit *edtLokacija, *edtDatotekaNaziv, *edtDatotekaEXT;
    QCheckBox *cbGlavnoSkladiste, *cbKomisionaSkladista, *cbNeoznacenaSkladista;

    reports::ParametriStanja zadnji;
    reports::OsnovaCijene Osnova() const;
    void PostaviOsnovu(reports::OsnovaCijene o);
    void PodesiMaxBroj() override;
    void cbIspisiOcevidnikClick();

protected:
    void PostaviZadano() override;
    funkcije::PostavkeModula PostavkeRazdoblja() const override;
    void Izvrsi() override;

private:
    void izgradiOsnovno();
    void izgradiDodatno();
    void izgradiPodjelu();
    void izgradiStatuse();
    void izgradiPostavkeIspisa();
    void izgradiIzvoz();
    void izgradiKomisiju();
    reports::ParametriStanja parametri() const;
    void promjenaJedinice(bool zadana);
    bool bezNabavnih_ = false;
};

} // namespace sales::analize
