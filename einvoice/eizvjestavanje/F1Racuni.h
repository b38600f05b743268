#pragma once

// F1 receipts (fiscalized receipts on which the entity is the buyer) delivered as CSV files:
// the connection's temporary list they are read into, the reading of the files, and the
// check of which receipts the ledger already holds. A receipt already in the list (the same
// JIR, or without one the same number, premises, device and time of issue) is not read
// again, so a file imported twice adds nothing the second time.

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace einvoice::eizvjestavanje {

// "#_xTempF1Racuni" + tablica + "_" + a new GUID (the connection's temporary table).
QString NazivTempTabliceF1(const QString& tablica = {});
// Creates the receipt list; false after the message when it failed.
bool KreirajTempTablicuF1Racuna(ado::TADOConnection& veza, const QString& naziv);
// The table's name in SQL ("pg_temp." and the name without "#").
QString SqlTablicaF1(const QString& naziv);
// A part of the receipt number text in SQL: the column trimmed, empty when it has no value.
QString DioBrojaF1(const QString& stupac);

struct IshodUvozaF1 {
    QString obavijesti; // files of another entity
    QString greske;     // missing files, unreadable lines
    int redova = 0;     // rows added
};

// One receipt line split at ";" (quotes removed, fields trimmed, zero-width spaces dropped).
QStringList PoljaRetkaF1(const QString& redak);
// An amount of a receipt file: a point or a comma as decimal separator.
double IznosF1(const QString& tekst, bool* ok = nullptr);

// Reads the files into the list, each file in one transaction (a line that cannot be read
// leaves that file's lines out); the entity's OIB must stand in line 2.
IshodUvozaF1 UveziF1Datoteke(ado::TADOConnection& veza, const QString& tablica, const QString& oibSubjekta,
                             const QStringList& putanje);

// Marks the receipts the ledger already holds (StatusKnjizeno: 1 when the header found has a
// status, else 0); one statement.
void ProvjeriStatusF1Racuna(ado::TADOConnection& veza, const QString& tablica);

} // namespace einvoice::eizvjestavanje
