#pragma once

// The two whole-receipt discounts of the touch till (discount 1, proposed from the till's
// initial discount, and the additional discount 2): the percentage goes into every item the
// screen shows whose goods allow a changed discount, each item's rebate follows from its own
// discount and both receipt discounts, the item is recalculated, and the header takes the
// percentage and the new total. One transaction; the sale screen and the payment dialog
// reach it alike.

#include "pos/prodaja/TempTablice.h"

#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

// The rebate % of an item of price `p` (with VAT) from its own discount `d` and the receipt
// discounts `f` and `g`, to 4 decimals; 0 for a price of 0.
double RabatIzPopusta(double p, double d, double f, double g);

// The percentage as typed: thousands dots dropped, a decimal comma; 0 when not a number.
double ProcitajPostotakPopusta(const QString& tekst);

// The till's initial discount 1 and whether the payment dialog applies it when it opens.
struct InicijalniPopustBlagajne {
    double posto = 0;
    bool uNacinimaPlacanja = false;
};
InicijalniPopustBlagajne ProcitajInicijalniPopust(ado::TADOConnection& conn, const QString& blagajnaID);

class PopustNaRacunPOS {
public:
    // The items of the position, of one course only when the screen shows one course.
    PopustNaRacunPOS(ado::TADOConnection& conn, NaziviTempTablica tablice, int pozicija,
                     std::optional<int> slijed = std::nullopt);

    bool ImaStavki() const;
    // Discount 1 or 2 of `posto` % applied (another number throws std::invalid_argument);
    // returns the receipt's new total, stored as the header's total and fiscal total.
    double Primijeni(int kojiPopust, double posto);
    // The till's initial discount as discount 1, when the till applies it in the payment
    // dialog, it is not 0 and the receipt has items; the new total, or none when not applied.
    std::optional<double> InicijalizirajPopust1NaRacun(const QString& blagajnaID);

private:
    QString uvjet() const;
    ado::TADOConnection& conn_;
    NaziviTempTablica t_;
    int pozicija_;
    std::optional<int> slijed_;
};

} // namespace pos::prodaja
