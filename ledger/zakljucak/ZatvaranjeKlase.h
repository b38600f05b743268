#pragma once

// The closing of a class by one voucher, from the closing rules of the user's settings of the
// ledger. General ledger, class 7: every class-7 account with turnover in the period is reversed
// side for side and the difference goes to the account of the difference between revenues and
// expenses (a loss debited, a profit credited). General ledger, class 4, and non-profit ledger,
// class 4 (expenses): every account of the class with turnover is credited by its balance, and
// the total passes through the class's allocation account into the result account (class 7 of
// the general ledger, class 5 of the non-profit one). Non-profit ledger, class 3 (revenues): the
// same with the sides swapped, each account debited by its credit balance. A balance or a total
// of the opposite sign is posted on the other side, every amount positive.
//
// One transaction: the next voucher number of the rule's document and year, the header and all
// items, and the record of the closing. A class is closed once per entity and year of the
// period's end: a second closing is refused until the first voucher is deleted in the journal.

#include "ledger/Knjige.h"
#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger::zakljucak {

// The closing rule of one class, from the user's settings of its ledger.
struct PravilaZatvaranja {
    QString DokumentID;       // the posting document of the closing
    QString KontoRasporedaID; // the class's allocation account (the general ledger's class 7 has none)
    // Where the class's total goes: the difference between revenues and expenses (general
    // ledger, class 7), the cost account of class 7 (general ledger, class 4), the result of
    // revenues and expenses of class 5 (non-profit ledger, classes 3 and 4).
    QString KontoRezultataID;
    // Whether every rule the class needs is set.
    bool Definirana(const Knjiga& knjiga, int klasa) const;
};

// The rule of a class of the ledger from the connection's user's settings row of that ledger.
PravilaZatvaranja UcitajPravilaZatvaranja(ado::TADOConnection& conn, const Knjiga& knjiga, int klasa);

// "Pravila zatvaranja klase N nisu definirana.\r\nMatični podaci > Postavke"
QString PorukaNedefiniranihPravila(int klasa);

struct RezultatZatvaranja {
    QString ZaglavljeID;
    int Broj = 0;
    int Stavke = 0;
};

// Closes the class (7 or 4 of the general ledger, 3 or 4 of the non-profit one) for the entity
// over [od, do_] by a voucher dated naDan. Throws
// std::runtime_error with a Croatian message when the rules are missing or the class is closed
// already for that year, ado::EDatabaseError on a database error; nothing is written then.
RezultatZatvaranja ZatvoriKlasu(ado::TADOConnection& conn, int klasa, const QString& radnaOrganizacijaID,
                                const QDate& od, const QDate& do_, const QDate& naDan,
                                const Knjiga& knjiga = Financijsko());

} // namespace ledger::zakljucak
