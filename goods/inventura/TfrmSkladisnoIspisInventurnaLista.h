#pragma once

#include "goods/izvjestaji/TfrmRobniIzvjestaj.h"

namespace goods::inventura {

// "Skladišno poslovanje - Inventurna lista": the unit, the count date and the book period set from
// its latest stock-taking, the display of differences, the price basis, the order and the goods
// kinds; the list itself is InventurnaLista's.
class TfrmSkladisnoIspisInventurnaLista : public izvjestaji::TfrmRobniIzvjestaj {
    Q_OBJECT
public:
    TfrmSkladisnoIspisInventurnaLista(QWidget* owner, ado::TADOConnection& conn);

    QCheckBox* cbVrijemeIzradeIzvjesca;
    QCheckBox* cbPrikazStanjaViskaManjka;
    QCheckBox* cbPrikazStanjaViska;
    QCheckBox* cbPrikazStanjaManjka;
    QCheckBox* cbPrikaziSamoSInventurnimStanjemNula;
    QCheckBox* cbPrikazStavakaSamoViskaManjka;
    QRadioButton* rbCijenaProdajna;
    QRadioButton* rbCijenaZadnjaNabavna;
    QRadioButton* rbSortKlasifikator;
    QRadioButton* rbSortNaziv;
    QRadioButton* rbSortOznaka;
    QRadioButton* rbSortKataloskaOznaka;

    // The unit chosen: the dates of its latest stock-taking, the price basis by its purchase flag.
    void PromjenaJedinice();

protected:
    void PostaviZadano() override;
    QString ZadanaPoslovnaJedinica() const override;
    void Izvrsi() override;
};

} // namespace goods::inventura
