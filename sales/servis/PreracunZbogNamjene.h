#pragma once

#include "sales/dokumenti/ObracunStavke.h"

namespace sales::servis {

// The values of a work-order item re-priced for a new VAT purpose, and the five values the
// item panel shows (each rounded to four decimals, as its text shows it).
struct PreracunataStavka {
    dokumenti::VrijednostiStavke s;
    long double cijenaSRabatom = 0, iznosSRabatom = 0;
    long double pdv = 0, pdvIznos = 0;
    long double cijenaSPDV = 0;
};

// The price of the item moves into (porezUCijeni) or out of the gross form: into it the new
// price is the net price with VAT rounded to two decimals, out of it the gross price without
// VAT, unrounded; the discount per unit and in total, the shown values and the amount
// follow, every shown value read back at four decimals. A return fee per unit stays outside
// the price in both directions and is added to the price with VAT, so that the item's price
// chain gives the same amount from the re-priced item.
PreracunataStavka PreracunajStavkuZbogNamjene(const dokumenti::VrijednostiStavke& v, bool porezUCijeni);

// The item rules of a work order: the sales ones, with the re-pricing above on a purpose change.
class ObracunStavkeNaloga : public dokumenti::ObracunStavke {
public:
    using dokumenti::ObracunStavke::ObracunStavke;
    void PromjenaNamjene(bool porezUCijeni) override;
};

} // namespace sales::servis
