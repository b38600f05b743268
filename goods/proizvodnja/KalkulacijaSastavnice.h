#pragma once

// The material cost of a product by its bill of materials, walked to any depth in one recursive
// query: a component that has a bill of its own in force (a semi-product) is costed by that bill,
// every other component by its purchase price. The production document (the cost price of a
// produced item and the issue price of a semi-product), the bill editor's totals, the costing
// report and the benchmark all call this class.
//
// Rules, all in the one statement of Izracunaj:
// - the bill in force of goods on a date, at every level: the database's ProizvodnjaSastavnicaNaDan
//   (the latest OdDatuma not after the date, two of one date told apart by the lower ID), in the
//   given business unit and, for goods without a bill there, in any unit; the charge document and
//   the issue notes of raw material take their bills by the same function;
// - a component's quantity per one unit of its product is Kolicina / BaznaKolicina (a base of 0
//   or none counts as 1); the quantity of a row is that times the quantity of its parent row, so
//   a row holds what one unit (or the asked quantity) of the top product needs of it;
// - the purchase price of a component without a bill: UlaznaCijenaBezPDVa of its newest receipt
//   of the bill's entity (class "Primke": the header with the latest Datum, among its items on that
//   date the highest price), searched within the home-currency period of the costing date (a
//   receipt in kuna never prices a component beside euro prices, nor one in euro a costing of a
//   kuna date); no receipt means price 0. With a price date set (NabavneCijeneNaDan), in its period:
//   the cost price UlaznaNabavnaCijena (dependent costs in; the VAT too outside the VAT system) of
//   the newest receipt dated on or before it that has one other than 0;
// - a leaf row's amount is its quantity times its price, kept to four decimals; an assembly row's
//   amount is the sum of the leaf rows below it; the cost is the sum over the leaf rows;
// - a component that is already on its own path (the bills go round) ends the walk there: the
//   result is refused with a Croatian message naming the goods of the circle, and no cost is given.

#include "platform/rtl/Currency.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace ado {
class TADOConnection;
}

namespace goods::proizvodnja {

using rtl::Currency;

// One row of the walked bill, in depth-first order (a row's components follow it directly).
struct RedKalkulacije {
    int razina = 1;                 // 1 for the product's own components
    QString robaID;                 // the component, braced upper-case
    QString naziv;                  // its name in the goods register
    QString jedinicaMjere;          // its unit of measure code
    QString sastavnicaID;           // the bill the row belongs to
    double kolicinaUSastavnici = 0; // Kolicina as written in that bill
    double komada = 0;              // Komada (pieces) as written in that bill
    double kolicina = 0;            // what the asked quantity of the top product needs, to 6 decimals
    bool sklop = false;             // the component has a bill in force and is costed by it
    Currency cijena;                // purchase price (leaf) or the cost of one unit by its bill (assembly)
    Currency iznos;                 // kolicina × cijena (leaf) or the sum of the leaves below (assembly)
};

struct Kalkulacija {
    bool imaSastavnicu = false; // the product has a bill in force on the date
    QString sastavnicaID;       // that bill
    QString greska;             // a refusal (a circle), empty when costed
    QVector<RedKalkulacije> redovi;
    Currency ukupno; // the cost of the asked quantity
    int dubina = 0;  // the deepest level walked
};

// The assemblies' amounts and prices and the total summed again from the leaves, after a caller has
// priced some leaves otherwise.
void ZbrojiKalkulaciju(Kalkulacija& k);

class KalkulacijaSastavnice {
public:
    explicit KalkulacijaSastavnice(ado::TADOConnection& conn) : conn_(conn) {}

    // The purchase prices as they stood on the day (receipts up to it); an invalid date: the newest
    // receipt whatever its date.
    void NabavneCijeneNaDan(const QDate& dan) { cijeneNaDan_ = dan; }

    // The bill of the product in force on the date, walked and costed for the quantity.
    // poslovnaJedinicaID empty: bills of any unit.
    Kalkulacija Izracunaj(const QString& proizvodID, const QDate& datum,
                          const QString& poslovnaJedinicaID = {}, double kolicina = 1) const;

    // One bill walked and costed as it stands (whatever its date), the bills below it those in force.
    Kalkulacija IzracunajSastavnicu(const QString& sastavnicaID, const QDate& datum,
                                    const QString& poslovnaJedinicaID = {}, double kolicina = 1) const;

    // The material cost of one unit of the product (0 without a bill in force); a circle is
    // thrown as its Croatian message (std::runtime_error).
    Currency CijenaProizvoda(const QString& proizvodID, const QDate& datum,
                             const QString& poslovnaJedinicaID = {}) const;

    // The circle a component would close in a bill of the product, as the goods' names
    // ("Stol → Ploča → Stol"); empty when there is none. The bill editor asks it before saving.
    QString KrugKomponente(const QString& proizvodID, const QString& komponentaID) const;
    // The refusal text of that circle.
    static QString PorukaKruga(const QString& krug);

private:
    ado::TADOConnection& conn_;
    QDate cijeneNaDan_;
};

} // namespace goods::proizvodnja
