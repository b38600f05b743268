#pragma once

// "Recepcija - Pregled knjige gostiju": the stays of a range of arrival and departure days, of all
// rooms or a range of them, of all services or one, in the chosen check-in and eVisitor states.

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}
namespace framework {
class PrikazUpita;
class TKWDateEdit;
} // namespace framework

namespace reception {

struct UvjetiPregledaKnjige;

class TfrmRecepcijaIspisPregledKnjigeGostiju : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaIspisPregledKnjigeGostiju(QWidget* owner, ado::TADOConnection& conn);

    QCheckBox *cbSmjestajOdDoDatumaDolaska, *cbSmjestajOdDoDatumaOdlaska;
    framework::TKWDateEdit *dtpSmjestajOdDoDatumaDolaska_OdDatuma, *dtpSmjestajOdDoDatumaDolaska_DoDatuma,
        *dtpSmjestajOdDoDatumaOdlaska_OdDatuma, *dtpSmjestajOdDoDatumaOdlaska_DoDatuma;
    QRadioButton *rbSmjestajnaJedinicaSve, *rbSmjestajnaJedinicaOdDo, *rbUslugaSve, *rbUslugaJedna;
    QComboBox *leSmjestajnaJedinicaOd, *leSmjestajnaJedinicaDo, *leUsluga;
    QCheckBox *cbStatusPrijavljen, *cbStatusOdjavljen, *cbStatusNijePrijavljen, *cbEVisitor_Prijavljen,
        *cbEVisitor_NijePrijavljen;
    QPushButton *btnPrikazi, *btnZatvori;
    // The buttons' panel: a double click turns the show-query switch on or off.
    QWidget* pnlBottom;
    framework::PrikazUpita* prikazUpita;

    // The conditions as the dialog holds them.
    UvjetiPregledaKnjige Uvjeti() const;
    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
};

} // namespace reception
