#pragma once

// "Recepcija - Statusi smještajnih jedinica": the rooms with their statuses, of all statuses or
// one, as the cleaning list ("Sobe za čišćenje") or all of them, of the rooms ticked in the list.

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado
namespace framework {
class PrikazUpita;
}

namespace reception {

class OdabirOznakeINaziva;

class TfrmRecepcijaIspisStatusiSmjestajnihJedinica : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaIspisStatusiSmjestajnihJedinica(QWidget* owner, ado::TADOConnection& conn);

    QRadioButton *rbStatusiSvi, *rbStatusiJedan;
    // The statuses by name (ID, Naziv, Oznaka, StatusZaCiscenje, OpisStatusaZaCiscenje), in
    // lePoslovniPartneriStatusiOznaka/Naziv.
    ado::TADOQuery* qPoslovniPartneriStatusi;
    OdabirOznakeINaziva* status;
    QCheckBox* cbStatusZaCiscenje;
    QListWidget* chklbStatusiSmjestajnihJedinica;
    QPushButton *btnStatusiOznaciSveStatuse, *btnStatusiOdznaciSveStatuse, *btnPrikazi, *btnZatvori;
    // The buttons' panel: a double click turns the show-query switch on or off.
    QWidget* pnlBottom;
    framework::PrikazUpita* prikazUpita;

    // Fills the room list again (every entry ticked) for the chosen status and the cleaning mark.
    void NapuniSobe();
    void btnPrikaziClick();

private:
    QString odabraniStatus();
    ado::TADOConnection& conn_;
};

} // namespace reception
