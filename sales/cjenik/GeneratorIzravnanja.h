#pragma once

// "Generiranje zapisnika o financijskom izravnanju": for every goods item of a business unit whose
// value balance of a period differs (to the cent) from its stock times its current selling price,
// an item of a record "Zapisnik o financijskom izravnanju" carrying the difference, one record per
// unit. One unit or all units of the entity (by their consignment marks); one transaction of
// set-based statements for the whole run.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::cjenik {

struct PodaciIzravnanja {
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID; // empty: every unit that the three marks below admit
    QDate odDatuma, doDatuma;
    int decimaleStanja = -1; // the quantities rounded first; -1: not rounded
    int decimaleSalda = 2;   // the balance terms rounded first; -1: not rounded
    bool zadnjaCijenaIzCjenika = false;
    bool sPDVom = true; // settle at prices with VAT (else without)
    bool glavnoSkladiste = true, komisionaSkladista = true, neoznacenaSkladista = true;
};

struct RezultatIzravnanja {
    int zapisnika = 0;
    int stavki = 0;
    QString poruka; // why nothing was written
};

RezultatIzravnanja
GenerirajZapisnikeOFinancijskomIzravnanju(ado::TADOConnection& conn, const PodaciIzravnanja& p,
                                          const QDateTime& sada = QDateTime::currentDateTime());

} // namespace sales::cjenik
