#pragma once

// "Generiranje zapisnika o promjeni cijena": a reduction or an increase of the selling prices of
// the goods received into a business unit in a period, by a percentage, an amount or an amount
// per unit of mass. One record with an item per goods (its latest receipt's prices, the stock at
// the period's end, the old and new prices and the value of the change), and every new price as
// a new entry of the unit's valid selling price list (created, dated the record date, when
// missing). One transaction of set-based statements.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::cjenik {

enum class NacinPromjene { Posto, Iznos, Masa };

struct PodaciPromjeneCijena {
    QString radnaOrganizacijaID, poslovnaJedinicaID;
    QDate odDatuma, doDatuma, naDatum;
    QString dokumentID;                       // empty: every debit receipt kind
    QString iskljuciDokumentID;               // a kind left out, may be empty
    QString odKlasifikatora, doKlasifikatora; // a range of classifier codes; both empty: all goods
    bool povecanje = false;                   // an increase (else a reduction)
    NacinPromjene nacin = NacinPromjene::Posto;
    QString vrijednost; // as typed: dots dropped, decimal comma
};

struct RezultatPromjeneCijena {
    QString zaglavljeID;
    int stavki = 0;
    QString poruka; // the outcome, or why nothing was written
};

// The value as typed; 0 when it is no number.
double VrijednostPromjene(const QString& tekst);

// The checks that need no database, in their order: empty when the run may go on.
QString ProvjeriPromjenuCijena(const PodaciPromjeneCijena& p, bool jedanDokument, bool rasponKlasifikatora);

RezultatPromjeneCijena GenerirajZapisnikOPromjeniCijena(ado::TADOConnection& conn,
                                                        const PodaciPromjeneCijena& p,
                                                        const QDateTime& sada = QDateTime::currentDateTime());

} // namespace sales::cjenik
