#pragma once

// The accommodation price list's rules: a list's period checked against the other lists of its
// unit (both ends count, so a list ending on a day and the next one starting on it overlap), one
// price per room and service in a list, the price with VAT from the price without it, and the
// copy of a list's prices into a new list.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace reception {

struct ZaglavljeCjenika {
    QString ID; // empty for a new list
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, Oznaka, Naziv;
    QDate DatumOd, DatumDo;
};

// "Ne možete nastaviti iz ovih razloga:" and the reasons, in their order; empty when it may be saved.
QString ProvjeriZaglavljeCjenika(ado::TADOConnection& conn, const ZaglavljeCjenika& z);
// The refusal of an item (a room and service already in the list, no service, no room); empty
// when it may be saved.
QString ProvjeriStavkuCjenika(ado::TADOConnection& conn, const QString& id, const QString& zaglavljeID,
                              const QString& sobaID, const QString& robaID);
// The price with VAT of a price without it: rounded to cents, with the packaging fee.
double CijenaSPDV(double cijena, double porezPosto, double naknada);
// The price without VAT of a price with it (four decimals are kept by the column).
double CijenaBezPDV(double cijenaSPDV, double porezPosto, double naknada);
// The VAT rate (percent) of a service on a day and its packaging fee in the day's home currency,
// which the two prices of an item are computed with; a rate of 0 when the service has none.
struct PorezINaknada {
    double porezPosto = 0, naknada = 0;
};
PorezINaknada PorezINaknadaUsluge(ado::TADOConnection& conn, const QString& robaID, const QDate& datum);
// The old price of a service beside an item: its price in the latest of the unit's lists that end
// before this list begins and name it, the item's room first, then the lowest line number; none
// when no earlier list names the service.
struct StaraCijena {
    bool postoji = false;
    double cijena = 0, cijenaSPDV = 0;
};
StaraCijena StaraCijenaUsluge(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& sobaID,
                              const QString& robaID);
// Copies the prices of one list into another, numbered as they were, with their currencies but
// without their discounts; the number copied.
int KopirajCjenik(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID);

} // namespace reception
