#pragma once

#include "framework/ModalResult.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace masterdata {

class TfrmFakturiranjeRobaUsluge;

// The goods register's extra filter: a business unit of the entity (the register's extra-filter
// unit at first) and one of four choices; it hands both to the register, which re-reads its
// list with the occurrence counts and filters it.
class TfrmFakturiranjeRobaUslugeFilterDodatno : public framework::TModalDialog {
    Q_OBJECT
public:
    explicit TfrmFakturiranjeRobaUslugeFilterDodatno(TfrmFakturiranjeRobaUsluge* owner);

    QLineEdit* edtPoslovnaJedinicaOznaka;
    QComboBox* cmbPoslovnaJedinica; // the unit's name; the data is its ID
    QRadioButton* rbSvi;            // "Prikaži sve artikle (poništi filter)"
    QRadioButton* rbNemaUCjeniku;
    QRadioButton* rbProizvodi;
    QRadioButton* rbIzvedeni;
    QPushButton* btnFiltriraj;
    QPushButton* btnOdustani;

    void btnFiltrirajClick();

private:
    TfrmFakturiranjeRobaUsluge* registar_;
};

} // namespace masterdata
