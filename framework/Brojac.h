#pragma once

#include "framework/Upit.h"

#include <QList>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace framework {

// A counter: the numbers of one column over the rows that share a key, e.g. the line
// numbers of one document (key ZaglavljeID) or the document numbers of one kind, unit
// and year. The next number is the highest stored one + 1, taken under a
// transaction-scoped advisory lock on the counter's key, so two connections that number
// at once wait for each other instead of getting the same number; a unique index on the
// key columns and the number column stands behind it.
class Brojac {
public:
    // Table and column names are identifiers of the code (checked), the key values go
    // through parameters.
    Brojac(QString tablica, QString kolona, QList<Vrijednost> kljuc);

    // The highest stored number (0 when there is none), read without a lock.
    int Najveci(ado::TADOConnection& conn) const;
    // The next number; must run inside the connection's transaction (std::logic_error
    // otherwise), which then holds the counter until it ends. The caller writes the row
    // with that number in the same transaction.
    int Sljedeci(ado::TADOConnection& conn) const;
    // Takes the next number and hands it to upisi, which writes the row, all in one
    // transaction: its own (committed at the end, rolled back on any exception) or the one
    // already open on the connection. The number is returned.
    int Dodijeli(ado::TADOConnection& conn, const std::function<void(int broj)>& upisi) const;

private:
    QString upit() const;
    QString kljucZakljucavanja() const;
    int citaj(ado::TADOConnection& conn) const;

    QString tablica_;
    QString kolona_;
    QList<Vrijednost> kljuc_;
};

} // namespace framework
