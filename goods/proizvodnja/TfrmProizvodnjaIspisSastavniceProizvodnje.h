#pragma once

// "Proizvodnja - Sastavnice proizvodnje": bills of materials printed with the cost of each
// component (a semi-product by its own bill, to any depth, as KalkulacijaSastavnice walks it), the
// sales prices of product and components from the unit's valid price list, the cost total and the
// price margin ("Razlika u cijeni"). Opened from the ribbon for a selection, or by the bill editor's
// "Ispiši" for one bill (SastavnicaID), when the date and unit filters do not apply.

#include "reports/OpcijeIzvjestaja.h"
#include "reports/TfrmDijalogAnalize.h"

class QCheckBox;

namespace goods::proizvodnja {

class TfrmProizvodnjaIspisSastavniceProizvodnje : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmProizvodnjaIspisSastavniceProizvodnje(QWidget* owner, ado::TADOConnection& conn);

    QString SastavnicaID; // set by the bill editor
    framework::TKWDateEdit* dtpNaDatum;
    QCheckBox* cbCijenaProizvoda;
    QCheckBox* cbCijenaRepromaterijala;
    QCheckBox* cbRUC;
    QCheckBox* cbSamoSCijenom;
    QCheckBox* cbUpozori;
    // "Izračun nabavne cijene na datum:": the components' purchase prices as they stood on its date.
    QCheckBox* cbNabavnaNaDatum;
    framework::TKWDateEdit* dtpNabavnaNaDatum;
    QCheckBox* cbAutomatskoPripreme;
    QCheckBox* cbAutomatskoSkladista;
    QRadioButton* rbPoredakNaziv;
    QRadioButton* rbPoredakKlasifikator;
    QCheckBox* cbSamoAktivni;
    QCheckBox* cbIspisKomada;
    QRadioButton* rbJedinicnaBaza;
    QRadioButton* rbUnesenaBaza;
    reports::GrupaFiltera* grpJedinica;
    // "Klasifikatori:": "Svi" or the products whose classifier name lies in a range of names.
    reports::RasponKlasifikatora* klasifikatori;

    // The report's HTML body (the parameter table aside), for the checks of what it prints.
    QString Tijelo() const { return tijelo_; }

protected:
    void Izvrsi() override;

private:
    QString tijelo_;
};

} // namespace goods::proizvodnja
