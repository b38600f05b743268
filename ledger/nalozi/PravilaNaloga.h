#pragma once

// The rules of payment orders that the order screen calls: the checks of an order before it is
// saved (the recipient's account a valid IBAN; accounts, models and references as the HUB-3
// payment code takes them), the defaults of a new order, the home currency of an order without
// one, the slip records of the chosen orders, and the sums of unpaid orders.

#include "ledger/nalozi/NalogZaPlacanje.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace ledger::nalozi {

struct ProvjeraNaloga {
    QString PPZiroRacun;
    QString ModelOdobrenja, PozivNaBrojOdobrenja;
    QString ModelZaduzenja, PozivNaBrojZaduzenja;
    QString Sifra;
    QString Valuta;
};

// The refusal of an order's save in Croatian, empty when it may be saved.
QString ProvjeriNalog(const ProvjeraNaloga& n);

// Next RedniBroj over all orders.
int SljedeciRedniBrojNaloga(ado::TADOConnection& conn);

// The slip records of the orders, in the order of the IDs given; each gets a new 2D-code name.
QList<TNalogZaPlacanje> NaloziZaIspis(ado::TADOConnection& conn, const QStringList& IDs);

// Marks the orders printed (or paid), in one statement.
void OznaciNaloge(ado::TADOConnection& conn, const QStringList& IDs, const QString& stupac);

// Sums of the entity's unpaid orders: all, and those due up to the date.
rtl::Currency IznosNeplacenihNaloga(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                    const QDate& doDatuma = {});

// The problems of the print options in the form's wording (empty: the print may go on).
QStringList ProvjeriOpcijeIspisaNaloga(int brojNaloga, const QString& vrsta, bool& pdf, bool& maska,
                                       bool& barkod);

} // namespace ledger::nalozi
