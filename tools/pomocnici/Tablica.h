#pragma once

#include "platform/ado/TADOConnection.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;

namespace alati {

// The rows of a query read whole as texts (NULL as a null QString), with the column names.
struct Redovi {
    QStringList kolone;
    QList<QStringList> redovi;
    int stupac(const QString& naziv) const;
    QString vrijednost(int red, const QString& naziv) const { return redovi[red][stupac(naziv)]; }
};
Redovi Procitaj(ado::TADOConnection& veza, const QString& sql, int timeout = 30);

// Shows the rows in a grid (whole rows selected, several at once).
void PrikaziUGridu(QTableWidget& grid, const Redovi& redovi);
// The marked rows of the grid in grid order.
QList<int> OznaceniRedovi(const QTableWidget& grid);

} // namespace alati
