#pragma once

// The row numbers of a ledger's received-invoice book (RbrKnjigeURA) that the ObrazacURA file
// reports (only a user with the ledger module's "Izmjena" numbers them; any other is refused with a
// message naming who may): the unnumbered rows of a period get the next numbers of their year, in the order
// of their posting date and entry time; numbers once given are never changed. A period is
// refused while rows of the same year dated before it are still unnumbered.

#include <QDate>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace tax::ura {

struct RezultatNumeriranja {
    bool uspjeh = false;
    QString poruka; // the refusal or the database's error, for the user
    // The period was refused (earlier rows of its year are unnumbered): the user types another from-date.
    bool odbijenPeriod = false;
    int numerirano = 0;
};

// prefiks: "Financijsko", "Neprofitno" or "Obrtnici". The rows of the books that belong to
// the ObrazacURA form take part (in the craftsmen's books: the regular books).
// prije: called with each statement's text and the SQL-text switch's message before it runs.
// bezKnjigaR2: the craftsmen's regular books also leave out the R2 suppliers' books (the 2023.01
// books; the 2013.07 books leave out only the EU and TPPO ones).
RezultatNumeriranja
AzurirajRbrKnjigeURA(ado::TADOConnection& conn, const QString& prefiks, const QString& radnaOrganizacijaID,
                     const QDate& od, const QDate& do_,
                     const std::function<void(const QString& sql, const QString& poruka)>& prije = {},
                     bool bezKnjigaR2 = true);

// The same numbering of either book: izlazni numbers the issued-invoice book (RbrKnjigeIRA, the
// non-profit ledger's books of the ObrazacIRA form), else the received-invoice book.
RezultatNumeriranja
AzurirajRbrKnjige(ado::TADOConnection& conn, const QString& prefiks, bool izlazni,
                  const QString& radnaOrganizacijaID, const QDate& od, const QDate& do_,
                  const std::function<void(const QString& sql, const QString& poruka)>& prije = {},
                  bool bezKnjigaR2 = true);

} // namespace tax::ura
