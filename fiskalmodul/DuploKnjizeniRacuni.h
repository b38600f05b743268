#pragma once

// Invoices booked twice in a VAT book of a ledger within its posting period: the same entity,
// partner, year of the invoice date and invoice number on more than one book row. Shown in a
// message grid when the user opens the book of received or issued invoices.

#include "framework/TfrmPorukaDaNeGrid.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace fiskalmodul {

// The grouping query of the ledger ("Financijsko", "Neprofitno", "Obrtnici") and book ("URA",
// "IRA"): ROID, PPID, Godina, BrojRacuna, DuplicateCount, newest year first; parameters :RO,
// :Od and :Do. Any other ledger or book word is refused.
QString SQLDuploKnjizeniRacuni(const QString& knjiga, const QString& vrstaKnjige);
// Every booking of every such group, in the groups' order (one query for all groups):
// DatumKnjizenja, BrojDokumenta, Dokument, PoslovniPartner, BrojRacuna, Iznos, Godina and
// the group's number GrupaBroj; the same parameters.
QString SQLStavkeDuploKnjizenihRacuna(const QString& knjiga, const QString& vrstaKnjige);

struct DuploKnjizeni {
    int grupa = 0; // how many invoices are booked twice
    QVector<framework::recDuploKnjizeniRacun> retci;
};
// naGrupi is told 1, 2, ... as each invoice's bookings begin.
DuploKnjizeni DohvatiDuploKnjizeneRacune(ado::TADOConnection& veza, const QString& knjiga,
                                         const QString& vrstaKnjige, const QString& ro, const QDate& od,
                                         const QDate& doDatuma, const std::function<void(int)>& naGrupi = {});

// Finds and, when there are any, lists them in the modal message grid "DUPLO KNJIŽENI RAČUNI".
void PrikaziDuploKnjizeneRacune(ado::TADOConnection& veza, const QString& knjiga, const QString& vrstaKnjige,
                                const QString& ro, const QDate& od, const QDate& doDatuma);

} // namespace fiskalmodul
