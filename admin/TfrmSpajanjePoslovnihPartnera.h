#pragma once

// "Spajanje poslovnih partnera": the user gathers duplicate partners, ticks the one to keep,
// may count where one is used, and merges (AlatiPodataka.h: one transaction, refused for a
// partner on an issued document).

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace admin {

class TfrmSpajanjePoslovnihPartnera : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmSpajanjePoslovnihPartnera(QWidget* owner, ado::TADOConnection& conn);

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
};

} // namespace admin
