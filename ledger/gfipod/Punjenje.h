#pragma once

// The filling of GFI-POD 2017 from the books: every position that is neither a sum nor a
// supplement typed by hand takes the ledger items of the entity's vouchers of the year (column
// b) and of the year before (column a) through the account-to-AOP mapping of the chart of
// accounts; balance-sheet assets and the first additional data are net of the value-adjustment
// accounts, the investments count only vouchers after 1 January and only the debit side. One
// set-based statement reads both years of all positions.

#include "ledger/gfipod/Pozicije.h"

#include <QHash>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace ledger::gfipod {

// The SQL of an account's contribution by its method flags (alias.KontoDugovni + sufiks ...),
// the first matching rule winning: debit, credit, debit minus credit or credit minus debit of
// the amounts dug and pot; nothing without a flag.
QString DoprinosPoNacinu(const QString& alias, const QString& sufiks, const QString& dug, const QString& pot);

// The year of the statement from the year box: a whole number 2000 to 2099, else nothing
// (the form then says "Neispravno upisana godina").
std::optional<int> GodinaObrasca(const QString& tekst);

// What the books give one position code of one page in one year.
struct IznosIzKnjiga {
    double bruto = 0;       // the contributions of the mapped accounts' items
    double ispravak = 0;    // the correction accounts linked to those of them with items, each once
    double investicija = 0; // debit-side contributions of vouchers after 1 January
};

// The books of the entity for the years, by page column, position code and year.
class KnjigeZaObrazac {
public:
    KnjigeZaObrazac(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina);
    IznosIzKnjiga iznos(const QString& stupac, const QString& oznaka, int godina) const;

private:
    QHash<QString, IznosIzKnjiga> iznosi_;
};

// The value the fill writes into a position for the year (empty text: not written by the fill).
QString VrijednostPozicije(const KnjigeZaObrazac& knjige, int n, int godina);

// The whole fill: every amount and note emptied, the positions written for Y - 1 (a) and Y (b),
// position 287 the unpaid persons of payroll (ZaposleniIzPlaca), then the sums.
void PopuniIzKnjiga(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina,
                    IznosiGfiPod& iznosi);

// What stands between the year's books and a balanced balance sheet when the year's result has
// not been carried into capital: the accounts of classes 7 and 8 with a balance left at the
// year's end (the closing of class 7 leaves the result on 7900), named with their balances in a
// Croatian notice that says where the result goes; empty when nothing is left.
QString NeprenesenRezultat(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina);

} // namespace ledger::gfipod
