#pragma once

// "Recepcija - Pregled knjige gostiju": the stays of a range of arrival and departure days, of all
// rooms or a range of them, of all services or one, in the chosen check-in and eVisitor states.

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado
namespace framework {
class PrikazUpita;
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace reception {

struct UvjetiPregledaKnjige;
class OdabirNaziva;

class TfrmRecepcijaIspisPregledKnjigeGostiju : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaIspisPregledKnjigeGostiju(QWidget* owner, ado::TADOConnection& conn);

    QCheckBox *cbSmjestajOdDoDatumaDolaska, *cbSmjestajOdDoDatumaOdlaska;
    framework::TKWDateEdit *dtpSmjestajOdDoDatumaDolaska_OdDatuma, *dtpSmjestajOdDoDatumaDolaska_DoDatuma,
        *dtpSmjestajOdDoDatumaOdlaska_OdDatuma, *dtpSmjestajOdDoDatumaOdlaska_DoDatuma;
    QRadioButton *rbSmjestajnaJedinicaSve, *rbSmjestajnaJedinicaOdDo, *rbUslugaSve, *rbUslugaJedna;
    // The rooms (ID, Naziv1) and the services (ID, Naziv) by name, each typed or chosen with "...".
    ado::TADOQuery *qSmjestajneJediniceOd, *qSmjestajneJediniceDo, *qUsluge;
    OdabirNaziva *smjestajnaJedinicaOd, *smjestajnaJedinicaDo, *usluga;
    framework::TKWLookupEdit *leSmjestajnaJedinicaOd, *leSmjestajnaJedinicaDo, *leUsluga;
    QCheckBox *cbStatusPrijavljen, *cbStatusOdjavljen, *cbStatusNijePrijavljen, *cbEVisitor_Prijavljen,
        *cbEVisitor_NijePrijavljen;
    QPushButton *btnPrikazi, *btnZatvori;
    // The buttons' panel: a double click turns the show-query switch on or off.
    QWidget* pnlBottom;
    framework::PrikazUpita* prikazUpita;

    // The conditions as the dialog holds them.
    UvjetiPregledaKnjige Uvjeti();
    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
};

} // namespace reception
