#pragma once

// Small routines other modules call: the Unix time in milliseconds of the payment and
// e-invoice requests, the advance payments of a document, undoing unsaved field edits, a
// text as a nullable parameter value, and the VAT rate list of the fiscal receipt data.

#include "platform/ado/TADOConnection.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

namespace ado {
class TDataSet;
}

namespace funkcije {

// Milliseconds between 1.1.1970 00:00 and the date-time as it reads (no time-zone
// conversion: callers pass the local time); the absolute value.
qint64 MilisekundeOdUnixEpohe(const QDateTime& datumVrijeme);

// Sum of IzlazniIznos of the items of every advance-payment invoice linked to the document
// (FakturiranjeZaglavljaReference); 0 when there is none.
double DohvatiIznosPredujmova(ado::TADOConnection& conn, const QString& dokumentID);

// With the switch on, every field whose old value differs from its current one gets its old
// value back.
void VratiStareVrijednostiPolja(ado::TDataSet& dataSet, bool vrati);

// The trimmed text, or null when it is empty.
QVariant TekstUVarijantu(const QString& tekst);

// The number of entries of a tax list of the fiscal receipt data.
template <class TPorezLista> int BrojPoreza(const TPorezLista& porezi) {
    return static_cast<int>(porezi.size());
}

// One VAT rate of the fiscal data, kept in ascending order of Stopa.
struct recPDVF1 {
    double Stopa = 0;
    double Osnovica = 0;
    double Iznos = 0;
};
using recPDVSF1 = std::vector<recPDVF1>;

// Index of the entry with exactly this rate; a missing rate is inserted (base and amount 0)
// where the order wants it.
int IndeksStopePDV(recPDVSF1& lista, double stopa);

} // namespace funkcije
