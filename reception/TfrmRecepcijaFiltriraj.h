#pragma once

// "Filtriranje": the guest book's filter of its rows by book date, names, stay, room,
// reservation, check-in and check-out and the eVisitor registration; "&Filtriraj" closes with the
// filter text built (OK when it is not empty).

#include "framework/ModalResult.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace reception {

// What the dialog was given; an invalid date and an empty text add no condition.
struct UvjetiFiltraKnjige {
    QDate knjigaOd, knjigaDo;
    QString naziv, ime, prezime;
    QDate smjestajOd, smjestajDo;
    QString sobaID;
    QDate rezervacijeOd, rezervacijeDo;
    QString rezervacija;
    QDate boravakOd, boravakDo;
    bool bezEVisitorID = false, bezEVisitorPrijave = false;
};

// The conditions joined with " AND ", in the filter language of the window's data set (texts
// quoted for it, dates as dd.MM.yyyy); empty when none is given.
QString FilterKnjigeGostiju(const UvjetiFiltraKnjige& u);

class TfrmRecepcijaFiltriraj : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmRecepcijaFiltriraj(QWidget* owner, ado::TADOConnection& conn);

    QString FilterString;
    framework::TKWDateEdit *meDatumKnjigeOd, *meDatumKnjigeDo, *meSmjestajOd, *meSmjestajDo, *meRezervacijeOd,
        *meRezervacijeDo, *meBoravakOd, *meBoravakDo;
    QLineEdit *edtNaziv, *edtIme, *edtPrezime, *edtRezervacija;
    QComboBox* leSmjestajnaJedinica;
    QCheckBox *cbEVisitorNemaID, *cbEVisitorNemaPrijava;
    QPushButton *btnFiltriraj, *btnZatvori;

    UvjetiFiltraKnjige Uvjeti() const;
    void btnFiltrirajClick();
};

} // namespace reception
