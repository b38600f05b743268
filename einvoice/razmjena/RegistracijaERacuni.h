#pragma once

// "Registracija za eRačune": the entity registers with the Dravik e-invoice service and
// records its intermediary (ePoslovanje, Moj-eRačun or none). The registration object (a JSON
// object shared with the business-entity form) is read on show and rewritten on
// confirmation; it travels to the product web service encrypted (AES-128-CBC, the key made of
// the shared fixed text and the timestamp), with the entity's data beside it. A confirmed
// registration gives the service's PostavkeAPI row, the user name and the scrambled password.

#include "framework/ModalResult.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace einvoice::razmjena {

class TfrmRegistracijaERacuni : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmRegistracijaERacuni(nlohmann::ordered_json& registracija, const QString& radnaOrganizacijaID,
                            QWidget* owner = nullptr);

    QGroupBox* gbPodaci;
    QLineEdit* edtNazivKorisnika;
    QLineEdit* edtKorisnickoIme;
    QLineEdit* edtLozinka;
    QLineEdit* edtOIB;
    QLineEdit* edtOIBKnjigovodstva;
    QCheckBox* cbAutomatskoProslijedivanjePosredniku;
    QGroupBox* gbPosrednik;
    QComboBox* cbPosrednik;
    QLineEdit* edtPosrednikKorisnickoIme;
    QLineEdit* edtPosrednikLozinka;
    QLineEdit* edtPosrednikApiKey;
    QPushButton* btnPosrednikApiKey;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    // The results of a confirmed registration.
    QString parametarAPI_eRacunID, parametarAPI_eRacun, parametarKorisnik_eRacun, parametarLozinka_eRacun;
    QDateTime sada; // the clock of the timestamp (empty: the current time)

    void FormShow();
    void cbPosrednikChange();
    void btnPosrednikApiKeyClick();
    void btnPotvrdiClick();
    void btnOdustaniClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    nlohmann::ordered_json& registracija_;
    QString radnaOrganizacijaID_;
};

// The entity's data sent beside the registration ("korisnik_data"), from its row.
nlohmann::ordered_json PodaciKorisnikaERacuna(const QString& radnaOrganizacijaID);
// The key (and vector) of the registration's cipher: the first 16 characters of the fixed text
// followed by the timestamp.
QByteArray KljucRegistracijeERacuna(const QString& fiksniTekst, const QString& vremenskaOznaka);
// The fixed text shared with the product web service, from the settings file
// ([eRacun] RegistracijaKljuc, kept scrambled); tests set it.
QString& fiksniTekstRegistracije();

} // namespace einvoice::razmjena
