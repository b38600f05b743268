#pragma once

#include "framework/TfrmInheritForm.h"
#include "ledger/blagajna/IspisBlagajne.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace ledger::blagajna {

// "Glavna blagajna - Blagajnički izvještaj" and "Glavna blagajna - Napomene": one dialog class
// for the two reports of the cash desk: the period, the cost centre ("Sva" or one) and, for the
// cash report, the cash desk, for the notes report the kind of document ("Sve" or one).
class TfrmBlagajnaIspisBlagajnickiIzvjestaj : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // napomene: the notes report instead of the cash report.
    TfrmBlagajnaIspisBlagajnickiIzvjestaj(QWidget* owner, bool napomene);

    const bool Napomene;
    QString RadnaOrganizacijaID;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QComboBox* leBlagajna = nullptr;
    QRadioButton *rbMjestaSva, *rbMjestoJedno;
    QComboBox* leMjestoTroska;
    QRadioButton *rbVrsteSve = nullptr, *rbVrstaJedna = nullptr;
    QComboBox* leVrstaDokumenta = nullptr;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    // The choices as the report takes them; false (after focusing the field) when one is missing.
    bool Parametri(ParametriIzvjestajaBlagajne& p);
    void btnPrikaziClick();
};

} // namespace ledger::blagajna
