#pragma once

// The KEKS Pay payment check of a till's receipts as rules: the receipts listed (issued for
// KEKS Pay, paid ones included), the interval of the automatic check, the status check (each
// open receipt asked, then the unit's transactions processed by the shared payment check),
// the check of a chosen period, and a receipt taken out of the checks. The window
// TfrmPOSKeksPayProvjeraPlacanjaRacuna wires them.

#include "funkcije/KeksPayProvjera.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::uredaji {

// False while a KEKS Pay check of the window, the sale screen's automatic check or its tips
// re-fiscalization runs.
bool& POSProvjeraSlobodna();

// The shared payment check's services as the program has them: the KEKS Pay client, the
// fiscalization of the session, the receipt printer and the till's working date.
funkcije::KeksPayUsluge UslugeKeksPayPrograma(ado::TADOConnection& conn);

class ProvjeraKeksPayRacuna {
public:
    ProvjeraKeksPayRacuna(ado::TADOConnection& conn, funkcije::KeksPayUsluge usluge,
                          QString radnaOrganizacijaID, QString poslovnaJedinicaID, QString posBlagajnaID);

    // The receipts of the window: Datum, Broj, FisIznosUkupno, KeksPayId, StatusPlaceno,
    // Provjera and ID, newest first.
    QString UpitRacuna() const;
    // The automatic check's interval in ms (the unit's setting in seconds); 0: no timer.
    int IntervalMs() const;
    // The check at opening and on the timer: the text for the message box.
    QString DohvatiKeksPayStatusRacuna();
    // The check of the period (both dates) or of today; the text for the message box.
    QString Provjeri(const QDate& od, const QDate& doDatuma, bool prikaziJson);
    // A receipt taken out of the automatic checks, or put back.
    void IskljuciProvjeru(const QString& zaglavljeID, bool iskljuci);

private:
    funkcije::TFilter filter() const;

    ado::TADOConnection& conn_;
    funkcije::KeksPayUsluge usluge_;
    QString ro_, pj_, blagajna_;
};

} // namespace pos::uredaji
