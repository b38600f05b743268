#pragma once

#include "documents/Kontrole.h"
#include "framework/TfrmInheritForm.h"

#include <QDate>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace sales::pregled {

// "Napravi račun": the kind, unit, date, number, partner, payment term, clerk and payment method
// of the document the overview makes from its selection. It proposes the number and the due
// date, hides the payment method for cash invoices and keeps OK closed while the data are
// incomplete or the kind does not suit the selection; it writes nothing.
class TfrmFakturiranjeUvidNapraviRacun : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeUvidNapraviRacun(QWidget* owner, const QString& radnaOrganizacijaID);

    framework::TKWDateEdit* dtpDatum;
    QLineEdit* edtBroj;
    documents::Izbor PoslovnaJedinica, Dokument, PoslovniPartner, Djelatnik, NacinPlacanja;
    QLineEdit* edtRokPlacanjaDana;
    framework::TKWDateEdit* dtpRokPlacanjaDatum;
    QLabel* labNacinPlacanja;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    ado::TADOQuery* qPoslovneJedinice;
    ado::TADOQuery* qDokumentiFakturiranja;
    ado::TADOQuery* qPoslovniPartneri;
    ado::TADOQuery* qFakturiranjeDjelatnici;
    ado::TADOQuery* qFakturiranjeNaciniPlacanja;

    bool postojiIzabranIzlazniDokument = false;
    bool postojiRobaNijeUslugaDokumentNijeIzlazni = false;
    bool postojiRobaNijeUslugaDokumentNijeNiUlazniNiIzlazni = false;
    bool FNeKontrolirajPostavkeDokumenta = false;

    // Opens the lookups (the opener positions them before showing the dialog).
    void OtvoriUpite();
    void FormShow() override;
    void PodesiRokPlacanja();
    void PodesiPrikazNacinaPlacanja();
    void InicijalizirajBroj();
    // The reasons against OK, one line each, and the control of the last of them.
    QString Razlozi(QWidget** fokus) const;
    void btnPrikaziClick();

private:
    QString ro_;
    bool puni_ = false;
};

} // namespace sales::pregled
