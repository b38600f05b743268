#pragma once

#include "framework/ModalResult.h"
#include "framework/PorukaSlike.h"

#include <QDateTime>
#include <QVector>

class QPushButton;
class QTableWidget;

namespace framework {

// Rows the grid of the question dialog can list (one list per kojiGrid).
struct recFinOtvoreneStavke {
    QString PoslovniPartnerID, KontoBrojNaziv, DatumKnjizenja, DatumValute, NazivDokumenta;
    int BrojDokumenta = 0;
    double IznosDugovni = 0, IznosPotrazni = 0, IznosDugovniOtvoren = 0, IznosPotrazniOtvoren = 0;
    int UkupanBrojDokumenata = 0;
};
struct recFaktRobaKojaOdlaziUMinus {
    QString NazivRobe, OznakaRobe;
    double Stanje = 0;
};
struct recNefiskaliziraniF2eRacun {
    QString BrojRacuna, PoslJed, Dokument;
    QDateTime DatumIzdavanja;
};
struct recDuploKnjizeniRacun {
    QString Dokument;
    int BrojDokumenta = 0;
    QDateTime DatumKnjizenja;
    QString PoslPartner, BrojRacuna;
    double Iznos = 0;
};

// Question or notice with a table of the rows concerned: "Da" (OK), "Ne" (Cancel) and the
// hidden "Zatvori" (Cancel) for a pure notice.
class TfrmPorukaDaNeGrid : public TModalDialog {
    Q_OBJECT
public:
    explicit TfrmPorukaDaNeGrid(QWidget* owner = nullptr);

    QLabel* labNaslov;
    QLabel* labPoruka;
    PorukaSlike slike;
    QTableWidget* grid;
    QPushButton* btnDa;
    QPushButton* btnNe;
    QPushButton* btnZatvori;

    QString nazivSlike;
    bool fokusNaPotvrdi = false;
    QString kojiGrid;
    QVector<recFinOtvoreneStavke> arrZaGridFinOtvoreneStavke;
    QVector<recFaktRobaKojaOdlaziUMinus> arrZaGridFaktRobaKojaOdlaziUMinus;
    QVector<recNefiskaliziraniF2eRacun> arrZaGridNefiskaliziraniF2eRacuni;
    QVector<recDuploKnjizeniRacun> arrZaGridDuploKnjizeniRacuni;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void napuniGrid();
};

} // namespace framework
