#pragma once

// "Recepcija - Napravi račun": the header of the bill or offer a billing run writes, confirmed by
// the receptionist: date and number, business unit, document kind, room and guest, the payment
// term, the clerk and the payment method. Modal; OK when every field the run needs is given.

#include "framework/ModalResult.h"
#include "reception/Racuni.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace reception {

class TfrmRecepcijaUvidNapraviRacun : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmRecepcijaUvidNapraviRacun(QWidget* owner, ado::TADOConnection& conn,
                                  const QString& radnaOrganizacijaID);

    QString FCaption;
    framework::TKWDateEdit *dtpDatum, *dtpRokPlacanjaDatum;
    QLineEdit *edtBroj, *edtRokPlacanjaDana;
    QComboBox *cbPoslovnaJedinica, *cbDokument, *cbSoba, *cbGost, *cbFakturira, *cbNacinPlacanja;
    QLabel* lblNacinPlacanja;
    QPushButton *btnPotvrdi, *btnOdustani;

    // Offers only the kinds meeting the condition (over the kind `d` and its class `k`).
    void FiltrirajDokumente(const QString& uvjet);
    // Chooses a key in one of the lists.
    static void Odaberi(QComboBox* cb, const QString& id);
    // The class of the chosen kind ("Računi", "Gotovinski računi" ...).
    QString KlasaDokumenta() const;
    void PodesiRokPlacanja();
    void PodesiPrikazNacinaPlacanja();
    void InicijalizirajBroj();
    // The reasons the header cannot be confirmed, each "- ..." and CR LF; empty when none.
    QString Razlozi() const;
    void btnPotvrdiClick();
    // The header as confirmed, into the run's request.
    void Popuni(ZahtjevRacuna& z) const;

private:
    void napuni(QComboBox* cb, const QString& sql);
    ado::TADOConnection& conn_;
    QString ro_;
    bool puni_ = false;
};

} // namespace reception
