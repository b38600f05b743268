#pragma once

// "Pregled smještaja": the occupancy grid of a period, rooms down and days across, of all rooms or
// a range of them by name, with the sold and working room-days.

#include "framework/TfrmInheritForm.h"

class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado
namespace framework {
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace reception {

class OdabirNaziva;

class TfrmRecepcijaIspisPregledSmjestaja : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaIspisPregledSmjestaja(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    framework::TKWDateEdit *meOdDatuma, *meDoDatuma;
    QRadioButton *rbSmjestajnaJedinicaSve, *rbSmjestajnaJedinicaJedna;
    // The rooms with a stay row (ID, Soba, OznakaStatusa) by name, each typed or chosen with "...".
    ado::TADOQuery *qOdSmjestajneJedinice, *qDoSmjestajneJedinice;
    OdabirNaziva *odSmjestajneJedinice, *doSmjestajneJedinice;
    framework::TKWLookupEdit *leOdSmjestajneJediniceNaziv, *leDoSmjestajneJediniceNaziv;
    QPushButton *btnPrikazi, *btnZatvori;

    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
};

} // namespace reception
