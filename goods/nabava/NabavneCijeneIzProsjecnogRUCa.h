#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// What a run of the purchase price from the average margin did.
struct IshodAzuriranjaCijena {
    int redova = 0;     // items matched (an item once per margin period covering its date)
    int neuspjelih = 0; // items not updated
    QString greska;     // the last error text
};

// The purchase price of the items of documents whose kind takes it from the average margin,
// worked back from the item's selling amount with VAT: (S − VAT − S × margin / 100) / Q, where the
// VAT is S − (S − fee) / (1 + rate / 100) and the margin is the unit's average margin valid on the
// document date; the price to 2 decimals, the value price × quantity. Documents of the entity in
// the date range, all units or one. Items with a zero quantity make the whole run fail before any
// write (thrown as the database's error).
IshodAzuriranjaCijena AzurirajNabavneCijeneTemeljemProsjecnogRUCa(ado::TADOConnection& conn,
                                                                  const QString& RadnaOrganizacijaID,
                                                                  const QDate& od, const QDate& doDatuma,
                                                                  const QString& PoslovnaJedinicaID);

// The readings of the update's screen: its parameter row (a null unit), the entity's units (:ro)
// by name, and the entity's default purchasing unit.
class UpitiNabavnihCijenaIzRUCa {
public:
    static QString SqlParametara();
    static QString SqlJedinica();
    static QVariant ZadanaJedinica(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);
};

} // namespace goods::nabava
