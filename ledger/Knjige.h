#pragma once

// The three ledgers as data: the general ledger, the non-profit ledger and the craftsmen's
// books share their tables' pattern; each has its table prefix, its chart of accounts, its
// module name and the names of its matching functions.

#include <QString>

namespace ledger {

struct Knjiga {
    const char* prefiks;       // "Financijsko": FinancijskoZaglavlja, FinancijskoStavke ...
    const char* kontniPlan;    // its chart of accounts
    const char* modul;         // the module name the screens carry
    const char* zatvori;       // its matching functions: close two items,
    const char* otvoriVezu;    // remove one link,
    const char* otvoriSve;     // remove all links of an item,
    const char* zatvoriSkupno; // and close many pairs at once
    bool fondovi;              // its items carry a fund (FondID)

    QString Tablica(const char* ime) const { return QString::fromLatin1(prefiks) + QString::fromLatin1(ime); }
};

const Knjiga& Financijsko();
const Knjiga& Neprofitno();
const Knjiga& Obrtnici();
// The ledger of a module name: "Neprofitno knjigovodstvo" and "Knjigovodstvo obrtnika" their
// own, any other the general ledger.
const Knjiga& KnjigaModula(const QString& modul);
// A statement written over the general ledger's tables read over another ledger's: its vouchers,
// items, links, document kinds, VAT books, settings, open-amount functions and sales links by the
// ledger's prefix, its chart of accounts by the ledger's chart.
QString NaKnjigu(QString sql, const Knjiga& knjiga);

} // namespace ledger
