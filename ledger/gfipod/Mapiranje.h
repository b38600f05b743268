#pragma once

// The account-to-AOP mapping of the chart of accounts for one position of GFI-POD 2017: the
// accounts assigned to the position (by the page column of its code), the free accounts of the
// page with their turnover of the entity over the period, and assigning and removing an account
// with its calculation method (debit, credit, balance). One mapping serves all entities.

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
    // aopOznaka: the position's code ("012").
    MapiranjeAop(ado::TADOConnection& conn, const QString& aopOznaka);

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
    QString oznaka_, stupac_;
};

// The period of the mapping dialog: the year of the statement's year box, else the posting
// period of the user's ledger settings.
std::pair<QDate, QDate> RazdobljeMapiranja(const QString& godina, const QDate& knjizenjeOd,
                                           const QDate& knjizenjeDo);

} // namespace ledger::gfipod
