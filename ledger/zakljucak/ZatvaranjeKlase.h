#pragma once

// The closing of classes 7 and 4 of the general ledger by one voucher each, from the closing
// rules of the user's ledger settings. Class 7: every class-7 account with turnover in the
// period is reversed side for side and the difference goes to the account of the difference
// between revenues and expenses (a loss debited, a profit credited). Class 4: every class-4
// account with turnover is credited by its balance, and the total passes through the
// cost-distribution account of class 4 into the cost account of class 7.
//
// One transaction: the next voucher number of the rule's document and year, the header and all
// items, and the record of the closing. A class is closed once per entity and year of the
// period's end: a second closing is refused until the first voucher is deleted in the journal.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace ledger::zakljucak {

struct PravilaZatvaranja {
    QString Dokument7ID, Dokument4ID; // the posting documents of the two closings
    QString KontoRazlikeID;           // class 7: the difference between revenues and expenses
    QString KontoRasporedaTroskovaID; // class 4: cost distribution of class 4
    QString KontoTroskovaID;          // class 4: cost account of class 7
    // Whether every rule the class needs is set.
    bool Definirana(int klasa) const;
    const QString& Dokument(int klasa) const { return klasa == 7 ? Dokument7ID : Dokument4ID; }
};

// The rules of the connection's user's ledger settings row.
PravilaZatvaranja UcitajPravilaZatvaranja(ado::TADOConnection& conn);

// "Pravila zatvaranja klase N nisu definirana.\r\nMatični podaci > Postavke"
QString PorukaNedefiniranihPravila(int klasa);

struct RezultatZatvaranja {
    QString ZaglavljeID;
    int Broj = 0;
    int Stavke = 0;
};

// Closes the class (7 or 4) for the entity over [od, do_] by a voucher dated naDan. Throws
// std::runtime_error with a Croatian message when the rules are missing or the class is closed
// already for that year, ado::EDatabaseError on a database error; nothing is written then.
RezultatZatvaranja ZatvoriKlasu(ado::TADOConnection& conn, int klasa, const QString& radnaOrganizacijaID,
                                const QDate& od, const QDate& do_, const QDate& naDan);

} // namespace ledger::zakljucak
