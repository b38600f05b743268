#pragma once

// "<module> - Sintetika dokumenata po prodajnoj cijeni" of the sales and purchasing modules: unit,
// period, documents (all, input, output or one kind with its number range and last number),
// partners, the purchase-price analysis, classifier range, supplier, the documents left out,
// goods kinds, document statuses and unit kinds; the page is SintetikaDokumenata's.

#include "reports/OpcijeIzvjestaja.h"
#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/SintetikaDokumenata.h"

#include <array>

class QCheckBox;

namespace sales::analize {

class TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisSintetikaDokumenataPoProdajnojCijeni(QWidget* owner, ado::TADOConnection& conn,
                                                              const QString& modul);

    QCheckBox* cbVrijemeIzradeDokumenta;
    reports::GrupaFiltera* grpDokumenti;
    QRadioButton *rbUlazniDokumenti, *rbIzlazniDokumenti;
    QLineEdit *edtOdBroja, *edtDoBroja;
    reports::GrupaFiltera* grpPoslovniPartner;
    QRadioButton *rbPoslovniPartnerInterni, *rbPoslovniPartnerVanjski;
    QCheckBox* cbAnalizaRUCa;
    reports::RasponKlasifikatora* klasifikatori;
    reports::GrupaFiltera* grpDobavljac;
    QCheckBox *cbIspisBrojaUlaznogRacuna, *cbIskljuciInterneDokumente, *cbIskljuciDokumenteNarudzbenica;
    std::array<QCheckBox*, 12> vrsteRobe{};
    std::array<QCheckBox*, 9> statusi{};
    std::array<QCheckBox*, 3> vrsteJedinica{};
    ParametriSintetike zadnji;

    void PodesiMaxBroj() override;
    // Only switches the display on, without a notice.
    void pnlBottomDblClick() override;

protected:
    void PostaviZadano() override;
    void Izvrsi() override;
    funkcije::PostavkeModula PostavkeRazdoblja() const override;

private:
    ParametriSintetike parametri() const;
};

} // namespace sales::analize
