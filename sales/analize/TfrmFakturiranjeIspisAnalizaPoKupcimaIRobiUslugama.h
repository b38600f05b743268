#pragma once

// "Prodaja - Analiza po kupcima i robi/uslugama" of the sales module (sales documents) and of the
// till module (till receipts): unit, period, customers, classifier range with its grouping,
// document kinds with their number range, the purchase-price basis; the page is
// AnalizaPoKupcimaIRobi's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/AnalizaPoKupcimaIRobi.h"

namespace sales::analize {

class TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama(QWidget* owner, ado::TADOConnection& conn,
                                                       const QString& modul);

    QString prefiksTablice;
    reports::GrupaFiltera* grpPoslovniPartner;
    QRadioButton *rbPoslovniPartnerInterni, *rbPoslovniPartnerVanjski;
    reports::RasponKlasifikatora* klasifikatori;
    reports::IzborDokumenata* dokumenti;
    reports::OsnovaNabavneCijene* nabavna;
    QLineEdit *edtOdBroja, *edtDoBroja;
    ParametriKupacRoba zadnji;

    void pnlBottomDblClick() override;

protected:
    void PostaviZadano() override;
    // The sales module's default unit, the till module's too.
    QString ZadanaPoslovnaJedinica() const override;
    void NakonGumbaDatuma() override;
    void Izvrsi() override;
};

} // namespace sales::analize
