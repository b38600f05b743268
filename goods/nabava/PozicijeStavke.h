#pragma once

// The storage positions of one document item: the positions of the master data, the item's rows
// (position, quantity, description) written all at once, the check of their total against the
// item's quantity, and for the input modules the goods' initial position taken from the row with
// the most pieces. The dialog TfrmNabavaUnosPozicija shows them.

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// The item's column for "Roba" or "Kolicina" by the owner's module: purchasing, production and
// stock take the input columns, sales (and reception) the output ones; empty otherwise.
QString KolonaStavkeZaPozicije(const QString& modul, const QString& rijec);

struct RedPozicije {
    QString pozicijaID, pozicija;
    double kolicina = 0;
    QString opis;
};

struct Pozicija {
    QString id, oznaka;
};
QList<Pozicija> PozicijeMaticnihPodataka(ado::TADOConnection& conn);
QList<RedPozicije> PozicijeStavke(ado::TADOConnection& conn, const QString& stavkaID);
// Replaces the item's rows by these (rows without a position dropped) in one transaction.
void SpremiPozicijeStavke(ado::TADOConnection& conn, const QString& stavkaID,
                          const QList<RedPozicije>& redovi);
// The question before closing when the placed pieces (n) differ from the item's quantity (q).
QString PitanjeZaPozicije(int n, int q);
// The goods' initial position from the item's row with the largest quantity, for the modules that
// keep the input quantity; false when nothing was written.
bool UpisiInicijalnuPoziciju(ado::TADOConnection& conn, const QString& modul, const QString& stavkaID);

} // namespace goods::nabava
