#pragma once

// The merges of duplicate records ("Spajanje poslovnih partnera", "Spajanje financijskih konta",
// "Spajanje knjiga IRA", "Spajanje knjiga URA", "Spajanje roba"): the user gathers duplicates,
// ticks the one to keep, may count where one is used, and merges (AlatiPodataka.h: one
// transaction, refused for a record on an issued document).

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace admin {

struct VrstaSpajanja;
struct RazdobljeSpajanja;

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
    // The partner merge's criterion (null in the other merges).
    QRadioButton* rbDatumSvi = nullptr;
    QRadioButton* rbDatumOdDo = nullptr;
    QDateEdit* dtOd = nullptr;
    QDateEdit* dtDo = nullptr;
    QLabel* lblPozor = nullptr;

private:
    // False (the wrong date focused) when the dates are chosen and do not make a period.
    bool razdoblje(RazdobljeSpajanja& r, bool& saDatumima);
    void rbDatumOdDoClick(bool saDatumima);
    void cbObrisiClick(bool on);
    void clbPoslovniPartneriClickCheck(QListWidgetItem* it);
    void ucitajPartnere();
    ado::TADOConnection& conn_;
    QString forma_;
    const VrstaSpajanja* vrsta_;
};

} // namespace admin
