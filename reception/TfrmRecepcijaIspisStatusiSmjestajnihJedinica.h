#pragma once

// "Recepcija - Statusi smještajnih jedinica": the rooms with their statuses, of all statuses or
// one, as the cleaning list ("Sobe za čišćenje") or all of them, of the rooms ticked in the list.

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace reception {

class TfrmRecepcijaIspisStatusiSmjestajnihJedinica : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaIspisStatusiSmjestajnihJedinica(QWidget* owner, ado::TADOConnection& conn);

    QRadioButton *rbStatusiSvi, *rbStatusiJedan;
    QComboBox* lePoslovniPartneriStatusiNaziv;
    QCheckBox* cbStatusZaCiscenje;
    QListWidget* chklbStatusiSmjestajnihJedinica;
    QPushButton *btnStatusiOznaciSveStatuse, *btnStatusiOdznaciSveStatuse, *btnPrikazi, *btnZatvori;

    // Fills the room list again (every entry ticked) for the chosen status and the cleaning mark.
    void NapuniSobe();
    void btnPrikaziClick();

private:
    QString odabraniStatus() const;
    ado::TADOConnection& conn_;
};

} // namespace reception
