#pragma once

// "Prodaja - Rekapitulacija fakturiranja" of the modules "Prodaja" and "Recepcija": partners by one
// of three kinds (partner, partner group, the partner's contact), the unit, the period, the number
// range of one document kind, the invoices or the output documents, the order and the payment
// methods; the page is RekapitulacijaFakturiranja's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/RekapitulacijaFakturiranja.h"

#include <array>

class QCheckBox;

namespace sales::analize {

class TfrmFakturiranjeIspisRekapitulacijaFakturiranja : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisRekapitulacijaFakturiranja(QWidget* owner, ado::TADOConnection& conn);

    QRadioButton *rbPoslovniPartner, *rbGrupaPoslovnihPartnera, *rbPoslovniPartnerKontakt;
    reports::GrupaFiltera *grpPoslovniPartner, *grpGrupa, *grpKontakt;
    QLineEdit *edtOdBroja, *edtDoBroja;
    QRadioButton *rbDokumentiRacuni, *rbDokumentiIzlazni;
    reports::GrupaFiltera *grpRacuni, *grpIzlazni;
    // "Po datumu dokumenta", "Po datumu valute", "Po poslovnom partneru", "Po rednom broju", "Po fiskalnom
    // broju"
    std::array<QRadioButton*, 5> rbPoredak{};
    QCheckBox *cbNacinPlacanjaTransakcijski, *cbNacinPlacanjaGotovina, *cbNacinPlacanjaKartice,
        *cbNacinPlacanjaKredit, *cbNacinPlacanjaOstalo;
    ParametriRekapitulacijeFakturiranja zadnji;

protected:
    void PostaviZadano() override;
    void Izvrsi() override;

private:
    void izaberiVrstuPartnera();
    void izaberiDokumente();
};

} // namespace sales::analize
