#pragma once

// The merges of duplicate records ("Spajanje poslovnih partnera", "Spajanje financijskih konta",
// "Spajanje knjiga IRA", "Spajanje knjiga URA", "Spajanje roba"): the user gathers duplicates,
// ticks the one to keep, may count where one is used, and merges (AlatiPodataka.h: one
// transaction, refused for a record on an issued document).

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace admin {

struct VrstaSpajanja;

class TfrmSpajanjeZapisa : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // `nazivForme` names the kind (vrstaSpajanja).
    TfrmSpajanjeZapisa(QWidget* owner, ado::TADOConnection& conn, QString nazivForme);

    void btnDodajClick();
    void btnProvjeriClick();
    void btnMakniClick();
    void btnMakniSveClick();
    void btnPrikaziClick();
    // The ticked entry's index, -1 when none.
    int oznaceni() const;

    QComboBox* lePoslovniPartner;
    QListWidget* clbPoslovniPartneri;
    QCheckBox* cbObrisi;
    QPlainTextEdit* memoInfo;
    QPushButton* btnDodaj;
    QPushButton* btnProvjeri;
    QPushButton* btnPotvrdi;

private:
    void ucitajPartnere();
    ado::TADOConnection& conn_;
    QString forma_;
    const VrstaSpajanja* vrsta_;
};

} // namespace admin
