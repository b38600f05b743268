#pragma once

// The account-to-AOP mapping of a chart of accounts for one position of a statement: the
// accounts assigned to the position (by the statement's code column), the free accounts of the
// column with their turnover of the entity over the period, and assigning and removing an
// account with its calculation method (debit, credit, balance). GFI-POD maps the general
// ledger's chart by the page column of the position; the non-profit statements map their chart
// with method flags of their own. One mapping serves all entities.

#include "ledger/Knjige.h"

#include <QDate>
#include <QString>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace ledger::gfipod {

// The refusal of a method, or an empty text: debit or credit, each with or without balance.
QString ProvjeriNacinObracuna(bool dugovni, bool potrazni, bool saldo);

struct KontoMapiranja {
    QString id, konto, naziv;
    bool dugovni = false, potrazni = false, saldo = false;
    double dug = 0, pot = 0, dugOtvoren = 0, potOtvoren = 0; // free list: the period's sums
};

class MapiranjeAop {
public:
    // aopOznaka: the position's code ("012"); the column of GFI-POD 2017's page of the position.
    MapiranjeAop(ado::TADOConnection& conn, const QString& aopOznaka);
    // The code in the column stupac of the ledger's chart, its method in the flags KontoDugovni,
    // KontoPotrazni, KontoSaldo followed by sufiksNacina.
    MapiranjeAop(ado::TADOConnection& conn, const QString& aopOznaka, const QString& stupac,
                 const Knjiga& knjiga = Financijsko(), const QString& sufiksNacina = {});

    QString Stupac() const { return stupac_; }
    // The accounts whose page column holds the code, by account number.
    std::vector<KontoMapiranja> Dodijeljena() const;
    // The accounts of no position of the page, with the entity's sums of the period.
    std::vector<KontoMapiranja> Slobodna(const QString& radnaOrganizacijaID, const QDate& od,
                                         const QDate& doDatuma) const;
    // Assigns the account with the method (replacing its earlier method); the refusal's
    // message, or empty when written.
    QString Dodaj(const QString& kontoID, bool dugovni, bool potrazni, bool saldo);
    // The account's code of this page and its method cleared.
    void Ukloni(const QString& kontoID);

private:
    ado::TADOConnection& conn_;
    QString oznaka_, stupac_, sufiks_;
    const Knjiga& knjiga_;
    // The three method flags, each followed by the statement's suffix.
    QString zastavice(const QString& alias) const;
};

// The period of the mapping dialog: the year of the statement's year box, else the posting
// period of the user's ledger settings.
std::pair<QDate, QDate> RazdobljeMapiranja(const QString& godina, const QDate& knjizenjeOd,
                                           const QDate& knjizenjeDo);

} // namespace ledger::gfipod
