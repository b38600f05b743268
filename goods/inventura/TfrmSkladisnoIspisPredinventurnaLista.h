#pragma once

#include "goods/izvjestaji/TfrmRobniIzvjestaj.h"

class QLabel;

namespace goods::inventura {

// "Predinventurna lista" of the stock and the purchasing module: the unit, the classifier range,
// the period, the optional columns, the VAT group, the order and the goods kinds; the list is
// PredinventurnaLista's.
class TfrmSkladisnoIspisPredinventurnaLista : public izvjestaji::TfrmRobniIzvjestaj {
    Q_OBJECT
public:
    TfrmSkladisnoIspisPredinventurnaLista(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    QCheckBox* cbVrijemeIzradeDokumenta;
    QCheckBox* cbPrikazBarKod;
    QCheckBox* cbPrikazKataloskaOznaka;
    QCheckBox* cbPrikazJedinicaMjere;
    QCheckBox* cbPrikazCijena;
    QCheckBox* cbPrikazStanjeZaliha;
    QCheckBox* cbPrikazPozicije;
    QCheckBox* cbPrikazMase;
    QCheckBox* cbPrikazKolonaZaStanje;
    QLineEdit* edtPrikazKolonaZaStanje;
    QLabel* labKolona;
    izvjestaji::GrupaFiltera* grpPoreznaSkupina = nullptr;
    QRadioButton* rbRobaSve;
    QRadioButton* rbRobaSaCijenom;
    QRadioButton* rbStanjeZalihaSvi;
    QRadioButton* rbStanjeZalihaSPrometom;
    QRadioButton* rbSortKlasifikator;
    QRadioButton* rbSortNaziv;
    QRadioButton* rbSortOznaka;
    QRadioButton* rbSortKataloskaOznaka;
    QRadioButton* rbSortPozicija;

protected:
    void PostaviZadano() override;
    QString ZadanaPoslovnaJedinica() const override;
    void Izvrsi() override;
};

} // namespace goods::inventura
