#pragma once

// "Pregled i analiza prodaje" of the modules "Prodaja", "Nabava" and "Proizvodnja": documents,
// unit, period, classifiers, class, purchase-price basis and supplier; the view kind with one
// customer and its organisational unit; the goods kinds; the columns and the report's name. The
// page is PregledIAnalizaProdaje's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/PregledIAnalizaProdaje.h"

class QCheckBox;

namespace reports {
struct RasponKlasifikatora;
} // namespace reports

namespace sales::analize {

class TfrmFakturiranjeIspisPregledIAnalizaProdaje : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisPregledIAnalizaProdaje(QWidget* owner, ado::TADOConnection& conn,
                                                const QString& modul);

    reports::GrupaFiltera *grpDokumenti, *grpKlasa, *grpDobavljac;
    QCheckBox* cbVrijemeIzradeDokumenta;
    reports::RasponKlasifikatora* klasifikatori;
    QRadioButton *rbCijenaNabavna, *rbCijenaPlanska, *rbCijenaZadnjaNabavna;
    VrstaPregleda* pregled;
    QRadioButton* rbPojedinacnoZaKupca;
    QComboBox* lePojedinacnoKupac; // qKupci
    QWidget* pnlPojedinacnoPoslovniPartnerOrgJedinica;
    QRadioButton *rbPojedinacnoKupacOrgJedinicaSve, *rbPojedinacnoKupacOrgJedinicaJedna;
    QComboBox* lePojedinacnoKupacOrgJedinica; // qKupciOrganizacijskeJedinice
    OkviriVrsteRobe vrste;
    QCheckBox *cbKolicina, *cbRazlikeUCijeni, *cbPostotakRUC, *cbPorezIznos, *cbUkupanIznos, *cbNabavniIznos;
    QCheckBox *cbKomisionaOdjava, *cbKonsignacijskaOdjava;
    ParametriPregledaIAnalize zadnji;

protected:
    void PostaviZadano() override;
    void Izvrsi() override;

private:
    void kupacPromijenjen();
};

} // namespace sales::analize
