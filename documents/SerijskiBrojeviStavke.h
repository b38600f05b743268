#pragma once

// The serial numbers of one document item: the table by the owner's module, the item's columns
// by module, the rows, their all-or-nothing writing and the check against the item's quantity.
// The dialog TfrmNabavaUnosSerijskihBrojeva shows them.

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace documents {

// "POSBlagajna" for the till's receipt register, "Fakturiranje" for every other module.
QString PrefiksSerijskihBrojeva(const QString& modul);
// The item's column for "Roba" (the goods name) or "Kolicina" by module; empty when the module
// has none. Reception works on sales documents and takes the sales columns.
QString KolonaStavkeZaSerijskeBrojeve(const QString& modul, const QString& rijec);

struct SerijskiBroj {
    QString serijskiBroj;
    int kolicina = 1;
    QString opis;
};

QList<SerijskiBroj> SerijskiBrojeviStavke(ado::TADOConnection& conn, const QString& prefiks,
                                          const QString& stavkaID);
// Replaces the item's serial numbers by these (rows without a number are dropped), in one
// transaction.
void SpremiSerijskeBrojeve(ado::TADOConnection& conn, const QString& prefiks, const QString& stavkaID,
                           const QList<SerijskiBroj>& brojevi);
// The question before closing when the pieces entered (n) differ from the item's quantity (q);
// empty when they agree or nothing was entered.
QString PitanjeZaSerijskeBrojeve(int n, int q);

} // namespace documents
