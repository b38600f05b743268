#pragma once

// The items of a work order in its items table, without a screen: adding one from the goods
// row (sale side, or purchase side with receipt entry), the later entry of quantity, price,
// amount or rebate, a receipt line's purchase values, deleting with renumbering, the
// product of the header, and the stock test of the whole work order before closing.

#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/radninalozi/ObracunRadnogNaloga.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::radninalozi {

// The last purchase price of the goods in the unit, from receipts of goods only.
double ZadnjaUlaznaNabavnaCijenaRobe(ado::TADOConnection& conn, const QString& RobaID,
                                     const QString& PoslovnaJedinicaID, const QDate& datum);

class StavkeRadnogNaloga {
public:
    StavkeRadnogNaloga(ado::TADOConnection& conn, prodaja::NaziviTempTablica tablice,
                       prodaja::UvjetiBlagajne uvjeti);

    // A new sale-side item of the goods (quantity 1, the price of the price mode, no buyer
    // rebate); its ID. The purpose missing and the stock going below zero are warnings
    // (`poruke`): the item is written all the same.
    QString DodajStavku(const prodaja::RobaZaStavku& roba, const QDate& datum);
    // The cashier entered `vrijednost` into the column; the item is recalculated and written.
    void PromijeniStavku(const QString& stavkaID, prodaja::PromijenjenaKolona kolona, double vrijednost,
                         const prodaja::RobaZaStavku& roba);
    // A new receipt line of the goods (purchase side, quantity 1); `cijenaSPDVom`: the unit
    // keeps prices with VAT.
    QString DodajPrimku(const prodaja::RobaZaStavku& roba, const QDate& datum, bool cijenaSPDVom);
    // The purchase values confirmed in the receipt line dialog.
    void PromijeniPrimku(const QString& stavkaID, double kolicina, double nabavnaCijena, double nabavniIznos);
    // Deletes the item (its serial numbers go with it) and renumbers the rest 1, 2, ...
    void ObrisiStavku(const QString& stavkaID);

    // Warnings of the last call.
    QStringList poruke;

private:
    std::optional<double> naknada(const prodaja::RobaZaStavku& roba, const QDate& datum) const;
    ado::TADOConnection& conn_;
    prodaja::NaziviTempTablica t_;
    prodaja::UvjetiBlagajne u_;
};

// The product chosen or changed on the header (product mode).
void UpisiProizvodNaloga(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t,
                         const QString& proizvodID, const ProizvodNaloga& p, const QString& pdvID, double pdv,
                         const QString& pnpID, double pnp);
void UpisiKolicinuICijenuProizvoda(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t,
                                   const ProizvodNaloga& p);

// The goods of the work order whose summed quantity would take the stock below zero, as the
// closing names them ("- " + name + ", stanje zaliha: " ...); `roba` finds the goods row of a
// goods ID (none: not tested).
QStringList
RobaUMinusu(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t, const prodaja::UvjetiBlagajne& u,
            const std::function<std::optional<prodaja::RobaZaStavku>(const QString& robaID)>& roba);

} // namespace pos::radninalozi
