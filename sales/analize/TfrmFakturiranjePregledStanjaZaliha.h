#pragma once

// "Pregled stanja zaliha" of "Prodaja", "Nabava" and "POS blagajna": the grid of a valid sales
// price list of the chosen unit with the items' prices, margin and stock, narrowed by classifier,
// supplier, one goods item or search texts. Nothing is printed and nothing written.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/PregledStanjaZaliha.h"

class QLineEdit;
class QTableWidget;

namespace sales::analize {

class TfrmFakturiranjePregledStanjaZaliha : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjePregledStanjaZaliha(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    reports::GrupaFiltera *grpKlasifikator, *grpDobavljac, *grpRoba;
    QLineEdit *edtRobaNaziv, *edtRobaOznaka, *edtRobaKataloskaOznaka, *edtRobaBarKod;
    QPushButton *btnFiltriraj, *btnPrikaziSve;
    QTableWidget* grdStavke;

    void PostaviFiltere();
    void btnPrikaziSveClick();

protected:
    void Izvrsi() override { PostaviFiltere(); }
    void PostaviZadano() override;

private:
    void prikazi(const FilterPregledaZaliha& f);
    bool bezNabavnih_ = false;
};

} // namespace sales::analize
