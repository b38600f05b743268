#pragma once

// "Promet i zaključno stanje" of the till (and the sales module): the period or the to-date alone,
// the sales unit, the classifier range, the goods kinds; the page is PrometIZakljucnoStanje's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/PrometIZakljucnoStanje.h"

class QCheckBox;

namespace sales::analize {

class TfrmFakturiranjeIspisPrometIZakljucnoStanje : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisPrometIZakljucnoStanje(QWidget* owner, ado::TADOConnection& conn,
                                                const QString& modul);

    QRadioButton *rbSviKlasifikatori, *rbOdDoKlasifikatora;
    QComboBox *leOdKlasifikatora, *leDoKlasifikatora;
    QRadioButton *rbVrstaIspisaHTML, *rbVrstaIspisaTXT;
    QCheckBox *cbVrijemeIzradeDokumenta, *cbSamoRobaSPrometom;
    OkviriVrsteRobe vrste;
    ParametriPrometaIZakljucnogStanja zadnji;

    void cbSamoRobaSPrometomClick();

protected:
    void PostaviZadano() override;
    void Izvrsi() override;
};

} // namespace sales::analize
