#pragma once

// The LOT numbers a goods item can be sold from: per LOT of the year, what came in (over the
// goods and unit, or over every goods item grown by production), what went out of the unit for
// the goods, and the difference. The dialog TfrmLOTBrojInic lists them.

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

struct StanjeLota {
    QString lotBroj;
    double ulaz = 0, izlaz = 0, razlika = 0;
};

// The LOT numbers of the year (0: the current year), in pieces when `komadi`, ordered by LOT
// then difference. Without goods or unit: none. One statement in the database.
QList<StanjeLota> LotBrojeviZaInicijalizaciju(ado::TADOConnection& conn, const QString& robaID,
                                              const QString& poslovnaJedinicaID, int godina, bool komadi);

// The row the list opens on: the current LOT when given and listed, else the first with stock
// left (the last row when none has any); -1 for an empty list.
int PocetniLot(const QList<StanjeLota>& lotovi, const QString& trenutniLot);

} // namespace sales::dokumenti
