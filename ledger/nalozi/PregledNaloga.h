#pragma once

// "Nalozi za plaćanje - Pregled naloga": the entity's payment orders of a period (one partner or
// all; paid, unpaid or all) as an HTML list with its total, and the dialog that asks for it.

#include "framework/TfrmInheritForm.h"

#include <QDate>
#include <QString>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace framework {
class TKWDateEdit;
}

namespace ledger::nalozi {

enum class StatusNaloga { Izvrseni, Neizvrseni, Svi };

struct ParametriPregledaNaloga {
    QString RadnaOrganizacijaID;
    QDate od, do_;
    QString PoslovniPartnerID, PoslovniPartnerNaziv; // empty: all partners
    StatusNaloga status = StatusNaloga::Neizvrseni;
    QString Valuta;
};

// Writes the list into the open report; the number of orders listed (0: nothing was written).
int IspisiPregledNaloga(ado::TADOConnection& conn, const ParametriPregledaNaloga& p);

class TfrmNaloziIspisPregledNaloga : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmNaloziIspisPregledNaloga(QWidget* owner);

    QString RadnaOrganizacijaID;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QRadioButton *rbSvi, *rbJedan;
    QComboBox* lePoslovniPartner;
    QRadioButton *rbIzvrseni, *rbNeizvrseni, *rbSviStatusi;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();
};

} // namespace ledger::nalozi
